/*
 * Sends run-time errors to one replaceable program-wide reporter, or to Qt's warning log while
 * that is empty.
 */
#include "platform/runtime/Guard.h"

#include <QDebug>

namespace kv {

namespace {
ErrorReporter& reporter() {
    // Constructed on first call, so even static initialisers can set it.
    static ErrorReporter r;
    return r;
}
}  // namespace

void setErrorReporter(ErrorReporter r) { reporter() = std::move(r); }

void reportError(const RuntimeError& error) {
    if (reporter()) {
        reporter()(error);
    } else {
        qWarning() << error.what();
    }
}

}  // namespace kv

/*
 * Builds the exception's text once, such as "run-time error 6" or "run-time error 53: name", and
 * keeps the number apart for handlers to test.
 */
#include "platform/runtime/RuntimeError.h"

namespace kv {

RuntimeError::RuntimeError(int number, const QString& what)
    : std::runtime_error(QStringLiteral("run-time error %1%2")
                             .arg(number)
                             .arg(what.isEmpty() ? QString() : QStringLiteral(": ") + what)
                             .toStdString()),
      number_(number) {}

void raiseError(int number, const QString& what) { throw RuntimeError(number, what); }

}  // namespace kv

#pragma once
// How a handler meets run-time errors.
//  - Under resume-next, each step runs through `step`: an error ends that step (and any procedure it
//    called) and the handler goes on with the next one.
//  - `condition` evaluates an if-condition under resume-next: an error while evaluating it counts as
//    true, so the handler resumes at the first statement of the then-branch.
//  - `dispatch` is the boundary between Qt's event loop and every handler: an error that no guard
//    caught ends that handler only, is reported, and the program goes on.
#include <functional>

#include "platform/runtime/RuntimeError.h"

namespace kv {

class ResumeNext {
public:
    template <class F>
    void operator()(F&& f) {
        try {
            f();
        } catch (const RuntimeError& e) {
            lastError_ = e.number();
        }
    }
    template <class F>
    bool condition(F&& f) {
        try {
            return static_cast<bool>(f());
        } catch (const RuntimeError& e) {
            lastError_ = e.number();
            return true;
        }
    }
    // The error number of the last step that failed (0 when none has), as Err.Number reads it.
    int lastError() const { return lastError_; }
    void clear() { lastError_ = 0; }

private:
    int lastError_ = 0;
};

// Reports an error that reached the event-loop boundary; tests replace it to see what arrived there.
using ErrorReporter = std::function<void(const RuntimeError&)>;
void setErrorReporter(ErrorReporter reporter);
void reportError(const RuntimeError& error);

template <class F>
void dispatch(F&& f) noexcept {
    try {
        f();
    } catch (const RuntimeError& e) {
        reportError(e);
    } catch (const std::exception& e) {
        reportError(RuntimeError(ErrInvalidCall, QString::fromUtf8(e.what())));
    }
}

}  // namespace kv

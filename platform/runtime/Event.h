#pragma once
// A control's event: the handler the window wired to it, run at the event-loop boundary so that no
// run-time error ever crosses into Qt.
#include <functional>
#include <utility>

#include "platform/runtime/Guard.h"

namespace kv {

template <class... Args>
class Event {
public:
    Event& operator=(std::function<void(Args...)> handler) {
        handler_ = std::move(handler);
        return *this;
    }
    void raise(Args... args) const {
        if (handler_) dispatch([&] { handler_(args...); });
    }
    explicit operator bool() const { return static_cast<bool>(handler_); }

private:
    std::function<void(Args...)> handler_;
};

// Mouse buttons as the handlers see them: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 ctrl, 4 alt.
enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

}  // namespace kv

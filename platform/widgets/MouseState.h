#pragma once
// Qt's buttons and modifiers as the handlers see them: Button 1 left, 2 right, 4 middle; Shift 1
// shift, 2 ctrl, 4 alt.
#include <Qt>

#include "platform/runtime/Event.h"

namespace kv {

inline int buttonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return LeftButton;
        case Qt::RightButton: return RightButton;
        case Qt::MiddleButton: return MiddleButton;
        default: return 0;
    }
}

inline int buttonsOf(Qt::MouseButtons bs) {
    int mask = 0;
    for (auto b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (bs & b) mask |= buttonOf(b);
    return mask;
}

inline int shiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace kv

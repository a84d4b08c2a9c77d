#pragma once
// The frame's shared state: what the toolbar and the colour split hold between events.
#include <QString>
#include <array>
#include <cstdint>

#include "platform/runtime/TriState.h"
#include "platform/runtime/Variant.h"

namespace kv {

struct FrameState {
    bool IgnoreNextCanvasMouse = false;
    TriState TextWindowHidden;
    TriState OptionWindowHidden;
    TriState ZoomWindowHidden;
    Variant SplitRed;
    Variant SplitGreen;
    std::int16_t SplitBlue = 0;
    std::array<QString, 1001> FontNames;  // entries 1..1000
};

}  // namespace kv

#include "app/ColorSplit.h"

#include "app/FrameState.h"

namespace kv {

void SplitColor(FrameState& state, std::int32_t color) {
    // Integer division truncates toward zero and the remainder keeps the dividend's sign, so every
    // negative colour clamps to 0, 0, 0; nothing is clamped from above.
    std::int32_t blue = color / 65536;
    std::int32_t c = color % 65536;
    if (blue < 0) blue = 0;
    std::int32_t green = c / 256;
    c = c % 256;
    const bool greenClamped = green < 0;
    if (greenClamped) green = 0;
    const bool redClamped = c < 0;
    if (redClamped) c = 0;
    state.SplitRed = redClamped ? Variant(std::int16_t{0}) : Variant(c);
    state.SplitGreen = greenClamped ? Variant(std::int16_t{0}) : Variant(green);
    state.SplitBlue = static_cast<std::int16_t>(blue);
}

}  // namespace kv

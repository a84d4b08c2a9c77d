#pragma once
// Takes a packed colour apart into SplitRed, SplitGreen and SplitBlue; a negative channel becomes 0.
#include <cstdint>

namespace kv {

void SplitColor(std::int32_t color);

}  // namespace kv

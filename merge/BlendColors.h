#pragma once
// The half-and-half mixture of two colours that every merge writes. Each colour is taken apart with
// a mask, not as SplitColor takes it, so -1 counts as red 255, green 0, blue 0.
#include "platform/raster/Color.h"

namespace kv {

constexpr Color BlendColors(Color first, Color second) {
    auto channel = [](Color color, int divisor) { return (color / divisor) & 255; };
    auto mean = [&](int divisor) { return (channel(first, divisor) * 50 + channel(second, divisor) * 50) / 100; };
    return rgb(mean(1), mean(256), mean(65536));
}

}  // namespace kv

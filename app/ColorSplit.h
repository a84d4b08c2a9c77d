#pragma once
// Takes a packed colour apart into the state's SplitRed, SplitGreen and SplitBlue; a negative
// channel becomes 0.
// Beside it the grey level of a colour and the one-colour tints built from it, which the filters,
// the pattern tints and the tinted merges share.
#include <cstdint>

#include "platform/raster/Color.h"

namespace kv {

struct FrameState;

void SplitColor(FrameState& state, std::int32_t color);

// The mean of three channels rounded to the nearest whole number. A sum divided by 3 leaves a third
// or two thirds, never a half, so the rounding is down for a third and up for two thirds.
constexpr int GreyLevelOfSum(int channelSum) { return (channelSum + 1) / 3; }
constexpr int GreyLevel(int red, int green, int blue) { return GreyLevelOfSum(red + green + blue); }

// The channel sum of a packed colour, its channels taken as SplitColor takes them: a negative colour
// (the -1 read outside a picture) is black.
constexpr int ChannelSum(std::int32_t color) {
    const Channels c = channelsOf(color);
    return c.red + c.green + c.blue;
}
constexpr int GreyLevel(std::int32_t color) { return GreyLevelOfSum(ChannelSum(color)); }

enum class Tint { Purple, Gray, Yellow, Green, Red, Blue };

// The colour of the tint at grey level `level` (0..255): the level in each channel the tint carries.
constexpr std::int32_t GreyTint(Tint tint, int level) {
    switch (tint) {
        case Tint::Purple: return level * 0x010001;
        case Tint::Gray: return level * 0x010101;
        case Tint::Yellow: return level * 0x000101;
        case Tint::Green: return level * 0x000100;
        case Tint::Red: return level;
        case Tint::Blue: return level * 0x010000;
    }
    return 0;
}

}  // namespace kv

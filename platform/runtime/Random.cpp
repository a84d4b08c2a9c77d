#include "platform/runtime/Random.h"

#include <QTime>
#include <cstring>

namespace kv {

float Random::next() {
    state_ = (state_ * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return static_cast<float>(state_) / 16777216.0f;
}

void Random::randomize() {
    const float timer = static_cast<float>(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
    randomize(static_cast<double>(timer));
}

void Random::randomize(double seed) {
    std::uint64_t bits;
    std::memcpy(&bits, &seed, sizeof bits);
    // The high word of the double holds its sign, exponent and top mantissa bits; folding its two
    // halves together makes nearby clock readings give different seeds.
    const auto high = static_cast<std::uint32_t>(bits >> 32);
    const std::uint32_t mixed = ((high & 0xFFFFu) ^ (high >> 16)) << 8;
    state_ = (state_ & 0xFFu) | (mixed & 0xFFFF00u);
}

}  // namespace kv

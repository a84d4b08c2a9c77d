#pragma once
// The runtime's random generator: a 24-bit linear congruential sequence. Until it is seeded from the
// clock it draws the same sequence in every run, which the program's behaviour depends on.
#include <cstdint>

namespace kv {

class Random {
public:
    // The next value, a single-precision number from 0 up to but not including 1.
    float next();
    // Seeds from the clock: the seconds since midnight, as the runtime's timer gives them.
    void randomize();
    // Mixes the seed into the middle 16 bits of the state; its low byte stays.
    void randomize(double seed);

private:
    std::uint32_t state_ = 0x50000;
};

}  // namespace kv

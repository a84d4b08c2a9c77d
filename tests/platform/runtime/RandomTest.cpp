#include <gtest/gtest.h>

#include "platform/runtime/Random.h"

using namespace kv;

TEST(RandomGenerator, FreshGeneratorDrawsTheFixedSequence) {
    Random random;
    EXPECT_EQ(random.next(), 11837123 / 16777216.0f);
    EXPECT_EQ(random.next(), 8949370 / 16777216.0f);
    EXPECT_EQ(random.next(), 9722709 / 16777216.0f);
    Random other;
    EXPECT_FLOAT_EQ(other.next(), 0.7055475f);
}

TEST(RandomGenerator, ValuesStayBelowOne) {
    Random random;
    // The full period is 2^24 draws; a stretch of it covers values near both ends.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 1 << 20; ++i) {
        const float v = random.next();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 1e-5f);
    EXPECT_GT(highest, 1 - 1e-5f);
}

TEST(RandomGenerator, SeedingReplacesTheMiddleBitsOnly) {
    // The high word of 1.0 is 0x3FF00000: its halves fold to 0x3FF0, which lands in bits 8..23 of
    // the state; the low byte of the initial state (0x00) stays.
    Random seeded;
    seeded.randomize(1.0);
    const unsigned state = 0x3FF000;
    const unsigned expected = (state * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    EXPECT_EQ(seeded.next(), expected / 16777216.0f);

    Random a, b;
    a.randomize(12345.5);
    b.randomize(12345.5);
    EXPECT_EQ(a.next(), b.next());
    Random c;
    c.randomize(54321.25);
    Random fresh;
    EXPECT_NE(c.next(), fresh.next());
}

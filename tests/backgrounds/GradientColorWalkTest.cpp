/*
 * Pins down the arithmetic that moves a colour toward a target, one step at a time, and the band
 * step taken from a tile's height. Each step adds the remaining distance divided by the height and
 * rounds the resulting level, so a walk slows down and can stop short of its target. The tables
 * hold exact levels, because every rounded level feeds the next step and a small difference would
 * carry on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "backgrounds/gradient/ColorWalk.h"

namespace kv {
namespace {

// The grey level after each step from black toward white.
std::vector<int> walkFromBlack(double scaleHeight, int steps) {
    Channels color;
    const Channels white = channelsOf(0xFFFFFF);
    std::vector<int> levels{color.red};
    // Black and white have equal channels, so all three must stay equal and red alone can stand
    // for the grey level.
    for (int i = 0; i < steps; ++i) {
        StepTowardTarget(color, white, scaleHeight);
        EXPECT_EQ(color.green, color.red);
        EXPECT_EQ(color.blue, color.red);
        levels.push_back(color.red);
    }
    return levels;
}

TEST(ColorWalk, BlackTowardWhiteOnEveryTileHeight) {
    struct Case {
        int pixels;
        std::vector<int> first;          // levels after 0, 1, 2, ... steps
        std::vector<std::pair<int, int>> later;  // (steps, level)
        // At 91.5 points the walk rests at 210: the 45 left over 91.5 is 0.49, which rounds away.
        // At 150 points it rests at 180, as 180.5 rounds to the even 180.
        int rest;                         // where the walk stops, short of white
    };
    const Case cases[] = {
        {3, {0, 113, 176, 211, 231, 242, 248, 251, 253, 254, 254}, {}, 254},
        {4, {0, 85, 142, 180, 205, 222, 233, 240, 245, 248, 250, 252, 253, 254, 254}, {}, 254},
        {80, {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 51}, {{20, 72}, {100, 205}}, 226},
        {120, {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 32}, {{48, 106}, {63, 129}, {99, 165}, {144, 210}}, 210},
        {122, {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 29, 31}, {{20, 49}, {45, 99}, {90, 154}, {100, 164}, {146, 210}},
         210},
        {200, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}, {{48, 64}, {99, 115}, {149, 165}}, 180},
    };
    for (const Case& c : cases) {
        // A pixel is three quarters of a point, so 122 pixels give 91.5.
        const double scaleHeight = c.pixels * 0.75;
        const std::vector<int> levels = walkFromBlack(scaleHeight, 400);
        EXPECT_EQ(std::vector<int>(levels.begin(), levels.begin() + c.first.size()), c.first) << c.pixels;
        for (const auto& [steps, level] : c.later) EXPECT_EQ(levels[steps], level) << c.pixels << " after " << steps;
        EXPECT_EQ(levels.back(), c.rest) << c.pixels;
        // The highest level equals the resting one, so the walk never overshoots and comes back.
        EXPECT_EQ(*std::max_element(levels.begin(), levels.end()), c.rest) << c.pixels;
    }
}

TEST(ColorWalk, WalksDownByTheSameRuleAndLeavesChannelsAtTheirTarget) {
    Channels color = channelsOf(rgb(255, 77, 0));
    const Channels target = channelsOf(rgb(0, 77, 1));
    std::vector<int> reds;
    for (int i = 0; i < 10; ++i) {
        // Recorded before the step, so the list holds the start and the results of nine steps.
        reds.push_back(color.red);
        StepTowardTarget(color, target, 91.5);
        EXPECT_EQ(color.green, 77);
        EXPECT_EQ(color.blue, 0) << "one below its target, a channel never moves";
    }
    EXPECT_EQ(reds, (std::vector<int>{255, 252, 249, 246, 243, 240, 237, 234, 231, 228}));
    for (int i = 10; i < 90; ++i) StepTowardTarget(color, target, 91.5);
    // After 9 steps red is 228. It then falls by 2 a step to 136 after 55 steps, and by 1 a step
    // from there, reaching 101 after 90.
    EXPECT_EQ(color.red, 101);
}

TEST(ColorWalk, RoundsHalvesToEven) {
    struct Case {
        int from, to, expected;
    };
    // With a height of 2 each step covers half the distance: 54.5 and 55.5 exactly.
    for (const Case& c : {Case{0, 109, 54}, Case{0, 111, 56}, Case{109, 0, 54}, Case{111, 0, 56}}) {
        Channels color{c.from, c.from, c.from};
        StepTowardTarget(color, Channels{c.to, c.to, c.to}, 2);
        // The new level is rounded, not the step: 109 toward 0 gives 109 - 54.5 = 54.5 and so 54,
        // while a step rounded to 54 would leave 55.
        EXPECT_EQ(color.red, c.expected) << c.from << " toward " << c.to;
    }
}

TEST(ColorWalk, NoHeightLeavesTheColor) {
    Channels color{10, 20, 30};
    // There is no distance per step to work out at height 0, so the colour must come back
    // unchanged instead of being divided by zero.
    StepTowardTarget(color, Channels{255, 255, 255}, 0);
    EXPECT_EQ(color.red, 10);
    EXPECT_EQ(color.blue, 30);
}

TEST(ColorWalk, BandStepInWholeHundredsOfTheRoundedHeight) {
    struct Case {
        double scaleHeight;
        int full, lessFive;
    };
    const Case cases[] = {
        {2.25, 0, 0}, {91.5, 0, 0}, {99.4, 0, 0}, {99.5, 1, 0}, {104.4, 1, 0},
        {104.5, 1, 1}, {150, 1, 1}, {199.5, 2, 1}, {204.5, 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BandStep(c.scaleHeight, BandForm::ScaleHeight), c.full) << c.scaleHeight;
        // The five comes off before rounding: 104.5 - 5 = 99.5 rounds to 100 and gives 1, whereas
        // rounding 104.5 to the even 104 first would leave 99 and give 0.
        EXPECT_EQ(BandStep(c.scaleHeight, BandForm::ScaleHeightLessFive), c.lessFive) << c.scaleHeight;
    }
}

TEST(ColorWalk, DividesByTheHeightInSinglePrecision) {
    // At 88.8 and 97.2 points (1776 and 1944 twips) one step comes to 2.5 but for the height's own
    // rounding: single precision lies above the one and below the other, double precision the reverse.
    struct Case {
        double scaleHeight;
        int steps, level;
    };
    // At 88.8, eleven steps of 3 reach 33, and 222 / 88.8 brings the next to just under 35.5, so
    // 35. At 97.2, four steps reach 12, and 243 / 97.2 brings the next to just over 14.5, so 15.
    for (const Case& c : {Case{88.8, 12, 35}, Case{97.2, 5, 15}})
        EXPECT_EQ(walkFromBlack(c.scaleHeight, c.steps).back(), c.level) << c.scaleHeight;
}

}  // namespace
}  // namespace kv

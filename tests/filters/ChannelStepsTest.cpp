/*
 * Checks the toolbox buttons that raise or lower colour channels by 20, at values on both sides of
 * the point where a step is refused. Most tests paint a tile, click a button and compare pixels
 * with tables or simple sums. A step that would reach or pass 0 or 255 is skipped, not clamped.
 * What differs between buttons is how one channel's refusal affects the others: not at all for
 * single channels, completely for white, and in sequence for yellow.
 */
#include <array>

#include "filters/FilterTest.h"

#include "app/ToolboxButtons.h"

namespace kv::test {
namespace {

using ChannelSteps = FilterTest;

// The values a channel is tried at, and what a raising and a lowering step make of them.
constexpr std::array<int, 6> values{0, 20, 21, 234, 235, 255};
// A value rises while value + 20 stays below 255: 234 becomes 254, but 235 would land on 255 and
// stays.
constexpr std::array<int, 6> raised{20, 40, 41, 254, 235, 255};
// A value falls while it is above 20: 21 becomes 1, but 20 would land on 0 and stays.
constexpr std::array<int, 6> lowered{0, 20, 1, 214, 215, 235};
constexpr int Other = 100;  // the channels not under test, free to move either way

// The numbers serve both as indexes into a pixel's three values and as the block of six columns in
// row 0.
enum Channel { Red, Green, Blue };

// Row 0 holds one pixel per channel and value: the channel at the value, the other two at 100.
Color tried(int channel, int value) {
    std::array<int, 3> c{Other, Other, Other};
    c[channel] = value;
    return rgb(c[Red], c[Green], c[Blue]);
}

// Splitting the colour lets a failed comparison print the three channel values.
std::array<int, 3> channelArray(Color c) { return {redOf(c), greenOf(c), blueOf(c)}; }

class StepTest : public ChannelSteps {
protected:
    void paintTried() {
        // Column 10, for example, is channel 1 with value index 4, which makes the pixel rgb(100,
        // 235, 100).
        paintTile([](int x, int y) { return y == 0 && x < 18 ? tried(x / 6, values[x % 6]) : rgb(0, 0, 0); });
    }
    // Reverses the column layout of paintTried, so both must change together.
    std::array<int, 3> after(int channel, int valueIndex) { return channelArray(at(channel * 6 + valueIndex, 0)); }
};

TEST_F(StepTest, ChannelStepsMoveOneChannelStrictlyInsideTheRange) {
    struct Case {
        int button;
        int channel;
        bool raises;
    };
    const Case cases[] = {{IncreaseBlue, Blue, true},    {DecreaseBlue, Blue, false}, {IncreaseGreen, Green, true},
                          {DecreaseGreen, Green, false}, {IncreaseRed, Red, true},    {DecreaseRed, Red, false}};
    for (const Case& c : cases) {
        // A click changes the tile in place, so each button needs the starting values painted
        // again.
        paintTried();
        click(c.button);
        const auto& moved = c.raises ? raised : lowered;
        for (int channel = 0; channel < 3; ++channel) {
            for (int v = 0; v < 6; ++v) {
                std::array<int, 3> expected{Other, Other, Other};
                expected[channel] = values[v];
                // In the button's own block the tried value moves by the table. In the other
                // blocks the button's channel stands at 100 and moves freely: raising blue turns
                // (255, 100, 100) into (255, 100, 120).
                if (channel == c.channel) expected[channel] = moved[v];
                else expected[c.channel] = c.raises ? Other + 20 : Other - 20;
                EXPECT_EQ(after(channel, v), expected) << "button " << c.button << " channel " << channel
                                                       << " at " << values[v];
            }
        }
    }
}

TEST_F(StepTest, WhiteStepsMoveAllThreeChannelsOrNone) {
    for (const int button : {IncreaseWhite, DecreaseWhite}) {
        paintTried();
        click(button);
        const int step = button == IncreaseWhite ? 20 : -20;
        const auto& moved = button == IncreaseWhite ? raised : lowered;
        for (int channel = 0; channel < 3; ++channel) {
            for (int v = 0; v < 6; ++v) {
                // The two channels at 100 can move either way, so the tried value alone decides
                // for the pixel. Raising white turns (234, 100, 100) into (254, 120, 120) but
                // leaves (235, 100, 100) as it is.
                const bool all = moved[v] != values[v];
                std::array<int, 3> expected{Other, Other, Other};
                expected[channel] = values[v];
                if (all) expected = {expected[0] + step, expected[1] + step, expected[2] + step};
                EXPECT_EQ(after(channel, v), expected) << "button " << button << " channel " << channel << " at "
                                                       << values[v];
            }
        }
    }
}

// Red moves if both red and green have room for the step. Green then moves under the same test,
// but with red's new value, so a red that has just come near the limit holds green back. Blue is
// neither tested nor moved.
TEST_F(StepTest, YellowStepsTestGreenAgainstTheRedTheyJustMoved) {
    struct Case {
        int button;
        int channel;
        // The order is that of the values array, which supplies the index.
        std::array<std::array<int, 3>, 6> expected;  // by value tried
    };
    const Case cases[] = {
        {IncreaseYellow,
         Red,
         {{{20, 120, 100}, {40, 120, 100}, {41, 120, 100}, {254, 100, 100}, {235, 100, 100}, {255, 100, 100}}}},
        {IncreaseYellow,
         Green,
         {{{120, 20, 100}, {120, 40, 100}, {120, 41, 100}, {120, 254, 100}, {100, 235, 100}, {100, 255, 100}}}},
        {IncreaseYellow,
         Blue,
         {{{120, 120, 0}, {120, 120, 20}, {120, 120, 21}, {120, 120, 234}, {120, 120, 235}, {120, 120, 255}}}},
        {DecreaseYellow,
         Red,
         {{{0, 100, 100}, {20, 100, 100}, {1, 100, 100}, {214, 80, 100}, {215, 80, 100}, {235, 80, 100}}}},
        {DecreaseYellow,
         Green,
         {{{100, 0, 100}, {100, 20, 100}, {80, 1, 100}, {80, 214, 100}, {80, 215, 100}, {80, 235, 100}}}},
        {DecreaseYellow,
         Blue,
         {{{80, 80, 0}, {80, 80, 20}, {80, 80, 21}, {80, 80, 234}, {80, 80, 235}, {80, 80, 255}}}},
    };
    // This must differ from the first case's button, or the tile would not be painted before the
    // first comparison.
    int last = 0;
    for (const Case& c : cases) {
        // Neighbouring cases with the same button read different blocks of one painted and clicked
        // tile. A second click would move the pixels twice.
        if (c.button != last) {
            paintTried();
            click(c.button);
            last = c.button;
        }
        for (int v = 0; v < 6; ++v)
            EXPECT_EQ(after(c.channel, v), c.expected[v]) << "button " << c.button << " channel " << c.channel
                                                          << " at " << values[v];
    }
}

TEST_F(ChannelSteps, YellowStepsNearTheChannelLimits) {
    struct Case {
        int button;
        Color before, after;
    };
    // Raising red from 230 gives 250, which has no room for another 20, so green stays; from 214
    // it gives 234, which has, so green follows. Lowering mirrors this: red 41 becomes 21 and lets
    // green go to 1, while red 40 becomes 20 and stops it.
    const Case cases[] = {
        {IncreaseYellow, rgb(230, 100, 50), rgb(250, 100, 50)},
        {IncreaseYellow, rgb(214, 100, 50), rgb(234, 120, 50)},
        {IncreaseYellow, rgb(0, 0, 0), rgb(20, 20, 0)},
        {IncreaseYellow, rgb(100, 235, 50), rgb(100, 235, 50)},
        {DecreaseYellow, rgb(30, 100, 50), rgb(10, 100, 50)},
        {DecreaseYellow, rgb(41, 21, 50), rgb(21, 1, 50)},
        {DecreaseYellow, rgb(40, 21, 50), rgb(20, 21, 50)},
        {DecreaseYellow, rgb(255, 255, 255), rgb(235, 235, 255)},
        {DecreaseYellow, rgb(100, 20, 50), rgb(100, 20, 50)},
    };
    for (const Case& c : cases) {
        fillTile(c.before);
        click(c.button);
        EXPECT_EQ(at(5, 5), c.after) << "button " << c.button << " from " << c.before;
    }
}

TEST_F(ChannelSteps, RepeatedStepsStopShortOfTheLimit) {
    fillTile(rgb(0, 0, 0));
    // Twelve steps reach 240 and the last two are refused, since 260 is past the limit. Lowering
    // blue likewise stops at 255 - 240 = 15.
    for (int i = 0; i < 14; ++i) click(IncreaseWhite);
    EXPECT_EQ(at(0, 0), rgb(240, 240, 240));
    fillTile(rgb(255, 255, 255));
    for (int i = 0; i < 14; ++i) click(DecreaseBlue);
    EXPECT_EQ(at(0, 0), rgb(255, 255, 15));
}

TEST_F(ChannelSteps, ATileThatIsNotSquareIsSteppedOverItsWholeArea) {
    // Both orientations are needed: a loop that mixed up width and height would leave a strip
    // unstepped.
    for (const auto& [w, h] : {std::pair{3000, 1500}, std::pair{1500, 3000}}) {
        newTile(w, h);
        fillTile(rgb(0, 0, 0));
        click(IncreaseRed);
        // One copy of the picture serves the whole scan, and the assertion below ends the test at
        // the first wrong pixel.
        const QImage shown = prog->MasterTile().image();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                ASSERT_EQ(fromQRgb(shown.pixel(x, y)), rgb(20, 0, 0)) << w << " x " << h << " at " << x << ", " << y;
        EXPECT_EQ(prog->MasterTile().scaleMode(), ScaleMode::Pixels);
        EXPECT_EQ(prog->MasterTile().drawWidth(), 1);
    }
}

}  // namespace
}  // namespace kv::test

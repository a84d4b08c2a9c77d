#include "filters/ChannelSteps.h"

#include <array>

#include "app/CommandFrame.h"
#include "app/PixelPass.h"
#include "app/ToolboxButtons.h"
#include "filters/SamplePicture.h"
#include "platform/raster/Units.h"

namespace kv {
namespace {

enum Channel { Red, Green, Blue };

// When every tested channel can take the step, each changed channel takes it. The stages run in
// order, each testing the channels as the stage before it left them.
struct StepStage {
    std::array<bool, 3> tests;  // by Channel
    std::array<bool, 3> changes;
};

struct StepRule {
    int button;  // ToolboxWindow.Command<button>, whose click runs the rule
    int step;    // +20 raises, -20 lowers
    int stageCount;
    std::array<StepStage, 2> stages;
};

constexpr int Step = 20;
constexpr std::array<bool, 3> Only(Channel c) { return {c == Red, c == Green, c == Blue}; }
constexpr std::array<bool, 3> RedGreen{true, true, false};
constexpr std::array<bool, 3> AllThree{true, true, true};

constexpr StepRule channelRule(int button, int step, Channel c) { return {button, step, 1, {{{Only(c), Only(c)}}}}; }
// Yellow moves red first; the second stage sees the moved red, so green may be held back by it.
constexpr StepRule yellowRule(int button, int step) {
    return {button, step, 2, {{{RedGreen, Only(Red)}, {RedGreen, Only(Green)}}}};
}
constexpr StepRule whiteRule(int button, int step) { return {button, step, 1, {{{AllThree, AllThree}}}}; }

constexpr std::array<StepRule, 10> rules{{
    channelRule(IncreaseBlue, +Step, Blue),
    channelRule(DecreaseBlue, -Step, Blue),
    channelRule(IncreaseGreen, +Step, Green),
    channelRule(DecreaseGreen, -Step, Green),
    channelRule(IncreaseRed, +Step, Red),
    channelRule(DecreaseRed, -Step, Red),
    yellowRule(IncreaseYellow, +Step),
    yellowRule(DecreaseYellow, -Step),
    whiteRule(IncreaseWhite, +Step),
    whiteRule(DecreaseWhite, -Step),
}};

bool canStep(int channel, int step) { return step > 0 ? channel + step < 255 : channel + step > 0; }

// A negative colour, read outside the picture, counts as black.
Color applyStepRule(const StepRule& rule, Color color) {
    std::array<int, 3> channels{};
    if (color >= 0) channels = {redOf(color), greenOf(color), blueOf(color)};
    for (int s = 0; s < rule.stageCount; ++s) {
        const StepStage& stage = rule.stages[s];
        bool allowed = true;
        for (int c = 0; c < 3; ++c) allowed = allowed && (!stage.tests[c] || canStep(channels[c], rule.step));
        if (!allowed) continue;
        for (int c = 0; c < 3; ++c)
            if (stage.changes[c]) channels[c] += rule.step;
    }
    return rgb(channels[Red], channels[Green], channels[Blue]);
}

TileCommand channelStepPass(const StepRule& rule) {
    return {[&rule](FigureContext& context) {
        PictureBox& master = context.master;
        master.setScaleMode(ScaleMode::Pixels);
        master.setDrawWidth(1);
        PixelPass(master, master, [&rule](int, int, Color color) { return applyStepRule(rule, color); });
    }};
}

}  // namespace

void registerChannelSteps(ToolboxCommands& commands) {
    for (const StepRule& rule : rules) registerTileCommand(commands, rule.button, channelStepPass(rule), samplePicture());
}

}  // namespace kv

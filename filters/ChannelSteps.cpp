#include "filters/ChannelSteps.h"

#include <QRgb>
#include <array>
#include <cstdint>
#include <utility>

#include "app/CommandFrame.h"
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
    channelRule(41, +Step, Blue),
    channelRule(42, -Step, Blue),
    channelRule(43, +Step, Green),
    channelRule(44, -Step, Green),
    channelRule(45, +Step, Red),
    channelRule(46, -Step, Red),
    yellowRule(47, +Step),
    yellowRule(48, -Step),
    whiteRule(21, +Step),
    whiteRule(20, -Step),
}};

constexpr bool canStep(std::uint32_t channel, int step) {
    return step > 0 ? channel + step < 255 : int(channel) + step > 0;
}

// The pixel's word as the rule leaves it. The rule is a constant here, so its stages, tests and
// step fold into a few compares and adds on the three bytes, the same for every pixel.
template <std::size_t index>
QRgb stepped(QRgb pixel) {
    constexpr StepRule rule = rules[index];
    std::array<std::uint32_t, 3> channels{(pixel >> 16) & 0xFFu, (pixel >> 8) & 0xFFu, pixel & 0xFFu};  // by Channel
    for (int s = 0; s < rule.stageCount; ++s) {
        const StepStage& stage = rule.stages[s];
        // All ones where the stage is allowed, else zero: a mask, so the pass runs without a branch.
        std::uint32_t allowed = ~0u;
        for (int c = 0; c < 3; ++c)
            if (stage.tests[c]) allowed &= 0u - std::uint32_t(canStep(channels[c], rule.step));
        for (int c = 0; c < 3; ++c)
            if (stage.changes[c]) channels[c] += allowed & std::uint32_t(rule.step);
    }
    return 0xFF000000u | channels[Red] << 16 | channels[Green] << 8 | channels[Blue];
}

// The pass visits the column and the row just outside the picture too, but what it reads there is
// black and a write there draws nothing, so only the pixels themselves are stepped.
template <std::size_t index>
void stepTile(FigureContext& context) {
    PictureBox& master = context.master;
    master.setScaleMode(ScaleMode::Pixels);
    master.setDrawWidth(1);
    QImage& image = master.bits();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
        for (int x = 0; x < width; ++x) row[x] = stepped<index>(row[x]);
    }
    master.touched(image.rect());
}

template <std::size_t... index>
constexpr std::array<void (*)(FigureContext&), sizeof...(index)> stepPasses(std::index_sequence<index...>) {
    return {stepTile<index>...};
}
constexpr auto passes = stepPasses(std::make_index_sequence<rules.size()>());

}  // namespace

Figure channelStepPass(int button) {
    for (std::size_t i = 0; i < rules.size(); ++i)
        if (rules[i].button == button) return passes[i];
    return {};
}

void registerChannelSteps(ToolboxCommands& commands) {
    for (const StepRule& rule : rules)
        registerTileCommand(commands, rule.button, {channelStepPass(rule.button)}, samplePicture());
}

}  // namespace kv

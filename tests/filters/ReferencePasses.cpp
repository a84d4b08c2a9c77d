/*
 * Draws the filters directly on the two tiles of a context. The channel steps and the shrink write
 * back into the master tile, while the grey tint, the turns and the dots read the master and write
 * into the scratch tile. Several figures also change units and pen widths and leave them so, which
 * makes those settings part of the result.
 */
#include "filters/ReferencePasses.h"

#include <array>
#include <utility>

#include "app/ColorSplit.h"
#include "app/PixelPass.h"
#include "platform/raster/Units.h"
#include "platform/widgets/WinApi.h"

namespace kv::reference {
namespace {

enum Channel { Red, Green, Blue };

struct StepStage {
    // Channels that must all have room for the step before the stage may run.
    std::array<bool, 3> tests;
    // Channels the stage moves. They can be fewer than those tested.
    std::array<bool, 3> changes;
};

struct StepRule {
    int button;
    int step;
    // Only this many entries of stages are run; an unused second one stays all false.
    int stageCount;
    std::array<StepStage, 2> stages;
};

constexpr std::array<bool, 3> Only(Channel c) { return {c == Red, c == Green, c == Blue}; }
constexpr std::array<bool, 3> RedGreen{true, true, false};
constexpr std::array<bool, 3> AllThree{true, true, true};

constexpr StepRule channelRule(int button, int step, Channel c) { return {button, step, 1, {{{Only(c), Only(c)}}}}; }
// Two stages, so green is tested against the red already stepped. With +20, red 220 and green 100
// become 240 and 100: the first stage passes, then 240 + 20 is too much for the second.
constexpr StepRule yellowRule(int button, int step) {
    return {button, step, 2, {{{RedGreen, Only(Red)}, {RedGreen, Only(Green)}}}};
}
constexpr StepRule whiteRule(int button, int step) { return {button, step, 1, {{{AllThree, AllThree}}}}; }

constexpr std::array<StepRule, 10> rules{{
    channelRule(41, +20, Blue),
    channelRule(42, -20, Blue),
    channelRule(43, +20, Green),
    channelRule(44, -20, Green),
    channelRule(45, +20, Red),
    channelRule(46, -20, Red),
    yellowRule(47, +20),
    yellowRule(48, -20),
    whiteRule(21, +20),
    whiteRule(20, -20),
}};

// Both limits are strict, so a step never lands on 0 or 255: 234 + 20 = 254 is allowed, 235 + 20 =
// 255 is not.
bool canStep(int channel, int step) { return step > 0 ? channel + step < 255 : channel + step > 0; }

Color applyStepRule(const StepRule& rule, Color color) {
    std::array<int, 3> channels{};
    // A negative color, as read outside a picture, counts as black.
    if (color >= 0) channels = {redOf(color), greenOf(color), blueOf(color)};
    for (int s = 0; s < rule.stageCount; ++s) {
        const StepStage& stage = rule.stages[s];
        bool allowed = true;
        for (int c = 0; c < 3; ++c) allowed = allowed && (!stage.tests[c] || canStep(channels[c], rule.step));
        // A stage is skipped whole. The white rule therefore steps all three channels or none,
        // which keeps their differences.
        if (!allowed) continue;
        for (int c = 0; c < 3; ++c)
            if (stage.changes[c]) channels[c] += rule.step;
    }
    return rgb(channels[Red], channels[Green], channels[Blue]);
}

// Walks the target and looks up the source of each pixel, so no target pixel is written twice.
void quarterTurn(FigureContext& context, bool left) {
    PictureBox& master = context.master;
    PictureBox& scratch = context.scratch;
    master.setScaleMode(ScaleMode::Pixels);
    master.setDrawWidth(2);
    scratch.setDrawWidth(2);
    scratch.setScaleMode(ScaleMode::Pixels);
    QImage& out = scratch.bits();
    const QImage in = master.image();
    const int w = in.width(), h = in.height();
    const uchar* source = in.constBits();
    const qsizetype stride = in.bytesPerLine();
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int sx = left ? w - 1 - y : y;
            const int sy = left ? x : h - 1 - x;
            // On tiles that are not square some targets have no source and keep what the scratch
            // tile held. Turning 200 x 100 left, column 150 would need row 150 of 100.
            if (sx >= 0 && sx < w && sy >= 0 && sy < h)
                row[x] = reinterpret_cast<const QRgb*>(source + sy * stride)[sx];
        }
    }
    // The pixels were written straight into the image, so the tile is told the changed area
    // afterwards.
    scratch.touched(out.rect());
    scratch.setScaleMode(ScaleMode::Twips);
}

// A negative width or height runs that side backwards from its starting edge. The units are passed
// along, so the scale modes of the tiles do not matter.
void copyMirrored(FigureContext& context, double dx, double dw, double sx, double sy, double sw, double sh) {
    const PictureBox& master = context.master;
    const double h = master.pixelHeight();
    context.scratch.paintPictureIn(ScaleMode::Pixels, master.image(), dx, 0, dw, h, sx, sy, sw, sh);
}

// Rounds halves to the even quotient: 5 / 2 gives 2 and 7 / 2 gives 4. Needs a dividend of zero or
// more and a positive divisor.
int roundedQuotient(int dividend, int divisor) {
    const int quotient = dividend / divisor, twiceRemainder = 2 * (dividend % divisor);
    if (twiceRemainder > divisor || (twiceRemainder == divisor && quotient % 2 == 1)) return quotient + 1;
    return quotient;
}

int largerOverSmaller(int a, int b) {
    if (a < b) std::swap(a, b);
    // A zero divisor leaves the larger value undivided, so 255 and 0 give 255, and 0 and 0 give 0.
    return b == 0 ? a : roundedQuotient(a, b);
}

// Left 200, right 100 and centre 50 give 200 / 100 = 2, then 50 / 2 = 25. Three equal values give
// 1 first and then the value itself.
int combined(int left, int right, int centre) { return largerOverSmaller(largerOverSmaller(left, right), centre); }

}  // namespace

void channelStep(FigureContext& context, int button) {
    for (const StepRule& rule : rules) {
        if (rule.button != button) continue;
        PictureBox& master = context.master;
        master.setScaleMode(ScaleMode::Pixels);
        master.setDrawWidth(1);
        // Source and target may be the same tile because a new color depends on nothing but the
        // old color of that pixel.
        PixelPass(master, master, [&rule](int, int, Color color) { return applyStepRule(rule, color); });
    }
}

void greyConversion(FigureContext& context, int tint) {
    for (PictureBox* tile : {&context.master, &context.scratch}) tile->setScaleMode(ScaleMode::Pixels);
    for (PictureBox* tile : {&context.master, &context.scratch}) tile->setDrawWidth(1);
    PixelPass(context.master, context.scratch, [tint](int, int, Color color) {
        return GreyTint(static_cast<Tint>(tint), GreyLevelOfSum(ChannelSum(color)));
    });
}

void turn(FigureContext& context, int button) {
    const double w = context.master.pixelWidth(), h = context.master.pixelHeight();
    switch (button) {
        case 64:
            return quarterTurn(context, true);
        case 65:
            return quarterTurn(context, false);
        case 60:
            return copyMirrored(context, 0, w, w, h, -w, -h);
        case 62:
            copyMirrored(context, 0, w, w, h, -w, -h);
            return context.scratch.setScaleMode(ScaleMode::Twips);
        case 63:
            // Target and source both run backwards across the width, which cancels out, so only
            // the height is mirrored.
            return copyMirrored(context, w, -w, w, h, -w, -h);
        case 61:
            return copyMirrored(context, 0, w, w, 0, -w, h);
    }
}

void enlargeDots(FigureContext& context) {
    PictureBox& master = context.master;
    PictureBox& scratch = context.scratch;
    master.setScaleMode(ScaleMode::Pixels);
    scratch.setScaleMode(ScaleMode::Pixels);
    master.setDrawWidth(8);
    scratch.setDrawWidth(8);
    // The count is rounded and the loop includes it, so the last dots can lie outside: 122 pixels
    // give 41 and a dot at 123, while 118 give 39 and a dot at 117.
    const long long rows = roundHalfEven(static_cast<float>(master.scaleHeight()) / 3);
    for (long long i = 0; i <= rows; ++i) {
        const long long columns = roundHalfEven(static_cast<float>(master.scaleWidth()) / 3);
        for (long long j = 0; j <= columns; ++j) {
            const double x = double(3 * j), y = double(3 * i);
            // Dots 8 wide at a spacing of 3 overlap, so the drawing order decides which color
            // stays on top.
            scratch.pset(x, y, master.point(x, y));
        }
    }
}

void shrinkByThree(FigureContext& context) {
    PictureBox& master = context.master;
    master.setScaleMode(ScaleMode::Pixels);
    master.setDrawWidth(1);
    for (int i = 0; i <= master.scaleWidth() / 3; ++i) {
        // Runs one row past the bottom, because row y is written to y - 1. The last row thus comes
        // from pixels outside the tile, and the first write falls above it.
        for (int y = 0; y <= master.scaleHeight(); ++y) {
            const Channels left = channelsOf(static_cast<Color>(GetPixel(master, 3 * i - 1, y)));
            const Channels right = channelsOf(static_cast<Color>(GetPixel(master, 3 * i + 1, y)));
            const Channels centre = channelsOf(static_cast<Color>(GetPixel(master, 3 * i, y)));
            const Channels result{combined(left.red, right.red, centre.red),
                                  combined(left.green, right.green, centre.green),
                                  combined(left.blue, right.blue, centre.blue)};
            // Writing in place does not disturb later reads: from column 1 on the sources start at
            // 3 * i - 1, right of the target, and in column 0 the row written has been read
            // already.
            master.setPixel(i, y - 1, packed(result));
        }
    }
}

}  // namespace kv::reference

/*
 * Turns gradient buttons into tile commands and registers them. Fifteen are rows of data that one
 * shared pass loop interprets, so such a gradient is changed by editing its row. The other two,
 * the banded gradients, share a drawing routine of their own and differ only in line direction.
 * Registration hands over closures; their drawing code runs when they are called with a figure
 * context.
 */
#include "backgrounds/gradient/GradientCommands.h"

#include <array>

#include "app/ToolboxButtons.h"
#include "backgrounds/gradient/BandedGradient.h"
#include "backgrounds/gradient/GradientFigures.h"
#include "app/ToolboxCommands.h"

namespace kv {
namespace {

// A Toolbox button and the row its click (Command<button>_Click) runs.
struct GradientButton {
    int button;
    GradientRow row;
};

// The bands leave their loop once the next band would start past the tile; the other figures run
// every pass, also those wholly outside the tile, since each pass moves the colour on.
const std::array<GradientButton, 15> gradientButtons{{
    {GradientBackgroundV, {.pen = 1, .band = BandForm::ScaleHeight, .passes = hundredPasses,
                           .exit = EarlyExit::PastScaleHeight, .figure = horizontalBand}},
    {GradientBackgroundH, {.pen = 1, .band = BandForm::ScaleHeightLessFive, .passes = hundredPasses,
                           .exit = EarlyExit::PastScaleWidth, .figure = verticalBand}},
    {MirroredVerticalBands, {.pen = 1, .band = BandForm::ScaleHeight, .passes = fiftyPasses,
                             .exit = EarlyExit::PastScaleWidth, .figure = mirroredVerticalBands}},
    {MirroredHorizontalBands, {.pen = 1, .band = BandForm::ScaleHeight, .passes = fiftyPasses,
                               .exit = EarlyExit::PastScaleHeight, .figure = mirroredHorizontalBands}},
    {TopLeftFan, DiagonalWalk(topLeftDiagonal)},
    {TopRightFan, DiagonalWalk(topRightDiagonal)},
    {TopLeftAndBottomRightFans, DiagonalWalk(topLeftAndBottomRightDiagonals)},
    {TopRightAndBottomLeftFans, DiagonalWalk(topRightAndBottomLeftDiagonals)},
    {ConcentricCircles, {.pen = 1, .passPen = 3, .passes = tileWidthInTwips, .figure = centredCircle}},
    {ConcentricSquares, {.pen = 1, .passPen = 3, .passes = tileWidthInTwips, .figure = centredSquare}},
    {ConcentricDiamonds, {.pen = 1, .passPen = 3, .passes = hundredPasses, .figure = diamond}},
    {TwelveRays, {.pen = 1, .passPen = 3, .passes = fiftyPasses, .figure = twelveRays}},
    {EightRays, {.pen = 1, .passPen = 3, .passes = fiftyPasses, .figure = eightEdgeRays}},
    {DiamondsWithCornerRays, {.pen = 1, .passPen = 3, .passes = hundredPasses, .figure = diamondWithCornerRays}},
    {PhasedSunburst, {.pen = 1, .passPen = 1, .passes = fiftyPasses, .drawEvery = 4, .figure = SunburstFan}},
}};

// The direction is captured by value, because the parameter is gone by the time the closure runs.
TileCommand bandedCommand(BandLines lines) {
    return {[lines](FigureContext& context) { BandedGradient(lines, context); }};
}

}  // namespace

void registerGradientCommands(ToolboxCommands& commands) {
    // gradientCommand copies the row into its closure, so the command does not point back into the
    // table. When adding a row, raise the array size to match exactly: a size larger than the list
    // leaves entries whose passes and figure pointers are null.
    for (const GradientButton& b : gradientButtons) registerTileCommand(commands, b.button, gradientCommand(b.row));
    // These do not fit the table: BandedGradient works in pixels and restarts its ramp, while the
    // pass loop works in points and walks the colour one way.
    registerTileCommand(commands, HorizontalBandedGradient, bandedCommand(BandLines::Horizontal));
    registerTileCommand(commands, VerticalBandedGradient, bandedCommand(BandLines::Vertical));
}

}  // namespace kv

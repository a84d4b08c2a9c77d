#include "backgrounds/gradient/GradientCommands.h"

#include <array>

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
    {10, {.pen = 1, .band = BandForm::ScaleHeight, .passes = hundredPasses, .exit = EarlyExit::PastScaleHeight,
          .figure = horizontalBand}},
    {9, {.pen = 1, .band = BandForm::ScaleHeightLessFive, .passes = hundredPasses,
         .exit = EarlyExit::PastScaleWidth, .figure = verticalBand}},
    {11, {.pen = 1, .band = BandForm::ScaleHeight, .passes = fiftyPasses, .exit = EarlyExit::PastScaleWidth,
          .figure = mirroredVerticalBands}},
    {12, {.pen = 1, .band = BandForm::ScaleHeight, .passes = fiftyPasses, .exit = EarlyExit::PastScaleHeight,
          .figure = mirroredHorizontalBands}},
    {18, DiagonalWalk(topLeftDiagonal)},
    {19, DiagonalWalk(topRightDiagonal)},
    {24, DiagonalWalk(topLeftAndBottomRightDiagonals)},
    {25, DiagonalWalk(topRightAndBottomLeftDiagonals)},
    {14, {.pen = 1, .passPen = 3, .passes = tileWidthInTwips, .figure = centredCircle}},
    {15, {.pen = 1, .passPen = 3, .passes = tileWidthInTwips, .figure = centredSquare}},
    {26, {.pen = 1, .passPen = 3, .passes = hundredPasses, .figure = diamond}},
    {27, {.pen = 1, .passPen = 3, .passes = fiftyPasses, .figure = twelveRays}},
    {28, {.pen = 1, .passPen = 3, .passes = fiftyPasses, .figure = eightEdgeRays}},
    {29, {.pen = 1, .passPen = 3, .passes = hundredPasses, .figure = diamondWithCornerRays}},
    {51, {.pen = 1, .passPen = 1, .passes = fiftyPasses, .drawEvery = 4, .figure = SunburstFan}},
}};

TileCommand bandedCommand(BandLines lines) {
    return {[lines](FigureContext& context) { BandedGradient(lines, context); }};
}

}  // namespace

void registerGradientCommands(ToolboxCommands& commands) {
    for (const GradientButton& b : gradientButtons) registerTileCommand(commands, b.button, gradientCommand(b.row));
    registerTileCommand(commands, 82, bandedCommand(BandLines::Horizontal));
    registerTileCommand(commands, 83, bandedCommand(BandLines::Vertical));
}

}  // namespace kv

/*
 * Runs a gradient from a row of data: it prepares the tile, reads both swatch colours, then
 * repeats test, draw and colour step until the pass bound or the early exit ends it. The row
 * supplies the figure and the bound as function pointers. The unit must be set before a scale size
 * is read, since the band step, the exit test and the colour walk depend on it.
 */
#include "backgrounds/gradient/GradientFrame.h"

#include <cmath>

#include "app/ColorSplit.h"

namespace kv {
namespace {

// Strictly greater, so a figure starting exactly on the edge is still drawn.
bool passesTheTile(EarlyExit exit, int position, const PictureBox& tile) {
    switch (exit) {
        case EarlyExit::None: return false;
        case EarlyExit::PastScaleWidth: return float(position) > float(tile.scaleWidth());
        case EarlyExit::PastScaleHeight: return float(position) > float(tile.scaleHeight());
    }
    return false;
}

}  // namespace

int fiftyPasses(const PictureBox&, int) { return 50; }
int hundredPasses(const PictureBox&, int) { return 100; }
int tileWidthInTwips(const PictureBox& tile, int) { return static_cast<int>(std::nearbyint(tile.width())); }

// The bound grows with the band step: a step of 2 gives 400 passes.
GradientRow DiagonalWalk(GradientFigure lines) {
    return {.pen = 2,
            .band = BandForm::ScaleHeightLessFive,
            .passes = [](const PictureBox&, int bandStep) { return (bandStep + 2) * 100; },
            .figure = lines};
}

void GradientFrame(const GradientRow& row, FigureContext& context) {
    PictureBox& tile = context.master;
    tile.setScaleMode(ScaleMode::Points);
    tile.setDrawWidth(row.pen);
    Channels color = channelsOf(context.first);
    const Channels target = channelsOf(context.second);
    // Whoever reads the shared channels next finds the target there, as after the colour split.
    context.splitColor(context.second);
    const int bandStep = row.band ? BandStep(tile.scaleHeight(), *row.band) : 0;
    const int passes = row.passes(tile, bandStep);
    int position = 0;
    for (int pass = 1; pass <= passes; ++pass) {
        if (row.passPen) {
            tile.setDrawWidth(*row.passPen);
            tile.setFillStyle(FillTransparent);
        }
        position += 1;
        if (passesTheTile(row.exit, position, tile)) break;
        if ((pass - 1) % row.drawEvery == 0) row.figure({tile, position, bandStep, packed(color)});
        // With the 1 added above, a band step of 2 gives positions 1, 4, 7.
        position += bandStep;
        StepTowardTarget(color, target, tile.scaleHeight());
    }
}

// The row is copied into the closure, which may outlive the referenced one.
TileCommand gradientCommand(const GradientRow& row) {
    return {[row](FigureContext& context) { GradientFrame(row, context); }};
}

}  // namespace kv

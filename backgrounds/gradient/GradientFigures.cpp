/*
 * Draws the shapes of a gradient, one call per drawn pass. The figures turn the pass's position
 * into coordinates and keep no state, so the picture builds up from the growing position alone.
 * Sizes are read from the tile at each call, in whatever unit the caller has set. Compound figures
 * call simpler ones and add further strokes on top.
 */
#include "backgrounds/gradient/GradientFigures.h"

namespace kv {

// The far corner is given as the band's last row: position 1 with band step 3 runs from 1 to 3.
// The pass loop moves on by the band step plus 1, so the next box starts at 5.
void horizontalBand(const GradientPass& g) {
    g.tile.line(0, g.position, g.tile.width(), g.position + g.bandStep - 1, g.color, LineFilledBox);
}

void verticalBand(const GradientPass& g) {
    g.tile.line(g.position, 0, g.position + g.bandStep - 1, g.tile.height(), g.color, LineFilledBox);
}

void mirroredVerticalBands(const GradientPass& g) {
    verticalBand(g);
    // On a width of 300, position 1 with band step 3 puts the far band at 299 to 301, across the
    // right edge; later ones move left.
    const double far = g.tile.scaleWidth() - g.position;
    g.tile.line(far, 0, far + g.bandStep - 1, g.tile.height(), g.color, LineFilledBox);
}

void mirroredHorizontalBands(const GradientPass& g) {
    horizontalBand(g);
    const double far = g.tile.scaleHeight() - g.position;
    g.tile.line(0, far, g.tile.width(), far + g.bandStep - 1, g.color, LineFilledBox);
}

// The band step tilts the line: position 4 with step 2 joins 4 down the left edge to 5 along the
// top.
void topLeftDiagonal(const GradientPass& g) {
    g.tile.line(0, g.position, g.position + g.bandStep - 1, 0, g.color);
}

void topRightDiagonal(const GradientPass& g) {
    const double w = g.tile.scaleWidth();
    g.tile.line(w - g.position, 0, w, g.position + g.bandStep - 1, g.color);
}

void topLeftAndBottomRightDiagonals(const GradientPass& g) {
    topLeftDiagonal(g);
    const double w = g.tile.scaleWidth(), h = g.tile.scaleHeight();
    g.tile.line(w, h - g.position, w - g.position + g.bandStep - 1, h, g.color);
}

void topRightAndBottomLeftDiagonals(const GradientPass& g) {
    topRightDiagonal(g);
    g.tile.line(0, g.tile.scaleHeight() - g.position, g.position + g.bandStep - 1, g.tile.scaleHeight(),
                g.color);
}

void centredCircle(const GradientPass& g) {
    g.tile.circle(g.tile.scaleWidth() / 2, g.tile.scaleHeight() / 2, g.position, g.color);
}

void centredSquare(const GradientPass& g) {
    const double cx = g.tile.scaleWidth() / 2, cy = g.tile.scaleHeight() / 2, i = g.position;
    g.tile.line(cx - i, cy - i, cx + i, cy + i, g.color, LineBox);
}

void DiamondOutline(PictureBox& tile, int size, Color color) {
    const double cx = tile.scaleWidth() / 2, cy = tile.scaleHeight() / 2, i = size;
    tile.line(cx - i, cy, cx, cy - i, color);
    tile.line(cx, cy - i, cx + i, cy, color);
    tile.line(cx - i, cy, cx, cy + i, color);
    tile.line(cx, cy + i, cx + i, cy, color);
}

void CornerRays(PictureBox& tile, int step, Color color) {
    const double w = tile.scaleWidth(), h = tile.scaleHeight(), cx = w / 2, cy = h / 2, i = step;
    tile.line(cx, cy, i, i, color);
    tile.line(cx, cy, w - i, h - i, color);
    tile.line(cx, cy, i, h - i, color);
    tile.line(cx, cy, w - i, i, color);
}

void diamond(const GradientPass& g) { DiamondOutline(g.tile, g.position, g.color); }

void diamondWithCornerRays(const GradientPass& g) {
    DiamondOutline(g.tile, g.position, g.color);
    CornerRays(g.tile, g.position, g.color);
}

void eightEdgeRays(const GradientPass& g) {
    const double w = g.tile.scaleWidth(), h = g.tile.scaleHeight(), cx = w / 2, cy = h / 2, i = g.position;
    // Each edge gets two ends that close in from its corners: on a width of 300 the top pair lies
    // at 10 and 290 when i is 10, meets at 150, then crosses over.
    const double ends[8][2] = {{0, i}, {0, h - i}, {i, 0}, {w - i, 0}, {w, i}, {w, h - i}, {i, h}, {w - i, h}};
    for (const auto& end : ends) g.tile.line(cx, cy, end[0], end[1], g.color);
}

void twelveRays(const GradientPass& g) {
    eightEdgeRays(g);
    CornerRays(g.tile, g.position, g.color);
}

// With no band step and one draw in four passes, k takes 1, 5, 9 up to 49 over fifty passes:
// thirteen fans.
void SunburstFan(const GradientPass& g) {
    const double w = g.tile.scaleWidth(), h = g.tile.scaleHeight(), cx = w / 2, cy = h / 2, k = g.position;
    const double ends[8][2] = {{-1, k}, {-1, h - k}, {k, -1}, {w - k, -1}, {w, k}, {w, h - k}, {k, h}, {w - k, h}};
    for (const auto& end : ends) g.tile.line(cx, cy, end[0], end[1], g.color);
}

}  // namespace kv

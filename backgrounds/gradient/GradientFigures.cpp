#include "backgrounds/gradient/GradientFigures.h"

namespace kv {

void horizontalBand(const GradientPass& g) {
    g.tile.line(0, g.position, g.tile.width(), g.position + g.bandStep - 1, g.colour, LineFilledBox);
}

void verticalBand(const GradientPass& g) {
    g.tile.line(g.position, 0, g.position + g.bandStep - 1, g.tile.height(), g.colour, LineFilledBox);
}

void mirroredVerticalBands(const GradientPass& g) {
    verticalBand(g);
    const double far = g.tile.scaleWidth() - g.position;
    g.tile.line(far, 0, far + g.bandStep - 1, g.tile.height(), g.colour, LineFilledBox);
}

void mirroredHorizontalBands(const GradientPass& g) {
    horizontalBand(g);
    const double far = g.tile.scaleHeight() - g.position;
    g.tile.line(0, far, g.tile.width(), far + g.bandStep - 1, g.colour, LineFilledBox);
}

void topLeftDiagonal(const GradientPass& g) {
    g.tile.line(0, g.position, g.position + g.bandStep - 1, 0, g.colour);
}

void topRightDiagonal(const GradientPass& g) {
    const double w = g.tile.scaleWidth();
    g.tile.line(w - g.position, 0, w, g.position + g.bandStep - 1, g.colour);
}

void topLeftAndBottomRightDiagonals(const GradientPass& g) {
    topLeftDiagonal(g);
    const double w = g.tile.scaleWidth(), h = g.tile.scaleHeight();
    g.tile.line(w, h - g.position, w - g.position + g.bandStep - 1, h, g.colour);
}

void topRightAndBottomLeftDiagonals(const GradientPass& g) {
    topRightDiagonal(g);
    g.tile.line(0, g.tile.scaleHeight() - g.position, g.position + g.bandStep - 1, g.tile.scaleHeight(),
                g.colour);
}

void centredCircle(const GradientPass& g) {
    g.tile.circle(g.tile.scaleWidth() / 2, g.tile.scaleHeight() / 2, g.position, g.colour);
}

void centredSquare(const GradientPass& g) {
    const double cx = g.tile.scaleWidth() / 2, cy = g.tile.scaleHeight() / 2, i = g.position;
    g.tile.line(cx - i, cy - i, cx + i, cy + i, g.colour, LineBox);
}

void DiamondOutline(PictureBox& tile, int size, Color colour) {
    const double cx = tile.scaleWidth() / 2, cy = tile.scaleHeight() / 2, i = size;
    tile.line(cx - i, cy, cx, cy - i, colour);
    tile.line(cx, cy - i, cx + i, cy, colour);
    tile.line(cx - i, cy, cx, cy + i, colour);
    tile.line(cx, cy + i, cx + i, cy, colour);
}

void CornerRays(PictureBox& tile, int step, Color colour) {
    const double w = tile.scaleWidth(), h = tile.scaleHeight(), cx = w / 2, cy = h / 2, i = step;
    tile.line(cx, cy, i, i, colour);
    tile.line(cx, cy, w - i, h - i, colour);
    tile.line(cx, cy, i, h - i, colour);
    tile.line(cx, cy, w - i, i, colour);
}

void diamond(const GradientPass& g) { DiamondOutline(g.tile, g.position, g.colour); }

void diamondWithCornerRays(const GradientPass& g) {
    DiamondOutline(g.tile, g.position, g.colour);
    CornerRays(g.tile, g.position, g.colour);
}

void eightEdgeRays(const GradientPass& g) {
    const double w = g.tile.scaleWidth(), h = g.tile.scaleHeight(), cx = w / 2, cy = h / 2, i = g.position;
    const double ends[8][2] = {{0, i}, {0, h - i}, {i, 0}, {w - i, 0}, {w, i}, {w, h - i}, {i, h}, {w - i, h}};
    for (const auto& end : ends) g.tile.line(cx, cy, end[0], end[1], g.colour);
}

void twelveRays(const GradientPass& g) {
    eightEdgeRays(g);
    CornerRays(g.tile, g.position, g.colour);
}

void SunburstFan(const GradientPass& g) {
    const double w = g.tile.scaleWidth(), h = g.tile.scaleHeight(), cx = w / 2, cy = h / 2, k = g.position;
    const double ends[8][2] = {{-1, k}, {-1, h - k}, {k, -1}, {w - k, -1}, {w, k}, {w, h - k}, {k, h}, {w - k, h}};
    for (const auto& end : ends) g.tile.line(cx, cy, end[0], end[1], g.colour);
}

}  // namespace kv

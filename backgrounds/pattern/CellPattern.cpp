/*
 * Builds the tile commands that paint checkerboards and polka dots. Each closure sets the unit and
 * pen, splits a colour into the shared channels, then lets alternatingCells walk the grid while
 * its own lambda decides from the on flag what a cell gets. Cell sizes come from the tile's scale,
 * so the unit must be set first.
 */
#include "backgrounds/pattern/CellPattern.h"

#include "app/ColorSplit.h"

namespace kv {
namespace {

void pointsAndThinPen(PictureBox& tile) {
    tile.setScaleMode(ScaleMode::Points);
    tile.setDrawWidth(1);
}

}  // namespace

void cellBox(PictureBox& tile, int col, int row, Color color) {
    const float w = static_cast<float>(tile.scaleWidth()), h = static_cast<float>(tile.scaleHeight());
    const float x = col * w / 8, y = row * h / 8;
    tile.line(x, y, x + w / 8, y + h / 8, color, LineFilledBox);
}

void cellDisc(PictureBox& tile, int col, int row, Color color) {
    const float w = static_cast<float>(tile.scaleWidth());
    const float radius = w / 8 / 2;
    tile.setFillColor(color);
    // Column 8 can show here: at width 160 the radius is 10, so its centre falls at 160 and the
    // disc's left half lies on the tile.
    tile.circle(col * w / 8 - 10 + radius, row * w / 8 + radius, radius, color);
}

TileCommand twoColorCheckerboard(bool discs) {
    return {[discs](FigureContext& context) {
        PictureBox& tile = context.master;
        pointsAndThinPen(tile);
        if (discs) tile.setFillStyle(FillSolid);
        // The split leaves the second colour's channels for whoever reads them next.
        context.splitColor(context.first);
        context.splitColor(context.second);
        alternatingCells([&](int col, int row, bool on) {
            const Color cell = on ? context.first : context.second;
            const Color other = on ? context.second : context.first;
            cellBox(tile, col, row, cell);
            // A disc reaches 10 points into the column before. Columns are painted left to right,
            // so that part covers a finished box and is not painted over by a later one.
            if (discs) cellDisc(tile, col, row, other);
        });
    }};
}

TileCommand oneColorCheckerboard() {
    return {[](FigureContext& context) {
        pointsAndThinPen(context.master);
        context.splitColor(context.first);
        alternatingCells([&](int col, int row, bool on) {
            if (on) cellBox(context.master, col, row, context.first);
        });
    }};
}

TileCommand oneColorPolkaDots() {
    return {[](FigureContext& context) {
        pointsAndThinPen(context.master);
        context.master.setFillStyle(FillSolid);
        context.splitColor(context.first);
        alternatingCells([&](int col, int row, bool on) {
            if (on) cellDisc(context.master, col, row, context.first);
        });
    }};
}

}  // namespace kv

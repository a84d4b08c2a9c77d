#pragma once
// The one generator behind every pattern of straight 1-pixel lines (stripes, the string-art curve,
// the diagonal stripes): a family is a row of data, and drawLineFamily runs it on the master tile.
// Step i of a pass draws one line per entry of `colours`, the line of offset t = 4i + sign * k for
// entry k, in that order.
#include <QLineF>
#include <vector>

#include "app/CommandFrame.h"

namespace kv {

enum class Swatch { First, Second };
// The counter's bound, a single-precision value computed once in pixels; i runs up to it inclusive.
enum class LineBound { QuarterHeight, QuarterWidth, Width };
// Rising: i = 0, 1, ... while i <= bound. Falling: i = bound, bound - 1, ... while i >= 0, the
// bound's fraction kept, so its offsets count down from the tile's width.
enum class CounterRun { Rising, Falling };

// The line of offset t on a tile of w x h pixels.
using LineEnds = QLineF (*)(double t, double w, double h);

struct LineFamily {
    LineEnds ends;
    LineBound bound;
    int offsetSign;  // +1: t = 4i + k; -1: t = 4i - k
    std::vector<Swatch> colors;
    std::vector<CounterRun> passes = {CounterRun::Rising};
};

// Across the whole width at row t, and down the whole height at column t.
QLineF rowLine(double t, double w, double h);
QLineF columnLine(double t, double w, double h);
// From the left edge t below the top to the bottom edge t right of the left.
QLineF stringArtLine(double t, double w, double h);
// The diagonal t pixels from the bottom-right corner (x + y = w + h - t), and the one t pixels
// from the top-right corner (x - y = w - t).
QLineF bottomRightDiagonal(double t, double w, double h);
QLineF topRightDiagonal(double t, double w, double h);

// Pixels and pen 1 on the master tile, then the passes.
void drawLineFamily(const LineFamily& family, FigureContext& context);

TileCommand lineFamilyCommand(LineFamily family);

}  // namespace kv

/*
 * Draws stripes and string art from data. A family names a function that maps an offset to a line,
 * and drawLineFamily feeds it offsets for each counter step and colour. Later lines paint over
 * earlier ones, so the order of colours and passes shows wherever lines cross.
 */
#include "backgrounds/pattern/LineFamily.h"

namespace kv {
namespace {

// Width lets offsets reach 4w; the diagonals need w + h to cross the whole tile, which this covers
// while h is at most 3w.
float boundOf(LineBound bound, float w, float h) {
    switch (bound) {
        case LineBound::QuarterHeight: return h / 4;
        case LineBound::QuarterWidth: return w / 4;
        case LineBound::Width: return w;
    }
    return 0;
}

}  // namespace

QLineF rowLine(double t, double w, double) { return {0, t, w, t}; }
QLineF columnLine(double t, double, double h) { return {t, 0, t, h}; }
QLineF stringArtLine(double t, double, double h) { return {0, t, t, h}; }
QLineF bottomRightDiagonal(double t, double w, double h) { return {w, h - t, w - t, h}; }
QLineF topRightDiagonal(double t, double w, double) { return {w - t, 0, w, t}; }

void drawLineFamily(const LineFamily& family, FigureContext& context) {
    PictureBox& tile = context.master;
    tile.setScaleMode(ScaleMode::Pixels);
    tile.setDrawWidth(1);
    const float w = static_cast<float>(tile.scaleWidth());
    const float h = static_cast<float>(tile.scaleHeight());
    const auto drawStep = [&](double i) {
        for (std::size_t k = 0; k < family.colors.size(); ++k) {
            // For i = 3 and four colours, sign +1 gives offsets 12, 13, 14, 15 and sign -1 gives
            // 12, 11, 10, 9.
            const QLineF line = family.ends(4 * i + family.offsetSign * double(k), w, h);
            const Color color = family.colors[k] == Swatch::First ? context.first : context.second;
            tile.line(line.x1(), line.y1(), line.x2(), line.y2(), color, LineSegment);
        }
    };
    for (CounterRun run : family.passes) {
        const float bound = boundOf(family.bound, w, h);
        // With a bound of 62.5, rising steps start at offsets 0, 4, 8 and falling ones at 250,
        // 246, 242, so the two passes draw different lines.
        if (run == CounterRun::Rising)
            for (double i = 0; i <= bound; ++i) drawStep(i);
        else
            for (double i = bound; i >= 0; --i) drawStep(i);
    }
}

TileCommand lineFamilyCommand(LineFamily family) {
    return {[family = std::move(family)](FigureContext& context) { drawLineFamily(family, context); }};
}

}  // namespace kv

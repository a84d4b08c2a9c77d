#include "tools/ZoomView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "app/DrawWindow.h"
#include "tools/ToolColors.h"
#include "tools/ToolEnvironment.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Numbers.h"
#include "platform/raster/Raster.h"

namespace kv {

namespace {

constexpr float SampleStep = 15;  // twips: one pixel of the tile
constexpr int Samples = 20;
constexpr int ZoomDotWidth = 5;

// A sample beyond an edge comes from the opposite edge. The high side takes off one twip more than
// the tile's size, as the view always has.
float wrapped(float at, float size) {
    if (-1 < at && at < size) return at;
    if (at < -1) return at + size;
    return at - size - 1;
}

// The pixel a sample falls on; where even the wrapped sample lies off the picture (tiles under 150
// twips, moves from outside the tile) the pixel is wrapped again, so the view never shows a hole.
int pixelIndex(double twips, int pixels) {
    const long long at = roundHalfEven(twips / TwipsPerPixel);
    if (at >= 0 && at < pixels) return static_cast<int>(at);
    const long long wrappedAt = at % pixels;
    return static_cast<int>(wrappedAt < 0 ? wrappedAt + pixels : wrappedAt);
}

// A zoom dot as raster::dot paints it, found once by painting one, so that the view's dots stay
// the dots its PSet draws: its rows and its box, about the centre pixel.
struct DotShape {
    struct Row {
        int dy, dx0, dx1;
    };
    std::vector<Row> rows;
    QRect box;
};

const DotShape& zoomDot() {
    static const DotShape shape = [] {
        constexpr int side = ZoomDotWidth + 2, middle = side / 2;
        constexpr QRgb ink = 0xffffffffu;
        QImage probe(side, side, QImage::Format_RGB32);
        probe.fill(Qt::black);
        DotShape found;
        found.box = raster::dot(probe, QPoint(middle, middle), ZoomDotWidth, ink).translated(-middle, -middle);
        for (int y = 0; y < side; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
            int first = -1, last = -1;
            for (int x = 0; x < side; ++x) {
                if (line[x] != ink) continue;
                if (first < 0) first = x;
                last = x;
            }
            if (first >= 0) found.rows.push_back({y - middle, first - middle, last - middle});
        }
        return found;
    }();
    return shape;
}

// One dot of the view, its rows written straight into the surface's pixels; a dot reaching past
// the surface's edge is left to raster::dot, which clips. The dots lie apart, so the order in which
// they are painted never shows.
QRect paintZoomDot(QImage& surface, uchar* bits, QPoint centre, QRgb color) {
    const DotShape& dot = zoomDot();
    const QRect box = dot.box.translated(centre);
    if (box.left() < 0 || box.top() < 0 || box.right() >= surface.width() || box.bottom() >= surface.height())
        return raster::dot(surface, centre, ZoomDotWidth, color);
    const qsizetype stride = surface.bytesPerLine();
    for (const DotShape::Row& row : dot.rows) {
        auto* line = reinterpret_cast<QRgb*>(bits + (centre.y() + row.dy) * stride) + centre.x();
        std::fill(line + row.dx0, line + row.dx1 + 1, color);
    }
    return box;
}

// A run of changed dots right under one as wide in the row above joins it, with the pixel or two
// between the rows, so a view whose dots all changed is one rectangle.
void addRun(std::vector<QRect>& runs, const QRect& run) {
    constexpr int RowGap = 3;
    if (!runs.empty()) {
        QRect& above = runs.back();
        if (above.left() == run.left() && above.right() == run.right() && run.top() > above.bottom() &&
            run.top() - above.bottom() <= RowGap) {
            above |= run;
            return;
        }
    }
    runs.push_back(run);
}

}  // namespace

void DrawZoomView(const ToolEnvironment& env, double cx, double cy) {
    ZoomWindow& zoom = env.zoomWindow();
    const PictureBox& master = env.tile.masterTile();
    if (master.pixelWidth() == 0 || master.pixelHeight() == 0) return;
    zoom.surface.setDrawWidth(ZoomDotWidth);
    // A dot still showing its colour is left alone; the surface's key tells whether its pixels are
    // still as the last drawing left them.
    ZoomWindow::ShownDots& shown = zoom.shownDots;
    const bool keep = shown.surfaceKey != 0 && shown.surfaceKey == zoom.surface.image().cacheKey();
    QImage& surface = zoom.surface.bits();
    uchar* const bits = surface.bits();
    // Each run of changed dots in a row is repainted by itself, so the window repaints only what
    // changed, not the box around every change.
    std::vector<QRect> drawn;
    const float width = static_cast<float>(master.width()), height = static_cast<float>(master.height());
    // A column samples the same pixel, and a dot's place is the same, in every row.
    std::array<int, Samples + 1> columnPixel{}, place{};
    for (int j = 1; j <= Samples; ++j) {
        const float sx = wrapped(static_cast<float>(cx) + SampleStep * j - 150, width);
        columnPixel[j] = pixelIndex(sx, master.pixelWidth());
        place[j] = twipsToPixels(100 * j + 1);
    }
    // The tile's pixels are read in place: its image is opaque RGB32, as the view's colours are.
    const QImage tile = master.image();
    for (int i = 1; i <= Samples; ++i) {
        float sy = wrapped(static_cast<float>(cy) + SampleStep * i - 150, height);
        sy = std::nearbyint(sy);
        const auto* row = reinterpret_cast<const QRgb*>(tile.constScanLine(pixelIndex(sy, master.pixelHeight())));
        QRect run;
        for (int j = 1; j <= Samples; ++j) {
            const QRgb color = row[columnPixel[j]] | 0xff000000u;
            QRgb& showing = shown.colors[(i - 1) * Samples + (j - 1)];
            if (keep && showing == color) {
                if (!run.isNull()) addRun(drawn, std::exchange(run, QRect()));
                continue;
            }
            showing = color;
            run |= paintZoomDot(surface, bits, QPoint(place[j], place[i]), color);
        }
        if (!run.isNull()) addRun(drawn, run);
    }
    shown.surfaceKey = surface.cacheKey();
    for (const QRect& r : drawn) zoom.surface.touched(r);
}

void setZoomPinned(const ToolEnvironment& env, bool pinned) {
    env.canvas.ZoomPinned = pinned;
    if (ZoomWindow* zoom = env.zoomWindow.ifLoaded()) zoom->followPin();
}

void ZoomPress(TileEvent& e) {
    const ToolEnvironment& env = e.env;
    ShapeControl& marker = *e.form.zoomMarker;
    if (e.button == LeftButton) {
        e.step([&] { env.canvas.ShapeStepOrCellIndex = 1; });
        e.step([&] { setZoomPinned(env, true); });
        e.step([&] { env.canvas.ZoomX = Variant(static_cast<float>(e.x)); });
        e.step([&] { env.canvas.ZoomY = CInt(e.y); });
        e.step([&] { marker.setVisible(true); });
        e.step([&] { marker.geometry.setTop(e.y - 10); });
        e.step([&] { marker.geometry.setLeft(e.x - 10); });
        e.step([&] { marker.geometry.setWidth(20); });
        e.step([&] { marker.geometry.setHeight(20); });
    } else if (e.button == RightButton) {
        e.step([&] { env.canvas.ShapeStepOrCellIndex = 0; });
        e.step([&] { setZoomPinned(env, false); });
        e.step([&] { marker.setVisible(false); });
    }
}

void LiveZoom(const ToolEnvironment& env, double X, double Y) {
    if (env.frame.ZoomWindowHidden.isTrue() || env.canvas.ZoomPinned) return;
    const auto pixels = [](double twips) { return numberToText(static_cast<float>(twips / TwipsPerPixel), true); };
    env.zoomWindow().position->setCaption(pixels(X) + QStringLiteral(" , ") + pixels(Y));
    DrawZoomView(env, X, Y);
}

void ZoomFollowTileChange(const ToolEnvironment& env) {
    if (env.canvas.ZoomPinned) DrawZoomView(env, env.canvas.ZoomX.toDouble(), env.canvas.ZoomY);
}

void StampZoomPoint(const ToolEnvironment& env) {
    if (!env.canvas.ZoomPinned) return;
    // Undoable like every other change of the tile.
    env.tile.saveUndoSnapshot();
    if (env.canvas.DrawWidths[ToolZoom] == 0) env.canvas.DrawWidths[ToolZoom] = 1;
    PictureBox& master = env.tile.masterTile();
    master.setScaleMode(ScaleMode::Pixels);
    master.setDrawWidth(env.canvas.DrawWidths[ToolZoom]);
    master.pset((env.canvas.ZoomX.toDouble() - 5) / TwipsPerPixel, (env.canvas.ZoomY - 5.0) / TwipsPerPixel,
                env.colors().firstSwatch.backColor());
    DrawZoomView(env, env.canvas.ZoomX.toDouble(), env.canvas.ZoomY);
    PropagateTile(env.tile.drawWindow(), 0);
}

void PanZoomPoint(const ToolEnvironment& env, ZoomWindow::Pan direction) {
    if (!env.canvas.ZoomPinned) return;
    using enum ZoomWindow::Pan;
    const int dx = direction == Right || direction == UpRight || direction == DownRight ? 1
                   : direction == Left || direction == DownLeft || direction == UpLeft ? -1
                                                                                       : 0;
    const int dy = direction == Down || direction == DownRight || direction == DownLeft ? 1
                   : direction == Up || direction == UpRight || direction == UpLeft     ? -1
                                                                                        : 0;
    const PictureBox& master = env.tile.masterTile();
    const float width = static_cast<float>(master.width());
    const double height = master.height();
    float x = static_cast<float>(env.canvas.ZoomX.toDouble()) + SampleStep * dx;
    env.canvas.ZoomY = CInt(static_cast<double>(env.canvas.ZoomY) + 15 * dy);
    if (dx > 0 && x > width) x = 0;
    if (dx < 0 && x < 0) x = width;
    env.canvas.ZoomX = Variant(x);
    if (dy < 0 && env.canvas.ZoomY < 0) env.canvas.ZoomY = CInt(height);
    if (dy > 0 && env.canvas.ZoomY > height) env.canvas.ZoomY = 0;
    DrawZoomView(env, env.canvas.ZoomX.toDouble(), env.canvas.ZoomY);
}

}  // namespace kv

// The tools that put colour on the tile where the pointer is: freehand, point, multi polyline,
// gradient brush and spray. Freehand and the left-button point draw into the tile under the pointer
// and spread it; the others draw into the master tile and copy it.
#include <algorithm>
#include <optional>
#include <utility>

#include "app/ColorSplit.h"
#include "app/DrawWindow.h"
#include "tools/TileBranches.h"
#include "tools/TileTools.h"
#include "tools/ToolEnvironment.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Numbers.h"

namespace kv {

namespace {

// A tool's offsets count one pixel as 15 twips, whatever the screen.
constexpr double PixelStep = 15;

// The swatch of the button: 1 the first colour, 2 the second; no colour for any other value.
std::optional<Color> buttonColor(const TileEvent& e) {
    if (e.button == LeftButton) return e.first;
    if (e.button == RightButton) return e.second;
    return std::nullopt;
}

// The segment from the pointer to the previous pointer position, both moved by `offset` twips
// down and to the right.
void segmentFromLastPoint(TileEvent& e, PictureBox& tile, double offset, Color color) {
    e.step([&] {
        tile.line(e.x + offset, e.y + offset, e.tools.LastPointX.toDouble() + offset, e.tools.LastPointY + offset,
                  color);
    });
}

int channel(double value) { return static_cast<int>(std::clamp<long long>(roundHalfEven(value), 0, 255)); }

}  // namespace

void FreehandStroke(TileEvent& e) {
    const auto color = buttonColor(e);
    if (!color) return;
    segmentFromLastPoint(e, e.form.tiles[e.index], 0, *color);
    e.step([&] { PropagateTile(e.form, e.index); });
    e.tools.RememberLastPoint(e.step, e.x, e.y);
}

void PointDot(TileEvent& e) {
    if (e.env.canvas.ZoomPinned) return;
    if (e.button == LeftButton) {
        e.step([&] { e.form.tiles[e.index].pset(e.x, e.y, e.first); });
        e.step([&] { PropagateTile(e.form, e.index); });
    } else if (e.button == RightButton) {
        e.step([&] { e.form.tiles[0].pset(e.x, e.y, e.second); });
        CopyMasterIntoTiles(e.form, e.step);
    }
}

void MultiPolylineStroke(TileEvent& e) {
    const CanvasState& p = e.env.canvas;
    PictureBox& master = e.form.tiles[0];
    e.step([&] { master.setDrawWidth(p.DrawWidths[ToolMultiPolyline]); });
    e.step([&] { master.setScaleMode(ScaleMode::Twips); });
    if (e.button != LeftButton && e.button != RightButton) return;
    // Stroke i runs i spacings down and right of the pointer's path; odd strokes take the first
    // colour, even ones the second, whichever button is held.
    const int count = p.PolylineCount;
    for (int i = 1; i <= count; ++i) {
        const double offset = PixelStep * p.PolylineSpacing * i;
        segmentFromLastPoint(e, master, offset, i % 2 == 0 ? e.second : e.first);
    }
    e.step([&] { PropagateTile(e.form, 0); });
    e.tools.RememberLastPoint(e.step, e.x, e.y);
}

void GradientBrushStroke(TileEvent& e) {
    if (e.button == 0) return;
    FrameState& p = e.env.frame;
    PictureBox& master = e.form.tiles[0];
    e.step([&] { master.setScaleMode(ScaleMode::Twips); });
    e.step([&] { master.setDrawWidth(2); });

    // Each channel is ordered by itself: the shared split variables end up with the larger value
    // of their channel, the locals with the smaller.
    Variant lowRed, lowGreen;
    std::int16_t lowBlue = 0;
    e.step([&] {
        SplitColor(p, e.first);
        lowRed = p.SplitRed;
        lowBlue = p.SplitBlue;
        lowGreen = p.SplitGreen;
    });
    e.step([&] { SplitColor(p, e.second); });
    if (lowRed > p.SplitRed) std::swap(lowRed, p.SplitRed);
    if (lowGreen > p.SplitGreen) std::swap(lowGreen, p.SplitGreen);
    if (lowBlue > p.SplitBlue) std::swap(lowBlue, p.SplitBlue);

    const double highRed = p.SplitRed.toDouble(), highGreen = p.SplitGreen.toDouble(), highBlue = p.SplitBlue;
    std::int16_t redStep = 0;
    e.step([&] { redStep = CInt((highRed - lowRed.toDouble()) / 14); });
    const double greenStep = (highGreen - lowGreen.toDouble()) / 14;
    const double blueStep = (highBlue - lowBlue) / 14;

    // Fifteen lines a pixel apart along the diagonal, from the larger values above and left of the
    // pointer to the smaller below and right; the rounded red step can overshoot, so each channel
    // is held to 0..255 rather than borrowing from its neighbour.
    for (int i = 0; i <= 14; ++i) {
        const double offset = PixelStep * i - 105;
        const Color color = rgb(channel(highRed - i * redStep), channel(highGreen - i * greenStep),
                                 channel(highBlue - i * blueStep));
        segmentFromLastPoint(e, master, offset, color);
    }
    e.step([&] { PropagateTile(e.form, 0); });
}

void SprayDots(TileEvent& e) {
    const CanvasState& p = e.env.canvas;
    PictureBox& master = e.form.tiles[0];
    e.step([&] { master.setDrawWidth(p.SprayDotWidth.toInt16()); });
    e.step([&] { master.setScaleMode(ScaleMode::Twips); });
    const auto color = buttonColor(e);
    if (!color) return;
    // Each offset is R r1 - 2R r2: from -2R to +R, densest from -R to 0.
    const double radius = p.SprayRadius.toDouble();
    const int count = p.SprayDotCount;
    for (int k = 0; k < count; ++k) {
        const double r1 = e.env.random.next(), r2 = e.env.random.next(), r3 = e.env.random.next(), r4 = e.env.random.next();
        e.step([&] {
            master.pset(e.x + radius * r1 - 2 * radius * r2, e.y + radius * r3 - 2 * radius * r4, *color);
        });
    }
    CopyMasterIntoTiles(e.form, e.step);
}

}  // namespace kv

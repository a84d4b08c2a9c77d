// The two-click shapes: line, rectangle, filled rectangle and the circles. The first press keeps its
// point, the moves between the presses place a rubber band over the master tile, and the second
// press draws the figure in the colour of its own button.
#include <cmath>
#include <optional>

#include "app/DrawWindow.h"
#include "tools/RubberBands.h"
#include "tools/TileBranches.h"
#include "tools/TileTools.h"
#include "tools/ToolEnvironment.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Random.h"

namespace kv {

namespace {

// The bands' offsets count one pixel as 15 twips, whatever the screen.
constexpr double PixelStep = 15;

std::optional<Color> buttonColor(const TileEvent& e) {
    if (e.button == LeftButton) return e.first;
    if (e.button == RightButton) return e.second;
    return std::nullopt;
}

double firstX(const TileEvent& e) { return e.tools.FirstPointX.toDouble(); }
double firstY(const TileEvent& e) { return e.tools.FirstPointY.toDouble(); }

// The press of every two-click shape: only the left and right buttons count; the first keeps its
// point, the second draws.
template <class Figure>
void twoClickPress(TileEvent& e, Figure drawFigure) {
    const auto color = buttonColor(e);
    if (!color) return;
    CanvasState& p = e.env.canvas;
    if (p.ShapeStepOrCellIndex == 0) {
        e.tools.FirstPointX = Variant(static_cast<float>(e.x));
        e.tools.FirstPointY = Variant(static_cast<float>(e.y));
        p.ShapeStepOrCellIndex = 1;
    } else if (p.ShapeStepOrCellIndex == 1) {
        drawFigure(*color);
        p.ShapeStepOrCellIndex = 0;
    }
}

// The same figure in all nine tiles, at the points as each press delivered them.
void boxOnEveryTile(TileEvent& e, Color color, LineMode mode) {
    for (PictureBox& tile : e.form.tiles) e.step([&] { tile.line(e.x, e.y, firstX(e), firstY(e), color, mode); });
}

bool pending(const TileEvent& e) { return e.env.canvas.ShapeStepOrCellIndex == 1; }

// The horizontal diameter of the circle that a press here would draw.
void horizontalDiameter(TileEvent& e) {
    LineControl& band = *e.form.lineBand;
    e.step([&] { band.setX1(2 * firstX(e) - e.x); });
    e.step([&] { band.setY1(firstY(e)); });
    e.step([&] { band.setX2(e.x); });
    e.step([&] { band.setY2(firstY(e)); });
    e.step([&] { ShowBand(e.form, band); });
}

void verticalSegment(TileEvent& e, double y1, double y2) {
    LineControl& band = *e.form.verticalBand;
    e.step([&] { band.setX1(firstX(e)); });
    e.step([&] { band.setY1(y1); });
    e.step([&] { band.setX2(firstX(e)); });
    e.step([&] { band.setY2(y2); });
    e.step([&] { ShowBand(e.form, band); });
}

}  // namespace

void LinePress(TileEvent& e) {
    twoClickPress(e, [&](Color color) {
        e.step([&] { HideBand(e.form, *e.form.lineBand); });
        boxOnEveryTile(e, color, LineSegment);
    });
}

void RectanglePress(TileEvent& e) {
    twoClickPress(e, [&](Color color) {
        e.step([&] { HideBand(e.form, *e.form.rectangleBand); });
        boxOnEveryTile(e, color, LineBox);
    });
}

void FilledRectanglePress(TileEvent& e) {
    twoClickPress(e, [&](Color color) {
        e.step([&] { HideBand(e.form, *e.form.rectangleBand); });
        boxOnEveryTile(e, color, LineFilledBox);
    });
}

void CirclePress(TileEvent& e) {
    twoClickPress(e, [&](Color color) {
        e.step([&] { HideBand(e.form, *e.form.lineBand); });
        e.step([&] { HideBand(e.form, *e.form.verticalBand); });
        // Only the horizontal distance sets the radius.
        e.step([&] { e.tools.CircleRadius = CInt(std::abs(e.x - firstX(e))); });
        e.step([&] { e.form.tiles[0].circle(firstX(e), firstY(e), e.tools.CircleRadius, color); });
        e.step([&] { PropagateTile(e.form, 0); });
    });
}


void LineBandMove(TileEvent& e) {
    if (!pending(e)) return;
    LineControl& band = *e.form.lineBand;
    e.step([&] { band.setX1(firstX(e)); });
    e.step([&] { band.setY1(firstY(e)); });
    e.step([&] { band.setX2(e.x); });
    e.step([&] { band.setY2(e.y); });
    e.step([&] { ShowBand(e.form, band); });
}

void RectangleBandMove(TileEvent& e) {
    if (!pending(e)) return;
    TwipGeometry& band = e.form.rectangleBand->geometry;
    // The outline sits one pixel off the span between the points, toward the side away from the
    // pointer.
    if (e.x >= firstX(e)) {
        e.step([&] { band.setLeft(firstX(e) + PixelStep); });
        e.step([&] { band.setWidth(e.x - firstX(e)); });
    } else {
        e.step([&] { band.setLeft(e.x); });
        e.step([&] { band.setWidth(firstX(e) - e.x + PixelStep); });
    }
    if (e.y >= firstY(e)) {
        e.step([&] { band.setTop(firstY(e) + PixelStep); });
        e.step([&] { band.setHeight(e.y - firstY(e)); });
    } else {
        e.step([&] { band.setTop(e.y); });
        e.step([&] { band.setHeight(firstY(e) - e.y + PixelStep); });
    }
    e.step([&] { ShowBand(e.form, *e.form.rectangleBand); });
}

void CircleBandMove(TileEvent& e) {
    if (!pending(e)) return;
    const double d = std::abs(e.x - firstX(e));
    horizontalDiameter(e);
    verticalSegment(e, firstY(e) - d, firstY(e) + d);
}

void CircleKeepFillBandMove(TileEvent& e) {
    if (!pending(e)) return;
    horizontalDiameter(e);
    // This one follows the pointer's height, not the radius.
    verticalSegment(e, e.y, 2 * firstY(e) - e.y);
}

void ShowBand(DrawWindow& form, QWidget& band) {
    band.setVisible(true);
    form.blinkTimer->setEnabled(true);
}

void HideBand(DrawWindow& form, QWidget& band) {
    band.setVisible(false);
    StopBlinkWhenNoBandShows(form);
}

void StopBlinkWhenNoBandShows(DrawWindow& form) {
    if (form.rectangleBand->isHidden() && form.lineBand->isHidden() && form.verticalBand->isHidden())
        form.blinkTimer->setEnabled(false);
}

void BlinkBands(DrawWindow& form, Random& random) {
    auto randomColor = [&] {
        const int red = CInt(random.next() * 255.0f);
        const int green = CInt(random.next() * 255.0f);
        const int blue = CInt(random.next() * 255.0f);
        return rgb(red, green, blue);
    };
    if (!form.rectangleBand->isHidden()) form.rectangleBand->setBorderColor(randomColor());
    if (!form.lineBand->isHidden()) form.lineBand->setBorderColor(randomColor());
    if (!form.verticalBand->isHidden()) form.verticalBand->setBorderColor(randomColor());
    StopBlinkWhenNoBandShows(form);
}

}  // namespace kv

/*
 * Lays out nine picture tiles, tile 0 in the middle, and passes their pointer, key and change
 * events to one TileInput, which decides what they do. The window owns the tile surfaces and sets
 * up the outlines, text label and timer that go with them; its handlers hold no logic of their
 * own. Positions are kept in twips and turned into pixels on request, and the client area is
 * fitted to the same pixel grid. PropagateTile spreads one tile's image over the others.
 */
#include "app/DrawWindow.h"

#include <cmath>

#include "app/Artwork.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/RuntimeError.h"

namespace kv {

namespace {
// Indexed by tile number, as Left and Top in twips. The steps of 1800 to 1818 are smaller than the
// tile size of 1837, so neighbours overlap slightly in this layout.
const std::array<std::array<double, 2>, 9> DesignPlace{{
    {1810, 1800}, {0, 0}, {1818, 0}, {3625, 0}, {0, 1800}, {3625, 1800}, {0, 3600}, {1810, 3600}, {3625, 3600},
}};
constexpr double DesignTileSize = 1837;
}  // namespace

// Only a reference to input is kept and the handlers call it later, so it must outlive the window.
DrawWindow::DrawWindow(TileInput& input)
    : Form({QStringLiteral("Draw"), 5475, 5445, BorderStyle::FixedDialog, false}), input_(input) {
    const QCursor pointer = tileCursor();
    for (int i = 0; i < 9; ++i) {
        PictureBox& tile = tiles[i];
        tile.setLeft(DesignPlace[i][0]);
        tile.setTop(DesignPlace[i][1]);
        tile.setWidth(DesignTileSize);
        tile.setHeight(DesignTileSize);
        tile.setForeColor(rgb(0, 255, 0));
        tileView[i] = new PictureBoxView(this, tile);
        tileView[i]->setCursor(pointer);
        tileView[i]->setPlacement([this, i] { return tilePixelPosition(i); });
        const auto index = static_cast<std::int16_t>(i);
        tileView[i]->MouseDown = [this, index](int b, int s, double x, double y) { tileMouseDown(index, b, s, x, y); };
        tileView[i]->MouseMove = [this, index](int b, int s, double x, double y) { tileMouseMove(index, b, s, x, y); };
        tileView[i]->KeyDown = [this, index](int key, int s) { tileKeyDown(index, key, s); };
        tile.onChange = [this, index] { input_.pictureChanged(index); };
    }
    // The master tile comes first in the tab order, so it has the focus when the window is active.
    for (int i = 1; i < 9; ++i) setTabOrder(tileView[i - 1], tileView[i]);
    // Lifts the master tile over the neighbours created after it, which would otherwise cover its
    // overlapping edges.
    tileView[0]->raise();

    QWidget* master = tileView[0];
    const auto unit = tileView[0]->unit();
    auto shape = [&](double l, double t, double w, double h, bool visible) {
        auto* s = new ShapeControl(master);
        s->geometry.setContainerUnit(unit);
        s->geometry.place(l, t, w, h);
        s->setVisible(visible);
        return s;
    };
    zoomMarker = shape(1440, 1200, 375, 495, false);
    verticalBand = new LineControl(master);
    verticalBand->setContainerUnit(unit);
    verticalBand->setVisible(false);
    textLabel = new Label(master);
    textLabel->geometry.setContainerUnit(unit);
    textLabel->geometry.place(1680, 1680, 3015, 2010);
    textLabel->setWordWrap(false);
    textLabel->setVisible(false);
    textLabel->MouseMove = [this](int b, int s, double x, double y) {
        const PictureBox& masterTile = tiles[0];
        input_.labelMouseMove(b, s, masterTile.scaleX(x, ScaleMode::Twips, masterTile.scaleMode()),
                              masterTile.scaleY(y, ScaleMode::Twips, masterTile.scaleMode()));
    };
    textLabel->Click = [this] { input_.labelClick(); };
    pointerMarker = shape(1320, 720, 375, 375, true);
    rectangleBand = shape(0, 0, 375, 375, false);
    spareOutline = shape(0, 0, 375, 375, false);
    lineBand = new LineControl(master);
    lineBand->setContainerUnit(unit);
    lineBand->setVisible(false);

    // It ticks only while an outline is shown, so an untouched program stays idle.
    blinkTimer = new Timer(this, 100, false);
    blinkTimer->Tick = [this] { input_.blinkTick(); };
    // By now the tiles have sizes and the views their placement. A virtual call from Form's own
    // constructor could not have reached this class's clientPixelsFor.
    relayout();
}

void DrawWindow::tileMouseDown(std::int16_t Index, int Button, int Shift, double X, double Y) {
    input_.mouseDown(Index, Button, Shift, X, Y);
}

void DrawWindow::tileMouseMove(std::int16_t Index, int Button, int Shift, double X, double Y) {
    input_.mouseMove(Index, Button, Shift, X, Y);
}

void DrawWindow::tileKeyDown(std::int16_t Index, int KeyCode, int Shift) {
    input_.keyDown(Index, KeyCode, Shift);
}

QPoint DrawWindow::tilePixelPosition(int index) const {
    // Tiles laid out edge to edge (Left = column x Width) sit at whole multiples of their pixel size,
    // so no seam can open between them whatever twips they were given.
    const PictureBox& t = tiles[index];
    auto place = [](double at, double size, int pixels) {
        // A position counts as a whole cell when it is a multiple of the size: with tiles 67
        // pixels wide, Left = 2 x Width gives pixel 134. A design position such as 1810 / 1837 =
        // 0.985 is converted from twips instead, and a size of zero skips the division.
        const double cell = size > 0 ? at / size : 0;
        if (size > 0 && std::abs(cell - std::round(cell)) < 1e-9) return static_cast<int>(std::round(cell)) * pixels;
        return twipsToPixels(at);
    };
    return {place(t.left(), t.width(), t.pixelWidth()), place(t.top(), t.height(), t.pixelHeight())};
}

QSize DrawWindow::clientPixelsFor(double outerWidth, double outerHeight) const {
    // A frame within two pixels of the grid's extent fits the grid exactly.
    const QSize framed = Form::clientPixelsFor(outerWidth, outerHeight);
    int right = 0, bottom = 0;
    for (int i = 0; i < 9; ++i) {
        const QPoint at = tilePixelPosition(i);
        right = std::max(right, at.x() + tiles[i].pixelWidth());
        bottom = std::max(bottom, at.y() + tiles[i].pixelHeight());
    }
    // Each axis is settled alone: with a grid 366 pixels wide, a frame of 368 becomes 366 and one
    // of 369 stays.
    return {std::abs(framed.width() - right) <= 2 ? right : framed.width(),
            std::abs(framed.height() - bottom) <= 2 ? bottom : framed.height()};
}

void PropagateTile(DrawWindow& window, std::int16_t index) {
    auto& tiles = window.tiles;
    if (index < 0 || index > 8) raiseError(ErrSubscript, QStringLiteral("PropagateTile"));
    SharedChange shared(tiles[index]);
    for (int i = 0; i < 9; ++i) {
        // The source is skipped because it already shows the image. There is no guard here, so an
        // error part way leaves the earlier tiles changed and passes to the caller.
        if (i != index) tiles[i].setPicture(tiles[index].image(), shared);
    }
}

}  // namespace kv

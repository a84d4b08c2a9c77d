// The two drawing colours: the palette, the colour dialog on a swatch, the swap, and the colour-pick
// tool on the tiles. The swatches' back colours are the colours; nothing else keeps a copy.
#include "app/DrawWindow.h"
#include "app/Program.h"
#include "canvas/TileBranches.h"
#include "canvas/ToolboxWindow.h"
#include "platform/Guard.h"

namespace kv {

void ToolboxWindow::chartMouseDown(int Button, int, double X, double Y) { pickFromPalette(*chartArea, Button, X, Y); }
void ToolboxWindow::chartMouseMove(int Button, int, double X, double Y) { pickFromPalette(*chartArea, Button, X, Y); }
void ToolboxWindow::rampMouseDown(int Button, int, double X, double Y) { pickFromPalette(*rampArea, Button, X, Y); }
void ToolboxWindow::rampMouseMove(int Button, int, double X, double Y) { pickFromPalette(*rampArea, Button, X, Y); }

void ToolboxWindow::pickFromPalette(const Label& area, int Button, double X, double Y) {
    ResumeNext step;
    // Strictly inside the area: its edges pick nothing.
    if (!(0 < X && X < area.geometry.width() && 0 < Y && Y < area.geometry.height())) return;
    // The pick reads what the palette box shows, so the area's point moves into the box's coordinates.
    const double boxX = X + area.geometry.left(), boxY = Y + area.geometry.top();
    if (Button == LeftButton) {
        step([&] { firstSwatch.setBackColor(paletteBox.point(boxX, boxY)); });
        step([&] { program().drawWindow().textLabel->setForeColor(firstSwatch.backColor()); });
    } else if (Button == RightButton) {
        step([&] { secondSwatch.setBackColor(paletteBox.point(boxX, boxY)); });
    }
    step([&] { hoverSwatch.setBackColor(paletteBox.point(boxX, boxY)); });
}

void ToolboxWindow::firstSwatchClick() { chooseSwatchColour(firstSwatch); }
void ToolboxWindow::secondSwatchClick() { chooseSwatchColour(secondSwatch); }

void ToolboxWindow::chooseSwatchColour(PictureBox& swatch) {
    try {
        colourDialog.ShowColor();
    } catch (const RuntimeError& e) {
        // Cancel keeps the swatch as it was.
        if (e.number() == ErrCancel) return;
        throw;
    }
    swatch.setBackColor(colourDialog.ColorValue);
}

void ToolboxWindow::swapClick() {
    swapHolder.setBackColor(firstSwatch.backColor());
    firstSwatch.setBackColor(secondSwatch.backColor());
    secondSwatch.setBackColor(swapHolder.backColor());
}

// A press takes the colour under the pointer into the button's swatch; the colour is read from the
// master tile, which holds the same image as the tile pressed.
void PickTileColourOnPress(TileEvent& e) {
    ToolboxWindow& toolbox = program().toolboxWindow();
    const PictureBox& master = e.form.tiles[0];
    if (e.Button == LeftButton) {
        e.step([&] { toolbox.firstSwatch.setBackColor(master.point(e.X, e.Y)); });
    } else if (e.Button == RightButton) {
        e.step([&] { toolbox.secondSwatch.setBackColor(master.point(e.X, e.Y)); });
    }
}

// A move shows the colour under the pointer, and with a button held keeps taking it. Off the tile
// there is no colour, and the swatches keep theirs.
void PickTileColourOnMove(TileEvent& e) {
    ToolboxWindow& toolbox = program().toolboxWindow();
    const PictureBox& master = e.form.tiles[0];
    e.step([&] { toolbox.hoverSwatch.setBackColor(master.point(e.X, e.Y)); });
    if (e.Button == LeftButton) {
        e.step([&] { toolbox.firstSwatch.setBackColor(master.point(e.X, e.Y)); });
    } else if (e.Button == RightButton) {
        e.step([&] { toolbox.secondSwatch.setBackColor(master.point(e.X, e.Y)); });
    }
}

}  // namespace kv

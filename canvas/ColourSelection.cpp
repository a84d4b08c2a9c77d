// The two drawing colours: the palette, the colour dialog on a swatch, the swap, and the colour-pick
// tool on the tiles. The swatches' back colours are the colours; nothing else keeps a copy.
#include "app/DrawWindow.h"
#include "app/Program.h"
#include "canvas/TileBranches.h"
#include "canvas/ToolboxWindow.h"
#include "platform/Guard.h"

namespace kv {

void ToolboxWindow::Image1_MouseDown(int Button, int, double X, double Y) { pickFromPalette(*Image1, Button, X, Y); }
void ToolboxWindow::Image1_MouseMove(int Button, int, double X, double Y) { pickFromPalette(*Image1, Button, X, Y); }
void ToolboxWindow::Image2_MouseDown(int Button, int, double X, double Y) { pickFromPalette(*Image2, Button, X, Y); }
void ToolboxWindow::Image2_MouseMove(int Button, int, double X, double Y) { pickFromPalette(*Image2, Button, X, Y); }

void ToolboxWindow::pickFromPalette(const Label& area, int Button, double X, double Y) {
    ResumeNext step;
    // Strictly inside the area: its edges pick nothing.
    if (!(0 < X && X < area.geometry.width() && 0 < Y && Y < area.geometry.height())) return;
    // The pick reads what the palette box shows, so the area's point moves into the box's coordinates.
    const double boxX = X + area.geometry.left(), boxY = Y + area.geometry.top();
    if (Button == LeftButton) {
        step([&] { Picture2.setBackColor(Picture1.point(boxX, boxY)); });
        step([&] { program().drawWindow().Label1->setForeColor(Picture2.backColor()); });
    } else if (Button == RightButton) {
        step([&] { Picture3.setBackColor(Picture1.point(boxX, boxY)); });
    }
    step([&] { Picture4.setBackColor(Picture1.point(boxX, boxY)); });
}

void ToolboxWindow::Picture2_Click() { chooseSwatchColour(Picture2); }
void ToolboxWindow::Picture3_Click() { chooseSwatchColour(Picture3); }

void ToolboxWindow::chooseSwatchColour(PictureBox& swatch) {
    try {
        cd.ShowColor();
    } catch (const RuntimeError& e) {
        // Cancel keeps the swatch as it was.
        if (e.number() == ErrCancel) return;
        throw;
    }
    swatch.setBackColor(cd.ColorValue);
}

void ToolboxWindow::Picture5_Click() {
    Picture6.setBackColor(Picture2.backColor());
    Picture2.setBackColor(Picture3.backColor());
    Picture3.setBackColor(Picture6.backColor());
}

// A press takes the colour under the pointer into the button's swatch; the colour is read from the
// master tile, which holds the same image as the tile pressed.
void PickTileColourOnPress(TileEvent& e) {
    ToolboxWindow& toolbox = program().toolboxWindow();
    const PictureBox& master = e.form.Picture1[0];
    if (e.Button == LeftButton) {
        e.step([&] { toolbox.Picture2.setBackColor(master.point(e.X, e.Y)); });
    } else if (e.Button == RightButton) {
        e.step([&] { toolbox.Picture3.setBackColor(master.point(e.X, e.Y)); });
    }
}

// A move shows the colour under the pointer, and with a button held keeps taking it. Off the tile
// there is no colour, and the swatches keep theirs.
void PickTileColourOnMove(TileEvent& e) {
    ToolboxWindow& toolbox = program().toolboxWindow();
    const PictureBox& master = e.form.Picture1[0];
    e.step([&] { toolbox.Picture4.setBackColor(master.point(e.X, e.Y)); });
    if (e.Button == LeftButton) {
        e.step([&] { toolbox.Picture2.setBackColor(master.point(e.X, e.Y)); });
    } else if (e.Button == RightButton) {
        e.step([&] { toolbox.Picture3.setBackColor(master.point(e.X, e.Y)); });
    }
}

}  // namespace kv

// The two drawing colours: the palette, the colour dialog on a swatch and the swap. The swatches'
// back colours are the colours; nothing else keeps a copy.
#include "app/DrawWindow.h"
#include "program/Program.h"
#include "app/ToolboxWindow.h"
#include "platform/runtime/Guard.h"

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

void ToolboxWindow::firstSwatchClick() { chooseSwatchColor(firstSwatch); }
void ToolboxWindow::secondSwatchClick() { chooseSwatchColor(secondSwatch); }

void ToolboxWindow::chooseSwatchColor(PictureBox& swatch) {
    try {
        colorDialog.ShowColor();
    } catch (const RuntimeError& e) {
        // Cancel keeps the swatch as it was.
        if (e.number() == ErrCancel) return;
        throw;
    }
    swatch.setBackColor(colorDialog.ColorValue);
}

void ToolboxWindow::swapClick() {
    swapHolder.setBackColor(firstSwatch.backColor());
    firstSwatch.setBackColor(secondSwatch.backColor());
    secondSwatch.setBackColor(swapHolder.backColor());
}

}  // namespace kv

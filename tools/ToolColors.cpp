/*
 * Builds the palette and swatches on the Toolbox and turns pointer events over them into drawing
 * colours. The chart and the grey ramp are painted into one box, and a label over each receives
 * the pointer; the handlers of both labels end in one routine that reads the colour back from the
 * box. A click on the first or second swatch goes through the colour dialog instead, and the swap
 * button exchanges the two. Tools read the result through ToolEnvironment::colors().
 */
#include "tools/ToolColors.h"

#include "app/ToolboxPictures.h"
#include "platform/runtime/Guard.h"

namespace kv {

namespace {
constexpr Color LightGrey = rgb(224, 224, 224);
}  // namespace

ToolColors::ToolColors(ToolboxWindow& toolbox, Dialogs& dialogs, FormSlot<DrawWindow>& drawWindow)
    : colorDialog(dialogs), drawWindow_(drawWindow) {
    QWidget* parent = &toolbox;
    paletteView = placeToolboxBox(parent, paletteBox, 190, 120, 855, 1695);
    paletteBox.setBackColor(fromQRgb(toolbox.palette().color(QPalette::Window).rgb()));
    paletteBox.paintPicture(paletteChart(), 0, 0);
    paletteBox.paintPicture(greyRamp(), 0, 1440, 675, 195);
    auto area = [this](double top, double height) {
        // With mouse tracking on, Qt delivers moves while no button is held; the hover swatch
        // needs them to follow the pointer.
        auto* a = makeControl<Label>(paletteView, 0, top, 675, height);
        a->setMouseTracking(true);
        a->setCursor(Qt::CrossCursor);
        return a;
    };
    chartArea = area(0, 1440);
    rampArea = area(1440, 195);
    chartArea->MouseDown = [this](int b, int s, double x, double y) { chartMouseDown(b, s, x, y); };
    chartArea->MouseMove = [this](int b, int s, double x, double y) { chartMouseMove(b, s, x, y); };
    rampArea->MouseDown = [this](int b, int s, double x, double y) { rampMouseDown(b, s, x, y); };
    rampArea->MouseMove = [this](int b, int s, double x, double y) { rampMouseMove(b, s, x, y); };

    // The swatches overlap: the first lies over the second, the second over the hover swatch.
    hoverSwatchView = placeToolboxBox(parent, hoverSwatch, 600, 1800, 375, 375);
    hoverSwatch.setBackColor(LightGrey);
    secondSwatchView = placeToolboxBox(parent, secondSwatch, 360, 1920, 375, 375);
    secondSwatch.setBackColor(0xFFFFFF);
    // Qt stacks sibling widgets in the order they are created, so this swatch has to be built
    // after the second. It spans 120 to 495 across and the second 360 to 735, so it covers the
    // shared 135.
    firstSwatchView = placeToolboxBox(parent, firstSwatch, 120, 1800, 375, 375);
    firstSwatch.setBackColor(0);
    swapButtonView = placeToolboxBox(parent, swapButton, 120, 2190, 255, 180);
    swapButton.setPicture(swapPicture(swapButton.pixelWidth(), swapButton.pixelHeight()));
    swapHolderView = placeToolboxBox(parent, swapHolder, 1080, 2400, 135, 135);
    swapHolder.setVisible(false);
    for (PictureBoxView* swatch : {firstSwatchView, secondSwatchView, hoverSwatchView}) swatch->setFramed(true);
    firstSwatchView->Click = [this] { firstSwatchClick(); };
    secondSwatchView->Click = [this] { secondSwatchClick(); };
    swapButtonView->Click = [this] { swapClick(); };
    // chooseSwatchColor depends on this: a cancelled dialog has to arrive there as an error
    // numbered ErrCancel.
    colorDialog.CancelError = true;
}

void ToolColors::chartMouseDown(int Button, int, double X, double Y) { pickFromPalette(*chartArea, Button, X, Y); }
void ToolColors::chartMouseMove(int Button, int, double X, double Y) { pickFromPalette(*chartArea, Button, X, Y); }
void ToolColors::rampMouseDown(int Button, int, double X, double Y) { pickFromPalette(*rampArea, Button, X, Y); }
void ToolColors::rampMouseMove(int Button, int, double X, double Y) { pickFromPalette(*rampArea, Button, X, Y); }

void ToolColors::pickFromPalette(const Label& area, int Button, double X, double Y) {
    ResumeNext step;
    // Strictly inside the area: its edges pick nothing.
    if (!(0 < X && X < area.geometry.width() && 0 < Y && Y < area.geometry.height())) return;
    // The pick reads what the palette box shows, so the area's point moves into the box's coordinates.
    const double boxX = X + area.geometry.left(), boxY = Y + area.geometry.top();
    // With no button held, neither branch runs and the pick changes just the hover swatch.
    if (Button == LeftButton) {
        // On the ramp, whose top is 1440, a press at Y 100 reads the box at 1540.
        step([&] { firstSwatch.setBackColor(paletteBox.point(boxX, boxY)); });
        step([&] { drawWindow_().textLabel->setForeColor(firstSwatch.backColor()); });
    } else if (Button == RightButton) {
        step([&] { secondSwatch.setBackColor(paletteBox.point(boxX, boxY)); });
    }
    step([&] { hoverSwatch.setBackColor(paletteBox.point(boxX, boxY)); });
}

void ToolColors::firstSwatchClick() { chooseSwatchColor(firstSwatch); }
void ToolColors::secondSwatchClick() { chooseSwatchColor(secondSwatch); }

void ToolColors::chooseSwatchColor(PictureBox& swatch) {
    try {
        colorDialog.ShowColor();
    } catch (const RuntimeError& e) {
        // Cancel keeps the swatch as it was.
        if (e.number() == ErrCancel) return;
        throw;
    }
    swatch.setBackColor(colorDialog.ColorValue);
}

void ToolColors::swapClick() {
    // The holder saves the first colour before it is overwritten. From black and white, the holder
    // takes black, the first swatch white, and the second black from the holder.
    swapHolder.setBackColor(firstSwatch.backColor());
    firstSwatch.setBackColor(secondSwatch.backColor());
    secondSwatch.setBackColor(swapHolder.backColor());
}

}  // namespace kv

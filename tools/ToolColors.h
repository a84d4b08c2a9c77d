#pragma once
// The tools' colour selection on the Toolbox: the palette with its colour chart and grey ramp, the
// first (foreground) and second (background) colour swatches, the colour last under the pointer,
// the swap button and the colour dialog of a swatch. The swatches' back colours are the drawing
// colours; nothing else keeps a copy.
#include "app/DrawWindow.h"
#include "app/ToolboxWindow.h"
#include "platform/widgets/CommonDialog.h"
#include "platform/widgets/FormSlot.h"

namespace kv {

class ToolColors : public ToolboxControls {
public:
    // Built on `toolbox`; a pick of the first colour also colours the text tool's label on `drawWindow`.
    ToolColors(ToolboxWindow& toolbox, Dialogs& dialogs, FormSlot<DrawWindow>& drawWindow);

    void chartMouseDown(int Button, int Shift, double X, double Y);
    void chartMouseMove(int Button, int Shift, double X, double Y);
    void rampMouseDown(int Button, int Shift, double X, double Y);
    void rampMouseMove(int Button, int Shift, double X, double Y);
    void firstSwatchClick();
    void secondSwatchClick();
    void swapClick();

    // The palette box, with its two pick areas: the colour chart and the grey ramp.
    PictureBox paletteBox;
    PictureBoxView* paletteView;
    Label* chartArea;
    Label* rampArea;

    // The swatches, the swap button and the swap's holder.
    PictureBox firstSwatch;
    PictureBox secondSwatch;
    PictureBox hoverSwatch;
    PictureBox swapButton;
    PictureBox swapHolder;
    PictureBoxView* firstSwatchView;
    PictureBoxView* secondSwatchView;
    PictureBoxView* hoverSwatchView;
    PictureBoxView* swapButtonView;
    PictureBoxView* swapHolderView;
    CommonDialog colorDialog;

private:
    void pickFromPalette(const Label& area, int Button, double X, double Y);
    void chooseSwatchColor(PictureBox& swatch);

    FormSlot<DrawWindow>& drawWindow_;
};

}  // namespace kv

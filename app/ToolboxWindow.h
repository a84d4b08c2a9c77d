#pragma once
// The "Toolbox" window: the tool buttons, the palette and the colour swatches, the one-click command
// buttons of the other subsystems and the controls they build on it (both registered with the
// program's Toolbox command table), such as the merge picture and the pattern editor.
#include <array>

#include "app/ToolboxControls.h"
#include "platform/widgets/CommonDialog.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Overlays.h"
#include "platform/raster/PictureBox.h"
#include "platform/widgets/PictureBoxView.h"

namespace kv {

struct ToolRow;

// Has the lock timer bring the tool buttons and the text box into step with the click state at its
// next tick; with the Toolbox not loaded there is nothing to lock.
void RelockToolsSoon();

class ToolboxWindow : public Form {
    Q_OBJECT
public:
    ToolboxWindow();
    void Form_Load() override;

    // A tool button: chooses the tool of its row.
    void chooseTool(const ToolRow& tool);

    // Colour selection.
    void chartMouseDown(int Button, int Shift, double X, double Y);
    void chartMouseMove(int Button, int Shift, double X, double Y);
    void rampMouseDown(int Button, int Shift, double X, double Y);
    void rampMouseMove(int Button, int Shift, double X, double Y);
    void firstSwatchClick();
    void secondSwatchClick();
    void swapClick();

    // Locks the tool buttons while a two-step action on the tiles is pending. The timer ticks once
    // after each change that can move the lock, and then stands still.
    void lockTimerTick();

    // The palette box, with its two pick areas: the colour chart and the grey ramp.
    PictureBox paletteBox;
    PictureBoxView* paletteView;
    Label* chartArea;
    Label* rampArea;

    // The first (foreground) and second (background) colour swatches, the colour last under the
    // pointer, the swap button and the swap's holder.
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

    Frame* toolsFrame;
    Frame* backgroundsFrame;
    Frame* rotationFrame;
    // The command buttons by number, buttons[1] to buttons[101].
    std::array<CommandButton*, 102> buttons{};

    // What the other subsystems built on the window, in the order they registered.
    ToolboxControlsList subsystemControls;

    TextBox* coveredTextBox;
    PictureBox spareBox;
    PictureBoxView* spareBoxView;
    LineControl* greySeparator;
    LineControl* whiteSeparator;
    Timer* lockTimer;

private:
    void buildColorSelection();
    void buildButtons();
    void wireButton(CommandButton& button, int number);
    void pickFromPalette(const Label& area, int Button, double X, double Y);
    void chooseSwatchColor(PictureBox& swatch);
};

}  // namespace kv

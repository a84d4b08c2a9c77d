#pragma once
// The "Toolbox" window: the tool buttons, the palette and the colour swatches, the one-click command
// buttons of the other subsystems (registered with the program's Toolbox command table), the merge
// picture and the pattern editor.
#include <array>

#include "platform/CommonDialog.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Overlays.h"
#include "platform/PictureBox.h"
#include "platform/PictureBoxView.h"

namespace kv {

class ToolboxWindow : public Form {
    Q_OBJECT
public:
    ToolboxWindow();
    void Form_Load() override;

    // The tool buttons.
    void Command1_Click();
    void Command56_Click();
    void Command2_Click();
    void Command13_Click();
    void Command4_Click();
    void Command53_Click();
    void Command5_Click();
    void Command6_Click();
    void Command16_Click();
    void Command7_Click();
    void Command8_Click();
    void Command22_Click();
    void Command81_Click();
    void Command70_Click();

    // Colour selection.
    void Image1_MouseDown(int Button, int Shift, double X, double Y);
    void Image1_MouseMove(int Button, int Shift, double X, double Y);
    void Image2_MouseDown(int Button, int Shift, double X, double Y);
    void Image2_MouseMove(int Button, int Shift, double X, double Y);
    void Picture2_Click();
    void Picture3_Click();
    void Picture5_Click();

    // Locks the tool buttons while a two-step action on the tiles is pending.
    void Timer1_Timer();

    // The palette box; Image1 (colour chart) and Image2 (grey ramp) are its two pick areas.
    PictureBox Picture1;
    PictureBoxView* Picture1View;
    Label* Image1;
    Label* Image2;

    // The first (foreground) and second (background) colour swatches, the colour last under the
    // pointer, the swap button and the swap's holder.
    PictureBox Picture2;
    PictureBox Picture3;
    PictureBox Picture4;
    PictureBox Picture5;
    PictureBox Picture6;
    PictureBoxView* Picture2View;
    PictureBoxView* Picture3View;
    PictureBoxView* Picture4View;
    PictureBoxView* Picture5View;
    PictureBoxView* Picture6View;
    CommonDialog cd;

    Frame* Frame1;
    Frame* Frame2;
    Frame* Frame3;
    // The command buttons by number, Command[1] to Command[101].
    std::array<CommandButton*, 102> Command{};

    // The merge picture: Image3 shows it inside Picture7; Image4 keeps it out of sight.
    PictureBox Picture7;
    PictureBoxView* Picture7View;
    ImageBox* Image3;
    ImageBox* Image4;

    // The pattern editor's 144 cells, one box a cell, row by row, and its mode boxes.
    std::array<PictureBox, 144> im;
    std::array<PictureBoxView*, 144> imView{};
    CheckBox* Check1;
    CheckBox* Check2;
    CheckBox* Check3;

    TextBox* Text2;
    PictureBox Picture8;
    PictureBoxView* Picture8View;
    LineControl* Line1;
    LineControl* Line2;
    Timer* Timer1;

private:
    void buildColourSelection();
    void buildButtons();
    void wireButton(CommandButton& button, int number);
    void buildMergeAndPatternControls();
    void pickFromPalette(const Label& area, int Button, double X, double Y);
    void chooseSwatchColour(PictureBox& swatch);
};

}  // namespace kv

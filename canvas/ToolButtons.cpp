// The Toolbox's tool buttons and the timer that locks them while a two-step action is pending.
#include <array>

#include "app/Form1.h"
#include "app/Program.h"
#include "canvas/Form2.h"
#include "canvas/Form9.h"

namespace kv {

namespace {

void selectTool(ToolCode tool) { program().CurrentTool = tool; }

void setTileFillStyle(int style) {
    for (PictureBox& tile : program().Form1().Picture1) tile.setFillStyle(style);
}

// All tool buttons but the gradient brush's, in the order the timer sets them.
constexpr std::array<int, 12> LockedButtons{1, 2, 22, 4, 5, 6, 7, 8, 16, 13, 53, 56};

}  // namespace

void Form2::Command1_Click() { selectTool(ToolDraw); }
void Form2::Command56_Click() { selectTool(ToolMultiPolyline); }
void Form2::Command2_Click() { selectTool(ToolPoint); }
void Form2::Command13_Click() { selectTool(ToolGetColor); }
void Form2::Command4_Click() { selectTool(ToolLine); }
void Form2::Command53_Click() { selectTool(ToolZoom); }
void Form2::Command16_Click() { selectTool(ToolText); }
void Form2::Command8_Click() { selectTool(ToolFilledRectangle); }
void Form2::Command22_Click() { selectTool(ToolSpray); }
void Form2::Command81_Click() { selectTool(ToolGradientBrush); }
void Form2::Command70_Click() { selectTool(ToolCircleKeepFill); }

void Form2::Command5_Click() {
    selectTool(ToolCircle);
    setTileFillStyle(FillTransparent);
}

void Form2::Command6_Click() {
    selectTool(ToolFilledCircle);
    setTileFillStyle(FillSolid);
}

void Form2::Command7_Click() {
    selectTool(ToolRectangle);
    setTileFillStyle(FillTransparent);
}

void Form2::Timer1_Timer() {
    Program& p = program();
    const bool unlocked = p.ShapeStepOrCellIndex != 1;
    for (int number : LockedButtons) Command[number]->setEnabled(unlocked);
    // While the toolbar has the "Text edit" window closed, it stays closed.
    if (!p.TextWindowHidden.isTrue()) p.Form9().Text1->setEnabled(unlocked);
}

}  // namespace kv

// The Toolbox's tool buttons and the timer that locks them while a two-step action is pending.
#include <array>

#include "app/DrawWindow.h"
#include "app/Program.h"
#include "canvas/TextEditWindow.h"
#include "canvas/ToolboxWindow.h"

namespace kv {

namespace {

void selectTool(ToolCode tool) { program().CurrentTool = tool; }

void setTileFillStyle(int style) {
    for (PictureBox& tile : program().drawWindow().tiles) tile.setFillStyle(style);
}

// All tool buttons but the gradient brush's, in the order the timer sets them.
constexpr std::array<int, 12> LockedButtons{1, 2, 22, 4, 5, 6, 7, 8, 16, 13, 53, 56};

}  // namespace

void ToolboxWindow::Command1_Click() { selectTool(ToolDraw); }
void ToolboxWindow::Command56_Click() { selectTool(ToolMultiPolyline); }
void ToolboxWindow::Command2_Click() { selectTool(ToolPoint); }
void ToolboxWindow::Command13_Click() { selectTool(ToolGetColor); }
void ToolboxWindow::Command4_Click() { selectTool(ToolLine); }
void ToolboxWindow::Command53_Click() { selectTool(ToolZoom); }
void ToolboxWindow::Command16_Click() { selectTool(ToolText); }
void ToolboxWindow::Command8_Click() { selectTool(ToolFilledRectangle); }
void ToolboxWindow::Command22_Click() { selectTool(ToolSpray); }
void ToolboxWindow::Command81_Click() { selectTool(ToolGradientBrush); }
void ToolboxWindow::Command70_Click() { selectTool(ToolCircleKeepFill); }

void ToolboxWindow::Command5_Click() {
    selectTool(ToolCircle);
    setTileFillStyle(FillTransparent);
}

void ToolboxWindow::Command6_Click() {
    selectTool(ToolFilledCircle);
    setTileFillStyle(FillSolid);
}

void ToolboxWindow::Command7_Click() {
    selectTool(ToolRectangle);
    setTileFillStyle(FillTransparent);
}

void ToolboxWindow::lockTimerTick() {
    Program& p = program();
    const bool unlocked = p.ShapeStepOrCellIndex != 1;
    for (int number : LockedButtons) buttons[number]->setEnabled(unlocked);
    // While the toolbar has the "Text edit" window closed, it stays closed.
    if (!p.TextWindowHidden.isTrue()) p.textEditWindow().textBox->setEnabled(unlocked);
}

}  // namespace kv

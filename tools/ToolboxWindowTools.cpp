// The Toolbox's tool buttons and the timer that locks them while a two-step action is pending.
#include "app/DrawWindow.h"
#include "program/Program.h"
#include "tools/OptionsWindow.h"
#include "tools/TextEditWindow.h"
#include "tools/ToolTable.h"
#include "app/ToolboxWindow.h"

namespace kv {

void ToolboxWindow::chooseTool(const ToolRow& tool) {
    Program& p = program();
    p.CurrentTool = tool.code;
    if (tool.fillStyle != KeepFillStyle)
        for (PictureBox& tile : p.drawWindow().tiles) tile.setFillStyle(tool.fillStyle);
    // "Options" shows the rows of the tool chosen; closed, it lays them out when it opens.
    if (OptionsWindow* options = p.optionsWindow.ifLoaded()) options->layOut();
}

void RelockToolsSoon() {
    if (ToolboxWindow* box = program().toolboxWindow.ifLoaded()) box->lockTimer->setEnabled(true);
}

void ToolboxWindow::lockTimerTick() {
    Program& p = program();
    lockTimer->setEnabled(false);
    const bool unlocked = p.ShapeStepOrCellIndex != 1;
    for (const ToolRow& tool : toolTable())
        if (tool.lockedWhilePending) buttons[tool.button]->setEnabled(unlocked);
    // While the toolbar has the "Text edit" window closed, it stays closed.
    if (!p.TextWindowHidden.isTrue()) p.textEditWindow().textBox->setEnabled(unlocked);
}

}  // namespace kv

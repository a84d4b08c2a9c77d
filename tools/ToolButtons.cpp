#include "tools/ToolButtons.h"

#include "app/ToolboxPictures.h"
#include "tools/OptionsWindow.h"
#include "tools/TextEditWindow.h"
#include "tools/ToolColors.h"
#include "tools/ToolTable.h"

namespace kv {

namespace {
// A hidden button with the "Filled rectangle" picture that does nothing.
constexpr int HiddenFilledRectangleTwin = 71;
}  // namespace

ToolButtons::ToolButtons(ToolboxWindow& toolbox, const ToolEnvironment& env) : toolbox_(toolbox), env_(env) {
    for (const ToolRow& tool : toolTable()) {
        if (tool.button == 0) continue;
        CommandButton& button = *toolbox.buttons[tool.button];
        button.setPicture([painting = tool.picture] { return toolPicture(painting); },
                          QSize(ButtonPictureSize, ButtonPictureSize));
        button.Click = [this, &tool] { chooseTool(tool); };
    }
    toolbox.buttons[HiddenFilledRectangleTwin]->setPicture([] { return toolPicture(paintFilledRectangle); },
                                                           QSize(ButtonPictureSize, ButtonPictureSize));
    lockTimer = new Timer(&toolbox, 1);
    lockTimer->Tick = [this] { lockTimerTick(); };
}

void ToolButtons::chooseTool(const ToolRow& tool) {
    env_.canvas.CurrentTool = tool.code;
    if (tool.fillStyle != KeepFillStyle)
        for (PictureBox& tile : env_.tile.drawWindow().tiles) tile.setFillStyle(tool.fillStyle);
    // "Options" shows the rows of the tool chosen; closed, it lays them out when it opens.
    if (OptionsWindow* options = env_.optionsWindow.ifLoaded()) options->layOut();
}

void ToolButtons::lockTimerTick() {
    lockTimer->setEnabled(false);
    const bool unlocked = env_.canvas.ShapeStepOrCellIndex != 1;
    for (const ToolRow& tool : toolTable())
        if (tool.lockedWhilePending) toolbox_.buttons[tool.button]->setEnabled(unlocked);
    // While the toolbar has the "Text edit" window closed, it stays closed.
    if (!env_.frame.TextWindowHidden.isTrue()) env_.textEditWindow().textBox->setEnabled(unlocked);
}

void buildToolControls(ToolboxWindow& toolbox, const ToolEnvironment& env, Dialogs& dialogs) {
    toolbox.keep(std::make_unique<ToolColors>(toolbox, dialogs, env.tile.drawWindow));
    toolbox.keep(std::make_unique<ToolButtons>(toolbox, env));
}

}  // namespace kv

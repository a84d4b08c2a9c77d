#pragma once
// The pattern editor's controls on the Toolbox: its 144 cells, one box a cell, row by row, and its
// three mode boxes. The cells start transparent whenever the Toolbox is loaded.
#include <array>

#include "app/ToolboxControls.h"
#include "patterneditor/PatternModel.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/PictureBoxView.h"

namespace kv {

struct PatternEditor;
class ToolboxCommands;

class PatternControls : public ToolboxControls {
public:
    PatternControls(QWidget& toolbox, CommandSite& site, PatternEditor& editor);
    void load() override;

    std::array<PictureBox, PatternSize> cells;
    std::array<PictureBoxView*, PatternSize> cellViews{};
    CheckBox* transparentBox;
    CheckBox* getColorBox;
    CheckBox* transparentGetColorBox;

private:
    PatternEditor& editor_;
};

// Builds the editor's cells and mode boxes on every Toolbox window, acting on `editor`.
void registerPatternEditorControls(ToolboxCommands& commands, PatternEditor& editor);

}  // namespace kv

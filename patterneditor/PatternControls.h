#pragma once
// The pattern editor's controls on the Toolbox: its 144 cells, one box a cell, row by row, and its
// three mode boxes. The cells start transparent whenever the Toolbox is loaded.
#include <array>

#include "app/ToolboxControls.h"
#include "app/ToolboxWindow.h"
#include "patterneditor/PatternModel.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/PictureBoxView.h"

namespace kv {

class CommandSite;
struct PatternEditor;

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

// Builds the editor's cells and mode boxes on every Toolbox window, acting on `editor`; a click on
// a cell reaches the Toolbox's parts through `site`.
void registerPatternEditorControls(std::vector<ToolboxWindow::Builder>& builders, CommandSite& site,
                                   PatternEditor& editor);

}  // namespace kv

#pragma once
// The "Open pattern" window: the saved patterns listed, the one selected previewed in the window's
// own boxes, and opened into the editor on Ok.
#include <array>
#include <functional>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "platform/raster/PictureBox.h"
#include "platform/widgets/PictureBoxView.h"
#include "patterneditor/PatternModel.h"

namespace kv {

class Dialogs;

class OpenPatternWindow : public Form {
    Q_OBJECT
public:
    // `open` makes a pattern the editor's; Ok and Cancel close the window as its close box does.
    OpenPatternWindow(Dialogs& dialogs, std::function<void(const PatternTexts&)> open);
    void Form_Load() override;
    void fileListClick();
    void okClick();
    void cancelClick();

    FileListBox* fileList;
    std::array<PictureBox, 144> previewCells;
    std::array<PictureBoxView*, 144> previewCellViews{};
    CheckBox* previewBox;
    CommandButton* okButton;
    CommandButton* cancelButton;

private:
    Dialogs& dialogs_;
    std::function<void(const PatternTexts&)> open_;
};

}  // namespace kv

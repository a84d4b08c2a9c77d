#pragma once
// The "Open pattern" window: the saved patterns listed, the one selected previewed in the window's
// own boxes, and opened into the editor on Ok.
#include <array>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/FormSlot.h"
#include "platform/raster/PictureBox.h"
#include "platform/widgets/PictureBoxView.h"

namespace kv {

class OpenPatternWindow : public Form {
    Q_OBJECT
public:
    OpenPatternWindow();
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
};

// The program's slot of the window.
FormSlot<OpenPatternWindow>& openPatternSlot();

}  // namespace kv

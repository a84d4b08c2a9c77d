#pragma once
// The "Save pattern" window: the pattern saved under a typed name in the pattern folder.
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/FormSlot.h"

namespace kv {

class SavePatternWindow : public Form {
    Q_OBJECT
public:
    SavePatternWindow();
    void okClick();
    void cancelClick();

    Label* nameLabel;
    TextBox* nameBox;
    CommandButton* okButton;
    CommandButton* cancelButton;
};

// The program's slot of the window.
FormSlot<SavePatternWindow>& savePatternSlot();

}  // namespace kv

#pragma once
// The "Save pattern" window: the pattern saved under a typed name in the pattern folder.
#include <functional>

#include "patterneditor/PatternModel.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace kv {

class Dialogs;

class SavePatternWindow : public Form {
    Q_OBJECT
public:
    // `pattern` gives the editor's pattern; Ok and Cancel close the window as its close box does.
    SavePatternWindow(Dialogs& dialogs, std::function<PatternTexts()> pattern);
    void okClick();
    void cancelClick();

    Label* nameLabel;
    TextBox* nameBox;
    CommandButton* okButton;
    CommandButton* cancelButton;

private:
    Dialogs& dialogs_;
    std::function<PatternTexts()> pattern_;
};

}  // namespace kv

#pragma once
// The "Text edit" window: the text tool's text and font. The text box holds both: its text is what
// the tool prints and its own font is the font it prints in; the other controls only change that font.
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace kv {

struct ToolEnvironment;

class TextEditWindow : public Form {
    Q_OBJECT
public:
    explicit TextEditWindow(const ToolEnvironment& env);
    void Form_Load() override;

    // The text, shown in the font that the text tool stamps it in.
    TextBox* textBox;
    ComboBox* nameBox;
    ComboBox* sizeBox;
    CheckBox* boldBox;
    CheckBox* italicBox;
    CheckBox* underlineBox;

    void boldMouseDown();
    void italicMouseDown();
    void underlineMouseDown();
    void sizeClick();
    void nameChange();

protected:
    void showEvent(QShowEvent* e) override;

private:
    const ToolEnvironment& env_;
};

}  // namespace kv

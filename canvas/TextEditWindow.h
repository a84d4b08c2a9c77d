#pragma once
// The "Text edit" window: the text tool's text and font.
#include "platform/Controls.h"
#include "platform/Form.h"

namespace kv {

class TextEditWindow : public Form {
    Q_OBJECT
public:
    TextEditWindow();

    // The text, shown in the font that the text tool stamps it in.
    TextBox* textBox;
};

}  // namespace kv

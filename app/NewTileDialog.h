#pragma once
// The "New" dialog: a new tile size in twips, 50 to 3000 each way.
#include "platform/Controls.h"
#include "platform/Form.h"

namespace kv {

class NewTileDialog : public Form {
    Q_OBJECT
public:
    NewTileDialog();
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();

    Label* Label1;
    TextBox* Text1;
    Label* Label2;
    TextBox* Text2;
    ComboBox* Combo1;
    CommandButton* Command1;
    CommandButton* Command2;
};

}  // namespace kv

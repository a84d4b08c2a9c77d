#pragma once
// The "About..." box.
#include "platform/Controls.h"
#include "platform/Form.h"

namespace kv {

class AboutBox : public Form {
    Q_OBJECT
public:
    AboutBox();
    void Command1_Click();

    ImageBox* Image1;
    Label* Label1;
    Label* Label2;
    Label* Label3;
    Label* Label4;
    Label* Label5;
    Label* Label6;
    Label* Label7;
    CommandButton* Command1;
};

}  // namespace kv

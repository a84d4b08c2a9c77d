/*
 * Declares a dialog whose constructor creates every control and keeps pointers to them, with one
 * handler that closes it.
 */
#pragma once
// The "About..." box.
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace kv {

class AboutBox : public Form {
    Q_OBJECT
public:
    AboutBox();
    void okClick();

    ImageBox* picture;
    Label* titleLabel;
    Label* versionLabel;
    Label* versionNumber;
    Label* authorLabel;
    Label* authorName;
    Label* creditsLabel;
    Label* credits;
    CommandButton* okButton;
};

}  // namespace kv

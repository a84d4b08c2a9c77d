#pragma once
// The "New" dialog: a new tile size in twips, 50 to 3000 each way.
#include "app/TileSite.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace kv {

class NewTileDialog : public Form {
    Q_OBJECT
public:
    explicit NewTileDialog(const TileSite& tile);
    void Form_Load() override;
    void okClick();
    void cancelClick();

    Label* widthLabel;
    TextBox* widthBox;
    Label* heightLabel;
    TextBox* heightBox;
    ComboBox* unitBox;
    CommandButton* okButton;
    CommandButton* cancelButton;

private:
    TileSite tile_;
};

}  // namespace kv

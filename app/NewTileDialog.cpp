#include "app/NewTileDialog.h"

#include "app/Artwork.h"
#include "app/DrawWindow.h"
#include "app/Program.h"
#include "app/UndoHistory.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"

namespace kv {

NewTileDialog::NewTileDialog() : Form({QStringLiteral("New"), 2790, 1065, BorderStyle::FixedDialog, true}) {
    setWindowIcon(appIcon());
    Command1 = makeControl<CommandButton>(this, 1680, 120, 975, 375);
    Command1->setCaption(QStringLiteral("Ok"));
    Command1->setDefault(true);
    Command2 = makeControl<CommandButton>(this, 1680, 600, 975, 375);
    Command2->setCaption(QStringLiteral("Cancel"));
    Label1 = makeControl<Label>(this, 120, 120, 495, 255);
    Label1->setCaption(QStringLiteral("Width:"));
    Label2 = makeControl<Label>(this, 120, 480, 615, 255);
    Label2->setCaption(QStringLiteral("Height:"));
    Text1 = makeControl<TextBox>(this, 720, 120, 615, 285);
    Text1->setMaxLength(4);
    Text1->setText(QStringLiteral("1837"));
    Text2 = makeControl<TextBox>(this, 720, 480, 615, 285);
    Text2->setMaxLength(4);
    Text2->setText(QStringLiteral("1837"));
    Combo1 = makeControl<ComboBox>(this, 120, 840, 1335, 315);
    Combo1->setVisible(false);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Text1);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Combo1);
    // Enter in a box presses the default button.
    for (TextBox* box : {Text1, Text2}) connect(box, &QLineEdit::returnPressed, Command1, &QPushButton::click);
    Command1->Click = [this] { Command1_Click(); };
    Command2->Click = [this] { Command2_Click(); };
}

void NewTileDialog::Form_Load() {
    for (const char* unit : {"Twips", "Points", "Pixel", "Character", "Inch", "Millimeter", "Centimeter"})
        Combo1->addItem(QString::fromLatin1(unit));
    Combo1->setListIndex(0);
}

void NewTileDialog::Command1_Click() {
    Program& p = program();
    ResumeNext step;
    // A text that is no number fails the strict conversion, and the failed condition ends the handler.
    auto refused = [&](TextBox* box) {
        return step.condition([&] { return toNumber(box->text()) > 3000 || Val(box->text()) < 50; });
    };
    if (refused(Text1)) return;
    if (refused(Text2)) return;
    // The sizes are sure now: Undo brings back the picture this replaces, at the new size.
    step([] { SaveUndoSnapshot(); });
    const float w = static_cast<float>(Val(Text1->text()));
    const float h = static_cast<float>(Val(Text2->text()));
    kv::DrawWindow& draw = p.drawWindow();
    step([&] { draw.setScaleMode(1); });
    for (auto& tile : draw.Picture1) step([&] { tile.cls(); });
    for (int i = 0; i < 9; ++i) step([&] { draw.Picture1[i].setLeft(kv::DrawWindow::TileColumn[i] * w); });
    for (int i = 0; i < 9; ++i) step([&] { draw.Picture1[i].setTop(kv::DrawWindow::TileRow[i] * h); });
    for (auto& tile : draw.Picture1) step([&] { tile.setWidth(w); });
    for (auto& tile : draw.Picture1) step([&] { tile.setHeight(h); });
    step([] { PropagateTile(0); });
    step([&] { draw.setHeight(3 * h + 380); });
    step([&] { draw.setWidth(3 * w + 120); });
    step([&] { p.newTileDialog.unload(); });
}

void NewTileDialog::Command2_Click() { program().newTileDialog.unload(); }

}  // namespace kv

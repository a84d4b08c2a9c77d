/*
 * Asks for a tile width and height and rebuilds the draw window to match. Ok checks both sizes
 * before it changes anything, then takes the undo snapshot, clears the tiles, lays all nine out
 * edge to edge and fits the window around them. A refused size leaves the tiles and the dialog as
 * they were, while Cancel just unloads the dialog.
 */
#include "app/NewTileDialog.h"

#include "app/Artwork.h"
#include "app/DrawWindow.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Numbers.h"

namespace kv {

NewTileDialog::NewTileDialog(const TileSite& tile)
    : Form({QStringLiteral("New"), 2790, 1065, BorderStyle::FixedDialog, true}), tile_(tile) {
    setWindowIcon(appIcon());
    okButton = makeControl<CommandButton>(this, 1680, 120, 975, 375);
    okButton->setCaption(QStringLiteral("Ok"));
    okButton->setDefault(true);
    cancelButton = makeControl<CommandButton>(this, 1680, 600, 975, 375);
    cancelButton->setCaption(QStringLiteral("Cancel"));
    widthLabel = makeControl<Label>(this, 120, 120, 495, 255);
    widthLabel->setCaption(QStringLiteral("Width:"));
    heightLabel = makeControl<Label>(this, 120, 480, 615, 255);
    heightLabel->setCaption(QStringLiteral("Height:"));
    widthBox = makeControl<TextBox>(this, 720, 120, 615, 285);
    // Four characters still admit 9999, so okClick has to check the upper limit itself.
    widthBox->setMaxLength(4);
    widthBox->setText(QStringLiteral("1837"));
    heightBox = makeControl<TextBox>(this, 720, 480, 615, 285);
    heightBox->setMaxLength(4);
    heightBox->setText(QStringLiteral("1837"));
    unitBox = makeControl<ComboBox>(this, 120, 840, 1335, 315);
    // The unit list stays hidden and okClick does not read it, so the sizes are twips whatever it
    // holds.
    unitBox->setVisible(false);
    setTabOrder(okButton, cancelButton);
    setTabOrder(cancelButton, widthBox);
    setTabOrder(widthBox, heightBox);
    setTabOrder(heightBox, unitBox);
    // Enter in a box presses the default button.
    for (TextBox* box : {widthBox, heightBox}) connect(box, &QLineEdit::returnPressed, okButton, &QPushButton::click);
    okButton->Click = [this] { okClick(); };
    cancelButton->Click = [this] { cancelClick(); };
}

void NewTileDialog::Form_Load() {
    for (const char* unit : {"Twips", "Points", "Pixel", "Character", "Inch", "Millimeter", "Centimeter"})
        unitBox->addItem(QString::fromLatin1(unit));
    unitBox->setListIndex(0);
}

void NewTileDialog::okClick() {
    ResumeNext step;
    // A text that is no number fails the strict conversion, and the failed condition ends the handler.
    auto refused = [&](TextBox* box) {
        // Both limits are allowed: 50 and 3000 pass, 49 and 3001 are refused. The strict
        // conversion comes first, so a text such as 12ab fails there before Val could read it as
        // 12.
        return step.condition([&] { return toNumber(box->text()) > 3000 || Val(box->text()) < 50; });
    };
    if (refused(widthBox)) return;
    if (refused(heightBox)) return;
    // The sizes are sure now: Undo brings back the picture this replaces, at the new size.
    step([&] { tile_.saveUndoSnapshot(); });
    const float w = static_cast<float>(Val(widthBox->text()));
    const float h = static_cast<float>(Val(heightBox->text()));
    kv::DrawWindow& draw = tile_.drawWindow();
    step([&] { draw.setScaleMode(1); });
    for (auto& tile : draw.tiles) step([&] { tile.cls(); });
    // A tile's place is its grid number times the tile size: at a width of 1837, column 2 starts
    // at 3674.
    for (int i = 0; i < 9; ++i) step([&] { draw.tiles[i].setLeft(kv::DrawWindow::TileColumn[i] * w); });
    for (int i = 0; i < 9; ++i) step([&] { draw.tiles[i].setTop(kv::DrawWindow::TileRow[i] * h); });
    for (auto& tile : draw.tiles) step([&] { tile.setWidth(w); });
    for (auto& tile : draw.tiles) step([&] { tile.setHeight(h); });
    // Runs after the resize, so that the other tiles take their image from tile 0 at its new size.
    step([&] { PropagateTile(draw, 0); });
    // At 1837 each way the window becomes 5891 high and 5631 wide.
    step([&] { draw.setHeight(3 * h + 380); });
    step([&] { draw.setWidth(3 * w + 120); });
    // Last, because the steps above still use this dialog's boxes and tile site.
    step([&] { unloadMe(); });
}

void NewTileDialog::cancelClick() { unloadMe(); }

}  // namespace kv

#include "app/ToolboxWindow.h"

#include "app/ToolboxCommands.h"
#include "app/ToolboxLayout.h"
#include "app/ToolboxPictures.h"

namespace kv {

namespace {

constexpr Color LightGrey = rgb(224, 224, 224);

Frame* frame(QWidget* parent, const QString& caption, double left, double width) {
    auto* f = makeControl<Frame>(parent, left, 120, width, 2175);
    f->setCaption(caption);
    return f;
}

LineControl* separator(QWidget* parent, double x, Color color) {
    auto* line = new LineControl(parent);
    line->setX1(x);
    line->setX2(x);
    line->setY1(2280);
    line->setY2(5880);
    line->setBorderColor(color);
    return line;
}

}  // namespace

PictureBoxView* placeToolboxBox(QWidget* parent, PictureBox& box, double left, double top, double width, double height) {
    box.setLeft(left);
    box.setTop(top);
    box.setWidth(width);
    box.setHeight(height);
    return new PictureBoxView(parent, box);
}

ToolboxWindow::ToolboxWindow(ToolboxCommands& commands, CanvasState& canvas, const std::vector<Builder>& builders)
    : Form({QStringLiteral("Toolbox"), 8085, 5820, BorderStyle::FixedSingle, false}), commands_(commands), canvas_(canvas) {
    // Frames and the covered text box first, so that the buttons lie above them.
    toolsFrame = frame(this, QStringLiteral("Tools"), 1080, 1335);
    backgroundsFrame = frame(this, QStringLiteral("Backgrounds"), 2400, 4695);
    rotationFrame = frame(this, QStringLiteral("Rotation"), 7080, 975);
    coveredTextBox = makeControl<TextBox>(this, 2880, 1560, 255, 285);
    coveredTextBox->setText(QStringLiteral("Text2"));

    buildMergeAndPatternControls();
    buildButtons();

    greySeparator = separator(this, 3720, rgb(128, 128, 128));
    whiteSeparator = separator(this, 3735, 0xFFFFFF);
    spareBoxView = placeToolboxBox(this, spareBox, 4440, 6000, 1695, 1695);
    spareBox.setVisible(false);

    for (const Builder& build : builders) build(*this);
}

void ToolboxWindow::buildMergeAndPatternControls() {
    mergeBoxView = placeToolboxBox(this, mergeBox, 600, 2400, 3015, 2895);
    mergeBox.setScaleMode(ScaleMode::Pixels);
    mergeBox.setBackColor(LightGrey);
    mergePicture = new ImageBox(mergeBoxView);
    mergeHolder = new ImageBox(this);
    mergeHolder->setVisible(false);

    // The cells overlap by one pixel, so their frames draw a one-pixel grid.
    for (int k = 0; k < 144; ++k) {
        patternCellViews[k] = placeToolboxBox(this, patternCells[k], 3840 + 240 * (k % 12), 2400 + 240 * (k / 12), 255, 255);
        patternCellViews[k]->setFramed(true);
        patternCellViews[k]->MouseUp = [this, k](int button, int, double, double) {
            if (const auto& mouseUp = commands_.cellMouseUp) mouseUp(k, button);
        };
    }
    auto modeBox = [this](int number, double left, const QString& tooltip) {
        auto* box = makeControl<CheckBox>(this, left, 3240, 375, 375);
        box->setGraphical(true);
        box->setToolTip(tooltip);
        if (const ToolboxCommand* registered = commands_.findCheckBox(number)) {
            if (registered->picture) box->setPicture(registered->picture());
            box->Click = [this, number] { commands_.findCheckBox(number)->click(); };
        }
        return box;
    };
    transparentBox = modeBox(1, 6840, QStringLiteral("Transparent"));
    getColorBox = modeBox(2, 7200, QStringLiteral("Get color"));
    transparentGetColorBox = modeBox(3, 7560, QStringLiteral("Get color"));
}

void ToolboxWindow::buildButtons() {
    for (const ToolboxButtonPlace& place : toolboxButtonPlaces()) {
        auto* button = makeControl<CommandButton>(this, place.left, place.top, ToolboxButtonSize, ToolboxButtonSize);
        button->setToolTip(place.tooltip);
        button->setVisible(!place.hidden);
        buttons[place.number] = button;
        wireButton(*button, place.number);
    }
}

void ToolboxWindow::wireButton(CommandButton& button, int number) {
    if (number == 39) {
        // The one button drawn with a caption and no picture.
        button.setCaption(QStringLiteral("Command39"));
    } else {
        // Drawn when the button is first shown, by the picture registered now.
        const ToolboxCommand* registered = commands_.find(number);
        button.setPicture(registered && registered->picture ? registered->picture
                                                            : std::function<QImage()>(placeholderButtonPicture),
                          QSize(ButtonPictureSize, ButtonPictureSize));
    }
    // Looked up at click time: the table holds the handler of the command's own subsystem.
    button.Click = [this, number] {
        if (const ToolboxCommand* command = commands_.find(number)) command->click();
    };
}

void ToolboxWindow::Form_Load() {
    for (int i = 0; i <= 143; ++i) {
        patternCells[i].setBackColor(rgb(50, 50, 100));
        canvas_.PatternCells[i] = QStringLiteral("T");
    }
    for (const auto& controls : subsystemControls) controls->load();
}

}  // namespace kv

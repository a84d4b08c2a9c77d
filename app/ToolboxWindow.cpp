/*
 * Assembles the Toolbox window and passes its button clicks to the command table by number. The
 * constructor makes the frames, the buttons from the layout list, the separators and the spare
 * box, and only then runs the builders, which can therefore use the window's own members.
 * Form_Load later passes the load on to the controls the builders kept.
 */
#include "app/ToolboxWindow.h"

#include "app/ToolboxButtons.h"
#include "app/ToolboxCommands.h"
#include "app/ToolboxLayout.h"
#include "app/ToolboxPictures.h"

namespace kv {

namespace {

// Top 120 and height 2175 reach down to 2295, past the lowest button row, which ends at 1800 + 375
// = 2175.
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

// The command table is held by reference and used at each click, so it must outlive the window.
// The builders are needed only during construction.
ToolboxWindow::ToolboxWindow(ToolboxCommands& commands, const std::vector<Builder>& builders)
    : Form({QStringLiteral("Toolbox"), 8085, 5820, BorderStyle::FixedSingle, false}), commands_(commands) {
    // Frames and the covered text box first, so that the buttons lie above them.
    toolsFrame = frame(this, QStringLiteral("Tools"), 1080, 1335);
    backgroundsFrame = frame(this, QStringLiteral("Backgrounds"), 2400, 4695);
    rotationFrame = frame(this, QStringLiteral("Rotation"), 7080, 975);
    coveredTextBox = makeControl<TextBox>(this, 2880, 1560, 255, 285);
    coveredTextBox->setText(QStringLiteral("Text2"));

    buildButtons();

    greySeparator = separator(this, 3720, rgb(128, 128, 128));
    whiteSeparator = separator(this, 3735, 0xFFFFFF);
    spareBoxView = placeToolboxBox(this, spareBox, 4440, 6000, 1695, 1695);
    spareBox.setVisible(false);

    for (const Builder& build : builders) build(*this);
}

void ToolboxWindow::buildButtons() {
    for (const ToolboxButtonPlace& place : toolboxButtonPlaces()) {
        auto* button = makeControl<CommandButton>(this, place.left, place.top, ToolboxButtonSize, ToolboxButtonSize);
        button->setToolTip(place.tooltip);
        button->setVisible(!place.hidden);
        // The number is an unchecked index; slot 0 stays null.
        buttons[place.number] = button;
        wireButton(*button, place.number);
    }
}

void ToolboxWindow::wireButton(CommandButton& button, int number) {
    if (number == Shrink) {
        // The one button drawn with a caption and no picture.
        button.setCaption(QStringLiteral("Command39"));
    } else {
        // Drawn when the button is first shown, by the picture registered now.
        const ToolboxCommand* registered = commands_.find(number);
        // The choice between picture and placeholder is made once, here, so a command should be
        // registered before the window is built. The explicit std::function gives both branches
        // one type.
        button.setPicture(registered && registered->picture ? registered->picture
                                                            : std::function<QImage()>(placeholderButtonPicture),
                          QSize(ButtonPictureSize, ButtonPictureSize));
    }
    // Looked up at click time: the table holds the handler of the command's own subsystem.
    button.Click = [this, number] { commands_.click(number); };
}

void ToolboxWindow::Form_Load() {
    for (const auto& controls : subsystemControls) controls->load();
}

}  // namespace kv

#include "app/ToolboxWindow.h"

#include "program/Program.h"
#include "app/ToolboxButtons.h"
#include "app/ToolboxLayout.h"
#include "tools/ToolPictures.h"
#include "tools/ToolTable.h"
#include "app/ToolboxPictures.h"

namespace kv {

namespace {

constexpr Color LightGrey = rgb(224, 224, 224);

PictureBoxView* placeBox(QWidget* parent, PictureBox& box, double left, double top, double width, double height) {
    box.setLeft(left);
    box.setTop(top);
    box.setWidth(width);
    box.setHeight(height);
    return new PictureBoxView(parent, box);
}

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

ToolboxWindow::ToolboxWindow()
    : Form({QStringLiteral("Toolbox"), 8085, 5820, BorderStyle::FixedSingle, false}), colorDialog(program().dialogs) {
    // Frames and the covered text box first, so that the buttons lie above them.
    toolsFrame = frame(this, QStringLiteral("Tools"), 1080, 1335);
    backgroundsFrame = frame(this, QStringLiteral("Backgrounds"), 2400, 4695);
    rotationFrame = frame(this, QStringLiteral("Rotation"), 7080, 975);
    coveredTextBox = makeControl<TextBox>(this, 2880, 1560, 255, 285);
    coveredTextBox->setText(QStringLiteral("Text2"));

    buildColorSelection();
    subsystemControls = program().toolboxCommands.buildControls(*this);
    buildButtons();

    greySeparator = separator(this, 3720, rgb(128, 128, 128));
    whiteSeparator = separator(this, 3735, 0xFFFFFF);
    spareBoxView = placeBox(this, spareBox, 4440, 6000, 1695, 1695);
    spareBox.setVisible(false);

    lockTimer = new Timer(this, 1);
    lockTimer->Tick = [this] { lockTimerTick(); };
}

void ToolboxWindow::buildColorSelection() {
    paletteView = placeBox(this, paletteBox, 190, 120, 855, 1695);
    paletteBox.setBackColor(fromQRgb(palette().color(QPalette::Window).rgb()));
    paletteBox.paintPicture(paletteChart(), 0, 0);
    paletteBox.paintPicture(greyRamp(), 0, 1440, 675, 195);
    auto area = [this](double top, double height) {
        auto* a = makeControl<Label>(paletteView, 0, top, 675, height);
        a->setMouseTracking(true);
        a->setCursor(Qt::CrossCursor);
        return a;
    };
    chartArea = area(0, 1440);
    rampArea = area(1440, 195);
    chartArea->MouseDown = [this](int b, int s, double x, double y) { chartMouseDown(b, s, x, y); };
    chartArea->MouseMove = [this](int b, int s, double x, double y) { chartMouseMove(b, s, x, y); };
    rampArea->MouseDown = [this](int b, int s, double x, double y) { rampMouseDown(b, s, x, y); };
    rampArea->MouseMove = [this](int b, int s, double x, double y) { rampMouseMove(b, s, x, y); };

    // The swatches overlap: the first lies over the second, the second over the hover swatch.
    hoverSwatchView = placeBox(this, hoverSwatch, 600, 1800, 375, 375);
    hoverSwatch.setBackColor(LightGrey);
    secondSwatchView = placeBox(this, secondSwatch, 360, 1920, 375, 375);
    secondSwatch.setBackColor(0xFFFFFF);
    firstSwatchView = placeBox(this, firstSwatch, 120, 1800, 375, 375);
    firstSwatch.setBackColor(0);
    swapButtonView = placeBox(this, swapButton, 120, 2190, 255, 180);
    swapButton.setPicture(swapPicture(swapButton.pixelWidth(), swapButton.pixelHeight()));
    swapHolderView = placeBox(this, swapHolder, 1080, 2400, 135, 135);
    swapHolder.setVisible(false);
    for (PictureBoxView* swatch : {firstSwatchView, secondSwatchView, hoverSwatchView}) swatch->setFramed(true);
    firstSwatchView->Click = [this] { firstSwatchClick(); };
    secondSwatchView->Click = [this] { secondSwatchClick(); };
    swapButtonView->Click = [this] { swapClick(); };
    colorDialog.CancelError = true;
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
    if (number == Shrink) {
        // The one button drawn with a caption and no picture.
        button.setCaption(QStringLiteral("Command39"));
    } else {
        // Drawn when the button is first shown, by the picture registered now.
        const ToolboxCommand* registered = program().toolboxCommands.find(number);
        std::function<QImage()> picture;
        if (const ToolRow* tool = toolForButton(number)) {
            picture = [painting = tool->picture] { return toolPicture(painting); };
        } else if (number == HiddenFilledRectangle) {
            picture = [] { return toolPicture(paintFilledRectangle); };
        } else {
            picture = registered && registered->picture ? registered->picture : placeholderButtonPicture;
        }
        button.setPicture(std::move(picture), QSize(ButtonPictureSize, ButtonPictureSize));
    }
    if (const ToolRow* tool = toolForButton(number)) {
        button.Click = [this, tool] { chooseTool(*tool); };
    } else if (number != HiddenFilledRectangle) {
        // Looked up at click time: the table holds the handler of the command's own subsystem.
        button.Click = [number] { program().toolboxCommands.click(number); };
    }
}

void ToolboxWindow::Form_Load() {
    for (const auto& controls : subsystemControls) controls->load();
}

}  // namespace kv

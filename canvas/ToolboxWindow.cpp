/*
 * Builds the Toolbox window and connects its controls to their handlers. The constructor creates
 * the frames first and the buttons after them, because Qt stacks later siblings above earlier
 * ones. Buttons come from a layout table: tool buttons call methods of this window, while most
 * others go through the program's command table. Positions are in units of 15 to a pixel. Loading
 * the form resets the pattern cells on screen and in the program's state together.
 */
#include "canvas/ToolboxWindow.h"

#include <map>

#include "app/Program.h"
#include "canvas/ToolboxLayout.h"
#include "canvas/ToolboxPictures.h"

namespace kv {

namespace {

constexpr Color LightGrey = rgb(224, 224, 224);

// The geometry is set before the view is built on the box. The boxes passed in are members of the
// window, while the view is created as a child of the given parent.
PictureBoxView* placeBox(QWidget* parent, PictureBox& box, double left, double top, double width, double height) {
    box.setLeft(left);
    box.setTop(top);
    box.setWidth(width);
    box.setHeight(height);
    return new PictureBoxView(parent, box);
}

// The frames share one top and height, and neighbours overlap by one pixel: the first ends at 1080
// + 1335 = 2415, the second starts at 2400.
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
    : Form({QStringLiteral("Toolbox"), 8085, 5820, BorderStyle::FixedSingle, false}), cd(program().dialogs) {
    // Frames and the covered text box first, so that the buttons lie above them.
    Frame1 = frame(this, QStringLiteral("Tools"), 1080, 1335);
    Frame2 = frame(this, QStringLiteral("Backgrounds"), 2400, 4695);
    Frame3 = frame(this, QStringLiteral("Rotation"), 7080, 975);
    Text2 = makeControl<TextBox>(this, 2880, 1560, 255, 285);
    Text2->setText(QStringLiteral("Text2"));

    buildColourSelection();
    buildMergeAndPatternControls();
    buildButtons();

    // A grey and a white line one pixel apart look like a groove. They stand between the merge
    // picture, which ends at 3615, and the pattern grid, which starts at 3840.
    Line1 = separator(this, 3720, rgb(128, 128, 128));
    Line2 = separator(this, 3735, 0xFFFFFF);
    Picture8View = placeBox(this, Picture8, 4440, 6000, 1695, 1695);
    Picture8.setVisible(false);

    Timer1 = new Timer(this, 1);
    Timer1->Tick = [this] { Timer1_Timer(); };
}

void ToolboxWindow::buildColourSelection() {
    Picture1View = placeBox(this, Picture1, 190, 120, 855, 1695);
    // The box is wider than the chart, 855 against 675, so the uncovered strip takes the window's
    // own colour.
    Picture1.setBackColor(fromQRgb(palette().color(QPalette::Window).rgb()));
    Picture1.paintPicture(paletteChart(), 0, 0);
    // The five-pixel-high ramp is painted into a strip 195 units, or 13 pixels, high.
    Picture1.paintPicture(greyRamp(), 0, 1440, 675, 195);
    auto area = [this](double top, double height) {
        auto* a = makeControl<Label>(Picture1View, 0, top, 675, height);
        a->setMouseTracking(true);
        a->setCursor(Qt::CrossCursor);
        return a;
    };
    // The pick areas must match the rectangles painted above: 45 x 96 pixels make 675 x 1440
    // units, with the ramp directly below. Moving a picture means moving its area too.
    Image1 = area(0, 1440);
    Image2 = area(1440, 195);
    Image1->MouseDown = [this](int b, int s, double x, double y) { Image1_MouseDown(b, s, x, y); };
    Image1->MouseMove = [this](int b, int s, double x, double y) { Image1_MouseMove(b, s, x, y); };
    Image2->MouseDown = [this](int b, int s, double x, double y) { Image2_MouseDown(b, s, x, y); };
    Image2->MouseMove = [this](int b, int s, double x, double y) { Image2_MouseMove(b, s, x, y); };

    // The swatches overlap: the first lies over the second, the second over the hover swatch.
    Picture4View = placeBox(this, Picture4, 600, 1800, 375, 375);
    Picture4.setBackColor(LightGrey);
    Picture3View = placeBox(this, Picture3, 360, 1920, 375, 375);
    Picture3.setBackColor(0xFFFFFF);
    Picture2View = placeBox(this, Picture2, 120, 1800, 375, 375);
    Picture2.setBackColor(0);
    Picture5View = placeBox(this, Picture5, 120, 2190, 255, 180);
    // The picture is drawn to the box's pixel size, so the box has to be placed first.
    Picture5.setPicture(swapPicture(Picture5.pixelWidth(), Picture5.pixelHeight()));
    Picture6View = placeBox(this, Picture6, 1080, 2400, 135, 135);
    Picture6.setVisible(false);
    for (PictureBoxView* swatch : {Picture2View, Picture3View, Picture4View}) swatch->setFramed(true);
    Picture2View->Click = [this] { Picture2_Click(); };
    Picture3View->Click = [this] { Picture3_Click(); };
    Picture5View->Click = [this] { Picture5_Click(); };
    cd.CancelError = true;
}

void ToolboxWindow::buildMergeAndPatternControls() {
    Picture7View = placeBox(this, Picture7, 600, 2400, 3015, 2895);
    Picture7.setScaleMode(ScaleMode::Pixels);
    Picture7.setBackColor(LightGrey);
    Image3 = new ImageBox(Picture7View);
    Image4 = new ImageBox(this);
    Image4->setVisible(false);

    // The cells overlap by one pixel, so their frames draw a one-pixel grid.
    for (int k = 0; k < 144; ++k) {
        // Cells run row by row: k = 30 is column 6 of row 2, placed at 3840 + 1440 = 5280 and 2400
        // + 480 = 2880.
        imView[k] = placeBox(this, im[k], 3840 + 240 * (k % 12), 2400 + 240 * (k / 12), 255, 255);
        imView[k]->setFramed(true);
    }
    auto modeBox = [this](double left, const QString& tooltip) {
        auto* box = makeControl<CheckBox>(this, left, 3240, 375, 375);
        box->setGraphical(true);
        box->setToolTip(tooltip);
        return box;
    };
    Check1 = modeBox(6840, QStringLiteral("Transparent"));
    Check2 = modeBox(7200, QStringLiteral("Get color"));
    Check3 = modeBox(7560, QStringLiteral("Get color"));
}

void ToolboxWindow::buildButtons() {
    // Hidden buttons are created as well, so their entries in Command are set. A number without a
    // place keeps its null pointer, and a place's number must stay within the array's 0 to 101.
    for (const ToolboxButtonPlace& place : toolboxButtonPlaces()) {
        auto* button = makeControl<CommandButton>(this, place.left, place.top, ToolboxButtonSize, ToolboxButtonSize);
        button->setToolTip(place.tooltip);
        button->setVisible(!place.hidden);
        Command[place.number] = button;
        wireButton(*button, place.number);
    }
}

void ToolboxWindow::wireButton(CommandButton& button, int number) {
    if (number == 39) {
        // The one button drawn with a caption and no picture.
        button.setCaption(QStringLiteral("Command39"));
    } else {
        // The command's picture is fetched only now, so commands have to be registered before the
        // window is built. One registered later still answers clicks but keeps the placeholder.
        const ToolboxCommand* registered = program().toolboxCommands.find(number);
        QImage picture = toolButtonPicture(number);
        // The built-in picture wins, then the registered command's own, then the placeholder.
        if (picture.isNull())
            picture = registered && registered->picture ? registered->picture() : placeholderButtonPicture();
        button.setPicture(picture);
    }
    using Handler = void (ToolboxWindow::*)();
    // These numbers never reach the command table, so registering a command under one of them
    // would not change its click.
    static const std::map<int, Handler> tools{
        {1, &ToolboxWindow::Command1_Click},   {56, &ToolboxWindow::Command56_Click}, {2, &ToolboxWindow::Command2_Click},
        {13, &ToolboxWindow::Command13_Click}, {4, &ToolboxWindow::Command4_Click},   {53, &ToolboxWindow::Command53_Click},
        {5, &ToolboxWindow::Command5_Click},   {6, &ToolboxWindow::Command6_Click},   {16, &ToolboxWindow::Command16_Click},
        {7, &ToolboxWindow::Command7_Click},   {8, &ToolboxWindow::Command8_Click},   {22, &ToolboxWindow::Command22_Click},
        {81, &ToolboxWindow::Command81_Click}, {70, &ToolboxWindow::Command70_Click},
    };
    if (const auto tool = tools.find(number); tool != tools.end()) {
        // The member pointer is copied into the closure because the iterator ends with this if
        // statement.
        button.Click = [this, handler = tool->second] { (this->*handler)(); };
    } else if (number != 71) {  // the hidden twin of "Filled rectangle" does nothing
        // Looked up at click time: the table holds the handler of the command's own subsystem.
        button.Click = [number] {
            // A number with no registered command is ignored, so its click does nothing. Button
            // 39, which has only a caption, also comes through here.
            if (const ToolboxCommand* command = program().toolboxCommands.find(number)) command->click();
        };
    }
}

void ToolboxWindow::Form_Load() {
    Program& p = program();
    // Box i and PatternCells[i] describe the same cell, so both are reset in one pass; changing
    // one alone would leave the grid out of step with the stored pattern.
    for (int i = 0; i <= 143; ++i) {
        im[i].setBackColor(rgb(50, 50, 100));
        p.PatternCells[i] = QStringLiteral("T");
    }
}

}  // namespace kv

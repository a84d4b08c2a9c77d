/*
 * Checks the Toolbox window: the look and place of its buttons, who answers a click, and when the
 * buttons are locked. A click goes either to a tool, which sets CurrentTool, or to a command
 * looked up in the program's command table at that moment. A tick of the lock timer follows
 * ShapeStepOrCellIndex, disabling tool buttons and the text box while a step is pending and
 * enabling them after Esc has ended it. Once unloaded, the Toolbox is built afresh on its next
 * use.
 */
#include <map>
#include <set>

#include "CanvasFixture.h"
#include "app/ToolboxButtons.h"
#include "app/ToolboxLayout.h"
#include "merge/MergeControls.h"
#include "program/MakeProgram.h"
#include "tools/TextEditWindow.h"
#include "tools/ToolTable.h"
#include "tools/ToolPictures.h"
#include "app/ToolboxPictures.h"

namespace kv::test {

namespace {

// Image equality also compares formats, hence the conversion to the RGB32 that plainPicture uses.
QImage shownPicture(const CommandButton& button) {
    return button.icon().pixmap(button.iconSize()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage plainPicture(QRgb color) {
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(color);
    return img;
}

const std::set<int> HiddenButtons{HiddenRectangle, HiddenFilledRectangle, HiddenRotateRight180, Blur, Shrink};

// The tool buttons that a user can click, with the tool each selects.
const std::map<int, ToolCode> ToolButtons{
    {Draw, ToolDraw},
    {MultiPolyline, ToolMultiPolyline},
    {Point, ToolPoint},
    {GetColor, ToolGetColor},
    {Line, ToolLine},
    {Zoom, ToolZoom},
    {Circle, ToolCircle},
    {FilledCircle, ToolFilledCircle},
    {Text, ToolText},
    {Rectangle, ToolRectangle},
    {FilledRectangle, ToolFilledRectangle},
    {ToolboxButton::Spray, ToolSpray},
    {GradientBrush, ToolGradientBrush},
};

}  // namespace

using Toolbox = CanvasTest;

TEST_F(Toolbox, ButtonsStandAtTheirPlacesWithTheirTooltips) {
    struct Place {
        int number;
        double left, top;
        QString tooltip;
    };
    // Places are in twips. The trailing spaces in "Draw " and "Gradient background " belong to the
    // expected tooltips, so trimming them would fail the comparison; an empty string expects no
    // tooltip.
    const Place places[] = {
        {Draw, 1200, 360, "Draw"},
        {GradientBrush, 1920, 1800, "Draw "},
        {TopLeftFan, 2520, 720, "Gradient background "},
        {ConcentricDiamonds, 3360, 360, ""},
        {ConvertImagePurple, 6360, 1800, "Convert image purple"},
        {RotateLeft90, 7200, 360, QString::fromUtf8("Rotate left 90°")},
        {HiddenRotateRight180, 7560, 1440, QString::fromUtf8("Rotate right 180°")},
        {MergeImagesAlternating, 120, 3240, "Merge images into eachother"},
        {MergeImagePurple, 2400, 5400, "Merge image purple"},
        {FillPattern, 7200, 2760, ""},
        {TintPatternPurple, 5640, 5400, ""},
        {Blur, 6840, 1920, "Blur"},
        {Shrink, 7680, 5280, ""},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.number);
        const CommandButton& button = *toolbox().buttons[place.number];
        EXPECT_EQ(button.geometry.left(), place.left);
        EXPECT_EQ(button.geometry.top(), place.top);
        EXPECT_EQ(button.geometry.width(), 375);
        EXPECT_EQ(button.geometry.height(), 375);
        EXPECT_EQ(button.toolTip(), place.tooltip);
    }
    EXPECT_EQ(toolbox().buttons[Shrink]->text(), "Command39");
    EXPECT_TRUE(toolbox().buttons[Shrink]->icon().isNull());
}

TEST_F(Toolbox, EveryNumberHasOneButtonAndOnlyTheDesignsHiddenOnesAreHidden) {
    // Holding pointers in a set reveals two numbers that share one button: the size would fall
    // below 101.
    std::set<CommandButton*> distinct;
    for (int n = FirstToolboxButton; n <= LastToolboxButton; ++n) {
        SCOPED_TRACE(n);
        CommandButton* button = toolbox().buttons[n];
        ASSERT_NE(button, nullptr);
        distinct.insert(button);
        // isVisibleTo asks about the button relative to the Toolbox, so the answer does not depend
        // on the window being on screen.
        EXPECT_EQ(button->isVisibleTo(&toolbox()), !HiddenButtons.contains(n));
        // Shrink shows a caption instead of a picture, so its icon size is not checked.
        if (n != Shrink) {
            EXPECT_EQ(button->iconSize(), QSize(20, 20));
        }
    }
    EXPECT_EQ(distinct.size(), 101u);
    EXPECT_FALSE(colors().swapHolder.visible());
    EXPECT_FALSE(toolbox().spareBox.visible());
    EXPECT_FALSE(prog->toolbox().controls<MergeControls>().mergeHolder->isVisibleTo(&toolbox()));
}

TEST_F(Toolbox, ToolButtonsSelectTheirToolsAndNothingElse) {
    // A pending step and a copy of the widths are set up first, so that a tool button that changed
    // either would be noticed.
    prog->ShapeStepOrCellIndex = 1;
    const auto widths = prog->DrawWidths;
    for (const auto& [number, tool] : ToolButtons) {
        SCOPED_TRACE(number);
        // Cleared so that the tool left by the previous pass cannot satisfy the check.
        prog->CurrentTool = 0;
        toolbox().buttons[number]->click();
        EXPECT_EQ(prog->CurrentTool, tool);
    }
    EXPECT_EQ(prog->ShapeStepOrCellIndex, 1);
    EXPECT_EQ(prog->DrawWidths, widths);
    // The hidden twin of "Rectangle" is reachable from code only.
    clickToolbox(HiddenRectangle);
    EXPECT_EQ(prog->CurrentTool, ToolCircleKeepFill);
}

TEST_F(Toolbox, CircleFilledCircleAndRectangleSetTheFillStyleOnAllNineTiles) {
    // A set with a single member proves that all nine tiles agree, since a tile with another style
    // would add a second.
    auto fillStyles = [&] {
        std::set<int> styles;
        for (int i = 0; i < 9; ++i) styles.insert(tile(i).fillStyle());
        return styles;
    };
    clickToolbox(FilledCircle);
    EXPECT_EQ(fillStyles(), std::set<int>{FillSolid});
    clickToolbox(Circle);
    EXPECT_EQ(fillStyles(), std::set<int>{FillTransparent});
    clickToolbox(FilledCircle);
    clickToolbox(FilledRectangle);
    // The tiles were already solid from the FilledCircle click, so this shows that FilledRectangle
    // leaves the style alone; Rectangle then has to change it.
    EXPECT_EQ(fillStyles(), std::set<int>{FillSolid});
    clickToolbox(Rectangle);
    EXPECT_EQ(fillStyles(), std::set<int>{FillTransparent});
}

// A visible button is either a tool of the tool table or a command of the command table, never
// both and never neither; the command table holds no number the layout does not place.
TEST_F(Toolbox, EveryVisibleButtonHasExactlyOneOwner) {
    std::set<int> placed;
    for (const ToolboxButtonPlace& place : toolboxButtonPlaces()) {
        // Hidden buttons are recorded before they are skipped, so a command may belong to one of
        // them.
        placed.insert(place.number);
        if (place.hidden) continue;
        SCOPED_TRACE(place.number);
        const bool tool = toolForButton(place.number) != nullptr;
        const bool command = prog->toolboxCommands.find(place.number) != nullptr;
        // Both flags are equal when this fails, so the tool flag alone tells which message fits.
        EXPECT_TRUE(tool != command) << (tool ? "both a tool and a command" : "no owner");
    }
    for (const auto& [number, command] : prog->toolboxCommands.all()) EXPECT_TRUE(placed.contains(number)) << number;
}

TEST_F(Toolbox, AClickReachesTheButtonsOwner) {
    for (const auto& [number, tool] : ToolButtons) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(toolbox().buttons[number]->isVisibleTo(&toolbox()));
        prog->CurrentTool = 0;
        toolbox().buttons[number]->click();
        EXPECT_EQ(prog->CurrentTool, tool);
    }
    for (const auto& [number, command] : prog->toolboxCommands.all()) {
        SCOPED_TRACE(number);
        // The button finds its command when it is clicked, so a stand-in shows that the click reaches it.
        int clicks = 0;
        prog->toolboxCommands.replace(number, [&](CommandSite&) { ++clicks; });
        // click() also works on an enabled button that is not shown, so commands of hidden buttons
        // are covered too.
        toolbox().buttons[number]->click();
        EXPECT_EQ(clicks, 1);
    }
}

// A program whose command table holds one command only, so that the others show the placeholder.
class ToolboxPictures : public ProgramTest {};

TEST_F(ToolboxPictures, ARegisteredButtonShowsItsPictureAndRunsItsClickTheOthersAPlaceholder) {
    // The old program is destroyed first; assigning the new one alone would build it while the old
    // still existed.
    prog.reset();
    prog = std::make_unique<Program>(dialogs);
    registerToolControls(*prog);
    int first = 0, second = 0;
    prog->toolboxCommands.add(
        ConcentricDiamonds, [&](CommandSite&) { ++first; }, [] { return plainPicture(qRgb(200, 0, 0)); });
    ToolboxWindow& box = prog->toolboxWindow();
    // A picture has three sources: the command's own function, the placeholder where nothing is
    // registered, and the tool's painter.
    EXPECT_EQ(shownPicture(*box.buttons[ConcentricDiamonds]), plainPicture(qRgb(200, 0, 0)));
    EXPECT_EQ(shownPicture(*box.buttons[DiamondsWithCornerRays]), placeholderButtonPicture());
    EXPECT_EQ(shownPicture(*box.buttons[Draw]), toolPicture(paintFreehand));
    box.buttons[ConcentricDiamonds]->click();
    // A button without a command takes the click quietly: first stays 1 and no error is reported.
    box.buttons[DiamondsWithCornerRays]->click();
    EXPECT_EQ(first, 1);
    // Replaced after the window was built, so the counts show that the button did not hold on to
    // the old function.
    prog->toolboxCommands.replace(ConcentricDiamonds, [&](CommandSite&) { ++second; });
    box.buttons[ConcentricDiamonds]->click();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(reportedErrors.empty());
}

// The tools build their controls on every load of the Toolbox, so a reloaded one has them again,
// with their design values.
TEST_F(Toolbox, AReloadedToolboxHasTheToolsControlsAgain) {
    // Red differs from the design's Black, so finding Black after the reload shows that the swatch
    // was built anew.
    colors().firstSwatch.setBackColor(Red);
    prog->toolboxWindow.unload();
    EXPECT_EQ(colors().firstSwatch.backColor(), Black);
    EXPECT_EQ(colors().secondSwatch.backColor(), White);
    prog->CurrentTool = 0;
    toolbox().buttons[Draw]->click();
    EXPECT_EQ(prog->CurrentTool, ToolDraw);
    EXPECT_EQ(shownPicture(*toolbox().buttons[Draw]), toolPicture(paintFreehand));
    prog->ShapeStepOrCellIndex = 1;
    draw().tileKeyDown(0, 27, 0);
    EXPECT_TRUE(toolButtons().lockTimer->enabled());
}

TEST_F(Toolbox, LockTimerHoldsTheTwelveToolButtonsAndTheTextWhileAStepIsPending) {
    const std::vector<int> twelve{Draw,         Point,        ToolboxButton::Spray, Line, Circle,
                                  FilledCircle, Rectangle,    FilledRectangle,      Text, GetColor,
                                  Zoom,         MultiPolyline};
    // GradientBrush, the thirteenth tool button, is expected to be open whichever state the twelve
    // are in.
    auto enabled = [&](bool expected) {
        for (int n : twelve) EXPECT_EQ(toolbox().buttons[n]->isEnabled(), expected) << "button " << n;
        EXPECT_TRUE(toolbox().buttons[GradientBrush]->isEnabled());
        EXPECT_EQ(prog->textEditWindow().textBox->isEnabled(), expected);
    };
    prog->ShapeStepOrCellIndex = 1;
    toolButtons().lockTimerTick();
    enabled(false);
    // The gradient brush stays open, and choosing it leaves the pending step as it was.
    toolbox().buttons[GradientBrush]->click();
    EXPECT_EQ(prog->CurrentTool, ToolGradientBrush);
    // The tick sets the lock from the step again, so the buttons would open here if the gradient
    // brush had cleared it.
    toolButtons().lockTimerTick();
    enabled(false);
    // Esc on a tile ends the pending step.
    draw().tileKeyDown(0, 27, 0);
    toolButtons().lockTimerTick();
    enabled(true);
    EXPECT_EQ(toolButtons().lockTimer->interval(), 1);
}

TEST_F(Toolbox, LockTimerLeavesAClosedTextWindowClosed) {
    prog->textEditWindow.unload();
    prog->TextWindowHidden = TriState::True;
    prog->ShapeStepOrCellIndex = 1;
    // While a step is pending the tick disables the text box, but it must not load the window just
    // for that. The check uses loaded() because textEditWindow() would itself load it.
    toolButtons().lockTimerTick();
    EXPECT_FALSE(prog->textEditWindow.loaded());
}

TEST_F(Toolbox, TextEditHoldsItsTextBoxAtItsDesignPlace) {
    const TextBox& text = *prog->textEditWindow().textBox;
    EXPECT_EQ(text.text(), "ABC");
    EXPECT_EQ(text.geometry.left(), 120);
    EXPECT_EQ(text.geometry.top(), 600);
    // In pixels the box is 4455 / 15 = 297 wide and 1485 / 15 = 99 high.
    EXPECT_EQ(text.geometry.width(), 4455);
    EXPECT_EQ(text.geometry.height(), 1485);
}

}  // namespace kv::test

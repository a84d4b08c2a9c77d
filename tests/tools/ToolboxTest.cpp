#include <map>
#include <set>

#include "CanvasFixture.h"
#include "program/MakeProgram.h"
#include "tools/TextEditWindow.h"
#include "tools/ToolPictures.h"
#include "app/ToolboxPictures.h"

namespace kv::test {

namespace {

QImage shownPicture(const CommandButton& button) {
    return button.icon().pixmap(button.iconSize()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage plainPicture(QRgb color) {
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(color);
    return img;
}

const std::set<int> HiddenButtons{70, 71, 80, 54, 39};

// The tool buttons that a user can click, with the tool each selects.
const std::map<int, ToolCode> ToolButtons{
    {1, ToolDraw},           {56, ToolMultiPolyline}, {2, ToolPoint},   {13, ToolGetColor}, {4, ToolLine},
    {53, ToolZoom},          {5, ToolCircle},         {6, ToolFilledCircle}, {16, ToolText}, {7, ToolRectangle},
    {8, ToolFilledRectangle}, {22, ToolSpray},        {81, ToolGradientBrush},
};

// The one-click buttons of each subsystem whose commands have landed. A subsystem's list joins
// here when it lands; every number the command table holds is checked as well.
const std::map<std::string, std::vector<int>> LandedCommandButtons{
    {"gradients", {9, 10, 11, 12, 14, 15, 18, 19, 24, 25, 26, 27, 28, 29, 51, 82, 83}},
    {"patterns", {3, 17, 23, 30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 49, 50, 52}},
    {"filters", {20, 21, 41, 42, 43, 44, 45, 46, 47, 48, 55, 60, 61, 62, 63, 64, 65, 90, 91, 92, 93, 94, 95}},
    {"pattern editor", {57, 67, 68, 69, 72, 73, 74, 75, 76, 77, 78, 79, 96, 97, 98, 99, 100, 101}},
};

}  // namespace

using Toolbox = CanvasTest;

TEST_F(Toolbox, ButtonsStandAtTheirPlacesWithTheirTooltips) {
    struct Place {
        int number;
        double left, top;
        QString tooltip;
    };
    const Place places[] = {
        {1, 1200, 360, "Draw"},
        {81, 1920, 1800, "Draw "},
        {18, 2520, 720, "Gradient background "},
        {26, 3360, 360, ""},
        {90, 6360, 1800, "Convert image purple"},
        {64, 7200, 360, QString::fromUtf8("Rotate left 90°")},
        {80, 7560, 1440, QString::fromUtf8("Rotate right 180°")},
        {66, 120, 3240, "Merge images into eachother"},
        {86, 2400, 5400, "Merge image purple"},
        {69, 7200, 2760, ""},
        {78, 5640, 5400, ""},
        {54, 6840, 1920, "Blur"},
        {39, 7680, 5280, ""},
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
    EXPECT_EQ(toolbox().buttons[39]->text(), "Command39");
    EXPECT_TRUE(toolbox().buttons[39]->icon().isNull());
}

TEST_F(Toolbox, EveryNumberHasOneButtonAndOnlyTheDesignsHiddenOnesAreHidden) {
    std::set<CommandButton*> distinct;
    for (int n = 1; n <= 101; ++n) {
        SCOPED_TRACE(n);
        CommandButton* button = toolbox().buttons[n];
        ASSERT_NE(button, nullptr);
        distinct.insert(button);
        EXPECT_EQ(button->isVisibleTo(&toolbox()), !HiddenButtons.contains(n));
        if (n != 39) {
            EXPECT_EQ(button->iconSize(), QSize(20, 20));
        }
    }
    EXPECT_EQ(distinct.size(), 101u);
    EXPECT_FALSE(colors().swapHolder.visible());
    EXPECT_FALSE(toolbox().spareBox.visible());
    EXPECT_FALSE(toolbox().mergeHolder->isVisibleTo(&toolbox()));
}

TEST_F(Toolbox, ToolButtonsSelectTheirToolsAndNothingElse) {
    prog->ShapeStepOrCellIndex = 1;
    const auto widths = prog->DrawWidths;
    for (const auto& [number, tool] : ToolButtons) {
        SCOPED_TRACE(number);
        prog->CurrentTool = 0;
        toolbox().buttons[number]->click();
        EXPECT_EQ(prog->CurrentTool, tool);
    }
    EXPECT_EQ(prog->ShapeStepOrCellIndex, 1);
    EXPECT_EQ(prog->DrawWidths, widths);
    // The hidden twin of "Rectangle" is reachable from code only.
    clickToolbox(70);
    EXPECT_EQ(prog->CurrentTool, ToolCircleKeepFill);
}

TEST_F(Toolbox, CircleFilledCircleAndRectangleSetTheFillStyleOnAllNineTiles) {
    auto fillStyles = [&] {
        std::set<int> styles;
        for (int i = 0; i < 9; ++i) styles.insert(tile(i).fillStyle());
        return styles;
    };
    clickToolbox(6);
    EXPECT_EQ(fillStyles(), std::set<int>{FillSolid});
    clickToolbox(5);
    EXPECT_EQ(fillStyles(), std::set<int>{FillTransparent});
    clickToolbox(6);
    clickToolbox(8);
    EXPECT_EQ(fillStyles(), std::set<int>{FillSolid});
    clickToolbox(7);
    EXPECT_EQ(fillStyles(), std::set<int>{FillTransparent});
}

TEST_F(Toolbox, VisibleButtonsHaveTheirHandlersOnceTheirSubsystemHasLanded) {
    for (const auto& [number, tool] : ToolButtons) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(toolbox().buttons[number]->isVisibleTo(&toolbox()));
        prog->CurrentTool = 0;
        toolbox().buttons[number]->click();
        EXPECT_EQ(prog->CurrentTool, tool);
    }
    std::set<int> commandButtons;
    for (const auto& [subsystem, numbers] : LandedCommandButtons) {
        for (int number : numbers) {
            EXPECT_NE(prog->toolboxCommands.find(number), nullptr) << subsystem << " button " << number;
            EXPECT_TRUE(toolbox().buttons[number]->isVisibleTo(&toolbox())) << subsystem << " button " << number;
            commandButtons.insert(number);
        }
    }
    for (const auto& [number, command] : prog->toolboxCommands.all()) commandButtons.insert(number);
    for (int number : commandButtons) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(ToolButtons.contains(number));
        // The button finds its command when it is clicked, so a stand-in shows that the click reaches it.
        int clicks = 0;
        prog->toolboxCommands.add(number, [&] { ++clicks; });
        toolbox().buttons[number]->click();
        EXPECT_EQ(clicks, 1);
    }
}

// A program whose command table holds one command only, so that the others show the placeholder.
class ToolboxPictures : public ProgramTest {};

TEST_F(ToolboxPictures, ARegisteredButtonShowsItsPictureAndRunsItsClickTheOthersAPlaceholder) {
    prog.reset();
    prog = std::make_unique<Program>(dialogs);
    registerToolControls(*prog);
    int first = 0, second = 0;
    prog->toolboxCommands.add(26, [&] { ++first; }, [] { return plainPicture(qRgb(200, 0, 0)); });
    ToolboxWindow& box = prog->toolboxWindow();
    EXPECT_EQ(shownPicture(*box.buttons[26]), plainPicture(qRgb(200, 0, 0)));
    EXPECT_EQ(shownPicture(*box.buttons[29]), placeholderButtonPicture());
    EXPECT_EQ(shownPicture(*box.buttons[1]), toolPicture(paintFreehand));
    box.buttons[26]->click();
    box.buttons[29]->click();
    EXPECT_EQ(first, 1);
    prog->toolboxCommands.add(26, [&] { ++second; });
    box.buttons[26]->click();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(reportedErrors.empty());
}

// The tools build their controls on every load of the Toolbox, so a reloaded one has them again,
// with their design values.
TEST_F(Toolbox, AReloadedToolboxHasTheToolsControlsAgain) {
    colors().firstSwatch.setBackColor(Red);
    prog->toolboxWindow.unload();
    EXPECT_EQ(colors().firstSwatch.backColor(), Black);
    EXPECT_EQ(colors().secondSwatch.backColor(), White);
    prog->CurrentTool = 0;
    toolbox().buttons[1]->click();
    EXPECT_EQ(prog->CurrentTool, ToolDraw);
    EXPECT_EQ(shownPicture(*toolbox().buttons[1]), toolPicture(paintFreehand));
    prog->ShapeStepOrCellIndex = 1;
    draw().tileKeyDown(0, 27, 0);
    EXPECT_TRUE(toolButtons().lockTimer->enabled());
}

TEST_F(Toolbox, LockTimerHoldsTheTwelveToolButtonsAndTheTextWhileAStepIsPending) {
    const std::vector<int> twelve{1, 2, 22, 4, 5, 6, 7, 8, 16, 13, 53, 56};
    auto enabled = [&](bool expected) {
        for (int n : twelve) EXPECT_EQ(toolbox().buttons[n]->isEnabled(), expected) << "button " << n;
        EXPECT_TRUE(toolbox().buttons[81]->isEnabled());
        EXPECT_EQ(prog->textEditWindow().textBox->isEnabled(), expected);
    };
    prog->ShapeStepOrCellIndex = 1;
    toolButtons().lockTimerTick();
    enabled(false);
    // The gradient brush stays open, and choosing it leaves the pending step as it was.
    toolbox().buttons[81]->click();
    EXPECT_EQ(prog->CurrentTool, ToolGradientBrush);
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
    toolButtons().lockTimerTick();
    EXPECT_FALSE(prog->textEditWindow.loaded());
}

TEST_F(Toolbox, TextEditHoldsItsTextBoxAtItsDesignPlace) {
    const TextBox& text = *prog->textEditWindow().textBox;
    EXPECT_EQ(text.text(), "ABC");
    EXPECT_EQ(text.geometry.left(), 120);
    EXPECT_EQ(text.geometry.top(), 600);
    EXPECT_EQ(text.geometry.width(), 4455);
    EXPECT_EQ(text.geometry.height(), 1485);
}

}  // namespace kv::test

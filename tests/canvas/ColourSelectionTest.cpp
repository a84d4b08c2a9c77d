/*
 * Drives the toolbox's mouse and click handlers directly and checks which swatches take the
 * colour. The left button feeds Picture2 and the right one Picture3, while Picture4 shows the
 * colour under the pointer. Colours come from the palette picture, from the colour dialog's queued
 * answers or from the tile itself. Steps within a test build on the swatches left by earlier ones,
 * so their order matters.
 */
#include "CanvasFixture.h"

namespace kv::test {

namespace {
// Picture4 shows this until a palette pick or a move over the tile gives it a colour.
constexpr Color Grey = rgb(224, 224, 224);
}

using ColourSelection = CanvasTest;

TEST_F(ColourSelection, APalettePickSetsTheButtonsSwatchAndTheHoverSwatch) {
    ToolboxWindow& box = toolbox();
    // The expected colours are read from the palette picture, so the test does not depend on what
    // is painted there.
    const Color chart = box.Picture1.point(300, 600);
    const Color ramp = box.Picture1.point(300, 1440 + 90);
    // With equal colours the checks below could not tell which area was picked.
    ASSERT_NE(chart, ramp);

    box.Image1_MouseDown(LeftButton, 0, 300, 600);
    EXPECT_EQ(box.Picture2.backColor(), chart);
    EXPECT_EQ(box.Picture4.backColor(), chart);
    // The label takes the left button's colour; the right-button pick below leaves it alone.
    EXPECT_EQ(draw().Label1->foreColor(), chart);

    // The lower area's points lie 1440 twips down in the palette box.
    box.Image2_MouseDown(RightButton, 0, 300, 90);
    EXPECT_EQ(box.Picture3.backColor(), ramp);
    EXPECT_EQ(box.Picture4.backColor(), ramp);
    EXPECT_EQ(box.Picture2.backColor(), chart);
    EXPECT_EQ(draw().Label1->foreColor(), chart);

    // The middle button, both buttons or none only show the colour.
    const Color other = box.Picture1.point(150, 150);
    for (const int button : {int{MiddleButton}, LeftButton | RightButton, 0}) {
        box.Image1_MouseMove(button, 0, 150, 150);
        EXPECT_EQ(box.Picture2.backColor(), chart);
        EXPECT_EQ(box.Picture3.backColor(), ramp);
        EXPECT_EQ(box.Picture4.backColor(), other);
    }
}

TEST_F(ColourSelection, APickOnOrBeyondAnAreasEdgePicksNothing) {
    ToolboxWindow& box = toolbox();
    struct Point {
        bool lower;
        double x, y;
    };
    // The limits themselves lie outside: 0 and 675 across, 0 and 1440 down in the upper area, 195
    // down in the lower one. The tile sizes make a pixel 15 twips, so the drag to (660, 1425)
    // below is one pixel inside the upper area's far corner.
    const Point edges[] = {{false, 0, 600}, {false, 300, 0},    {false, 675, 600}, {false, 300, 1440},
                           {false, -15, 600}, {true, 300, 195}, {true, 0, 90},     {true, 675, 90}};
    for (const Point& p : edges) {
        SCOPED_TRACE(testing::Message() << p.lower << " " << p.x << " " << p.y);
        if (p.lower) {
            box.Image2_MouseDown(LeftButton, 0, p.x, p.y);
        } else {
            box.Image1_MouseDown(LeftButton, 0, p.x, p.y);
        }
        // The swatches are not reset between points, so one wrong pick also fails the points after
        // it.
        EXPECT_EQ(box.Picture2.backColor(), 0);
        EXPECT_EQ(box.Picture4.backColor(), Grey);
    }
    // Dragging out keeps the last colour picked inside.
    box.Image1_MouseMove(LeftButton, 0, 660, 1425);
    const Color inside = box.Picture2.backColor();
    EXPECT_EQ(inside, box.Picture1.point(660, 1425));
    box.Image1_MouseMove(LeftButton, 0, 700, 1500);
    EXPECT_EQ(box.Picture2.backColor(), inside);
}

TEST_F(ColourSelection, SwapExchangesTheColoursAndTwiceRestoresThem) {
    ToolboxWindow& box = toolbox();
    box.Picture2.setBackColor(rgb(10, 20, 30));
    box.Picture3.setBackColor(rgb(40, 50, 60));
    // The two colours share no channel value, so a swap that overwrote one swatch before saving it
    // would show.
    box.Picture5_Click();
    EXPECT_EQ(box.Picture2.backColor(), rgb(40, 50, 60));
    EXPECT_EQ(box.Picture3.backColor(), rgb(10, 20, 30));
    EXPECT_EQ(box.Picture4.backColor(), Grey);
    box.Picture5_Click();
    EXPECT_EQ(box.Picture2.backColor(), rgb(10, 20, 30));
    EXPECT_EQ(box.Picture3.backColor(), rgb(40, 50, 60));
}

TEST_F(ColourSelection, TheColourDialogSetsTheClickedSwatchAndCancelLeavesIt) {
    ToolboxWindow& box = toolbox();
    // The answers are used up in the order of the clicks below, with nullopt standing for Cancel.
    dialogs.colorAnswers = {rgb(1, 2, 3), std::nullopt, rgb(7, 8, 9), std::nullopt};
    box.Picture2_Click();
    EXPECT_EQ(box.Picture2.backColor(), rgb(1, 2, 3));
    box.Picture3_Click();
    EXPECT_EQ(box.Picture3.backColor(), 0xFFFFFF);
    box.Picture3_Click();
    EXPECT_EQ(box.Picture3.backColor(), rgb(7, 8, 9));
    box.Picture2_Click();
    EXPECT_EQ(box.Picture2.backColor(), rgb(1, 2, 3));
    // Cancelling is an ordinary outcome and must not be reported as an error.
    EXPECT_TRUE(reportedErrors.empty());
}

TEST_F(ColourSelection, TheColourPickToolTakesTheTilesColourOnPressAndDrag) {
    ToolboxWindow& box = toolbox();
    // The tool has to be chosen before the presses and moves below can pick colours.
    box.Command13_Click();
    master().line(0, 0, 600, 600, rgb(200, 0, 0), LineFilledBox);
    master().line(900, 0, 1500, 600, rgb(0, 0, 200), LineFilledBox);

    // A press takes the colour, but the hover swatch follows only moves.
    press(7, LeftButton, 300, 300);
    EXPECT_EQ(box.Picture2.backColor(), rgb(200, 0, 0));
    EXPECT_EQ(box.Picture4.backColor(), Grey);
    // Without a button the move changes the hover swatch alone.
    move(7, 0, 1200, 300);
    EXPECT_EQ(box.Picture4.backColor(), rgb(0, 0, 200));
    EXPECT_EQ(box.Picture2.backColor(), rgb(200, 0, 0));
    move(7, RightButton, 1200, 300);
    EXPECT_EQ(box.Picture3.backColor(), rgb(0, 0, 200));
    // Off the tile there is no colour: both swatches keep theirs.
    move(7, LeftButton, -300, 300);
    EXPECT_EQ(box.Picture2.backColor(), rgb(200, 0, 0));
    EXPECT_EQ(box.Picture4.backColor(), rgb(0, 0, 200));
    // Unlike a left pick from the palette, a pick from the tile does not colour the label.
    EXPECT_EQ(draw().Label1->foreColor(), 0);
}

}  // namespace kv::test

/*
 * Checks the ways a colour reaches the two swatches: a palette pick, the swap, the colour dialog
 * and the colour pick tool. The left button sets the first swatch and the right button the second,
 * while the hover swatch shows the colour under the pointer. Positions are in twips, 15 to a
 * pixel.
 */
#include "CanvasFixture.h"

#include "app/ToolboxButtons.h"

namespace kv::test {

namespace {
// What the hover swatch shows before any colour has been picked or pointed at.
constexpr Color Grey = rgb(224, 224, 224);
}

using ColorSelection = CanvasTest;

TEST_F(ColorSelection, APalettePickSetsTheButtonsSwatchAndTheHoverSwatch) {
    ToolColors& box = colors();
    const Color chart = box.paletteBox.point(300, 600);
    const Color ramp = box.paletteBox.point(300, 1440 + 90);
    // With equal colours the checks below could not tell which swatch a pick had set.
    ASSERT_NE(chart, ramp);

    box.chartMouseDown(LeftButton, 0, 300, 600);
    EXPECT_EQ(box.firstSwatch.backColor(), chart);
    EXPECT_EQ(box.hoverSwatch.backColor(), chart);
    EXPECT_EQ(draw().textLabel->foreColor(), chart);

    // The lower area's points lie 1440 twips down in the palette box.
    box.rampMouseDown(RightButton, 0, 300, 90);
    EXPECT_EQ(box.secondSwatch.backColor(), ramp);
    EXPECT_EQ(box.hoverSwatch.backColor(), ramp);
    EXPECT_EQ(box.firstSwatch.backColor(), chart);
    // The label's text colour goes with the first swatch, so a right-button pick leaves it alone.
    EXPECT_EQ(draw().textLabel->foreColor(), chart);

    // The middle button, both buttons or none only show the colour.
    const Color other = box.paletteBox.point(150, 150);
    // The braces turn the enumerator into an int, so that all three list entries have the one type
    // the loop needs.
    for (const int button : {int{MiddleButton}, LeftButton | RightButton, 0}) {
        box.chartMouseMove(button, 0, 150, 150);
        EXPECT_EQ(box.firstSwatch.backColor(), chart);
        EXPECT_EQ(box.secondSwatch.backColor(), ramp);
        EXPECT_EQ(box.hoverSwatch.backColor(), other);
    }
}

TEST_F(ColorSelection, APickOnOrBeyondAnAreasEdgePicksNothing) {
    ToolColors& box = colors();
    struct Point {
        bool lower;
        double x, y;
    };
    // The limits themselves are outside: x must lie between 0 and 675 in both areas, y between 0
    // and 1440 in the upper one and between 0 and 195 in the lower one.
    const Point edges[] = {{false, 0, 600}, {false, 300, 0},    {false, 675, 600}, {false, 300, 1440},
                           {false, -15, 600}, {true, 300, 195}, {true, 0, 90},     {true, 675, 90}};
    for (const Point& p : edges) {
        SCOPED_TRACE(testing::Message() << p.lower << " " << p.x << " " << p.y);
        if (p.lower) {
            box.rampMouseDown(LeftButton, 0, p.x, p.y);
        } else {
            box.chartMouseDown(LeftButton, 0, p.x, p.y);
        }
        EXPECT_EQ(box.firstSwatch.backColor(), 0);
        // The hover swatch still being grey shows that nothing was picked, even if the colour at
        // the edge were the first swatch's initial black.
        EXPECT_EQ(box.hoverSwatch.backColor(), Grey);
    }
    // Dragging out keeps the last colour picked inside.
    box.chartMouseMove(LeftButton, 0, 660, 1425);
    const Color inside = box.firstSwatch.backColor();
    EXPECT_EQ(inside, box.paletteBox.point(660, 1425));
    box.chartMouseMove(LeftButton, 0, 700, 1500);
    EXPECT_EQ(box.firstSwatch.backColor(), inside);
}

TEST_F(ColorSelection, SwapExchangesTheColorsAndTwiceRestoresThem) {
    ToolColors& box = colors();
    box.firstSwatch.setBackColor(rgb(10, 20, 30));
    box.secondSwatch.setBackColor(rgb(40, 50, 60));
    box.swapClick();
    EXPECT_EQ(box.firstSwatch.backColor(), rgb(40, 50, 60));
    EXPECT_EQ(box.secondSwatch.backColor(), rgb(10, 20, 30));
    // Swapping does not touch the hover swatch.
    EXPECT_EQ(box.hoverSwatch.backColor(), Grey);
    box.swapClick();
    EXPECT_EQ(box.firstSwatch.backColor(), rgb(10, 20, 30));
    EXPECT_EQ(box.secondSwatch.backColor(), rgb(40, 50, 60));
}

TEST_F(ColorSelection, TheColorDialogSetsTheClickedSwatchAndCancelLeavesIt) {
    ToolColors& box = colors();
    // One answer per click below, in this order: first swatch set, second cancelled, second set,
    // first cancelled.
    dialogs.colorAnswers = {rgb(1, 2, 3), std::nullopt, rgb(7, 8, 9), std::nullopt};
    box.firstSwatchClick();
    EXPECT_EQ(box.firstSwatch.backColor(), rgb(1, 2, 3));
    box.secondSwatchClick();
    // White is the second swatch's initial colour, kept because this dialog was cancelled.
    EXPECT_EQ(box.secondSwatch.backColor(), 0xFFFFFF);
    box.secondSwatchClick();
    EXPECT_EQ(box.secondSwatch.backColor(), rgb(7, 8, 9));
    box.firstSwatchClick();
    EXPECT_EQ(box.firstSwatch.backColor(), rgb(1, 2, 3));
    EXPECT_TRUE(reportedErrors.empty());
}

TEST_F(ColorSelection, TheColorPickToolTakesTheTilesColorOnPressAndDrag) {
    ToolColors& box = colors();
    clickToolbox(GetColor);
    // The squares are drawn on the master tile only, yet the pointer events on tile 7 must find
    // them: x 300 lies in the red one, x 1200 in the blue one.
    master().line(0, 0, 600, 600, rgb(200, 0, 0), LineFilledBox);
    master().line(900, 0, 1500, 600, rgb(0, 0, 200), LineFilledBox);

    // A press takes the colour, but the hover swatch follows only moves.
    press(7, LeftButton, 300, 300);
    EXPECT_EQ(box.firstSwatch.backColor(), rgb(200, 0, 0));
    EXPECT_EQ(box.hoverSwatch.backColor(), Grey);
    move(7, 0, 1200, 300);
    EXPECT_EQ(box.hoverSwatch.backColor(), rgb(0, 0, 200));
    // A move with no button held shows the colour but picks nothing.
    EXPECT_EQ(box.firstSwatch.backColor(), rgb(200, 0, 0));
    move(7, RightButton, 1200, 300);
    EXPECT_EQ(box.secondSwatch.backColor(), rgb(0, 0, 200));
    // Off the tile there is no colour: both swatches keep theirs.
    move(7, LeftButton, -300, 300);
    EXPECT_EQ(box.firstSwatch.backColor(), rgb(200, 0, 0));
    EXPECT_EQ(box.hoverSwatch.backColor(), rgb(0, 0, 200));
    // Unlike a palette pick, the tool's pick into the first swatch leaves the label's colour as it
    // was.
    EXPECT_EQ(draw().textLabel->foreColor(), 0);
}

}  // namespace kv::test

/*
 * Drives the two-press shapes (line, rectangle, circle) with simulated moves, presses and keys,
 * and reads the result back from the master tile's pixels and the program's state. Coordinates go
 * in as twips of the tile pressed, 15 to a pixel, so 300 means pixel 20. ShapeStepOrCellIndex
 * links the two steps: 0 waits for a first point, 1 holds one until a second press draws the shape
 * or Esc drops it. Between the presses the tests watch the bands, the blink timer and the lock on
 * the tool buttons.
 */
#include <QCursor>
#include <QTest>
#include <set>

#include "CanvasFixture.h"
#include "app/MainWindow.h"
#include "app/ToolbarKeys.h"
#include "app/ToolboxButtons.h"
#include "platform/runtime/Numbers.h"

namespace kv::test {

namespace {

// tileKeyDown takes this plain key code; Qt::Key_Escape has a different value.
constexpr int Esc = 27;

// The pixels of the master tile in colour c.
std::set<std::pair<int, int>> pixelsIn(PictureBox& tile, Color c) {
    // A set of positions compares the exact shape: a missing pixel and a stray one both make it
    // unequal.
    std::set<std::pair<int, int>> found;
    for (int y = 0; y < tile.pixelHeight(); ++y)
        for (int x = 0; x < tile.pixelWidth(); ++x)
            if (tile.pixel(x, y) == c) found.insert({x, y});
    return found;
}

// Both corners are inclusive and must come in ascending order, or the loops do not run and the set
// stays empty. A box one row high serves as a line: (20, 40) to (40, 40) gives 21 pixels.
std::set<std::pair<int, int>> boxPixels(int x1, int y1, int x2, int y2, bool filled) {
    std::set<std::pair<int, int>> box;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (filled || x == x1 || x == x2 || y == y1 || y == y2) box.insert({x, y});
    return box;
}

}  // namespace

class ShapeTools : public CanvasTest {
protected:
    // The base set-up runs first, so these colors replace what it leaves. Blue stands for the left
    // button and red for the right, so a drawn pixel tells which button chose its color.
    void SetUp() override {
        CanvasTest::SetUp();
        colors().firstSwatch.setBackColor(Blue);
        colors().secondSwatch.setBackColor(Red);
    }
    // The first press is fixed to the left button; the button passed in belongs to the second
    // press, the one that draws. A move to the same spot goes before each press, and the second
    // move brings out the bands.
    void twoClicks(int button, int firstTile, double x1, double y1, int secondTile, double x2, double y2) {
        move(firstTile, 0, x1, y1);
        press(firstTile, LeftButton, x1, y1);
        move(secondTile, 0, x2, y2);
        press(secondTile, button, x2, y2);
    }
    bool anyOverlayShown() {
        // isHidden() reads the widget's own flag; isVisible() would also be false under a parent
        // that is not on screen, and a band left showing could go unnoticed.
        for (QWidget* w : std::initializer_list<QWidget*>{draw().textLabel, draw().spareOutline, draw().rectangleBand,
                                                           draw().pointerMarker, draw().zoomMarker, draw().lineBand,
                                                           draw().verticalBand})
            if (!w->isHidden()) return true;
        return false;
    }
};

TEST_F(ShapeTools, ALineJoinsTwoPressesGivenInTheirOwnTilesCoordinatesInEveryTile) {
    clickToolbox(Line);
    // The first press on the centre tile, the second on the tile to its right.
    twoClicks(LeftButton, 0, 600, 600, 5, 300, 600);
    // 600 twips in the first tile is pixel 40 and 300 in the second is pixel 20, so the line runs
    // back to the left: the distance between the two tiles adds nothing.
    EXPECT_EQ(pixelsIn(master(), Blue), boxPixels(20, 40, 40, 40, true));
    EXPECT_TRUE(tilesAlike(*prog));
    EXPECT_EQ(prog->ShapeStepOrCellIndex, 0);
    EXPECT_TRUE(draw().lineBand->isHidden());
}

// Each box and circle from a first left press at (300, 300) or (600, 600) and a right press that
// draws it in the second colour.
TEST_F(ShapeTools, BoxesAndCirclesLandInAllNineTilesInTheSecondPresssColor) {
    struct Case {
        int button;
        ToolCode tool;
        QPointF first, second;
        std::set<std::pair<int, int>> expected;
    };
    // Radius 300 twips is 20 pixels from the centre pixel (40, 40); only the horizontal distance counts.
    std::set<std::pair<int, int>> ring, disc;
    for (int a = -20; a <= 20; ++a)
        for (int b = -20; b <= 20; ++b) {
            const int u = std::min(std::abs(a), std::abs(b)), v = std::max(std::abs(a), std::abs(b));
            // A pixel belongs to the outline where the circle passes within half a pixel of it
            // along the longer axis. For u = 14, v = 14 the sums are 378.25 and 406.25, on either
            // side of 400, so it is in; for u = 14, v = 15 the first is already 406.25, so it is
            // out.
            const bool outline = u * u + (v - 0.5) * (v - 0.5) <= 400 && u * u + (v + 0.5) * (v + 0.5) > 400;
            if (outline) ring.insert({40 + a, 40 + b});
            // The outline has to be added to the inside: (9, 18) is an outline pixel, yet 81 + 324
            // = 405 fails the test for the inside.
            if (outline || a * a + b * b < 400) disc.insert({40 + a, 40 + b});
        }
    // The filled rectangle gets its corners in reverse order, and the circles' second presses lie
    // 500 twips above and 1100 below the centre, neither of which may change the result.
    const Case cases[] = {
        {Rectangle, ToolRectangle, {300, 300}, {900, 600}, boxPixels(20, 20, 60, 40, false)},
        {FilledRectangle, ToolFilledRectangle, {900, 600}, {300, 300}, boxPixels(20, 20, 60, 40, true)},
        {Circle, ToolCircle, {600, 600}, {900, 100}, ring},
        {FilledCircle, ToolFilledCircle, {600, 600}, {300, 1700}, disc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // Clears away the previous case's shape, which would otherwise be counted with this one.
        master().setPicture(QImage());
        PropagateTile(prog->drawWindow(), 0);
        clickToolbox(c.button);
        twoClicks(RightButton, 0, c.first.x(), c.first.y(), 0, c.second.x(), c.second.y());
        EXPECT_EQ(pixelsIn(master(), Red), c.expected);
        // With the expected pixels red and all the others of the 122 by 122 tile white, no third
        // color can have been drawn.
        EXPECT_EQ(pixelsIn(master(), White).size(), 122u * 122u - c.expected.size());
        EXPECT_TRUE(tilesAlike(*prog));
    }
    // The last case pressed 300 twips to the left of the centre, so the radius is the distance
    // without its sign.
    EXPECT_EQ(prog->tileTools.CircleRadius, 300);
}

TEST_F(ShapeTools, APressStraightBelowTheCentreGivesRadiusZero) {
    clickToolbox(Circle);
    twoClicks(LeftButton, 0, 600, 600, 0, 600, 900);
    EXPECT_EQ(prog->tileTools.CircleRadius, 0);
    // Both presses have x = 600, so the 300 twips between them downwards do not count and the
    // circle shrinks to its centre pixel.
    EXPECT_EQ(pixelsIn(master(), Blue), boxPixels(40, 40, 40, 40, true));
}

TEST_F(ShapeTools, TheHiddenCircleCodesDrawTheCircle) {
    for (ToolCode code : {ToolCircleKeepFill, ToolCircleSpare}) {
        SCOPED_TRACE(code);
        // Without this, the first code's circle would still satisfy the pixel checks when the
        // second code is tried.
        master().setPicture(QImage());
        prog->CurrentTool = code;
        twoClicks(LeftButton, 0, 600, 600, 0, 750, 100);
        // 750 - 600 = 150 twips, or 10 pixels, which puts the circle's right and lower ends at
        // (50, 40) and (40, 50).
        EXPECT_EQ(prog->tileTools.CircleRadius, 150);
        EXPECT_EQ(master().pixel(50, 40), Blue);
        EXPECT_EQ(master().pixel(40, 50), Blue);
        EXPECT_TRUE(tilesAlike(*prog));
    }
}

TEST_F(ShapeTools, ARectangleTakesTheFillStyleTheMasterTileWasLeftWith) {
    clickToolbox(Rectangle);
    // As a background command leaves it: solid on the master tile only.
    master().setFillStyle(FillSolid);
    twoClicks(LeftButton, 4, 300, 300, 4, 900, 600);
    // The box comes out filled in all nine tiles although the presses were on tile 4 and the
    // master tile alone was set to solid.
    EXPECT_EQ(pixelsIn(master(), Blue), boxPixels(20, 20, 60, 40, true));
    EXPECT_TRUE(tilesAlike(*prog));
}

TEST_F(ShapeTools, TheSecondButtonAloneChoosesTheColorReadAtItsPress) {
    clickToolbox(Line);
    move(0, 0, 300, 300);
    press(0, RightButton, 300, 300);
    // Changed between the presses: a color taken at the first press, or by its right button, would
    // show as blue or red instead of green.
    colors().firstSwatch.setBackColor(rgb(0, 128, 0));
    press(0, LeftButton, 900, 300);
    EXPECT_EQ(pixelsIn(master(), rgb(0, 128, 0)), boxPixels(20, 20, 60, 20, true));
}

TEST_F(ShapeTools, AMiddlePressChangesNothingInEitherStep) {
    clickToolbox(Line);
    press(0, MiddleButton, 300, 300);
    EXPECT_EQ(prog->ShapeStepOrCellIndex, 0);
    press(0, LeftButton, 300, 300);
    // A first point is already held here. The middle press must neither draw nor replace it, so
    // the step stays 1 and FirstPointX stays 300.
    press(0, MiddleButton, 900, 900);
    EXPECT_EQ(prog->ShapeStepOrCellIndex, 1);
    EXPECT_EQ(pixelsIn(master(), White).size(), 122u * 122u);
    EXPECT_EQ(prog->tileTools.FirstPointX.toDouble(), 300);
}

TEST_F(ShapeTools, AShapeIsTwoUndoStepsTheFirstPressDrawsNothingAndShowsNoBand) {
    clickToolbox(Line);
    const QImage blank = master().image();
    press(0, LeftButton, 300, 300);
    EXPECT_EQ(prog->history().UndoIndex, 1);
    EXPECT_TRUE(draw().lineBand->isHidden());
    EXPECT_FALSE(draw().blinkTimer->enabled());
    move(0, 0, 900, 900);
    EXPECT_FALSE(draw().lineBand->isHidden());
    EXPECT_EQ(master().image(), blank);
    press(0, LeftButton, 900, 900);
    EXPECT_EQ(prog->history().UndoIndex, 2);
    const QImage drawn = master().image();
    EXPECT_NE(drawn, blank);
    // The first undo removes the line; the second goes back past the first press, which drew
    // nothing, so the picture stays blank. For the same reason it takes two redos to bring the
    // line back.
    prog->mainWindow().toolbar->click(ToolbarKey::Undo);
    EXPECT_EQ(master().image(), blank);
    prog->mainWindow().toolbar->click(ToolbarKey::Undo);
    EXPECT_EQ(master().image(), blank);
    prog->mainWindow().toolbar->click(ToolbarKey::Redo);
    prog->mainWindow().toolbar->click(ToolbarKey::Redo);
    EXPECT_EQ(master().image(), drawn);
}

// The bands follow the pointer over any tile, with or without a button held, from a first point
// at (600, 600).
TEST_F(ShapeTools, TheBandsGeometryFollowsThePointer) {
    struct Case {
        ToolCode tool;
        int button;
        QPointF pointer;
        QRectF band;                 // the rectangle band: left, top, width, height
        QLineF horizontal, vertical; // the line band and the vertical band
    };
    // Right of and below the first point, the rectangle band starts one pixel (15 twips) further
    // on: 615. Left of and above it, the band runs from the pointer to that same 615, so x = 450
    // gives a width of 165. The circle's diameters reach the horizontal distance to each side,
    // except that ToolCircleKeepFill takes the vertical one from the pointer's height: 600 - 100 =
    // 500 gives 100 to 1100.
    const Case cases[] = {
        {ToolRectangle, 0, {900, 750}, {615, 615, 300, 150}, {}, {}},
        {ToolFilledRectangle, LeftButton, {450, 300}, {450, 300, 165, 315}, {}, {}},
        {ToolRectangle, 0, {600, 600}, {615, 615, 0, 0}, {}, {}},
        {ToolCircle, 0, {800, 100}, {}, {400, 600, 800, 600}, {600, 400, 600, 800}},
        {ToolFilledCircle, LeftButton, {450, 1000}, {}, {750, 600, 450, 600}, {600, 450, 600, 750}},
        {ToolCircleKeepFill, 0, {800, 100}, {}, {400, 600, 800, 600}, {600, 100, 600, 1100}},
        {ToolLine, 0, {100, 1200}, {}, {600, 600, 100, 1200}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // Drops the shape the previous case left pending; otherwise the press below would be its
        // second and would draw.
        draw().tileKeyDown(0, Esc, 0);
        prog->CurrentTool = c.tool;
        press(0, LeftButton, 600, 600);
        move(7, c.button, c.pointer.x(), c.pointer.y());
        // A QRectF of width and height 0 counts as null, so the case with the pointer on the first
        // point needs the test of the tool to get here.
        if (!c.band.isNull() || c.tool == ToolRectangle) {
            const TwipGeometry& g = draw().rectangleBand->geometry;
            EXPECT_EQ(QRectF(g.left(), g.top(), g.width(), g.height()), c.band);
            EXPECT_FALSE(draw().rectangleBand->isHidden());
        } else {
            const LineControl& h = *draw().lineBand;
            EXPECT_EQ(QLineF(h.x1(), h.y1(), h.x2(), h.y2()), c.horizontal);
            EXPECT_FALSE(h.isHidden());
            const LineControl& v = *draw().verticalBand;
            EXPECT_EQ(v.isHidden(), c.vertical.isNull());
            if (!c.vertical.isNull()) {
                EXPECT_EQ(QLineF(v.x1(), v.y1(), v.x2(), v.y2()), c.vertical);
            }
        }
    }
}

TEST_F(ShapeTools, TheBlinkColorsOnlyTheShownBandsAndDrawsNothingWhenNoneShows) {
    auto tick = [&] { draw().blinkTimer->Tick.raise(); };
    // A copy of the generator foretells its values without moving the program's own.
    Random expected = prog->random;
    tick();
    // Nothing shown: no value drawn.
    EXPECT_EQ(prog->random.next(), expected.next());
    clickToolbox(Circle);
    press(0, LeftButton, 600, 600);
    move(0, 0, 800, 100);
    EXPECT_TRUE(draw().blinkTimer->enabled());
    const Color rectangleColor = draw().rectangleBand->borderColor();
    // Copied again right before the tick, so that the values foretold start where the tick starts.
    expected = prog->random;
    tick();
    auto color = [&] {
        // Red, green and blue must be drawn in this order. The rgb call holds just one draw,
        // because C++ does not fix the order in which arguments are evaluated.
        const int r = CInt(expected.next() * 255.0f), g = CInt(expected.next() * 255.0f);
        return rgb(r, g, CInt(expected.next() * 255.0f));
    };
    EXPECT_EQ(draw().lineBand->borderColor(), color());
    EXPECT_EQ(draw().verticalBand->borderColor(), color());
    EXPECT_EQ(draw().rectangleBand->borderColor(), rectangleColor);
    // Both generators are now six values on, three for each diameter, so the hidden rectangle band
    // used none.
    EXPECT_EQ(prog->random.next(), expected.next());
    // The second press hides the diameters and the timer stands still again.
    press(0, LeftButton, 900, 100);
    EXPECT_FALSE(draw().blinkTimer->enabled());
}

TEST_F(ShapeTools, EscHidesEveryOverlayUnlocksTheButtonsAndTheNextTwoPressesDrawAFreshShape) {
    clickToolbox(Circle);
    press(0, LeftButton, 600, 600);
    move(0, 0, 800, 100);
    // These two are not part of a pending circle; they are shown by hand to check that Esc hides
    // them as well.
    draw().textLabel->setVisible(true);
    draw().zoomMarker->setVisible(true);
    toolButtons().lockTimerTick();
    EXPECT_FALSE(toolbox().buttons[Circle]->isEnabled());
    draw().tileKeyDown(4, Esc, 0);
    EXPECT_EQ(prog->ShapeStepOrCellIndex, 0);
    EXPECT_FALSE(anyOverlayShown());
    EXPECT_FALSE(draw().blinkTimer->enabled());
    // Esc itself does not enable the buttons: it starts the lock timer, and the next tick frees
    // them and stops the timer.
    EXPECT_TRUE(toolButtons().lockTimer->enabled());
    toolButtons().lockTimerTick();
    EXPECT_TRUE(toolbox().buttons[Circle]->isEnabled());
    EXPECT_FALSE(toolButtons().lockTimer->enabled());
    EXPECT_EQ(pixelsIn(master(), White).size(), 122u * 122u);
    // The pointer marker comes back with the next move.
    move(0, 0, 300, 300);
    EXPECT_FALSE(draw().pointerMarker->isHidden());
    press(0, LeftButton, 300, 300);
    press(0, LeftButton, 450, 900);
    EXPECT_EQ(prog->tileTools.CircleRadius, 150);
    EXPECT_EQ(master().pixel(10, 20), Blue);
}

TEST_F(ShapeTools, LeftArrowMovesThePointerAndLeavesTheShapePending) {
    clickToolbox(Line);
    press(0, LeftButton, 300, 300);
    const QPoint before = QCursor::pos();
    // Unlike Esc, this key must keep the first point, so the step is still 1 afterwards.
    draw().tileKeyDown(0, 37, 0);
    EXPECT_EQ(prog->ShapeStepOrCellIndex, 1);
    // Where the platform refuses to move it, the pointer stays.
    EXPECT_TRUE(QCursor::pos() == QPoint(140, 100) || QCursor::pos() == before);
    draw().tileKeyDown(0, 38, 0);
    EXPECT_EQ(prog->ShapeStepOrCellIndex, 1);
}

TEST_F(ShapeTools, AnUntouchedProgramHasNoTimerRunning) {
    // Runs the event loop, so that a timer started by mistake gets the chance to tick.
    QTest::qWait(60);
    EXPECT_FALSE(toolButtons().lockTimer->enabled());
    EXPECT_FALSE(draw().blinkTimer->enabled());
    // A first press wakes the lock for one tick, which disables the tools and stops it again.
    clickToolbox(Line);
    press(0, LeftButton, 300, 300);
    EXPECT_TRUE(toolButtons().lockTimer->enabled());
    QTest::qWait(60);
    EXPECT_FALSE(toolbox().buttons[Line]->isEnabled());
    EXPECT_FALSE(toolButtons().lockTimer->enabled());
}

}  // namespace kv::test

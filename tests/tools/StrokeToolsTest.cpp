#include <cmath>

#include "CanvasFixture.h"
#include "app/ToolboxButtons.h"
#include "program/MakeProgram.h"
#include "app/MainWindow.h"
#include "program/Program.h"
#include "app/ToolbarKeys.h"

namespace kv::test {

namespace {


}  // namespace

using StrokeTools = CanvasTest;

TEST_F(StrokeTools, AFreehandDragOnAnOuterTileDrawsAPenTenStrokeIntoThePicture) {
    // Tile 3 is the top-right copy; the stroke lands in the master tile and so in all nine.
    drag(3, LeftButton, 300, 300, 900, 300);
    EXPECT_TRUE(tilesAlike(*prog));
    // From pixel (20, 20) to (60, 20) with a round pen 10 pixels across: rows 15 to 24, and the
    // caps reach columns 15 and 64.
    EXPECT_EQ(pixel(40, 15), Black);
    EXPECT_EQ(pixel(40, 24), Black);
    EXPECT_EQ(pixel(40, 14), White);
    EXPECT_EQ(pixel(40, 25), White);
    EXPECT_EQ(pixel(15, 20), Black);
    EXPECT_EQ(pixel(14, 20), White);
    EXPECT_EQ(pixel(64, 20), Black);
    EXPECT_EQ(pixel(65, 20), White);
    EXPECT_EQ(prog->tileTools.LastPointX.toDouble(), 900);
    EXPECT_EQ(prog->tileTools.LastPointY, 300);
}

TEST_F(StrokeTools, AFreehandChainJoinsWithoutGaps) {
    // Right, then down, then diagonally back: every pixel within 4 of the path is painted.
    colors().secondSwatch.setBackColor(Red);
    drag(0, RightButton, 300, 300, 900, 300);
    move(0, RightButton, 900, 900);
    move(0, RightButton, 450, 1350);
    const QPointF path[] = {{20, 20}, {60, 20}, {60, 60}, {30, 90}};
    for (int k = 0; k + 1 < 4; ++k) {
        for (double t = 0; t <= 1; t += 0.02) {
            const QPointF c = path[k] + t * (path[k + 1] - path[k]);
            for (int dx = -3; dx <= 3; ++dx)
                for (int dy = -3; dy <= 3; ++dy) {
                    if (dx * dx + dy * dy > 9) continue;
                    const int x = static_cast<int>(std::floor(c.x())) + dx, y = static_cast<int>(std::floor(c.y())) + dy;
                    ASSERT_EQ(pixel(x, y), Red) << x << ", " << y;
                }
        }
    }
}

TEST_F(StrokeTools, FreehandAndSprayDrawNothingWithBothOrTheMiddleButton) {
    for (const ToolCode tool : {ToolDraw, ToolSpray, ToolMultiPolyline}) {
        SCOPED_TRACE(tool);
        prog->CurrentTool = tool;
        const QImage before = master().image();
        move(0, 0, 300, 300);
        press(0, MiddleButton, 300, 300);
        move(0, LeftButton | RightButton, 900, 900);
        EXPECT_EQ(master().image(), before);
    }
}

TEST_F(StrokeTools, PointWithEitherButtonGivesTheSameMarkInEveryTile) {
    clickToolbox(Point);
    colors().secondSwatch.setBackColor(Red);
    // Left on the tile under the pointer, right on the master tile: both show everywhere.
    press(4, LeftButton, 150, 150);
    press(6, RightButton, 300, 150);
    EXPECT_TRUE(tilesAlike(*prog));
    EXPECT_EQ(pixel(10, 10), Black);
    EXPECT_EQ(pixel(20, 10), Red);
    EXPECT_EQ(pixel(11, 10), White);  // the frame's pen: 1 until a tool had its own
    EXPECT_EQ(prog->tileTools.LastPointY, 0);  // the point never moves the last point
    prog->ZoomPinned = true;
    const QImage before = master().image();
    press(4, LeftButton, 600, 600);
    EXPECT_EQ(master().image(), before);
}

TEST_F(StrokeTools, MultiPolylineDrawsOddStrokesInTheFirstColorAndEvenInTheSecond) {
    clickToolbox(MultiPolyline);
    colors().secondSwatch.setBackColor(Red);
    prog->PolylineCount = 3;
    // Right and left buttons draw alike; the strokes run 3, 6 and 9 pixels down and right.
    drag(0, RightButton, 300, 600, 600, 600);
    EXPECT_TRUE(tilesAlike(*prog));
    EXPECT_EQ(pixel(30, 40), White);
    EXPECT_EQ(pixel(30, 43), Black);
    EXPECT_EQ(pixel(30, 46), Red);
    EXPECT_EQ(pixel(30, 49), Black);
    EXPECT_EQ(pixel(30, 44), White);
    EXPECT_EQ(pixel(23, 43), Black);
    EXPECT_EQ(pixel(43, 43), Black);
    EXPECT_EQ(pixel(44, 43), White);
    EXPECT_EQ(master().drawWidth(), 1);
}

TEST_F(StrokeTools, MultiPolylineWithoutStrokesStillSpreadsAndMovesTheLastPoint) {
    clickToolbox(MultiPolyline);
    prog->PolylineCount = 0;
    const QImage before = master().image();
    drag(0, LeftButton, 300, 600, 600, 750);
    EXPECT_EQ(master().image(), before);
    EXPECT_TRUE(tilesAlike(*prog));
    EXPECT_EQ(prog->tileTools.LastPointX.toDouble(), 600);
    EXPECT_EQ(prog->tileTools.LastPointY, 750);
}

TEST_F(StrokeTools, GradientBrushShadesEachChannelFromItsLargerToItsSmallerValue) {
    struct Case {
        Color first, second, line0, line14;
    };
    const Case cases[] = {
        {Red, Blue, rgb(255, 0, 255), rgb(3, 0, 0)},
        {Black, White, White, rgb(3, 0, 0)},
        {White, Black, White, rgb(3, 0, 0)},
        {rgb(90, 60, 30), rgb(90, 60, 30), rgb(90, 60, 30), rgb(90, 60, 30)},
        // The rounded red step overshoots below 0 and is held there, not borrowed from green.
        {rgb(21, 0, 0), Black, rgb(21, 0, 0), Black},
    };
    clickToolbox(GradientBrush);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        master().setPicture(QImage());
        colors().firstSwatch.setBackColor(c.first);
        colors().secondSwatch.setBackColor(c.second);
        // A horizontal drag through pixel row 100; line i lies i - 7 pixels down and right.
        drag(0, MiddleButton, 1500, 1500, 1800, 1500);
        EXPECT_TRUE(tilesAlike(*prog));
        EXPECT_EQ(master().drawWidth(), 2);
        EXPECT_EQ(pixel(110, 92), c.line0);   // line 0 alone: 2 pixels wide, rows 92 and 93
        EXPECT_EQ(pixel(110, 107), c.line14);  // line 14 over line 13: rows 106 and 107
        EXPECT_EQ(pixel(110, 91), White);
        EXPECT_EQ(pixel(110, 108), White);
    }
    // The split variables are left with the larger value of each channel.
    colors().firstSwatch.setBackColor(Red);
    colors().secondSwatch.setBackColor(Blue);
    press(0, LeftButton, 1500, 1500);
    EXPECT_EQ(prog->SplitRed.toDouble(), 255);
    EXPECT_EQ(prog->SplitGreen.toDouble(), 0);
    EXPECT_EQ(prog->SplitBlue, 255);
}

TEST_F(StrokeTools, SprayPlacesItsDotsFromTheProgramsGenerator) {
    clickToolbox(Spray);
    prog->SprayRadius = Variant(std::int16_t{0});
    prog->SprayDotCount = 7;
    Random expected = prog->random;
    press(0, LeftButton, 900, 900);
    // At radius 0 every dot lands on the pointer: a 2 x 2 dot, four draws a dot.
    EXPECT_EQ(pixel(59, 59), Black);
    EXPECT_EQ(pixel(60, 60), Black);
    EXPECT_EQ(pixel(61, 60), White);
    EXPECT_EQ(pixel(58, 59), White);
    for (int k = 0; k < 28; ++k) expected.next();
    EXPECT_EQ(prog->random.next(), expected.next());
    EXPECT_TRUE(tilesAlike(*prog));
    // No dots: nothing drawn, yet copied.
    prog->SprayDotCount = 0;
    master().pset(0, 0, Red);
    move(0, LeftButton, 300, 300);
    EXPECT_TRUE(tilesAlike(*prog));
}

TEST_F(StrokeTools, TheSprayCloudSpreadsFromMinusTwoRadiiToPlusOneCentredHalfARadiusUpAndLeft) {
    clickToolbox(Spray);
    prog->SprayRadius = Variant(std::int16_t{450});  // 30 pixels
    prog->SprayDotWidth = Variant(std::int16_t{1});
    prog->SprayDotCount = 3000;
    press(0, LeftButton, 1350, 1350);  // pixel (90, 90)
    double sumX = 0, sumY = 0;
    int dots = 0, minX = 999, maxX = -1, minY = 999, maxY = -1;
    for (int y = 0; y < master().pixelHeight(); ++y)
        for (int x = 0; x < master().pixelWidth(); ++x) {
            if (pixel(x, y) != Black) continue;
            sumX += x, sumY += y, ++dots;
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    ASSERT_GT(dots, 1000);
    EXPECT_GE(minX, 30);
    EXPECT_LE(maxX, 120);
    EXPECT_GE(minY, 30);
    EXPECT_LE(maxY, 120);
    EXPECT_LT(minX, 40);
    EXPECT_GT(maxX, 110);
    EXPECT_NEAR(sumX / dots, 75, 3);
    EXPECT_NEAR(sumY / dots, 75, 3);
}

TEST_F(StrokeTools, EveryRunSpraysTheSameDotsUntilTheGeneratorIsSeeded) {
    auto sprayed = [&] {
        clickToolbox(Spray);
        drag(0, LeftButton, 900, 900, 1200, 900);
        return master().image();
    };
    const QImage first = sprayed();
    TearDown();
    SetUp();
    EXPECT_EQ(sprayed(), first);
}

TEST_F(StrokeTools, EachPressIsOneUndoStep) {
    drag(0, LeftButton, 300, 300, 900, 300);
    move(0, LeftButton, 900, 900);
    EXPECT_EQ(prog->history().UndoIndex, 1);
    prog->mainWindow().toolbar->click(ToolbarKey::Undo);
    EXPECT_EQ(pixel(40, 20), White);
    EXPECT_TRUE(tilesAlike(*prog));
}

TEST_F(StrokeTools, OneUndoTakesBackTheMarkOfASinglePress) {
    // A point and a freehand click each draw on the press alone: the snapshot before it holds none.
    for (const int button : {Point, Draw}) {
        SCOPED_TRACE(button);
        clickToolbox(button);
        move(0, 0, 300, 300);
        press(0, LeftButton, 300, 300);
        ASSERT_EQ(pixel(20, 20), Black);
        prog->mainWindow().toolbar->click(ToolbarKey::Undo);
        EXPECT_EQ(pixel(20, 20), White);
        EXPECT_TRUE(tilesAlike(*prog));
    }
}

}  // namespace kv::test

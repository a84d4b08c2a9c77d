#include "program/Program.h"
#include "CanvasFixture.h"
#include "app/ToolboxButtons.h"

namespace kv::test {

namespace {

std::vector<int> widths(DrawWindow& f) {
    std::vector<int> w;
    for (const PictureBox& t : f.tiles) w.push_back(t.drawWidth());
    return w;
}

bool allInTwips(DrawWindow& f) {
    for (const PictureBox& t : f.tiles)
        if (t.scaleMode() != ScaleMode::Twips) return false;
    return true;
}

}  // namespace

using CanvasFrame = CanvasTest;

// Each tool's press and held move, after a command left points and an 8000-pixel pen on the master
// tile: the frame gives all nine tiles twips and the tool's width, the branch runs (or, for a tool
// whose branch is not here, nothing is drawn), and the tiles end alike.
TEST_F(CanvasFrame, PressAndMoveReachTheToolsBranchWithItsPenInTwips) {
    struct Case {
        ToolCode tool;
        int masterWidth;  // after the branch: its own width where it sets one
        bool drawsOnPress;
        bool drawsOnMove;
    };
    const Case cases[] = {
        {ToolDraw, 5, true, true},           {ToolPoint, 5, true, false},
        {ToolMultiPolyline, 5, true, true},  {ToolGradientBrush, 2, true, true},
        {ToolSpray, 2, true, true},          {ToolLine, 5, false, false},
        {ToolRectangle, 5, false, false},    {ToolFilledRectangle, 5, false, false},
        {ToolCircle, 5, false, false},       {ToolFilledCircle, 5, false, false},
        {ToolZoom, 5, false, false},         {ToolText, 5, false, false},
        {ToolFillTile, 5, false, false},     {ToolCircleKeepFill, 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // Esc drops the first point that the previous two-click tool kept.
        draw().tileKeyDown(0, 27, 0);
        master().setPicture(QImage());
        PropagateTile(prog->drawWindow(), 0);
        prog->CurrentTool = c.tool;
        prog->DrawWidths[c.tool] = 5;
        for (const bool isPress : {true, false}) {
            const QImage before = master().image();
            master().setScaleMode(ScaleMode::Points);
            master().setDrawWidth(8000);
            if (isPress) {
                move(4, 0, 900, 900);
                press(4, LeftButton, 900, 900);
            } else {
                move(4, LeftButton, 1200, 1050);
            }
            EXPECT_TRUE(allInTwips(draw()));
            const std::vector<int> w = widths(draw());
            EXPECT_EQ(w[0], c.masterWidth);
            for (int i = 1; i < 9; ++i) EXPECT_EQ(w[i], 5) << "tile " << i;
            EXPECT_EQ(master().image() != before, isPress ? c.drawsOnPress : c.drawsOnMove)
                << (isPress ? "press" : "move");
            EXPECT_TRUE(tilesAlike(*prog));
        }
        prog->DrawWidths[c.tool] = 0;
    }
}

TEST_F(CanvasFrame, TheColorPickBranchRunsOnPressAndMove) {
    prog->CurrentTool = ToolGetColor;
    master().line(0, 0, 600, 600, rgb(0, 0, 255), LineFilledBox);
    press(2, RightButton, 300, 300);
    EXPECT_EQ(colors().secondSwatch.backColor(), rgb(0, 0, 255));
    move(2, LeftButton, 300, 300);
    EXPECT_EQ(colors().firstSwatch.backColor(), rgb(0, 0, 255));
}

TEST_F(CanvasFrame, AToolWithoutItsOwnWidthKeepsThePenTheFrameLastApplied) {
    move(0, 0, 100, 100);  // freehand: pen 10
    clickToolbox(Point);
    // "Fill with the second colour" leaves its own huge pen on the master tile.
    master().setDrawWidth(8000);
    press(0, LeftButton, 300, 300);
    EXPECT_EQ(widths(draw()), std::vector<int>(9, 10));
    // A dot of pen 10 on pixel (20, 20): columns 15 to 24.
    EXPECT_EQ(pixel(15, 20), 0);
    EXPECT_EQ(pixel(24, 20), 0);
    EXPECT_EQ(pixel(25, 20), 0xFFFFFF);
}

TEST_F(CanvasFrame, PressesTakeTheFillColorOfTheirButtonTheMiddleButtonNone) {
    prog->CurrentTool = ToolZoom;
    colors().firstSwatch.setBackColor(rgb(1, 2, 3));
    colors().secondSwatch.setBackColor(rgb(4, 5, 6));
    press(0, LeftButton, 100, 100);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(tile(i).fillColor(), rgb(1, 2, 3));
    press(0, RightButton, 100, 100);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(tile(i).fillColor(), rgb(4, 5, 6));
    // A middle press keeps them, and still copies the master tile.
    master().pset(100, 100, 0);
    press(0, MiddleButton, 100, 100);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(tile(i).fillColor(), rgb(4, 5, 6));
    EXPECT_TRUE(tilesAlike(*prog));
}

TEST_F(CanvasFrame, EveryAcceptedPressTakesOneSnapshotWhetherOrNotItDraws) {
    const ToolCode tools[] = {ToolDraw, ToolGetColor, ToolZoom, ToolLine, ToolPoint};
    prog->ZoomPinned = true;  // the point tool then draws nothing
    for (const ToolCode tool : tools) {
        SCOPED_TRACE(tool);
        prog->CurrentTool = tool;
        const std::int32_t before = prog->history().UndoIndex;
        press(0, LeftButton, 300, 300);
        EXPECT_EQ(prog->history().UndoIndex, before + 1);
        EXPECT_TRUE(tilesAlike(*prog));
    }
}

TEST_F(CanvasFrame, AnIgnoredPressOnlyClearsTheFlag) {
    prog->IgnoreNextCanvasMouse = true;
    const std::int32_t undo = prog->history().UndoIndex;
    const QImage before = master().image();
    press(0, LeftButton, 300, 300);
    EXPECT_FALSE(prog->IgnoreNextCanvasMouse);
    EXPECT_EQ(prog->history().UndoIndex, undo);
    EXPECT_EQ(master().image(), before);
    press(0, LeftButton, 300, 300);
    EXPECT_EQ(prog->history().UndoIndex, undo + 1);
    EXPECT_NE(master().image(), before);
}

TEST_F(CanvasFrame, AnIgnoredMoveOnlyClearsTheFlagAndRecordsThePointer) {
    move(0, 0, 300, 300);
    const QRect marker = draw().pointerMarker->QWidget::geometry();
    const QImage before = master().image();
    prog->IgnoreNextCanvasMouse = true;
    move(0, LeftButton, 900, 600);
    EXPECT_FALSE(prog->IgnoreNextCanvasMouse);
    EXPECT_EQ(master().image(), before);
    EXPECT_EQ(draw().pointerMarker->QWidget::geometry(), marker);
    EXPECT_EQ(prog->tileTools.LastPointX.toDouble(), 900);
    EXPECT_EQ(prog->tileTools.LastPointY, 600);
    // The next held move draws on from the recorded point.
    move(0, LeftButton, 900, 900);
    EXPECT_EQ(pixel(60, 50), 0);
    EXPECT_EQ(pixel(20, 20), 0xFFFFFF);
}

TEST_F(CanvasFrame, PointerMarkerFollowsThePointerInTheMasterTile) {
    ShapeControl& marker = *draw().pointerMarker;
    EXPECT_TRUE(marker.isVisibleTo(&draw()));
    EXPECT_EQ(marker.geometry.left(), 1320);
    EXPECT_EQ(marker.geometry.top(), 720);
    EXPECT_EQ(marker.geometry.width(), 375);
    move(5, 0, 600, 450);
    EXPECT_EQ(marker.geometry.left(), 590);
    EXPECT_EQ(marker.geometry.top(), 440);
    EXPECT_EQ(marker.geometry.width(), 20);
    EXPECT_EQ(marker.geometry.height(), 20);
    draw().tileKeyDown(0, 27, 0);
    EXPECT_FALSE(marker.isVisibleTo(&draw()));
    move(5, 0, 600, 450);
    EXPECT_TRUE(marker.isVisibleTo(&draw()));
}

TEST_F(CanvasFrame, TheLastPointRoundsHalfToEvenAndKeepsAValueThatDoesNotFit) {
    prog->CurrentTool = ToolZoom;
    EXPECT_EQ(prog->tileTools.LastPointX.toDouble(), 0);
    EXPECT_EQ(prog->tileTools.LastPointY, 0);
    move(0, 0, 10, 100.5);
    EXPECT_EQ(prog->tileTools.LastPointY, 100);
    move(0, 0, 10, 101.5);
    EXPECT_EQ(prog->tileTools.LastPointY, 102);
    move(0, 0, 20, 40000);
    EXPECT_EQ(prog->tileTools.LastPointX.toDouble(), 20);
    EXPECT_EQ(prog->tileTools.LastPointY, 102);
}

TEST_F(CanvasFrame, AToolsOwnWidthOfOneIsThePenTheNextToolKeeps) {
    clickToolbox(Draw);  // freehand: its own pen 10
    move(0, 0, 100, 100);
    clickToolbox(MultiPolyline);  // multi polyline: its own pen 1
    move(0, 0, 200, 200);
    clickToolbox(Point);  // point: no pen of its own
    press(0, LeftButton, 300, 300);
    EXPECT_EQ(widths(draw()), std::vector<int>(9, 1));
    EXPECT_EQ(pixel(20, 20), 0);
    for (const auto& [x, y] : {std::pair{19, 20}, {21, 20}, {20, 19}, {20, 21}})
        EXPECT_EQ(pixel(x, y), 0xFFFFFF) << x << ", " << y;
}

}  // namespace kv::test

// The frame around every pointer tool on the tiles: the guard against an event that a toolbar
// click left to be ignored, the undo snapshot of a press, the pen, unit and fill colour of the nine
// tiles, the dispatch to the current tool's branch, and the tail that copies the master tile into
// the other eight, moves the pointer marker and remembers the pointer.
#include "app/DrawWindow.h"
#include "app/Program.h"
#include "app/UndoHistory.h"
#include "canvas/TileBranches.h"
#include "canvas/ToolboxWindow.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"

namespace kv {

namespace {

// One test of a handler's dispatch chain: the tools it matches and the branch it runs, if the tool
// draws anything on that event.
struct DispatchTest {
    std::int16_t tool;
    std::int16_t sameBranchTool;
    TileBranch branch;
};

// The chains test the tools in this order, and the first test that matches ends the chain.
const DispatchTest PressChain[] = {
    {ToolPoint, ToolPoint, PointDot},
    {ToolMultiPolyline, ToolMultiPolyline, MultiPolylineStroke},
    {ToolDraw, ToolDraw, FreehandStroke},
    {ToolGradientBrush, ToolGradientBrush, GradientBrushStroke},
    {ToolLine, ToolLine, nullptr},
    {ToolSpray, ToolSpray, SprayDots},
    {ToolFillTile, ToolFillTile, nullptr},
    {ToolRectangle, ToolRectangle, nullptr},
    {ToolFilledRectangle, ToolFilledRectangle, nullptr},
    {ToolCircle, ToolFilledCircle, nullptr},
    {ToolCircleKeepFill, ToolCircleSpare, nullptr},
    {ToolGetColor, ToolGetColor, PickTileColourOnPress},
    {ToolZoom, ToolZoom, nullptr},
    {ToolText, ToolText, nullptr},
};

const DispatchTest MoveChain[] = {
    {ToolDraw, ToolDraw, FreehandStroke},
    {ToolLine, ToolLine, nullptr},
    {ToolSpray, ToolSpray, SprayDots},
    {ToolCircle, ToolFilledCircle, nullptr},
    {ToolCircleKeepFill, ToolCircleSpare, nullptr},
    {ToolGetColor, ToolGetColor, PickTileColourOnMove},
    {ToolText, ToolText, nullptr},
    {ToolMultiPolyline, ToolMultiPolyline, MultiPolylineStroke},
    {ToolGradientBrush, ToolGradientBrush, GradientBrushStroke},
    {ToolRectangle, ToolFilledRectangle, nullptr},
};

template <size_t N>
void runBranch(const DispatchTest (&chain)[N], TileEvent& e) {
    const std::int16_t tool = program().CurrentTool;
    for (const DispatchTest& test : chain) {
        if (tool != test.tool && tool != test.sameBranchTool) continue;
        if (test.branch) e.step([&] { test.branch(e); });
        return;
    }
}

// Commands leave their own unit and pen on the tiles, so every event sets both again.
void prepareTiles(DrawWindow& form, ResumeNext& step) {
    const Program& p = program();
    const int tool = p.CurrentTool;
    const int own = tool >= 0 && tool < static_cast<int>(p.DrawWidths.size()) ? p.DrawWidths[tool] : 0;
    if (own >= 1) form.AppliedPenWidth = own;
    for (PictureBox& tile : form.tiles) step([&] { tile.setDrawWidth(form.AppliedPenWidth); });
    for (PictureBox& tile : form.tiles) step([&] { tile.setScaleMode(ScaleMode::Twips); });
}

void fillTiles(DrawWindow& form, ResumeNext& step, const PictureBox& swatch) {
    for (PictureBox& tile : form.tiles) step([&] { tile.setFillColor(swatch.backColor()); });
}

void copyMasterIntoOthers(DrawWindow& form, ResumeNext& step) {
    for (int k = 1; k < 9; ++k) step([&] { form.tiles[k].setPicture(form.tiles[0].image()); });
}

// The marker sits in the master tile at the pointer's place within whichever tile it is over.
void placePointerMarker(DrawWindow& form, ResumeNext& step, double X, double Y) {
    PictureBox& master = form.tiles[0];
    const ScaleMode unit = master.scaleMode();
    step([&] { master.setScaleMode(ScaleMode::Twips); });
    step([&] { form.pointerMarker->setVisible(true); });
    step([&] { form.pointerMarker->geometry.setLeft(X - 10); });
    step([&] { form.pointerMarker->geometry.setTop(Y - 10); });
    step([&] { form.pointerMarker->geometry.setWidth(20); });
    step([&] { form.pointerMarker->geometry.setHeight(20); });
    step([&] { master.setScaleMode(unit); });
}

}  // namespace

void DrawWindow::RememberLastPoint(ResumeNext& step, double X, double Y) {
    LastPointX = Variant(static_cast<float>(X));
    step([&] { LastPointY = CInt(Y); });
}

void DrawWindow::tileMouseDown(std::int16_t Index, int Button, int, double X, double Y) {
    Program& p = program();
    ResumeNext step;
    if (!p.IgnoreNextCanvasMouse) {
        step([] { SaveUndoSnapshot(); });
        prepareTiles(*this, step);
        if (Button == LeftButton) {
            fillTiles(*this, step, p.toolboxWindow().firstSwatch);
        } else if (Button == RightButton) {
            fillTiles(*this, step, p.toolboxWindow().secondSwatch);
        }
        TileEvent e{*this, step, Index, Button, X, Y};
        runBranch(PressChain, e);
        if (Button != 0) copyMasterIntoOthers(*this, step);
    }
    p.IgnoreNextCanvasMouse = false;
}

void DrawWindow::tileMouseMove(std::int16_t Index, int Button, int, double X, double Y) {
    Program& p = program();
    ResumeNext step;
    if (!p.IgnoreNextCanvasMouse) {
        prepareTiles(*this, step);
        TileEvent e{*this, step, Index, Button, X, Y};
        runBranch(MoveChain, e);
        if (Button != 0) copyMasterIntoOthers(*this, step);
        placePointerMarker(*this, step, X, Y);
    }
    p.IgnoreNextCanvasMouse = false;
    // Also after an ignored move: the next stroke joins on from here.
    RememberLastPoint(step, X, Y);
}

}  // namespace kv

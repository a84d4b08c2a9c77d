#include "tools/TileTools.h"

#include "app/DrawWindow.h"
#include "tools/RubberBands.h"
#include "tools/TextTool.h"
#include "tools/ToolColors.h"
#include "tools/ToolEnvironment.h"
#include "tools/ToolTable.h"
#include "tools/ZoomView.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Numbers.h"
#include "platform/widgets/WinApi.h"

namespace kv {

namespace {

// Commands leave their own unit and pen on the tiles, so every event sets both again.
void prepareTiles(const CanvasState& canvas, DrawWindow& form, TileTools& tools, ResumeNext& step) {
    const int tool = canvas.CurrentTool;
    const int own = tool >= 0 && tool < static_cast<int>(canvas.DrawWidths.size()) ? canvas.DrawWidths[tool] : 0;
    if (own >= 1) tools.AppliedPenWidth = own;
    for (PictureBox& tile : form.tiles) step([&] { tile.setDrawWidth(tools.AppliedPenWidth); });
    for (PictureBox& tile : form.tiles) step([&] { tile.setScaleMode(ScaleMode::Twips); });
}

void fillTiles(DrawWindow& form, ResumeNext& step, Color color) {
    for (PictureBox& tile : form.tiles) step([&] { tile.setFillColor(color); });
}

// The branch's event, with the swatch colours as they are now.
TileEvent eventFor(const ToolEnvironment& env, DrawWindow& form, TileTools& tools, ResumeNext& step,
                   std::int16_t index, int button, double x, double y) {
    const ToolColors& colors = env.colors();
    return {form, tools, env, step, index, button, x, y, colors.firstSwatch.backColor(),
            colors.secondSwatch.backColor()};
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

void TileTools::RememberLastPoint(ResumeNext& step, double X, double Y) {
    LastPointX = Variant(static_cast<float>(X));
    step([&] { LastPointY = CInt(Y); });
}

void TileTools::mouseDown(std::int16_t Index, int Button, int, double X, double Y) {
    CanvasState& canvas = env_.canvas;
    FrameState& frame = env_.frame;
    DrawWindow& form = env_.tile.drawWindow();
    const std::int16_t pending = canvas.ShapeStepOrCellIndex;
    ResumeNext step;
    if (!frame.IgnoreNextCanvasMouse) {
        step([&] { env_.tile.saveUndoSnapshot(); });
        prepareTiles(canvas, form, *this, step);
        if (Button == LeftButton) {
            fillTiles(form, step, env_.colors().firstSwatch.backColor());
        } else if (Button == RightButton) {
            fillTiles(form, step, env_.colors().secondSwatch.backColor());
        }
        if (const ToolRow* tool = toolRow(canvas.CurrentTool); tool && tool->press) {
            TileEvent e = eventFor(env_, form, *this, step, Index, Button, X, Y);
            step([&] { tool->press(e); });
        }
        if (Button != 0) CopyMasterIntoTiles(form, step);
    }
    frame.IgnoreNextCanvasMouse = false;
    if (canvas.ShapeStepOrCellIndex != pending) env_.relockToolsSoon();
}

void TileTools::mouseMove(std::int16_t Index, int Button, int, double X, double Y) {
    CanvasState& canvas = env_.canvas;
    FrameState& frame = env_.frame;
    DrawWindow& form = env_.tile.drawWindow();
    ResumeNext step;
    if (!frame.IgnoreNextCanvasMouse) {
        prepareTiles(canvas, form, *this, step);
        if (const ToolRow* tool = toolRow(canvas.CurrentTool); tool && tool->move) {
            TileEvent e = eventFor(env_, form, *this, step, Index, Button, X, Y);
            step([&] { tool->move(e); });
        }
        if (Button != 0) CopyMasterIntoTiles(form, step);
        placePointerMarker(form, step, X, Y);
        step([&] { LiveZoom(env_, X, Y); });
    }
    frame.IgnoreNextCanvasMouse = false;
    // Also after an ignored move: the next stroke joins on from here.
    RememberLastPoint(step, X, Y);
}

// Every copy of the master tile shows the same view, so one redraw a copy is enough: a copy into
// the other eight tiles assigns tile 1 first, and one from another tile assigns the master itself.
void TileTools::pictureChanged(std::int16_t index) {
    if (index <= 1) ZoomFollowTileChange(env_);
}

void TileTools::keyDown(std::int16_t, int KeyCode, int) {
    if (KeyCode == 27) {
        // Esc drops a pending two-step action and clears the master tile's overlays.
        env_.canvas.ShapeStepOrCellIndex = 0;
        DrawWindow& form = env_.tile.drawWindow();
        form.textLabel->setVisible(false);
        form.spareOutline->setVisible(false);
        form.rectangleBand->setVisible(false);
        form.pointerMarker->setVisible(false);
        form.zoomMarker->setVisible(false);
        form.lineBand->setVisible(false);
        form.verticalBand->setVisible(false);
        StopBlinkWhenNoBandShows(form);
        env_.relockToolsSoon();
    } else if (KeyCode == 37) {
        SetCursorPos(140, 100);
    }
}

void TileTools::labelMouseMove(int, int, double X, double Y) { FollowTextLabelFromInside(env_, X, Y); }

void TileTools::labelClick() {
    CommitTextAtLabel(env_);
    env_.relockToolsSoon();
}

void TileTools::blinkTick() { BlinkBands(env_.tile.drawWindow(), env_.random); }

}  // namespace kv

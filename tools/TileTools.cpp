#include "tools/TileTools.h"

#include "app/DrawWindow.h"
#include "program/Program.h"
#include "app/UndoHistory.h"
#include "tools/RubberBands.h"
#include "tools/TextTool.h"
#include "tools/ToolTable.h"
#include "app/ToolboxWindow.h"
#include "tools/ZoomView.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Numbers.h"
#include "platform/widgets/WinApi.h"

namespace kv {

namespace {

// Commands leave their own unit and pen on the tiles, so every event sets both again.
void prepareTiles(DrawWindow& form, TileTools& tools, ResumeNext& step) {
    const Program& p = program();
    const int tool = p.CurrentTool;
    const int own = tool >= 0 && tool < static_cast<int>(p.DrawWidths.size()) ? p.DrawWidths[tool] : 0;
    if (own >= 1) tools.AppliedPenWidth = own;
    for (PictureBox& tile : form.tiles) step([&] { tile.setDrawWidth(tools.AppliedPenWidth); });
    for (PictureBox& tile : form.tiles) step([&] { tile.setScaleMode(ScaleMode::Twips); });
}

void fillTiles(DrawWindow& form, ResumeNext& step, const PictureBox& swatch) {
    for (PictureBox& tile : form.tiles) step([&] { tile.setFillColor(swatch.backColor()); });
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
    Program& p = program();
    DrawWindow& form = p.drawWindow();
    const std::int16_t pending = p.ShapeStepOrCellIndex;
    ResumeNext step;
    if (!p.IgnoreNextCanvasMouse) {
        step([&] { p.history().SaveUndoSnapshot(); });
        prepareTiles(form, *this, step);
        if (Button == LeftButton) {
            fillTiles(form, step, p.toolboxWindow().firstSwatch);
        } else if (Button == RightButton) {
            fillTiles(form, step, p.toolboxWindow().secondSwatch);
        }
        if (const ToolRow* tool = toolRow(p.CurrentTool); tool && tool->press) {
            TileEvent e{form, *this, step, Index, Button, X, Y};
            step([&] { tool->press(e); });
        }
        if (Button != 0) CopyMasterIntoTiles(form, step);
    }
    p.IgnoreNextCanvasMouse = false;
    if (p.ShapeStepOrCellIndex != pending) RelockToolsSoon();
}

void TileTools::mouseMove(std::int16_t Index, int Button, int, double X, double Y) {
    Program& p = program();
    DrawWindow& form = p.drawWindow();
    ResumeNext step;
    if (!p.IgnoreNextCanvasMouse) {
        prepareTiles(form, *this, step);
        if (const ToolRow* tool = toolRow(p.CurrentTool); tool && tool->move) {
            TileEvent e{form, *this, step, Index, Button, X, Y};
            step([&] { tool->move(e); });
        }
        if (Button != 0) CopyMasterIntoTiles(form, step);
        placePointerMarker(form, step, X, Y);
        step([&] { LiveZoom(p, X, Y); });
    }
    p.IgnoreNextCanvasMouse = false;
    // Also after an ignored move: the next stroke joins on from here.
    RememberLastPoint(step, X, Y);
}

// Every copy of the master tile shows the same view, so one redraw a copy is enough: a copy into
// the other eight tiles assigns tile 1 first, and one from another tile assigns the master itself.
void TileTools::pictureChanged(std::int16_t index) {
    if (index <= 1) ZoomFollowTileChange(program());
}

void TileTools::keyDown(std::int16_t, int KeyCode, int) {
    if (KeyCode == 27) {
        // Esc drops a pending two-step action and clears the master tile's overlays.
        program().ShapeStepOrCellIndex = 0;
        DrawWindow& form = program().drawWindow();
        form.textLabel->setVisible(false);
        form.spareOutline->setVisible(false);
        form.rectangleBand->setVisible(false);
        form.pointerMarker->setVisible(false);
        form.zoomMarker->setVisible(false);
        form.lineBand->setVisible(false);
        form.verticalBand->setVisible(false);
        StopBlinkWhenNoBandShows(form);
        RelockToolsSoon();
    } else if (KeyCode == 37) {
        SetCursorPos(140, 100);
    }
}

void TileTools::labelMouseMove(int, int, double X, double Y) { FollowTextLabelFromInside(program().drawWindow(), X, Y); }

void TileTools::labelClick() {
    CommitTextAtLabel(program().drawWindow());
    RelockToolsSoon();
}

void TileTools::blinkTick() { BlinkBands(program().drawWindow(), program().random); }

}  // namespace kv

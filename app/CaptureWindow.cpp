#include "app/CaptureWindow.h"

#include "app/DrawWindow.h"
#include "platform/runtime/Guard.h"
#include "platform/widgets/Screen.h"

namespace kv {

namespace {
constexpr Color FrameColor = 64;  // RGB(64, 0, 0)
constexpr int FrameWidth = 3;
}  // namespace

CaptureWindow::CaptureWindow(const TileSite& tile, const std::function<QImage()>& screenGrab, AnyFormSlot& mainWindow)
    : Form({QString(), 4800, 3600, BorderStyle::None, true}), tile_(tile), screenGrab_(screenGrab), mainWindow_(mainWindow) {
    // Over the whole screen, panels included, so that each photograph pixel lies over its own.
    coverScreen();

    photograph.setWidth(4800);
    photograph.setHeight(3600);
    photographView = new PictureBoxView(this, photograph);
    photographView->MouseMove = [this](int b, int s, double x, double y) { photographMouseMove(b, s, x, y); };
    photographView->MouseDown = [this](int b, int s, double x, double y) { photographMouseDown(b, s, x, y); };

    frame = new ShapeControl(photographView);
    frame->geometry.setContainerUnit(photographView->unit());
    frame->geometry.place(480, 360, 1215, 1455);
    frame->setBorderColor(FrameColor);
    frame->setBorderWidth(FrameWidth);
}

void CaptureWindow::Form_Load() {
    photograph.setPicture(screenGrab_());
    photograph.setWidth(Screen::Width());
    photograph.setHeight(Screen::Height());
    frame->geometry.setWidth(tile_.masterTile().width());
    frame->geometry.setHeight(tile_.masterTile().height());
}

void CaptureWindow::photographMouseMove(int, int, double X, double Y) {
    frame->geometry.setLeft(X);
    frame->geometry.setTop(Y);
}

void CaptureWindow::photographMouseDown(int, int, double, double) {
    const double W = frame->geometry.width();
    const double H = frame->geometry.height();
    const double L = frame->geometry.left();
    const double T = frame->geometry.top();
    // The capture is undoable like every other change; a snapshot that fails does not stop it.
    ResumeNext step;
    step([&] { tile_.saveUndoSnapshot(); });
    // Where the frame runs past the photograph, the tile keeps its own pixels.
    tile_.masterTile().paintPictureIn(ScaleMode::Twips, photograph.picture(), 0, 0, W, H, L, T, W, H);
    PropagateTile(tile_.drawWindow(), 0);
    mainWindow_.form().showMaximized();
    unloadMe();
}

}  // namespace kv

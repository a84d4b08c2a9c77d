/*
 * Builds the "Zoom" window's surface, cross, buttons and readout, and turns clicks into calls on
 * the zoom functions. The dots themselves are painted from outside, by DrawZoomView onto the
 * surface. The pin state lives in the shared canvas, not here, so the buttons have to be brought
 * in line with it on load and after each pin or release.
 */
#include "tools/ZoomWindow.h"

#include <QPainter>

#include "tools/ToolEnvironment.h"
#include "tools/ZoomView.h"
#include "platform/runtime/Numbers.h"

namespace kv {

namespace {

// Row order must match ZoomWindow::Pan: the row's index is also the button's index, and panClick
// casts it to a direction.
struct PanPlace {
    double left, top;
    double dx, dy;  // the arrow's direction
};

// The pan buttons by index, in a 3 x 3 block around the centre button.
constexpr std::array<PanPlace, 8> PanPlaces{{
    {2640, 360, 0, -1},
    {3120, 840, 1, 0},
    {2640, 1320, 0, 1},
    {2160, 840, -1, 0},
    {3120, 360, 1, -1},
    {3120, 1320, 1, 1},
    {2160, 1320, -1, 1},
    {2160, 360, -1, -1},
}};

constexpr int ButtonPicture = 20;

QImage arrowPicture(double dx, double dy) {
    QImage img(ButtonPicture, ButtonPicture, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(ButtonPicture / 2.0, ButtonPicture / 2.0);
    // The polygon below points right and y grows downwards, so Up (0, -1) gives -90 degrees and
    // turns the tip upwards.
    p.rotate(std::atan2(dy, dx) * 180 / 3.14159265358979);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 60));
    p.drawPolygon(QPolygonF({QPointF(7, 0), QPointF(-4, -6), QPointF(-4, 6)}));
    return img;
}

QImage dotsPicture() {
    QImage img(ButtonPicture, ButtonPicture, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Four 2-pixel squares at a pitch of 4, from 3 to 16, leave a 3-pixel margin on both sides of
    // the 20.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) p.fillRect(3 + 4 * j, 3 + 4 * i, 2, 2, (i + j) % 2 ? QColor(30, 30, 60) : QColor(220, 70, 40));
    return img;
}

}  // namespace

// Only a reference to env is kept, so it must outlive the window.
ZoomWindow::ZoomWindow(const ToolEnvironment& env)
    : Form({QStringLiteral("Zoom"), 3675, 2460, BorderStyle::FixedSingle, true}), env_(env) {
    surface.setWidth(3675);
    surface.setHeight(2460);
    surface.setBackColor(fromQRgb(palette().color(QPalette::Window).rgb()));
    surfaceView = new PictureBoxView(this, surface);
    crossVertical = new LineControl(surfaceView);
    // Sample 10 has offset 15 * 10 - 150 = 0 and its dot lies at 1001 twips, so lines at 1020
    // cross over the zoom point's dot.
    crossVertical->setX1(1020);
    crossVertical->setY1(0);
    crossVertical->setX2(1020);
    crossVertical->setY2(2040);
    crossHorizontal = new LineControl(surfaceView);
    crossHorizontal->setX1(0);
    crossHorizontal->setY1(1020);
    crossHorizontal->setX2(2040);
    crossHorizontal->setY2(1020);

    for (int k = 0; k < 8; ++k) {
        const PanPlace& place = PanPlaces[k];
        panButtons[k] = makeControl<CommandButton>(this, place.left, place.top, 495, 495);
        panButtons[k]->setPicture(arrowPicture(place.dx, place.dy));
        panButtons[k]->Click = [this, k] { panClick(k); };
    }
    stampButton = makeControl<CommandButton>(this, 2640, 840, 495, 495);
    stampButton->setPicture(dotsPicture());
    stampButton->Click = [this] { stampClick(); };

    positionCaption = makeControl<Label>(this, 120, 2160, 375, 255);
    positionCaption->setCaption(QStringLiteral("pos:"));
    position = makeControl<Label>(this, 600, 2160, 1455, 255);
    position->setCaption(QStringLiteral("0 , 0"));
    for (Label* label : {positionCaption, position})
        label->setBackColor(fromQRgb(palette().color(QPalette::Window).rgb()));
    // The readout changes on every pointer move over the tiles. Held at its size, the label asks its
    // window for no new layout each time, which would have the window's frame measure its title anew.
    position->setFixedSize(position->size());
}

// A pin set while the window was not loaded never reached its buttons, so loading catches up.
void ZoomWindow::Form_Load() { followPin(); }

void ZoomWindow::followPin() {
    const bool pinned = env_.canvas.ZoomPinned;
    stampButton->setEnabled(pinned);
    for (CommandButton* button : panButtons) button->setEnabled(pinned);
}

void ZoomWindow::stampClick() { StampZoomPoint(env_); }

void ZoomWindow::panClick(int index) { PanZoomPoint(env_, static_cast<Pan>(index)); }

}  // namespace kv

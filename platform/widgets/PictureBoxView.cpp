/*
 * Connects a picture box to a widget in both directions. The box's callbacks drive repainting and
 * followGeometry, which copies its position, size and visibility onto the widget. Qt's mouse and
 * key events go the other way, converted to button masks, key codes and box units, and are raised
 * as the view's own events.
 */
#include "platform/widgets/PictureBoxView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/widgets/MouseState.h"

namespace kv {

int keyCodeOf(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    // F1 to F12 run from 112, so F5 gives 116. Keys not covered here give 0.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Escape: return 27;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Space: return 32;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: return 9;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Delete: return 46;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        default: return 0;
    }
}

PictureBoxView::PictureBoxView(QWidget* parent, PictureBox& box) : QWidget(parent), box_(box) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Assigning replaces the callbacks the box had, so a box reports to the view constructed last.
    box_.onRepaint = [this](const QRect& r) { update(r); };
    box_.onGeometry = [this] { followGeometry(); };
    followGeometry();
}

void PictureBoxView::setPlacement(std::function<QPoint()> placement) {
    placement_ = std::move(placement);
    followGeometry();
}

void PictureBoxView::followGeometry() {
    // The placement function is asked again at every geometry change, so it may return a different
    // point each time.
    const QPoint at = placement_ ? placement_() : QPoint(twipsToPixels(box_.left()), twipsToPixels(box_.top()));
    setGeometry(QRect(at, QSize(box_.pixelWidth(), box_.pixelHeight())));
    setVisible(box_.visible());
    update();
}

void PictureBoxView::setFramed(bool framed) {
    framed_ = framed;
    update();
}

void PictureBoxView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect r = e->rect();
    // Source and target are the same rectangle, so image pixels map one to one onto widget
    // coordinates and only the exposed part is drawn.
    p.drawImage(r, box_.image(), r);
    if (framed_) {
        p.setPen(palette().color(QPalette::Mid));
        // The outline drawn by drawRect reaches one pixel beyond the given size, so without the -1
        // its right and bottom edges would be clipped.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

double PictureBoxView::unitX(const QMouseEvent* e) const {
    // Rounds down to the pixel under the pointer before converting: 7.8 counts as pixel 7, and
    // -0.5, left of the box during a drag, as -1.
    return box_.fromPixel(std::floor(e->position().x()));
}

double PictureBoxView::unitY(const QMouseEvent* e) const {
    return box_.fromPixel(std::floor(e->position().y()));
}

void PictureBoxView::mousePressEvent(QMouseEvent* e) {
    MouseDown.raise(buttonOf(e->button()), shiftOf(e->modifiers()), unitX(e), unitY(e));
}

void PictureBoxView::mouseMoveEvent(QMouseEvent* e) {
    // A move reports all held buttons together, 3 for left and right, and 0 when none is down;
    // press and release report just the button that changed.
    MouseMove.raise(buttonsOf(e->buttons()), shiftOf(e->modifiers()), unitX(e), unitY(e));
}

void PictureBoxView::mouseReleaseEvent(QMouseEvent* e) {
    MouseUp.raise(buttonOf(e->button()), shiftOf(e->modifiers()), unitX(e), unitY(e));
    // Click follows MouseUp, for whichever button was released, and is left out when the pointer
    // was dragged off the box.
    if (rect().contains(e->position().toPoint())) Click.raise();
}

void PictureBoxView::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double-click is a press like any other.
    mousePressEvent(e);
    // A full double-click raises MouseDown, MouseUp, Click, MouseDown, DblClick, MouseUp, Click.
    DblClick.raise();
}

bool PictureBoxView::event(QEvent* e) {
    // Take every key before focus navigation can eat Tab or the arrows.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        KeyDown.raise(keyCodeOf(k->key()), shiftOf(k->modifiers()));
        // Consumes the key even when its code is 0, so key presses do not travel on to the parent
        // widget.
        return true;
    }
    return QWidget::event(e);
}

}  // namespace kv

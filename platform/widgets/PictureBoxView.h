#pragma once
// The widget that shows a picture box: it paints the box's image (scaled nearest-neighbour on a
// high-density screen), repaints only what changed, and turns Qt's mouse and key events into the
// handlers' Button, Shift, X, Y (X and Y in the box's unit at the moment of the event). It holds no
// state of its own; overlay controls are its children.
#include <QWidget>

#include "platform/runtime/Event.h"
#include "platform/raster/PictureBox.h"

namespace kv {

class PictureBoxView : public QWidget {
    Q_OBJECT
public:
    PictureBoxView(QWidget* parent, PictureBox& box);
    PictureBox& box() { return box_; }
    // A child control placed in this box's unit.
    std::function<ScaleMode()> unit() { return [b = &box_] { return b->scaleMode(); }; }
    // Where the box sits in its container, in pixels; by default its twips to the nearest pixel.
    void setPlacement(std::function<QPoint()> placement);
    // A one-pixel border drawn over the image's edge, never part of it.
    void setFramed(bool framed);

    Event<int, int, double, double> MouseDown;
    Event<int, int, double, double> MouseMove;
    Event<int, int, double, double> MouseUp;
    Event<> Click;
    Event<> DblClick;
    Event<int, int> KeyDown;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void followGeometry();
    double unitX(const QMouseEvent* e) const;
    double unitY(const QMouseEvent* e) const;

    PictureBox& box_;
    std::function<QPoint()> placement_;
    bool framed_ = false;
};

// The classic key codes the handlers compare against (Esc 27, Left 37, ...), from Qt's keys.
int keyCodeOf(int qtKey);

}  // namespace kv

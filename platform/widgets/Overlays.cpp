/*
 * Draws lines and rectangle outlines as transparent child widgets. A line derives its widget's
 * rectangle from its end points and pen width, so changing either goes through relayout; a shape
 * is given its rectangle from outside and fits its border into it, so a new width needs only a
 * repaint.
 */
#include "platform/widgets/Overlays.h"

#include <QPainter>
#include <algorithm>

#include "platform/runtime/RuntimeError.h"

namespace kv {

LineControl::LineControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LineControl::setBorderColor(long long c) {
    // Checked at full width, before the cast to Color could cut the value down.
    if (!isColor(c)) kv::raiseError(ErrInvalidProperty, QStringLiteral("Line.BorderColor"));
    color_ = static_cast<Color>(c);
    update();
}

void LineControl::setBorderWidth(int w) {
    if (w < 1) kv::raiseError(ErrInvalidProperty, QStringLiteral("Line.BorderWidth"));
    width_ = w;
    relayout();
}

void LineControl::relayout() {
    const int ax = twipsToPixels(x1_), ay = twipsToPixels(y1_);
    const int bx = twipsToPixels(x2_), by = twipsToPixels(y2_);
    const int pad = width_;
    // The padding leaves room for the pen around the end points, and the 1 counts the last pixel.
    // From x 10 to 30 at width 2, the widget starts at 8 and is 25 wide, covering 8 to 32.
    const QRect place(std::min(ax, bx) - pad, std::min(ay, by) - pad, std::abs(ax - bx) + 2 * pad + 1,
                      std::abs(ay - by) + 2 * pad + 1);
    if (geometry() != place) setGeometry(place);
    // Needed even when the rectangle is unchanged: swapping only y1 and y2 flips the diagonal
    // within the same bounds.
    update();
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(toQColor(color_), width_));
    // The end points are in the container's coordinates, the painter's in this widget's.
    const QPoint origin = pos();
    p.drawLine(QPoint(twipsToPixels(x1_), twipsToPixels(y1_)) - origin,
               QPoint(twipsToPixels(x2_), twipsToPixels(y2_)) - origin);
}

ShapeControl::ShapeControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ShapeControl::setBorderColor(long long c) {
    if (!isColor(c)) kv::raiseError(ErrInvalidProperty, QStringLiteral("Shape.BorderColor"));
    color_ = static_cast<Color>(c);
    update();
}

void ShapeControl::setBorderWidth(int w) {
    if (w < 1) kv::raiseError(ErrInvalidProperty, QStringLiteral("Shape.BorderWidth"));
    width_ = w;
    update();
}

void ShapeControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(toQColor(color_), width_));
    p.setBrush(Qt::NoBrush);
    // Insets the outline so that the whole pen stays inside the widget. For 10 pixels at width 3,
    // r starts at 1 and is 7 wide, and the stroke covers 0 to 9.
    const QRect r = rect().adjusted(width_ / 2, width_ / 2, -(width_ + 1) / 2, -(width_ + 1) / 2);
    // A shape with no room inside its border is border through and through, down to one pixel,
    // where the painter would draw nothing at all.
    if (r.width() < 1 || r.height() < 1) {
        // Undoes the inset, which fills the full widget rectangle.
        p.fillRect(r.adjusted(-width_ / 2, -width_ / 2, (width_ + 1) / 2, (width_ + 1) / 2), toQColor(color_));
        return;
    }
    p.drawRect(r);
}

}  // namespace kv

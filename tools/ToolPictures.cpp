/*
 * Draws the tool buttons' pictures with QPainter, using fixed coordinates on a 20 x 20 image. A
 * tool's row holds a pointer to its painting, and toolPicture supplies the blank image and a
 * smoothing painter for it to draw with. The paintings share three colours and two small helpers,
 * and each sets the pen and brush it depends on.
 */
#include "tools/ToolPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "app/ToolboxPictures.h"

namespace kv {

namespace {

const QColor Ink(30, 30, 60);
const QColor Warm(220, 70, 40);
const QColor Cool(40, 110, 220);

QPen pen(const QColor& c, double width) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// One S-shaped curve from (3, 15) to (16, 4), moved by the offset. The multi-polyline picture
// draws it twice, starting at (2, 13) and (5, 17).
QPainterPath squiggle(double dx, double dy) {
    QPainterPath path(QPointF(3 + dx, 15 + dy));
    path.cubicTo(6 + dx, 2 + dy, 10 + dx, 18 + dy, 16 + dx, 4 + dy);
    return path;
}

}  // namespace

void paintFreehand(QPainter& p) {
    p.setPen(pen(Ink, 2));
    p.drawPath(squiggle(0, 0));
}

void paintMultiPolyline(QPainter& p) {
    p.setPen(pen(Warm, 1.5));
    p.drawPath(squiggle(-1, -2));
    p.setPen(pen(Cool, 1.5));
    p.drawPath(squiggle(2, 2));
}

void paintPoint(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(10, 10), 2.5, 2.5);
}

void paintColorPick(QPainter& p) {
    // A dropper: bulb at the top right, glass tube down to a drop at the bottom left.
    p.setPen(pen(Ink, 3));
    p.drawLine(QPointF(13, 7), QPointF(5, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(15, 5), 3, 3);
    p.setBrush(Warm);
    p.drawEllipse(QPointF(4, 17), 1.8, 1.8);
}

void paintLine(QPainter& p) {
    p.setPen(pen(Ink, 1.5));
    p.drawLine(QPointF(3, 16), QPointF(17, 4));
}

void paintZoom(QPainter& p) {
    p.setPen(pen(Ink, 2));
    p.drawEllipse(QPointF(8.5, 8.5), 5, 5);
    p.setPen(pen(Ink, 3));
    p.drawLine(QPointF(12.5, 12.5), QPointF(17, 17));
}

void paintCircle(QPainter& p) {
    p.setPen(pen(Ink, 1.5));
    p.drawEllipse(QPointF(10, 10), 7, 7);
}

void paintFilledCircle(QPainter& p) {
    p.setPen(pen(Ink, 1.5));
    p.setBrush(Cool);
    p.drawEllipse(QPointF(10, 10), 7, 7);
}

void paintText(QPainter& p) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(16);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Ink);
    p.drawText(QRectF(0, 0, ButtonPictureSize, ButtonPictureSize), Qt::AlignCenter, QStringLiteral("A"));
}

void paintRectangle(QPainter& p) {
    p.setPen(pen(Ink, 1.5));
    p.drawRect(QRectF(3.5, 5.5, 13, 9));
}

void paintFilledRectangle(QPainter& p) {
    p.setPen(pen(Ink, 1.5));
    p.setBrush(Cool);
    p.drawRect(QRectF(3.5, 5.5, 13, 9));
}

void paintSpray(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    // A fixed scatter, thinning towards its edge.
    for (int k = 0; k < 28; ++k) {
        const double angle = k * 2.39996;
        // The square root gives each dot an equal share of the disc's area. The radius runs from
        // about 1.0 at k = 0 to 7.4 at k = 27, so the scatter stays inside the picture.
        const double radius = 7.5 * std::sqrt((k + 0.5) / 28);
        p.drawEllipse(QPointF(10 + radius * std::cos(angle), 10 + radius * std::sin(angle)), 0.8, 0.8);
    }
}

void paintGradientBrush(QPainter& p) {
    for (int i = 0; i < 8; ++i) {
        // Dividing by 7.0 keeps the fraction and makes t run from 0 to exactly 1, orange to blue.
        // The lines lie about 1.4 apart and are 2 wide, so they leave no gaps.
        const double t = i / 7.0;
        p.setPen(pen(QColor::fromRgbF(0.95 - 0.8 * t, 0.45 - 0.3 * t, 0.2 + 0.6 * t), 2));
        p.drawLine(QPointF(1 + i, 8 + i), QPointF(10 + i, 1 + i));
    }
}

QImage toolPicture(ToolPainting painting) {
    QImage img = blankButtonPicture();
    // A new painter for each picture starts without a brush, which is why the outline shapes stay
    // unfilled.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    painting(p);
    return img;
}

}  // namespace kv

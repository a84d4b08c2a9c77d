/*
 * Draws the Toolbox's button faces, colour charts and swap picture in memory, so no image files
 * are needed. A button number is mapped to a painting function, which runs over a fresh grey
 * square with an antialiasing painter; a number without a painting yields a null image, and the
 * window then falls back to another picture. The chart and the ramp are computed pixel by pixel
 * instead, sharing one rounding helper.
 */
#include "canvas/ToolboxPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace kv {

namespace {

const QColor Ink(30, 30, 60);
const QColor Warm(220, 70, 40);
const QColor Cool(40, 110, 220);

// A new QImage holds undefined pixels, so the fill has to come before any painting.
QImage blankPicture() {
    QImage img(ButtonPictureSize, ButtonPictureSize, QImage::Format_RGB32);
    img.fill(QColor(236, 236, 236));
    return img;
}

QPen pen(const QColor& c, double width) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The curve runs from (3, 15) to (16, 4); dx and dy move all its points alike, so the shape stays
// the same.
QPainterPath squiggle(double dx, double dy) {
    QPainterPath path(QPointF(3 + dx, 15 + dy));
    path.cubicTo(6 + dx, 2 + dy, 10 + dx, 18 + dy, 16 + dx, 4 + dy);
    return path;
}

using Painting = void (*)(QPainter&);

void drawFreehand(QPainter& p) {
    p.setPen(pen(Ink, 2));
    p.drawPath(squiggle(0, 0));
}

void drawMultiPolyline(QPainter& p) {
    p.setPen(pen(Warm, 1.5));
    p.drawPath(squiggle(-1, -2));
    p.setPen(pen(Cool, 1.5));
    p.drawPath(squiggle(2, 2));
}

void drawPoint(QPainter& p) {
    // Without a pen no outline is added, so the dot is exactly 5 pixels across.
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(10, 10), 2.5, 2.5);
}

void drawColourPick(QPainter& p) {
    // A dropper: bulb at the top right, glass tube down to a drop at the bottom left.
    p.setPen(pen(Ink, 3));
    p.drawLine(QPointF(13, 7), QPointF(5, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(15, 5), 3, 3);
    p.setBrush(Warm);
    p.drawEllipse(QPointF(4, 17), 1.8, 1.8);
}

void drawLine(QPainter& p) {
    p.setPen(pen(Ink, 1.5));
    p.drawLine(QPointF(3, 16), QPointF(17, 4));
}

void drawZoom(QPainter& p) {
    p.setPen(pen(Ink, 2));
    p.drawEllipse(QPointF(8.5, 8.5), 5, 5);
    p.setPen(pen(Ink, 3));
    p.drawLine(QPointF(12.5, 12.5), QPointF(17, 17));
}

// A new painter has no brush, so this circle stays hollow; the filled one differs only in setting
// a brush.
void drawCircle(QPainter& p) {
    p.setPen(pen(Ink, 1.5));
    p.drawEllipse(QPointF(10, 10), 7, 7);
}

void drawFilledCircle(QPainter& p) {
    p.setPen(pen(Ink, 1.5));
    p.setBrush(Cool);
    p.drawEllipse(QPointF(10, 10), 7, 7);
}

void drawText(QPainter& p) {
    QFont font(QStringLiteral("Sans Serif"));
    // A size in pixels, not points, keeps the letter fitted to the picture whatever the screen
    // resolution.
    font.setPixelSize(16);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Ink);
    p.drawText(QRectF(0, 0, ButtonPictureSize, ButtonPictureSize), Qt::AlignCenter, QStringLiteral("A"));
}

void drawRectangle(QPainter& p) {
    p.setPen(pen(Ink, 1.5));
    p.drawRect(QRectF(3.5, 5.5, 13, 9));
}

void drawFilledRectangle(QPainter& p) {
    p.setPen(pen(Ink, 1.5));
    p.setBrush(Cool);
    p.drawRect(QRectF(3.5, 5.5, 13, 9));
}

void drawSpray(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    // A fixed scatter, thinning towards its edge.
    for (int k = 0; k < 28; ++k) {
        const double angle = k * 2.39996;
        // The radius grows from about 1.0 at k = 0 to 7.4 at k = 27, so even with the dot's own
        // 0.8 the scatter stays inside the 20-pixel square.
        const double radius = 7.5 * std::sqrt((k + 0.5) / 28);
        p.drawEllipse(QPointF(10 + radius * std::cos(angle), 10 + radius * std::sin(angle)), 0.8, 0.8);
    }
}

void drawGradientBrush(QPainter& p) {
    for (int i = 0; i < 8; ++i) {
        // Dividing by 7 takes t from 0 to exactly 1 over the eight strokes. They lie about 1.4
        // pixels apart under a 2-pixel pen, which leaves no gaps.
        const double t = i / 7.0;
        p.setPen(pen(QColor::fromRgbF(0.95 - 0.8 * t, 0.45 - 0.3 * t, 0.2 + 0.6 * t), 2));
        p.drawLine(QPointF(1 + i, 8 + i), QPointF(10 + i, 1 + i));
    }
}

Painting paintingFor(int number) {
    switch (number) {
        case 1: return drawFreehand;
        case 56: return drawMultiPolyline;
        case 2: return drawPoint;
        case 13: return drawColourPick;
        case 4: return drawLine;
        case 53: return drawZoom;
        case 5: return drawCircle;
        case 6: return drawFilledCircle;
        case 16: return drawText;
        case 7:
        case 70: return drawRectangle;
        case 8:
        case 71: return drawFilledRectangle;
        case 22: return drawSpray;
        case 81: return drawGradientBrush;
        default: return nullptr;
    }
}

// Clamping matters because qRgb keeps only the low eight bits of a channel: 256 would come out as
// 0.
int channel(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

}  // namespace

QImage toolButtonPicture(int number) {
    const Painting painting = paintingFor(number);
    if (!painting) return {};
    QImage img = blankPicture();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    painting(p);
    return img;
}

QImage placeholderButtonPicture() {
    QImage img = blankPicture();
    QPainter p(&img);
    p.setPen(QPen(QColor(160, 160, 170), 1, Qt::DotLine));
    // The outline reaches one pixel beyond the given 13, covering pixels 3 to 16 and leaving three
    // free on each side.
    p.drawRect(3, 3, ButtonPictureSize - 7, ButtonPictureSize - 7);
    return img;
}

QImage paletteChart() {
    constexpr int width = 45, height = 96;
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // The last row gets 95 * 360 / 96 = 356 degrees, so the red of the top row is not repeated
        // at the bottom.
        const QColor hue = QColor::fromHsv(y * 360 / height, 255, 255);
        for (int x = 0; x < width; ++x) {
            // White at the left edge, the pure hue in the middle, black at the right edge.
            const double t = 2.0 * x / (width - 1);
            // For a pure value of 0, x = 11 gives t = 0.5 and 127.5, stored as 128. Both branches
            // give the pure value at t = 1, so the middle column has no jump.
            auto shade = [t](int pure) { return t <= 1 ? 255 + (pure - 255) * t : pure * (2 - t); };
            img.setPixel(x, y, qRgb(channel(shade(hue.red())), channel(shade(hue.green())), channel(shade(hue.blue()))));
        }
    }
    return img;
}

QImage greyRamp() {
    constexpr int width = 45, height = 5;
    QImage img(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        // Dividing by width - 1 makes the last column exactly black; x = 22 gives 127.5, rounded
        // to 128.
        const int grey = channel(255.0 - 255.0 * x / (width - 1));
        for (int y = 0; y < height; ++y) img.setPixel(x, y, qRgb(grey, grey, grey));
    }
    return img;
}

QImage swapPicture(int width, int height) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(QColor(236, 236, 236));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Two little swatches with a bent arrow between them.
    p.fillRect(QRectF(1, 1, 5, 5), Qt::black);
    p.fillRect(QRectF(width - 6, height - 6, 5, 5), Qt::white);
    // White hardly shows against the light grey ground, so this swatch gets an outline.
    p.setPen(QPen(QColor(100, 100, 110), 1));
    p.drawRect(QRectF(width - 6.5, height - 6.5, 5, 5));
    p.setPen(pen(Ink, 1.2));
    p.drawLine(QPointF(8, 3), QPointF(width - 3.5, 3));
    p.drawLine(QPointF(width - 3.5, 3), QPointF(width - 3.5, height - 8));
    p.drawLine(QPointF(width - 5.5, height - 10), QPointF(width - 3.5, height - 8));
    p.drawLine(QPointF(width - 1.5, height - 10), QPointF(width - 3.5, height - 8));
    return img;
}

}  // namespace kv

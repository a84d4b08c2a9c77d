/*
 * Draws small pictures in memory, each call returning a new 32-bit image without alpha and keeping
 * no state. The two button pictures share one blank ground, the palette strips are computed pixel
 * by pixel, and the swap picture is painted to the size asked for.
 */
#include "app/ToolboxPictures.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kv {

namespace {
// Rounds first, then clamps, because qRgb keeps only the low eight bits of a channel: 256 would
// wrap to 0.
int channel(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }
}  // namespace

QImage blankButtonPicture() {
    QImage img(ButtonPictureSize, ButtonPictureSize, QImage::Format_RGB32);
    img.fill(QColor(236, 236, 236));
    return img;
}

QImage placeholderButtonPicture() {
    QImage img = blankButtonPicture();
    QPainter p(&img);
    p.setPen(QPen(QColor(160, 160, 170), 1, Qt::DotLine));
    // A one-pixel outline reaches one pixel beyond the given width: from 3 to 3 + 13 = 16, leaving
    // three pixels free on each side of the 20.
    p.drawRect(3, 3, ButtonPictureSize - 7, ButtonPictureSize - 7);
    return img;
}

QImage paletteChart() {
    constexpr int width = 45, height = 96;
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // Integer division keeps the hue below 360: row 32 gives 120, the last row 356.
        const QColor hue = QColor::fromHsv(y * 360 / height, 255, 255);
        for (int x = 0; x < width; ++x) {
            // White at the left edge, the pure hue in the middle, black at the right edge.
            const double t = 2.0 * x / (width - 1);
            // Column 11 has t = 0.5, so a pure 0 becomes 127.5 and rounds to 128.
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
    p.setPen(QPen(QColor(100, 100, 110), 1));
    p.drawRect(QRectF(width - 6.5, height - 6.5, 5, 5));
    p.setPen(QPen(QColor(30, 30, 60), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(8, 3), QPointF(width - 3.5, 3));
    p.drawLine(QPointF(width - 3.5, 3), QPointF(width - 3.5, height - 8));
    p.drawLine(QPointF(width - 5.5, height - 10), QPointF(width - 3.5, height - 8));
    p.drawLine(QPointF(width - 1.5, height - 10), QPointF(width - 3.5, height - 8));
    return img;
}

}  // namespace kv

/*
 * Paints the program's pictures with QPainter, so no image files have to be loaded. The splash,
 * the About picture and the icons each start from an opaque canvas and share one emblem, which
 * scales with the square it is given. The mouse pointer and the toolbar pictures start from a
 * transparent image instead, so what lies beneath shows around their shapes. No state is kept
 * between calls, except that appIcon holds on to its drawn images after the first one.
 */
#include "app/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <vector>

namespace kv {

namespace {

// The program's emblem: a tile repeated 3 x 3, its centre picked out.
void drawEmblem(QPainter& p, const QRectF& r) {
    // Only the width sets the cell, so r must be square for the emblem to fill it. A square 90
    // wide gives cells of 30, circles inset by 6 and so 18 across, and lines about 2.1 wide.
    const double cell = r.width() / 3;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRectF c(r.left() + col * cell, r.top() + row * cell, cell, cell);
            QLinearGradient g(c.topLeft(), c.bottomRight());
            g.setColorAt(0, QColor(255, 196, 64));
            g.setColorAt(1, QColor(220, 64, 96));
            p.fillRect(c, g);
            // The floor of 1 matters at icon size: at 16 pixels a cell is 5 wide, and 5 / 14 would
            // be well under a pixel.
            p.setPen(QPen(QColor(40, 40, 90), std::max(1.0, cell / 14)));
            p.drawEllipse(c.adjusted(cell / 5, cell / 5, -cell / 5, -cell / 5));
        }
    }
    // Drawn after the loops, because the outline straddles the centre cell's edge and the fills of
    // later neighbours would cover part of it.
    p.setPen(QPen(Qt::white, std::max(1.0, cell / 10)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r.left() + cell, r.top() + cell, cell, cell));
}

QImage canvas(int w, int h, const QColor& fill) {
    QImage img(w, h, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the fill must come before any painting.
    img.fill(fill);
    return img;
}

}  // namespace

QImage splashPicture() {
    QImage img = canvas(400, 300, QColor(30, 30, 70));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(40, 44, 110));
    sky.setColorAt(1, QColor(16, 16, 40));
    p.fillRect(img.rect(), sky);
    drawEmblem(p, QRectF(30, 60, 150, 150));
    p.setPen(Qt::white);
    QFont title(QStringLiteral("Sans Serif"), 34, QFont::Bold);
    p.setFont(title);
    p.drawText(QRectF(195, 80, 200, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kelvora"));
    QFont small(QStringLiteral("Sans Serif"), 11);
    p.setFont(small);
    p.setPen(QColor(220, 220, 255));
    p.drawText(QRectF(197, 140, 200, 50), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Seamless background tiles"));
    p.drawText(QRectF(197, 240, 190, 30), Qt::AlignLeft, QStringLiteral("Version 1.0.4"));
    return img;
}

QImage aboutPicture() {
    QImage img = canvas(100, 100, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawEmblem(p, QRectF(5, 5, 90, 90));
    return img;
}

QImage appIconPicture(int size) {
    QImage img = canvas(size, size, QColor(30, 30, 70));
    QPainter p(&img);
    // Small icons stay crisp on the pixel grid; large ones are smoothed.
    p.setRenderHint(QPainter::Antialiasing, size > 32);
    // The margin grows with the icon: 0.5 at 16 pixels leaves an emblem of 15, and 8 at 256 leaves
    // 240.
    const double margin = size / 32.0;
    drawEmblem(p, QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
    return img;
}

QIcon appIcon() {
    // Drawn once: the program, its main window, the tray and the dialogs all show it.
    static const std::vector<QImage> pictures = [] {
        std::vector<QImage> drawn;
        for (int size : AppIconSizes) drawn.push_back(appIconPicture(size));
        return drawn;
    }();
    // Pixmaps need a running QGuiApplication, so this must not be called before one exists, though
    // the images kept between calls do not depend on it.
    QIcon icon;
    for (const QImage& picture : pictures) icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}

QCursor tileCursor() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // A white line three pixels wide under a black one of one pixel keeps the cross visible on
    // dark and light tiles alike.
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(15, 3, 15, 27);
    p.drawLine(3, 15, 27, 15);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(15, 3, 15, 27);
    p.drawLine(3, 15, 27, 15);
    // The painter is ended before the image is converted, so all drawing is finished by then. The
    // hot spot (15, 15) is where the two lines cross.
    p.end();
    return QCursor(QPixmap::fromImage(img), 15, 15);
}

QImage toolbarPicture(int number) {
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 40, 90), paper(250, 250, 250), accent(220, 64, 96);
    p.setPen(QPen(ink, 1));
    switch (number) {
        case 1:  // New: a blank sheet with a folded corner
            p.setBrush(paper);
            p.drawPolygon(QPolygonF({{3, 1}, {10, 1}, {13, 4}, {13, 15}, {3, 15}}));
            p.drawLine(QPointF(10, 1), QPointF(10, 4));
            p.drawLine(QPointF(10, 4), QPointF(13, 4));
            break;
        case 2:  // Open: a folder
            p.setBrush(QColor(255, 200, 80));
            p.drawPolygon(QPolygonF({{1, 4}, {6, 4}, {7, 6}, {15, 6}, {15, 14}, {1, 14}}));
            break;
        case 3:  // Save: a disk
            p.setBrush(QColor(70, 90, 170));
            // With a pen one unit wide, edges at half coordinates cover whole pixels instead of
            // blurring over two.
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
            p.setBrush(paper);
            p.drawRect(QRectF(4, 2, 8, 5));
            break;
        case 4:  // About: an i in a circle
            p.setBrush(QColor(70, 120, 220));
            p.drawEllipse(QRectF(1, 1, 14, 14));
            p.setPen(QPen(Qt::white, 2));
            p.drawLine(QPointF(8, 7), QPointF(8, 12));
            p.drawPoint(QPointF(8, 4.5));
            break;
        case 5:  // Quit: a door with an arrow
            p.setBrush(QColor(180, 120, 70));
            p.drawRect(QRectF(2.5, 1.5, 8, 13));
            p.setPen(QPen(accent, 2));
            p.drawLine(QPointF(8, 8), QPointF(15, 8));
            p.drawLine(QPointF(12, 5), QPointF(15, 8));
            p.drawLine(QPointF(12, 11), QPointF(15, 8));
            break;
        case 6:  // Undo: an arrow turning left
        case 7: {  // Redo: an arrow turning right
            QPainterPath arc;
            arc.moveTo(3, 11);
            arc.cubicTo(3, 3, 13, 3, 13, 11);
            // Mirrors x to 16 - x, so the arrow tip at x = 3 lands at 13 and both pictures share
            // the drawing below. The transform has to be set before that drawing.
            if (number == 7) p.setTransform(QTransform(-1, 0, 0, 1, 16, 0));
            p.setPen(QPen(ink, 2));
            p.drawPath(arc);
            p.drawLine(QPointF(3, 11), QPointF(0.5, 7.5));
            p.drawLine(QPointF(3, 11), QPointF(6.5, 8.5));
            break;
        }
        case 12:  // Text window: a letter A
            p.setPen(QPen(ink, 2));
            p.drawLine(QPointF(2, 15), QPointF(8, 1));
            p.drawLine(QPointF(8, 1), QPointF(14, 15));
            p.drawLine(QPointF(5, 10), QPointF(11, 10));
            break;
        case 15:  // Option windows: sliders
            p.setPen(QPen(ink, 1.5));
            for (int y : {4, 8, 12}) p.drawLine(QPointF(1, y), QPointF(15, y));
            // Each knob is 4 high and starts 2 above its track, so it sits centred on the line at
            // 4, 8 or 12.
            p.setBrush(accent);
            p.drawRect(QRectF(9, 2, 3, 4));
            p.drawRect(QRectF(4, 6, 3, 4));
            p.drawRect(QRectF(11, 10, 3, 4));
            break;
        case 16:  // Zoom window: a magnifier
            p.setBrush(QColor(200, 230, 255));
            p.setPen(QPen(ink, 2));
            p.drawEllipse(QRectF(2, 2, 8, 8));
            p.drawLine(QPointF(9, 9), QPointF(14, 14));
            break;
        case 17: {  // View picture: the tile repeated
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) p.fillRect(QRectF(1 + c * 5, 1 + r * 5, 4, 4), r == 1 && c == 1 ? accent : ink);
            break;
        }
        case 18:  // Copy image: two sheets
            p.setBrush(paper);
            p.drawRect(QRectF(1.5, 1.5, 9, 10));
            p.drawRect(QRectF(5.5, 4.5, 9, 10));
            break;
        case 19:  // Paste image: a clipboard
            p.setBrush(QColor(180, 120, 70));
            p.drawRect(QRectF(2.5, 2.5, 11, 13));
            p.setBrush(paper);
            p.drawRect(QRectF(4.5, 5.5, 7, 8));
            p.setBrush(ink);
            p.drawRect(QRectF(5.5, 1.5, 5, 2));
            break;
        case 21:  // Capture screen: a camera
            p.setBrush(ink);
            p.drawRoundedRect(QRectF(1.5, 4.5, 13, 9), 2, 2);
            p.setBrush(QColor(200, 230, 255));
            p.drawEllipse(QRectF(5, 6, 6, 6));
            p.fillRect(QRectF(4, 3, 4, 2), ink);
            break;
        // A number without a case of its own gets this plain square, so the caller still receives
        // a drawn 16 x 16 picture.
        default:  // pictures the bar does not show
            p.setBrush(QColor(200, 200, 210));
            p.drawRect(QRectF(3.5, 3.5, 9, 9));
            break;
    }
    return img;
}

}  // namespace kv

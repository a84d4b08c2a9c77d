/*
 * Draws the small pictures for the editor's buttons and boxes, and supplies the sample pattern and
 * tile on which commands show their effect. `patternPicture` scales any pattern down to button
 * size and also serves as the background of the Transparent box; the other icons are painted shape
 * by shape on a clear image.
 */
#include "patterneditor/PatternPictures.h"

#include <QPainter>

#include "app/CommandFrame.h"

namespace kv {

namespace {

constexpr int Side = 20;

QImage blank() {
    // A new `QImage` has uninitialised pixels, so the fill is needed before anything is drawn over
    // part of it.
    QImage image(Side, Side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

PatternTexts samplePattern() {
    PatternTexts cells;
    cells.fill(transparentCell());
    auto paint = [&](int row, int col) {
        // Red rises and blue falls with the row, green rises with the column: row 1, column 2
        // gives rgb(58, 114, 190). For the rows and columns painted below, each channel stays
        // within 0 to 255, which `rgb` needs because it does not clamp.
        cells[PatternSide * row + col] = QString::number(rgb(40 + 18 * row, 90 + 12 * col, 200 - 10 * row));
    };
    for (int row = 1; row <= 10; ++row) paint(row, 2);              // the stem
    for (int col = 3; col <= 9; ++col) paint(1, col);               // the top bar
    for (int col = 3; col <= 7; ++col) paint(5, col);               // the middle bar
    // Index 130, row 10 and column 10, away from the letter's strokes.
    cells[PatternSide * 10 + 10] = QString::number(PictureSecond);  // a dot in the far corner
    return cells;
}

QImage sampleTile() {
    QImage image(Side, Side, QImage::Format_RGB32);
    // The channels run from (230, 230, 180) at the top left to (154, 173, 237) at the bottom
    // right, so larger steps or a larger `Side` must still keep them within 0 to 255.
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) image.setPixel(x, y, toQRgb(rgb(230 - 4 * y, 230 - 3 * x, 180 + 3 * y)));
    return image;
}

QImage patternPicture(const PatternTexts& cells) {
    // 18 x 18 pixels inside a dark frame: each cell one or two pixels wide.
    QImage image(Side, Side, QImage::Format_RGB32);
    image.fill(toQRgb(rgb(60, 60, 60)));
    for (int y = 0; y < Side - 2; ++y)
        for (int x = 0; x < Side - 2; ++x) {
            // Integer division spreads 12 cells over 18 pixels: x = 0 and 1 give column 0, x = 2
            // gives column 1, x = 3 and 4 give column 2, and x = 17 gives column 11. Columns are
            // thus two pixels and one pixel wide in turn, and rows likewise.
            const QString& text = cells[PatternSide * (y * PatternSide / (Side - 2)) + x * PatternSide / (Side - 2)];
            // Text that is no colour, an empty one included, is drawn white, as there is no
            // earlier box colour to keep here.
            const Color color = text == transparentCell() ? TransparentCellColor : cellColor(text).value_or(0xFFFFFF);
            image.setPixel(x + 1, y + 1, toQRgb(color));
        }
    return image;
}

QImage openPatternPicture() {
    QImage image = blank();
    QPainter p(&image);
    p.setPen(toQColor(rgb(120, 80, 10)));
    p.setBrush(toQColor(rgb(240, 200, 90)));
    p.drawRect(2, 5, 15, 11);                                // the folder
    p.drawRect(2, 3, 6, 2);                                  // its tab
    p.fillRect(6, 8, 8, 6, toQColor(TransparentCellColor));  // a pattern inside
    p.fillRect(8, 10, 2, 2, toQColor(PictureSecond));
    return image;
}

QImage savePatternPicture() {
    QImage image = blank();
    QPainter p(&image);
    p.setPen(toQColor(rgb(20, 20, 60)));
    p.setBrush(toQColor(PictureFirst));
    p.drawRect(2, 2, 15, 15);                                 // the disk
    p.fillRect(5, 3, 10, 5, toQColor(rgb(230, 230, 230)));    // its label
    p.fillRect(6, 11, 8, 6, toQColor(TransparentCellColor));  // the pattern going in
    p.fillRect(8, 13, 2, 2, toQColor(PictureSecond));
    return image;
}

QImage transparentModePicture() {
    PatternTexts cells;
    // Row plus column modulo 4 makes diagonal stripes: along row 0, columns 0 and 1 are
    // transparent, 2 and 3 white, then it repeats.
    for (int k = 0; k < PatternSize; ++k)
        cells[k] = (k / PatternSide + k % PatternSide) % 4 < 2 ? transparentCell() : QString::number(0xFFFFFF);
    QImage image = patternPicture(cells);
    QPainter p(&image);
    p.setPen(toQColor(PictureSecond));
    p.drawText(QRect(0, 0, Side, Side), Qt::AlignCenter, QStringLiteral("T"));
    return image;
}

QImage getColorPicture() {
    // A dropper over a cell: the cell's colour is what it takes.
    QImage image = blank();
    QPainter p(&image);
    p.fillRect(2, 12, 6, 6, toQColor(PictureSecond));
    p.setPen(QPen(toQColor(rgb(40, 40, 40)), 2));
    p.drawLine(6, 13, 15, 4);
    // Without this the bulb would get the two-pixel dark outline of the stem's pen.
    p.setPen(Qt::NoPen);
    p.setBrush(toQColor(PictureFirst));
    p.drawEllipse(13, 1, 6, 6);
    return image;
}

}  // namespace kv

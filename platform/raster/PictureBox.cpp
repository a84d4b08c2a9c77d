/*
 * Keeps a box's picture and drawings in one RGB32 image, changes it and tells listeners which
 * pixels changed. Drawing calls turn unit coordinates into pixels and paint through draw, which
 * first has ownImage move the box off a buffer that others share; the painted rectangle then goes
 * to repaint, which reports it or gathers it while repaints are held. Size, picture and background
 * changes rebuild the image in recompose. The spare buffer, its difference rectangle and its cache
 * key describe one state together and are set or dropped together; print and bits write outside
 * draw, so they drop them first.
 */
#include "platform/raster/PictureBox.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/raster/Raster.h"
#include "platform/runtime/RuntimeError.h"

namespace kv {
namespace {

// Takes the wide type so that the check precedes the narrowing to Color: 4294967551 would narrow
// to 255 and pass as red.
void requireColor(long long c) {
    if (!isColor(c)) raiseError(ErrInvalidProperty);
}

// Copies what fits of one Format_RGB32 image into another, both anchored at the top-left.
void copyTopLeft(const QImage& from, QImage& to) {
    // Either image may be null: its size is then 0 by 0 and no row is copied. The non-const
    // scanLine detaches the target, so a buffer it shares with picture_ keeps its pixels.
    const int w = std::min(from.width(), to.width()), h = std::min(from.height(), to.height());
    for (int y = 0; y < h; ++y) std::memcpy(to.scanLine(y), from.constScanLine(y), std::size_t(w) * 4);
}

// Copies one rectangle of an image into another of the same size and format.
void copyRect(const QImage& from, QImage& to, const QRect& r) {
    const QRect area = r & from.rect();
    if (area.isEmpty()) return;
    const std::size_t rowBytes = std::size_t(area.width()) * 4;
    // bits() detaches a shared target, so it is taken once before the rows are written.
    uchar* const bits = to.bits();
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(bits + y * to.bytesPerLine() + area.left() * 4, from.constScanLine(y) + area.left() * 4, rowBytes);
}

// The smallest rectangle outside which two images of one size hold the same pixels, when they may
// differ only inside `within`. Sharing one buffer means no change at all, so a copy of the master
// tile repaints only what a stroke changed.
QRect changedArea(const QImage& before, const QImage& after, QRect within) {
    if (before.size() != after.size() || before.format() != after.format()) return after.rect();
    // Two null images also end here, as both have a null buffer.
    if (before.constBits() == after.constBits()) return {};
    within &= after.rect();
    if (within.isEmpty()) return {};
    const std::size_t rowBytes = std::size_t(within.width()) * 4;
    const int offset = within.left() * 4;
    int top = within.top(), bottom = within.bottom();
    auto rowDiffers = [&](int y) {
        return std::memcmp(before.constScanLine(y) + offset, after.constScanLine(y) + offset, rowBytes) != 0;
    };
    while (top <= bottom && !rowDiffers(top)) ++top;
    // No differing row was found. Past this point row top is known to differ, so the upward search
    // for bottom needs no bound of its own.
    if (top > bottom) return {};
    while (!rowDiffers(bottom)) --bottom;
    // Both edges start crossed and move outwards. Each row is searched only beyond the edges found
    // so far: with columns 0 to 9 and a first row differing at 3 and 6, left goes from 10 to 3 and
    // right from -1 to 6, and later rows look at columns 0 to 2 and 9 down to 7.
    int left = within.right() + 1, right = within.left() - 1;
    for (int y = top; y <= bottom; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = within.left(); x < left; ++x)
            if (a[x] != b[x]) { left = x; break; }
        for (int x = within.right(); x > right; --x)
            if (a[x] != b[x]) { right = x; break; }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QStringList linesOf(const QString& text) {
    // CR LF stands first among the alternatives so that it counts as one break. Empty parts are
    // kept: text ending in a break has an empty last line, and empty text is one line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

}  // namespace

PictureBox::PictureBox() = default;

void PictureBox::setLeft(double twips) {
    left_ = twips;
    geometryChanged();
}

void PictureBox::setTop(double twips) {
    top_ = twips;
    geometryChanged();
}

void PictureBox::setWidth(double twips) {
    width_ = twips;
    // The image is resized before the event, so a listener already sees the new pixel size.
    resizeImage();
    geometryChanged();
}

void PictureBox::setHeight(double twips) {
    height_ = twips;
    resizeImage();
    geometryChanged();
}

void PictureBox::setVisible(bool v) {
    visible_ = v;
    geometryChanged();
}

void PictureBox::setScaleMode(int mode) {
    if (mode < 1 || mode > 3) raiseError(ErrInvalidProperty);
    scaleMode_ = static_cast<ScaleMode>(mode);
}

int PictureBox::toPixel(double v) const {
    const double limit = raster::CoordinateLimit;
    // Clamped before the cast, since converting a double beyond int's range is undefined. Half
    // goes to the even pixel: in twips, 22.5 is 1.5 pixels and gives 2, while 37.5 is 2.5 and also
    // gives 2.
    return static_cast<int>(roundHalfEven(std::clamp(toPixelsExact(v), -limit, limit)));
}

void PictureBox::setBackColor(long long c) {
    requireColor(c);
    backColor_ = static_cast<Color>(c);
    cls();
}

void PictureBox::setForeColor(long long c) {
    requireColor(c);
    foreColor_ = static_cast<Color>(c);
}

void PictureBox::setFillStyle(long long s) {
    if (s < 0 || s > 7) raiseError(ErrInvalidProperty);
    fillStyle_ = static_cast<int>(s);
}

void PictureBox::setFillColor(long long c) {
    requireColor(c);
    fillColor_ = static_cast<Color>(c);
}

void PictureBox::setDrawWidth(long long w) {
    if (w < 1 || w > 32767) raiseError(ErrInvalidProperty);
    drawWidth_ = static_cast<int>(w);
}

void PictureBox::setFontName(const QString& name) {
    font_.setFamily(name);
    // The family Qt really matched is stored, so fontName() reads back the substitute and not the
    // name asked for.
    font_.setFamily(QFontInfo(font_).family());
}

void PictureBox::setFontSize(double points) {
    // Written as a negation so that NaN is refused too.
    if (!(points > 0)) raiseError(ErrInvalidProperty);
    font_.setPointSizeF(points);
}

void PictureBox::setFontBold(bool b) { font_.setBold(b); }
void PictureBox::setFontItalic(bool b) { font_.setItalic(b); }
void PictureBox::setFontUnderline(bool b) { font_.setUnderline(b); }

void PictureBox::setPicture(const QImage& p) {
    // A memo that lives for this call alone and has no source box, so the whole image is compared.
    SharedChange alone;
    setPicture(p, alone);
}

void PictureBox::setPicture(const QImage& p, SharedChange& shared) {
    // An opaque picture is brought to RGB32, the format recompose can share. convertToFormat
    // returns the same buffer when the format already matches, which is what lets boxes given one
    // image hold one buffer.
    if (p.isNull())
        picture_ = QImage();
    else if (p.hasAlphaChannel())
        picture_ = p.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    else
        picture_ = p.convertToFormat(QImage::Format_RGB32);
    const QImage before = image_;
    recompose();
    // The memo holds both images, so neither buffer can be reused or drawn on in place meanwhile.
    if (!shared.known_ || before.constBits() != shared.before_.constBits() ||
        image_.constBits() != shared.after_.constBits()) {
        shared.before_ = before;
        shared.after_ = image_;
        // The source box can narrow the search only when this box showed the source's spare and
        // now shows its current image; otherwise the full image is compared.
        const std::optional<QRect> drawn = shared.source_ ? shared.source_->drawnSince(before, image_) : std::nullopt;
        shared.changed_ = changedArea(before, image_, drawn.value_or(image_.rect()));
        shared.known_ = true;
    }
    repaint(shared.changed_);
    if (onChange) onChange();
}

void PictureBox::cls() {
    recompose();
    currentX_ = currentY_ = 0;
    repaint(image_.rect());
}

void PictureBox::line(double x1, double y1, double x2, double y2, long long color, LineMode mode) {
    // The position moves before the colour is checked, so a call with no drawable colour still
    // moves it.
    currentX_ = x2;
    currentY_ = y2;
    if (!isColor(color)) return;
    const QPoint a = pixelAt(x1, y1), b = pixelAt(x2, y2);
    const QRgb c = toQRgb(static_cast<Color>(color));
    repaint(draw([&](QImage& image) {
        QRect painted;
        switch (mode) {
            case LineSegment:
                painted = raster::segment(image, a, b, drawWidth_, c);
                break;
            case LineBox:
                // The fill comes first so that the outline stays on top of it.
                if (fillStyle_ == FillSolid) painted = raster::fillBox(image, a, b, toQRgb(fillColor_));
                painted |= raster::boxOutline(image, a, b, drawWidth_, c);
                break;
            case LineFilledBox:
                painted = raster::fillBox(image, a, b, c);
                // A wider pen reaches beyond the corners, which the fill alone does not cover.
                if (drawWidth_ > 1) painted |= raster::boxOutline(image, a, b, drawWidth_, c);
                break;
        }
        return painted;
    }));
}

void PictureBox::lineTo(double x2, double y2, long long color, LineMode mode) {
    // The start is passed by value, so line can overwrite the current position at once without
    // losing it.
    line(currentX_, currentY_, x2, y2, color, mode);
}

void PictureBox::circle(double x, double y, double radius, long long color) {
    currentX_ = x;
    currentY_ = y;
    if (!isColor(color)) return;
    const QPoint centre = pixelAt(x, y);
    const int r = toPixel(radius);
    repaint(draw([&](QImage& image) {
        QRect painted;
        if (fillStyle_ == FillSolid) painted = raster::circleFill(image, centre, r, toQRgb(fillColor_));
        return painted | raster::circleOutline(image, centre, r, drawWidth_, toQRgb(static_cast<Color>(color)));
    }));
}

void PictureBox::pset(double x, double y, long long color) {
    currentX_ = x;
    currentY_ = y;
    if (!isColor(color)) return;
    const QPoint at = pixelAt(x, y);
    repaint(draw([&](QImage& image) { return raster::dot(image, at, drawWidth_, toQRgb(static_cast<Color>(color))); }));
}

Color PictureBox::point(double x, double y) const { return pixel(toPixel(x), toPixel(y)); }

void PictureBox::paintPicture(const QImage& src, double dx, double dy, std::optional<double> dw,
                              std::optional<double> dh, double sx, double sy, std::optional<double> sw,
                              std::optional<double> sh) {
    // Missing extents are expressed in the current unit because paintPictureIn converts them back:
    // in twips a source 100 pixels wide gives 1500, which becomes 100 again.
    const double w = fromPixel(src.width()), h = fromPixel(src.height());
    paintPictureIn(scaleMode_, src, dx, dy, dw.value_or(w), dh.value_or(h), sx, sy, sw.value_or(w),
                   sh.value_or(h));
}

void PictureBox::paintPictureIn(ScaleMode unit, const QImage& src, double dx, double dy, double dw,
                                double dh, double sx, double sy, double sw, double sh) {
    const QRectF destination(toPixels(dx, unit), toPixels(dy, unit), toPixels(dw, unit), toPixels(dh, unit));
    const QRectF source(toPixels(sx, unit), toPixels(sy, unit), toPixels(sw, unit), toPixels(sh, unit));
    // A source obtained from image() shares this box's buffer, so draw moves the box to another
    // one first and the source stays unchanged while it is read.
    repaint(draw([&](QImage& image) { return raster::paintScaled(image, src, destination, source); }));
}

void PictureBox::print(const QString& text) {
    const QFont font = drawingFont();
    const QFontMetrics metrics(font);
    const int x = toPixel(currentX_);
    int top = toPixel(currentY_);
    QRect painted;
    if (!image_.isNull()) {
        // Text is drawn where its glyphs fall, which the box does not follow.
        forgetSpare();
        QPainter painter(&image_);
        painter.setFont(font);
        painter.setPen(toQColor(foreColor_));
        for (const QString& line : linesOf(text)) {
            const int baseline = top + metrics.ascent();
            painter.drawText(x, baseline, line);
            // Glyphs can overhang their advance and may not fill the line's height, so the ink
            // bounds and the line's cell are joined.
            if (!line.isEmpty())
                painted |= metrics.boundingRect(line).translated(x, baseline) |
                           QRect(x, top, metrics.horizontalAdvance(line), metrics.height());
            top += metrics.height();
        }
    }
    // Moves even when there is no image to draw on.
    currentY_ += textHeight(text);
    repaint(painted & image_.rect());
}

double PictureBox::textWidth(const QString& text) const {
    const QFontMetrics metrics(drawingFont());
    int widest = 0;
    for (const QString& line : linesOf(text)) widest = std::max(widest, metrics.horizontalAdvance(line));
    return fromPixel(widest);
}

double PictureBox::textHeight(const QString& text) const {
    return fromPixel(double(linesOf(text).size()) * QFontMetrics(drawingFont()).height());
}

Color PictureBox::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return NoColor;
    // constScanLine leaves a shared buffer shared; the non-const call would copy the image for a
    // mere read.
    return fromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void PictureBox::setPixel(int x, int y, long long color) {
    if (!isColor(color) || x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    repaint(draw([&](QImage& image) {
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = toQRgb(static_cast<Color>(color));
        return QRect(x, y, 1, 1);
    }));
}

QImage& PictureBox::bits() {
    // The caller writes where it likes, so the box no longer knows where its image differs.
    forgetSpare();
    // Detaches now, so that boxes sharing the buffer do not see what the caller writes.
    image_.bits();
    return image_;
}

template <class Paint>
QRect PictureBox::draw(Paint paint) {
    ownImage();
    // A null image has cache key 0, the same value that marks having no spare, so 0 is ruled out
    // first.
    const bool followed = spareOf_ != 0 && spareOf_ == image_.cacheKey();
    const QRect painted = paint(image_);
    if (followed) {
        // Grows as one bounding rectangle: dots at (10,10) and (20,5) give columns 10 to 20 and
        // rows 5 to 10. Writing to a QImage changes its cache key, so the key is read again or the
        // next drawing would no longer be followed.
        spareDiffers_ |= painted;
        spareOf_ = image_.cacheKey();
    }
    return painted;
}

// A drawing on an image that other boxes still show writes into a buffer of the box's own: the
// spare brought up to date where it differs, or else a copy of the whole image.
void PictureBox::ownImage() {
    if (image_.isNull() || image_.isDetached()) return;
    // The spare can be written on only when nobody else holds it and its recorded difference
    // belongs to the image as it is now.
    if (spareOf_ == image_.cacheKey() && spare_.isDetached() && spare_.size() == image_.size() &&
        spare_.format() == image_.format()) {
        copyRect(image_, spare_, spareDiffers_);
        // The shared buffer becomes the spare, so a box whose image is handed out again and again
        // alternates between two buffers.
        std::swap(image_, spare_);
    } else {
        // Holding the old buffer here also makes sure that detach copies.
        spare_ = image_;
        image_.detach();
    }
    spareDiffers_ = QRect();
    spareOf_ = image_.cacheKey();
}

void PictureBox::forgetSpare() {
    spare_ = QImage();
    spareDiffers_ = QRect();
    spareOf_ = 0;
}

// Where `later`, the box's image, can differ from `earlier`, when `earlier` is the image the box
// last drew on shared.
std::optional<QRect> PictureBox::drawnSince(const QImage& earlier, const QImage& later) const {
    // The recorded rectangle is valid for this one pair of images; for any other the caller gets
    // nothing and must compare them in full.
    if (spare_.isNull() || spareOf_ != image_.cacheKey() || later.cacheKey() != image_.cacheKey() ||
        earlier.cacheKey() != spare_.cacheKey())
        return std::nullopt;
    return spareDiffers_;
}

void PictureBox::touched(const QRect& pixels) { repaint(pixels & image_.rect()); }

QSize PictureBox::sizeInPixels() const {
    // A negative size becomes 0, and QImage is null when either side is 0, so a new box has no
    // pixels until both width and height are set.
    return {std::max(0, twipsToPixels(width_)), std::max(0, twipsToPixels(height_))};
}

QPoint PictureBox::pixelAt(double x, double y) const { return {toPixel(x), toPixel(y)}; }

// Text is drawn in a font whole pixels high, so the point size is rounded to pixels first.
QFont PictureBox::drawingFont() const {
    QFont font = font_;
    // At 15 twips a pixel, 8.25 points are 165 twips and give 11 pixels. The floor of 1 keeps tiny
    // sizes valid for setPixelSize.
    const long long pixels = roundHalfEven(font_.pointSizeF() * TwipsPerPoint / TwipsPerPixel);
    font.setPixelSize(static_cast<int>(std::max(1LL, pixels)));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void PictureBox::resizeImage() {
    const QSize size = sizeInPixels();
    // Twips that round to the same pixels, such as 1830 and 1837 (both 122), leave the image as it
    // is.
    if (size == image_.size()) return;
    // The background picture shows wherever the old image does not reach, so a picture larger than
    // the old size comes back when the box grows.
    const QImage old = image_;
    recompose();
    copyTopLeft(old, image_);
}

// The background picture over BackColor; a picture of exactly the box's size is shared, not copied,
// so tiles given one tile's image all hold one buffer.
void PictureBox::recompose() {
    const QSize size = sizeInPixels();
    if (picture_.size() == size && picture_.format() == QImage::Format_RGB32) {
        image_ = picture_;
        // A box given its own current image back keeps its spare, so its next drawing can reuse
        // that buffer.
        if (image_.cacheKey() != spareOf_) forgetSpare();
        return;
    }
    forgetSpare();
    QImage composed(size, QImage::Format_RGB32);
    composed.fill(toQRgb(backColor_));
    if (picture_.hasAlphaChannel()) {
        QPainter painter(&composed);
        painter.drawImage(0, 0, picture_);
    } else {
        // With no picture this copies nothing and the background colour remains.
        copyTopLeft(picture_, composed);
    }
    image_ = composed;
}

void PictureBox::repaint(const QRect& r) {
    if (r.isEmpty()) return;
    if (holds_ > 0)
        heldRepaint_ |= r;
    else if (onRepaint)
        onRepaint(r);
}

void PictureBox::releaseRepaints() {
    // An unmatched release is ignored, and of nested holds only the last one reports.
    if (holds_ == 0 || --holds_ > 0) return;
    // Emptied before the callback runs, so drawing or holding again from there starts with a fresh
    // rectangle.
    const QRect held = std::exchange(heldRepaint_, QRect());
    repaint(held);
}

void PictureBox::geometryChanged() {
    if (onGeometry) onGeometry();
}

}  // namespace kv

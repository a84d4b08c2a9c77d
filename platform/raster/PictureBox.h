#pragma once
// A picture box: a drawing surface with a persistent image, the way the runtime's picture boxes with
// their image kept between paints behave. It is a value model, not a widget: PictureBoxView shows it.
//
// Geometry: Left/Top/Width/Height are in the container's twips and read back exactly as assigned;
// the pixel size is twips / 15 rounded to the nearest pixel (1837 -> 122). Drawing coordinates are in
// the box's ScaleMode and become pixels by rounding half to even after the unit conversion.
//
// Raster rules, the same on every surface:
//  - no antialiasing anywhere, text included; every figure is clipped to the surface, and a figure far
//    outside it costs no more than the clipped area;
//  - a drawing call given a value that is no colour (-1, anything outside 0..0xFFFFFF) draws nothing;
//  - the pen is a disc DrawWidth pixels across centred on the path (width 1 is a single pixel); lines
//    have round caps and joins, so chained segments join without gaps; a zero-length line is a dot;
//  - boxes and lines include both end points; circles are centred on the rounded centre pixel, fill
//    painted before the outline.
// See Raster.h for the exact pixel sets.
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

#include "platform/raster/Color.h"
#include "platform/raster/Units.h"

namespace kv {

enum LineMode { LineSegment = 6, LineBox = 22, LineFilledBox = 38 };
enum FillStyle { FillSolid = 0, FillTransparent = 1 };

class PictureBox;

// Tiles given one picture in turn after showing one shared image all find the same change: passing
// them one SharedChange compares the two images once between them. Made for the box whose image is
// given, it compares only where that box drew since it last showed the image the tiles show.
class SharedChange {
public:
    SharedChange() = default;
    explicit SharedChange(const PictureBox& source) : source_(&source) {}

private:
    friend class PictureBox;
    const PictureBox* source_ = nullptr;
    QImage before_, after_;
    QRect changed_;
    bool known_ = false;
};

class PictureBox {
public:
    PictureBox();

    // Geometry in the container's twips.
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);   // resizes the image: kept at the top-left, new area in BackColor
    void setHeight(double twips);
    int pixelWidth() const { return image_.width(); }
    int pixelHeight() const { return image_.height(); }
    bool visible() const { return visible_; }
    void setVisible(bool v);

    // Units. setScaleMode refuses anything but 1, 2, 3 with error 380.
    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(int mode);
    void setScaleMode(ScaleMode mode) { setScaleMode(static_cast<int>(mode)); }
    double scaleWidth() const { return fromPixels(pixelWidth(), scaleMode_); }
    double scaleHeight() const { return fromPixels(pixelHeight(), scaleMode_); }
    double scaleX(double v, ScaleMode from, ScaleMode to) const { return convertUnits(v, from, to); }
    double scaleY(double v, ScaleMode from, ScaleMode to) const { return convertUnits(v, from, to); }
    // A coordinate in the current unit as an exact pixel position, and rounded to the pixel it hits.
    double toPixelsExact(double v) const { return toPixels(v, scaleMode_); }
    int toPixel(double v) const;
    double fromPixel(double px) const { return fromPixels(px, scaleMode_); }

    // Drawing state.
    Color backColor() const { return backColor_; }
    void setBackColor(long long c);  // error 380 for no colour; otherwise like Cls in the new colour
    Color foreColor() const { return foreColor_; }
    void setForeColor(long long c);  // error 380 for no colour
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(long long s);  // 0 solid, 1 transparent; 2..7 accepted and drawn as transparent; else 380
    Color fillColor() const { return fillColor_; }
    void setFillColor(long long c);  // error 380 for no colour
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(long long w);  // 1..32767, else error 380 and the width stays
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double v) { currentX_ = v; }
    void setCurrentY(double v) { currentY_ = v; }

    QString fontName() const { return font_.family(); }
    void setFontName(const QString& name);  // an unknown family is substituted by Qt's nearest match
    double fontSize() const { return font_.pointSizeF(); }
    void setFontSize(double points);        // error 380 for <= 0
    bool fontBold() const { return font_.bold(); }
    void setFontBold(bool b);
    bool fontItalic() const { return font_.italic(); }
    void setFontItalic(bool b);
    bool fontUnderline() const { return font_.underline(); }
    void setFontUnderline(bool b);
    const QFont& font() const { return font_; }

    // The background picture and the persistent image (picture and drawings together).
    // image() is a value copy that shares pixels until one side is drawn on.
    QImage picture() const { return picture_; }
    void setPicture(const QImage& p);  // discards drawings; raises the change event once
    void setPicture(const QImage& p, SharedChange& shared);
    QImage image() const { return image_; }
    void cls();                        // drawings to BackColor, the picture shows again; CurrentX/Y = 0

    // Drawing in the current unit. LineMode: segment, box outline (inside per FillStyle/FillColor),
    // filled box (in the given colour whatever the fill).
    void line(double x1, double y1, double x2, double y2, long long color, LineMode mode = LineSegment);
    void lineTo(double x2, double y2, long long color, LineMode mode = LineSegment);  // from CurrentX/Y
    void circle(double x, double y, double radius, long long color);  // radius in the horizontal unit
    void pset(double x, double y, long long color);
    Color point(double x, double y) const;  // -1 outside
    // Destination in the current unit; source in the same unit, relative to the source picture.
    // Missing extents take the source's full size; negative extents mirror; source pixels outside
    // the picture leave the destination unchanged.
    void paintPicture(const QImage& src, double dx, double dy, std::optional<double> dw = {},
                      std::optional<double> dh = {}, double sx = 0, double sy = 0,
                      std::optional<double> sw = {}, std::optional<double> sh = {});
    // The same with every coordinate in the given unit, leaving ScaleMode alone.
    void paintPictureIn(ScaleMode unit, const QImage& src, double dx, double dy, double dw, double dh,
                        double sx, double sy, double sw, double sh);
    // At CurrentX/Y in ForeColor; every line of the text starts at that CurrentX, which stays, and
    // CurrentY moves below the text.
    void print(const QString& text);
    double textWidth(const QString& text) const;   // in the current unit
    double textHeight(const QString& text) const;

    // Direct pixel access for per-pixel passes (never a QPainter per pixel). Outside reads give -1;
    // outside writes and writes of no colour do nothing.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, long long color);
    // Bulk access: the caller writes image bits, then reports the changed pixel rectangle.
    QImage& bits();
    void touched(const QRect& pixels);

    // Events. onChange: once per Picture assignment, synchronously. onRepaint: a pixel rectangle of the
    // image changed. onGeometry: position, size or visibility changed.
    std::function<void()> onChange;
    std::function<void(const QRect&)> onRepaint;
    std::function<void()> onGeometry;
    // While held, the rectangles drawn are gathered and reported in one onRepaint when the last hold
    // ends, so a figure of thousands of dots asks its screen for one repaint. See RepaintsHeld.
    void holdRepaints() { ++holds_; }
    void releaseRepaints();

private:
    // Draws with `paint` into the image, made the box's own first, and keeps track of where it drew.
    template <class Paint>
    QRect draw(Paint paint);
    void ownImage();
    void forgetSpare();
    std::optional<QRect> drawnSince(const QImage& earlier, const QImage& later) const;
    QSize sizeInPixels() const;
    QPoint pixelAt(double x, double y) const;
    QFont drawingFont() const;
    void geometryChanged();
    void resizeImage();
    void recompose();
    void repaint(const QRect& r);

    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    Color backColor_ = 0xFFFFFF;
    Color foreColor_ = 0;
    int fillStyle_ = FillTransparent;
    Color fillColor_ = 0;
    int drawWidth_ = 1;
    double currentX_ = 0, currentY_ = 0;
    QFont font_;
    QImage picture_;
    QImage image_;
    // The buffer the image was before the box last drew on it shared: it differs from the image, as
    // it was when its cache key was spareOf_, only inside spareDiffers_. Once the other holders let it
    // go, the next drawing on a shared image brings it up to date by that rectangle alone, in place
    // of copying the whole image, and a copy of the image into other boxes compares only there.
    QImage spare_;
    QRect spareDiffers_;
    qint64 spareOf_ = 0;
    int holds_ = 0;
    QRect heldRepaint_;
};

// Holds a box's repaints for the life of the scope.
class RepaintsHeld {
public:
    explicit RepaintsHeld(PictureBox& box) : box_(box) { box_.holdRepaints(); }
    ~RepaintsHeld() { box_.releaseRepaints(); }
    RepaintsHeld(const RepaintsHeld&) = delete;
    RepaintsHeld& operator=(const RepaintsHeld&) = delete;

private:
    PictureBox& box_;
};

}  // namespace kv

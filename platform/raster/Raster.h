#pragma once
// The rasteriser behind every picture box: the exact pixel sets of the figures, painted straight into
// the bits of a Format_RGB32 image. QPainter antialiases, joins and caps in its own ways and walks the
// whole figure; these rules are ours and fixed, so they are written here and nowhere else.
//
// Rules, the same for every figure:
//  - No antialiasing: a pixel is either painted in the figure's colour or left alone.
//  - Every figure is clipped to the image, and the work is bounded by the figure's bounding box
//    intersected with the image: an 8000-pixel dot or a radius-4000 circle over a 200 x 200 image
//    costs no more than those 200 x 200 pixels. Each function returns the rectangle it painted
//    (empty when nothing was).
//  - Pixel (i, j) covers [i, i+1) x [j, j+1); its centre is (i + 0.5, j + 0.5). Coordinates beyond
//    +-CoordinateLimit are clamped to it by the caller (PictureBox::toPixel), which keeps the integer
//    arithmetic exact.
//  - Dot of diameter d on pixel (x, y): the pixels whose centre lies within d/2 (inclusive) of the
//    dot's centre c, where c = (x + 0.5, y + 0.5) for odd d and c = (x, y), the pixel's top-left
//    corner, for even d. The dot is exactly d pixels across; d = 1 is the single pixel, d = 2 a 2 x 2
//    block at x-1..x, y-1..y, d = 3 a 3 x 3 block, d = 4 a 4 x 4 block without its corners.
//  - Segment of width 1: Bresenham from the first point to the second, both end points included; on
//    the major axis every step paints one pixel, the minor offset after k of n steps is the nearest
//    integer to k * m / n with halves going towards the second point.
//  - Segment of width w > 1: the pixels whose centre lies within w/2 (inclusive) of the straight
//    segment between the two points' dot centres (offset as for a dot of diameter w). That is a
//    round pen: round caps and joins, a zero-length segment is the dot, and segments chained end to
//    end join without gaps.
//  - Box from corner a to corner b: the filled box is every pixel between them, both corners
//    included; the outline is the four sides drawn as segments of the pen's width (width 1: the
//    border pixels of the filled box; wider: rounded outside corners, half the pen outside).
//  - Circle of radius R pixels on pixel (x, y), pixel offsets (a, b) from it:
//    width 1: the midpoint circle: with u = min(|a|, |b|) and v = max(|a|, |b|), v is the largest
//    integer with u^2 + (v - 1/2)^2 <= R^2 (R = 0 is the centre pixel alone);
//    width w > 1: the ring a^2 + b^2 within w/2 of R: (R - w/2)^2 <= a^2 + b^2 <= (R + w/2)^2, the
//    inner bound dropped when w/2 >= R;
//    fill: the pixels strictly inside, a^2 + b^2 < R^2; it meets the outline without a gap.
//  - Scaled copy (PaintPicture): nearest neighbour. The destination columns run from round(x) to
//    round(x + w) (rounding half to even); destination pixel i samples the source at
//    sx + t * sw with t = (i + 0.5 - round(x)) / (round(x + w) - round(x)), floored to a source
//    pixel; rows alike. Negative extents mirror. A sample outside the source leaves the
//    destination pixel unchanged.
// Text (Print) is not drawn here: PictureBox draws it with QPainter and a font that is never
// antialiased.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QRgb>
#include <vector>

namespace kv::raster {

constexpr int CoordinateLimit = 1 << 29;

QRect fillBox(QImage& image, QPoint a, QPoint b, QRgb color);
QRect boxOutline(QImage& image, QPoint a, QPoint b, int width, QRgb color);
QRect dot(QImage& image, QPoint centre, int diameter, QRgb color);
// Dots of one diameter, each in its own colour, painted in turn, so a later one covers an earlier:
// each the pixels dot() paints, with the dot's rows worked out once for all of them.
struct ColoredDot {
    QPoint centre;
    QRgb color;
};
QRect dots(QImage& image, const std::vector<ColoredDot>& dots, int diameter);
QRect segment(QImage& image, QPoint a, QPoint b, int width, QRgb color);
QRect circleOutline(QImage& image, QPoint centre, int radius, int width, QRgb color);
QRect circleFill(QImage& image, QPoint centre, int radius, QRgb color);
// Rectangles in pixels, extents signed; src is read as Format_RGB32 (converted when it is not).
QRect paintScaled(QImage& image, const QImage& src, const QRectF& destination, const QRectF& source);

}  // namespace kv::raster

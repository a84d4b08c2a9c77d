/*
 * Paints single figures on small white images and compares the result with drawn patterns, or with
 * a plain definition evaluated for each pixel. Most comparisons go through pattern(), which turns
 * an image into text so that a mismatch can be read in the test output. Dots, segments, boxes and
 * circles come first, followed by figures far larger than the image or wholly outside it, and last
 * by scaled copying. Where a figure is clipped, the returned rectangle must cover just the part
 * inside the image.
 */
#include "platform/raster/Raster.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <functional>
#include <string>

namespace kv::raster {
namespace {

constexpr QRgb Ink = 0xFF000000;
constexpr QRgb Paper = 0xFFFFFFFF;

QImage blank(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Paper);
    return image;
}

// '#' for inked pixels, '.' for the rest, one line a row.
std::string pattern(const QImage& image) {
    std::string out;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) out += image.pixel(x, y) == Ink ? '#' : '.';
        out += '\n';
    }
    return out;
}

// Ends each row with a newline, the last one included, to match what pattern() produces.
std::string rows(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* line : lines) (out += line) += '\n';
    return out;
}

// The image whose inked pixels are those the predicate accepts.
QImage expected(int w, int h, const std::function<bool(long long, long long)>& inked) {
    // The predicate takes long long coordinates so that its squares and products are computed in
    // 64 bits.
    QImage image = blank(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inked(x, y)) image.setPixel(x, y, Ink);
    return image;
}

struct DotCase {
    int diameter;
    std::string pattern;
};

class DotPattern : public ::testing::TestWithParam<DotCase> {};

// An odd dot is centred on the middle of the pixel, an even one on its top left corner, so
// diameter 4 at 3 covers 1 to 4. A pixel is inked if its centre lies within the radius: for
// diameter 4 the corner pixel is 1.5 away both ways, 4.5 squared against 4, and stays blank.
TEST_P(DotPattern, IsExactlyDiameterAcrossOnItsCentre) {
    QImage image = blank(7, 7);
    dot(image, {3, 3}, GetParam().diameter, Ink);
    EXPECT_EQ(pattern(image), GetParam().pattern);
}

INSTANTIATE_TEST_SUITE_P(
    Diameters, DotPattern,
    ::testing::Values(DotCase{1, rows({".......", ".......", ".......", "...#...", ".......", ".......", "......."})},
                      DotCase{2, rows({".......", ".......", "..##...", "..##...", ".......", ".......", "......."})},
                      DotCase{3, rows({".......", ".......", "..###..", "..###..", "..###..", ".......", "......."})},
                      DotCase{4, rows({".......", "..##...", ".####..", ".####..", "..##...", ".......", "......."})},
                      DotCase{5, rows({".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..", "......."})}));

TEST(Dot, TenWideSpansTenColumnsAndTenRows) {
    QImage image = blank(20, 20);
    EXPECT_EQ(dot(image, {10, 10}, 10, Ink), QRect(5, 5, 10, 10));
    EXPECT_EQ(image.pixel(5, 10), Ink);
    EXPECT_EQ(image.pixel(14, 9), Ink);
    // The corner centre is 4.5 away both ways, 40.5 squared against 25, so the bounding
    // rectangle's corner stays blank.
    EXPECT_EQ(image.pixel(5, 5), Paper);
}

TEST(Segment, WidthOneIsBresenhamWithBothEnds) {
    QImage image = blank(7, 3);
    segment(image, {0, 0}, {5, 2}, 1, Ink);
    EXPECT_EQ(pattern(image), rows({"##.....", "..##...", "....##."}));
}

// At x = 2 the line is exactly half way between the rows. Drawn forward it takes row 1, drawn
// backward row 0, so swapping the ends changes the pixels.
TEST(Segment, WidthOneHalfwayStepsGoTowardsTheSecondPoint) {
    QImage forward = blank(5, 2), backward = blank(5, 2);
    segment(forward, {0, 0}, {4, 1}, 1, Ink);
    segment(backward, {4, 1}, {0, 0}, 1, Ink);
    EXPECT_EQ(pattern(forward), rows({"##...", "..###"}));
    EXPECT_EQ(pattern(backward), rows({"###..", "...##"}));
}

TEST(Segment, WidePenHasRoundCaps) {
    QImage image = blank(10, 8);
    segment(image, {2, 4}, {7, 4}, 4, Ink);
    // The pen of 4 covers rows 2 to 5. Its caps reach from column 0 to 8 in the middle rows and
    // are one pixel shorter at each end in the outer rows.
    EXPECT_EQ(pattern(image),
              rows({"..........", "..........", ".#######..", "#########.", "#########.", ".#######..", "..........",
                    ".........."}));
}

TEST(Segment, ZeroLengthIsTheDot) {
    for (int width : {1, 2, 7}) {
        QImage line = blank(12, 12), point = blank(12, 12);
        segment(line, {5, 6}, {5, 6}, width, Ink);
        dot(point, {5, 6}, width, Ink);
        EXPECT_EQ(pattern(line), pattern(point)) << "width " << width;
    }
}

// Pixel centres within w/2 of the segment, from the definition with the naive loop over all pixels.
bool nearSegment(long long i, long long j, QPoint a, QPoint b, int w) {
    // Everything is doubled to stay in whole numbers: a pixel centre becomes 2i + 1, and adding
    // `odd` puts the pen on a pixel's centre for odd widths and on its corner for even ones. Half
    // the width doubled is w itself, hence r2 = w * w.
    const long long odd = w % 2, ax = 2 * a.x() + odd, ay = 2 * a.y() + odd, bx = 2 * b.x() + odd,
                    by = 2 * b.y() + odd, px = 2 * i + 1, py = 2 * j + 1;
    const long long dx = bx - ax, dy = by - ay, wx = px - ax, wy = py - ay, l2 = dx * dx + dy * dy,
                    t = wx * dx + wy * dy, r2 = 1LL * w * w;
    // t places the pixel along the segment: before the start or past the end, the distance to that
    // end decides. A zero-length segment has t = 0 and is settled here.
    if (t <= 0) return wx * wx + wy * wy <= r2;
    if (t >= l2) return (px - bx) * (px - bx) + (py - by) * (py - by) <= r2;
    // The squared distance from the line, multiplied by l2 to avoid a division. From (2, 4) to (7,
    // 4) with width 4, pixel (4, 2) gives 34 * 100 - 50 * 50 = 900, within 16 * 100, while the
    // pixel above it gives 2500 and stays blank.
    return (wx * wx + wy * wy) * l2 - t * t <= r2 * l2;
}

TEST(Segment, WidePenMatchesItsDefinitionInEveryDirectionAndAcrossTheEdges) {
    QRandomGenerator random(7);
    for (int n = 0; n < 300; ++n) {
        // The upper bound is excluded, so ends lie from -15 to 44 around a 30 by 30 image and
        // widths run from 2 to 13.
        const QPoint a(random.bounded(-15, 45), random.bounded(-15, 45));
        const QPoint b(random.bounded(-15, 45), random.bounded(-15, 45));
        const int w = random.bounded(2, 14);
        QImage image = blank(30, 30);
        segment(image, a, b, w, Ink);
        const QImage want = expected(30, 30, [&](long long i, long long j) { return nearSegment(i, j, a, b, w); });
        ASSERT_EQ(pattern(image), pattern(want)) << "from " << a.x() << "," << a.y() << " to " << b.x() << ","
                                                 << b.y() << " width " << w;
    }
}

TEST(Box, FilledIncludesBothCornersAndOutlineIsItsBorder) {
    QImage filled = blank(6, 5), outline = blank(6, 5);
    // The corners are given in reverse here, and the result must be the same box.
    fillBox(filled, {4, 3}, {1, 1}, Ink);
    boxOutline(outline, {1, 1}, {4, 3}, 1, Ink);
    EXPECT_EQ(pattern(filled), rows({"......", ".####.", ".####.", ".####.", "......"}));
    EXPECT_EQ(pattern(outline), rows({"......", ".####.", ".#..#.", ".####.", "......"}));
}

TEST(Box, WideOutlineHasRoundOutsideCorners) {
    QImage image = blank(12, 12);
    boxOutline(image, {2, 2}, {9, 9}, 4, Ink);
    // A pen of 4 reaches two pixels before each edge coordinate and one after, so the sides cover
    // columns 0 to 3 and 7 to 10. The hole's corners stay square.
    EXPECT_EQ(pattern(image),
              rows({".#########..", "###########.", "###########.", "###########.", "####...####.", "####...####.",
                    "####...####.", "###########.", "###########.", "###########.", ".#########..", "............"}));
}

TEST(Circle, WidthOneIsTheMidpointCircle) {
    QImage image = blank(7, 7);
    circleOutline(image, {3, 3}, 3, 1, Ink);
    EXPECT_EQ(pattern(image), rows({"..###..", ".#...#.", "#.....#", "#.....#", "#.....#", ".#...#.", "..###.."}));
}

// The classic incremental midpoint circle, eight octants.
QImage midpointCircle(int size, int c, int r) {
    QImage image = blank(size, size);
    // Walks one octant from the top of the circle and mirrors each point by swapping the axes and
    // flipping signs. For r = 3 it visits (0, 3), (1, 3) and (2, 2). The circle must fit in the
    // image.
    int x = 0, y = r, d = 1 - r;
    while (x <= y) {
        for (auto [u, v] : {std::pair(x, y), std::pair(y, x)})
            for (int sx : {-1, 1})
                for (int sy : {-1, 1}) image.setPixel(c + sx * u, c + sy * v, Ink);
        ++x;
        // A negative d keeps y where it is, otherwise y steps inwards. Both updates use the x
        // already advanced, so the order of these lines matters.
        if (d < 0) {
            d += 2 * x + 1;
        } else {
            --y;
            d += 2 * (x - y) + 1;
        }
    }
    return image;
}

TEST(Circle, WidthOneMatchesTheIncrementalAlgorithmForEveryRadius) {
    for (int r = 0; r <= 40; ++r) {
        QImage image = blank(83, 83);
        circleOutline(image, {41, 41}, r, 1, Ink);
        ASSERT_EQ(pattern(image), pattern(midpointCircle(83, 41, r))) << "radius " << r;
    }
}

TEST(Circle, WideRingAndFillMatchTheirDefinitions) {
    for (auto [r, w] : {std::pair(0, 3), std::pair(2, 4), std::pair(3, 7), std::pair(6, 3), std::pair(10, 2),
                        std::pair(17, 6)}) {
        QImage ring = blank(50, 50), fill = blank(50, 50);
        circleOutline(ring, {24, 25}, r, w, Ink);
        circleFill(fill, {24, 25}, r, Ink);
        // r and w are copied by name because C++17 does not let a lambda capture structured
        // bindings directly.
        const QImage wantRing = expected(50, 50, [&, r = r, w = w](long long i, long long j) {
            // d4 is the squared doubled distance, so the ring lies between 2r - w and 2r + w, both
            // included. With inner at zero or below, as for radius 2 and width 4, there is no
            // hole.
            const long long d4 = 4 * ((i - 24) * (i - 24) + (j - 25) * (j - 25)), inner = 2 * r - w, outer = 2 * r + w;
            return d4 <= outer * outer && (inner <= 0 || d4 >= inner * inner);
        });
        const QImage wantFill = expected(50, 50, [r = r](long long i, long long j) {
            // Strictly less: pixels exactly on the radius belong to the outline, not to the fill.
            return (i - 24) * (i - 24) + (j - 25) * (j - 25) < 1LL * r * r;
        });
        EXPECT_EQ(pattern(ring), pattern(wantRing)) << "radius " << r << " width " << w;
        EXPECT_EQ(pattern(fill), pattern(wantFill)) << "radius " << r;
    }
}

TEST(Circle, FillMeetsTheThinOutlineWithoutAGap) {
    for (int r = 1; r <= 30; ++r) {
        QImage image = blank(63, 63);
        circleFill(image, {31, 31}, r, Ink);
        circleOutline(image, {31, 31}, r, 1, Ink);
        for (int y = 31 - r; y <= 31 + r; ++y) {
            const std::string row = pattern(image.copy(0, y, 63, 1));
            const auto first = row.find('#'), last = row.rfind('#');
            // The first blank after the first inked pixel must come right after the last inked
            // one, so a gap inside the row fails. The radius stops at 30, which leaves column 62
            // blank and gives find() something to hit.
            EXPECT_EQ(row.find('.', first), last + 1) << "radius " << r << " row " << y;
        }
    }
}

TEST(Clipping, HugeFiguresPaintOnlyWhatFallsInside) {
    QImage image = blank(200, 200);
    EXPECT_EQ(dot(image, {100, 100}, 8000, Ink), QRect(0, 0, 200, 200));
    EXPECT_EQ(image.pixel(0, 0), Ink);
    EXPECT_EQ(image.pixel(199, 199), Ink);

    image = blank(200, 200);
    EXPECT_EQ(circleFill(image, {100, 100}, 4000, Ink), QRect(0, 0, 200, 200));

    image = blank(200, 200);
    // The centre is far below the image, and the top of the circle falls at 4050 - 4000 = row 50,
    // one pixel thick.
    circleOutline(image, {100, 4050}, 4000, 1, Ink);
    EXPECT_EQ(image.pixel(100, 50), Ink);
    EXPECT_EQ(image.pixel(100, 49), Paper);
    EXPECT_EQ(image.pixel(100, 51), Paper);

    image = blank(200, 200);
    circleOutline(image, {100, 100}, 4000, 9, Ink);
    // The ring passes far outside the image, so its hollow middle must stay blank.
    EXPECT_EQ(image.pixel(100, 100), Paper);

    image = blank(200, 200);
    EXPECT_EQ(segment(image, {-60000, 100}, {60000, 100}, 3, Ink), QRect(0, 99, 200, 3));
    EXPECT_EQ(segment(image, {-60000, -60000}, {60000, 60000}, 1, Ink), QRect(0, 0, 200, 200));
    EXPECT_EQ(image.pixel(150, 150), Ink);
    EXPECT_EQ(fillBox(image, {-60000, 10}, {60000, 12}, Ink), QRect(0, 10, 200, 3));
}

TEST(Clipping, FiguresWhollyOutsidePaintNothing) {
    QImage image = blank(20, 20);
    EXPECT_TRUE(dot(image, {-30, 5}, 9, Ink).isEmpty());
    EXPECT_TRUE(segment(image, {-30, -5}, {60, -5}, 5, Ink).isEmpty());
    // The circle surrounds the image without touching it: its bounding rectangle overlaps, yet
    // nothing is painted and the result must be empty.
    EXPECT_TRUE(circleOutline(image, {10, 10}, 500, 3, Ink).isEmpty());
    EXPECT_EQ(pattern(image), pattern(blank(20, 20)));
}

QImage strip(std::initializer_list<QRgb> colors) {
    QImage image(int(colors.size()), 1, QImage::Format_RGB32);
    int x = 0;
    for (QRgb c : colors) image.setPixel(x++, 0, c);
    return image;
}

TEST(PaintScaled, NegativeExtentsMirror) {
    const QImage source = strip({0xFFFF0000, 0xFF00FF00, 0xFF0000FF});
    QImage image = blank(3, 1);
    // A destination starting at 3 with width -3 covers columns 0 to 2 from right to left. The
    // second call mirrors through the source rectangle instead and must give the same row.
    paintScaled(image, source, QRectF(3, 0, -3, 1), QRectF(0, 0, 3, 1));
    EXPECT_EQ(image, strip({0xFF0000FF, 0xFF00FF00, 0xFFFF0000}));
    image = blank(3, 1);
    paintScaled(image, source, QRectF(0, 0, 3, 1), QRectF(3, 0, -3, 1));
    EXPECT_EQ(image, strip({0xFF0000FF, 0xFF00FF00, 0xFFFF0000}));
}

TEST(PaintScaled, NearestNeighbourScaling) {
    QImage image = blank(6, 1);
    paintScaled(image, strip({0xFFFF0000, 0xFF0000FF}), QRectF(1, 0, 4, 1), QRectF(0, 0, 2, 1));
    // Two source pixels spread over four columns, two each, with no blending. Columns 0 and 5 lie
    // outside the destination and keep the paper colour.
    EXPECT_EQ(image, strip({Paper, 0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF, Paper}));
}

TEST(PaintScaled, SourceOutsideThePictureLeavesTheDestination) {
    QImage image = blank(4, 1);
    // Source columns -1 to 2 map to destination columns 0 to 3, but the picture has just columns 0
    // and 1. They land in 1 and 2, and the returned rectangle leaves out the rest.
    const QRect painted = paintScaled(image, strip({Ink, Ink}), QRectF(0, 0, 4, 1), QRectF(-1, 0, 4, 1));
    EXPECT_EQ(image, strip({Paper, Ink, Ink, Paper}));
    EXPECT_EQ(painted, QRect(1, 0, 2, 1));
}

}  // namespace
}  // namespace kv::raster

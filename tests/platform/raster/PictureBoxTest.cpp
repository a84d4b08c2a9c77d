/*
 * Draws into picture boxes, gives them pictures and reads back pixels, sizes and the rectangles
 * passed to onRepaint. The tests go from units and rounding through picture sharing, resizing and
 * refused values to drawing, scaled copying and text. Many of them hinge on the image buffer being
 * shared between boxes until one of them draws, which they detect by comparing constBits()
 * pointers. The copying tests also require that a box given a new picture reports just the area
 * where its pixels change.
 */
#include "platform/raster/PictureBox.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <functional>

#include "platform/runtime/RuntimeError.h"

namespace kv {
namespace {

constexpr Color Red = rgb(255, 0, 0);
constexpr Color Blue = rgb(0, 0, 255);
constexpr Color White = 0xFFFFFF;

// A box of the given pixel size, drawing in pixels.
struct Box : PictureBox {
    // Width and height are set in twips whatever the scale mode, which is why tests that resize a
    // Box still multiply by TwipsPerPixel. The scale mode governs drawing coordinates.
    Box(int w, int h) {
        setWidth(w * TwipsPerPixel);
        setHeight(h * TwipsPerPixel);
        setScaleMode(ScaleMode::Pixels);
    }
};

// The format can be changed so that a test can hand a box an image that is not RGB32.
QImage filled(int w, int h, Color c, QImage::Format format = QImage::Format_RGB32) {
    QImage image(w, h, format);
    image.fill(toQColor(c));
    return image;
}

// The bounding rectangle of the pixels that are not the given colour.
QRect paintedArea(const PictureBox& box, Color background = White) {
    // Starts null, and uniting a null rectangle with another gives the other, so a blank box
    // yields an empty area. The scan uses pixel(), which takes pixel positions, so it also works
    // on a box whose scale mode is twips.
    QRect area;
    for (int y = 0; y < box.pixelHeight(); ++y)
        for (int x = 0; x < box.pixelWidth(); ++x)
            if (box.pixel(x, y) != background) area |= QRect(x, y, 1, 1);
    return area;
}

void expectRefused(const std::function<void()>& assignment) {
    try {
        assignment();
        // Reached when the assignment returns normally. The failure is not fatal, so a loop over
        // several bad values goes on to the next one.
        ADD_FAILURE() << "no run-time error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrInvalidProperty);
    }
}

struct SizeCase {
    double twips;
    int pixels;
};

class PixelSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PixelSize, IsTwipsOverFifteenRoundedHalfToEven) {
    PictureBox box;
    box.setWidth(GetParam().twips);
    box.setHeight(GetParam().twips);
    EXPECT_EQ(box.width(), GetParam().twips);
    EXPECT_EQ(box.pixelWidth(), GetParam().pixels);
    EXPECT_EQ(box.pixelHeight(), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PixelSize,
                         ::testing::Values(SizeCase{1837, 122}, SizeCase{3000, 200}, SizeCase{50, 3},
                                           SizeCase{22.5, 2}, SizeCase{37.5, 2}, SizeCase{52.5, 4}));

// The scale size comes from the rounded pixel count, not from the stored twips: 1837 twips make
// 122 pixels, which are 1830 twips, or 91.5 points at 20 twips a point.
TEST(PictureBoxUnits, ScaleSizeFollowsThePixelSizeInEveryUnit) {
    PictureBox box;
    box.setWidth(1837);
    box.setHeight(1837);
    EXPECT_EQ(box.scaleWidth(), 1830);
    box.setScaleMode(ScaleMode::Points);
    EXPECT_EQ(box.scaleHeight(), 91.5);
    box.setScaleMode(ScaleMode::Pixels);
    EXPECT_EQ(box.scaleWidth(), 122);
    EXPECT_EQ(box.scaleX(1, ScaleMode::Pixels, ScaleMode::Twips), 15);
    // A refused mode must leave the earlier one, Pixels, in force.
    expectRefused([&] { box.setScaleMode(0); });
    expectRefused([&] { box.setScaleMode(4); });
    EXPECT_EQ(box.scaleMode(), ScaleMode::Pixels);
}

struct CoordinateCase {
    ScaleMode unit;
    double value;
    int pixel;
};

class CoordinateRounding : public ::testing::TestWithParam<CoordinateCase> {};

// The unit is converted first and the pixel rounded afterwards: 1.875 points are 37.5 twips, or
// 2.5 pixels, which rounds to 2. Negative values follow the same rule, -1.5 giving -2. A huge
// coordinate such as 1e12 is held at 1 << 29.
TEST_P(CoordinateRounding, RoundsHalfToEvenAfterConversion) {
    PictureBox box;
    box.setScaleMode(GetParam().unit);
    EXPECT_EQ(box.toPixel(GetParam().value), GetParam().pixel);
}

INSTANTIATE_TEST_SUITE_P(
    Coordinates, CoordinateRounding,
    ::testing::Values(CoordinateCase{ScaleMode::Twips, 22.5, 2}, CoordinateCase{ScaleMode::Twips, 37.5, 2},
                      CoordinateCase{ScaleMode::Twips, 52.5, 4}, CoordinateCase{ScaleMode::Twips, -22.5, -2},
                      CoordinateCase{ScaleMode::Twips, 7, 0}, CoordinateCase{ScaleMode::Points, 0.75, 1},
                      CoordinateCase{ScaleMode::Points, 1.875, 2}, CoordinateCase{ScaleMode::Pixels, 2.5, 2},
                      CoordinateCase{ScaleMode::Pixels, 1e12, 1 << 29}));

TEST(PictureBoxPicture, SameSizedImageIsSharedNotCopied) {
    Box a(20, 20), b(20, 20);
    a.pset(3, 3, Red);
    int changes = 0;
    b.onChange = [&] { ++changes; };
    b.setPicture(a.image());
    // constBits() does not detach, so equal pointers mean that both boxes use one buffer.
    EXPECT_EQ(b.image().constBits(), a.image().constBits());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(b.point(3, 3), Red);
    // Drawing in b must first give b a buffer of its own. Otherwise the blue pixel would appear in
    // a as well.
    b.pset(5, 5, Blue);
    EXPECT_EQ(a.point(5, 5), White);
    EXPECT_NE(b.image().constBits(), a.image().constBits());
}

TEST(PictureBoxPicture, OtherSizesAreCutOrPaddedOverBackColorAndKeptWhole) {
    Box box(10, 10);
    box.setBackColor(Blue);
    // The picture is narrower and taller than the box and in another format. Columns 0 to 3 show
    // it, columns 4 to 9 show the back colour, and rows 10 to 29 are cut from the image but stay
    // in picture().
    box.setPicture(filled(4, 30, Red, QImage::Format_RGB888));
    EXPECT_EQ(box.image().format(), QImage::Format_RGB32);
    EXPECT_EQ(box.image().size(), QSize(10, 10));
    EXPECT_EQ(box.point(3, 9), Red);
    EXPECT_EQ(box.point(4, 0), Blue);
    EXPECT_EQ(box.picture().size(), QSize(4, 30));
}

TEST(PictureBoxPicture, ClsAndBackColorDiscardDrawingsAndShowThePictureAgain) {
    Box box(10, 10);
    box.setPicture(filled(5, 5, Red));
    // The diagonal crosses both the 5 by 5 picture and the bare background, so (2, 2) and (8, 8)
    // tell whether each part is restored.
    box.line(0, 0, 9, 9, Blue);
    box.setCurrentX(4);
    box.cls();
    EXPECT_EQ(box.point(2, 2), Red);
    EXPECT_EQ(box.point(8, 8), White);
    EXPECT_EQ(box.currentX(), 0);
    EXPECT_EQ(box.currentY(), 0);

    box.line(0, 0, 9, 9, Blue);
    // Changing the back colour wipes drawings as cls() does, and repaints the background around
    // the picture in the new colour.
    box.setBackColor(rgb(0, 255, 0));
    EXPECT_EQ(box.point(2, 2), Red);
    EXPECT_EQ(box.point(8, 8), rgb(0, 255, 0));

    // Colours run from 0 to 0xFFFFFF, so these two are the nearest values outside on either side.
    for (long long noColor : {-1LL, 0x1000000LL}) expectRefused([&] { box.setBackColor(noColor); });
    EXPECT_EQ(box.backColor(), rgb(0, 255, 0));
}

TEST(PictureBoxPicture, ResizeKeepsTheImageAtTheTopLeftOverThePicture) {
    Box box(10, 10);
    box.setPicture(filled(30, 30, Red));
    box.pset(9, 9, Blue);
    box.setBackColor(rgb(0, 255, 0));
    // Drawn a second time because setBackColor() has just discarded the first pixel.
    box.pset(9, 9, Blue);
    // Widening keeps the drawn pixel and fills the new columns from the stored picture, including
    // the part that the 10-pixel box had cut off.
    box.setWidth(20 * TwipsPerPixel);
    EXPECT_EQ(box.pixelWidth(), 20);
    EXPECT_EQ(box.point(9, 9), Blue);
    EXPECT_EQ(box.point(15, 5), Red);
    EXPECT_EQ(box.picture().size(), QSize(30, 30));
    // The picture ends at column 29, so column 35 falls back to the back colour.
    box.setWidth(40 * TwipsPerPixel);
    EXPECT_EQ(box.point(35, 5), rgb(0, 255, 0));
    box.cls();
    EXPECT_EQ(box.point(9, 9), Red);
}

TEST(PictureBoxState, RefusedValuesLeaveTheStateAlone) {
    Box box(5, 5);
    box.setDrawWidth(7);
    // Accepted pen widths are 1 to 32767. The earlier width of 7 must survive each refusal.
    for (long long w : {0LL, -1LL, 32768LL}) expectRefused([&] { box.setDrawWidth(w); });
    EXPECT_EQ(box.drawWidth(), 7);
    box.setDrawWidth(32767);
    EXPECT_EQ(box.drawWidth(), 32767);
    expectRefused([&] { box.setForeColor(-1); });
    expectRefused([&] { box.setFillColor(0x1000000); });
    expectRefused([&] { box.setFillStyle(8); });
    expectRefused([&] { box.setFontSize(0); });
    EXPECT_EQ(box.fillStyle(), FillTransparent);
}

TEST(PictureBoxState, UnknownFontIsSubstituted) {
    PictureBox box;
    box.setFontName(QStringLiteral("No Such Font Family"));
    // The name read back is not the one requested, since no such family exists.
    EXPECT_NE(box.fontName(), QStringLiteral("No Such Font Family"));
    EXPECT_FALSE(box.fontName().isEmpty());
}

TEST(PictureBoxDrawing, PointOutsideIsMinusOne) {
    Box box(10, 8);
    EXPECT_EQ(box.point(0, 0), White);
    // The right and bottom limits are exclusive: in a 10 by 8 box, column 10 and row 8 are the
    // first ones outside.
    for (auto [x, y] : {std::pair(-1, 0), std::pair(10, 0), std::pair(0, 8), std::pair(0, -1)})
        EXPECT_EQ(box.point(x, y), NoColor) << x << "," << y;
    box.setScaleMode(ScaleMode::Twips);
    EXPECT_EQ(box.point(142, 0), White);       // 9.47 pixels: column 9
    EXPECT_EQ(box.point(142.5, 0), NoColor);   // 9.5 pixels rounds to even: column 10
}

TEST(PictureBoxDrawing, NoColorDrawsNothing) {
    Box box(10, 10), other(10, 10);
    // Sharing the buffer before the drawing calls lets the last check catch even a needless
    // detach, which comparing pixels would miss. The callback is installed afterwards, so this
    // call is not counted.
    other.setPicture(box.image());
    int repaints = 0;
    other.onRepaint = [&](const QRect&) { ++repaints; };
    for (long long noColor : {-1LL, 0x1000000LL}) {
        other.line(0, 0, 9, 9, noColor);
        other.line(0, 0, 9, 9, noColor, LineFilledBox);
        other.circle(5, 5, 3, noColor);
        other.pset(5, 5, noColor);
        other.setPixel(5, 5, noColor);
    }
    EXPECT_EQ(repaints, 0);
    EXPECT_EQ(other.image().constBits(), box.image().constBits());
}

TEST(PictureBoxPicture, ACopyRepaintsOnlyWhatDiffers) {
    Box source(20, 20), copy(20, 20);
    copy.setPicture(source.image());
    std::vector<QRect> reported;
    copy.onRepaint = [&](const QRect& r) { reported.push_back(r); };
    copy.setPicture(source.image());  // the same pixels: nothing to repaint
    source.setDrawWidth(3);
    source.pset(5, 12, Red);
    copy.setPicture(source.image());
    // The three-wide dot centred on (5, 12) covers columns 4 to 6 and rows 11 to 13. Being the
    // sole entry, it also shows that setting identical pixels reported nothing.
    EXPECT_EQ(reported, (std::vector<QRect>{QRect(4, 11, 3, 3)}));
    EXPECT_EQ(copy.image().constBits(), source.image().constBits());
}

// Copies given one picture with one SharedChange: those that showed one image find the change once
// between them; one that showed another image still gets its own.
TEST(PictureBoxPicture, CopiesSharingAChangeEachRepaintWhatDiffersForThem) {
    Box source(20, 20), same1(20, 20), same2(20, 20), other(20, 20);
    for (Box* copy : {&same1, &same2}) copy->setPicture(source.image());
    other.setPicture(filled(20, 20, Blue));
    source.setDrawWidth(3);
    source.pset(5, 12, Red);
    std::vector<QRect> reported;
    SharedChange shared;
    // The blue box comes between the two alike ones, so a change found for same1 must not be
    // applied to it, yet must still serve same2. All its pixels differ from the source, hence the
    // full rectangle.
    for (Box* copy : {&same1, &other, &same2}) {
        copy->onRepaint = [&](const QRect& r) { reported.push_back(r); };
        copy->setPicture(source.image(), shared);
    }
    EXPECT_EQ(reported, (std::vector<QRect>{QRect(4, 11, 3, 3), QRect(0, 0, 20, 20), QRect(4, 11, 3, 3)}));
    EXPECT_EQ(same2.image().constBits(), source.image().constBits());
}

// The smallest rectangle holding every pixel where two images differ.
QRect differingArea(const QImage& a, const QImage& b) {
    // Both images must have the same size, as the loops run over the first one's.
    QRect area;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) area |= QRect(x, y, 1, 1);
    return area;
}

// A stroke on a box whose image others show, copied on to them after every step, as the tiles do:
// the box reuses its previous buffer where it can and the copies compare only where it drew, yet
// every step leaves the pixels a box of its own would draw, the copies still showing the old image
// until they are given the new one, and each repainting exactly what changed for it. Steps that draw
// over their own pixels, a held snapshot of the image and a write through bits() come in between.
TEST(PictureBoxPicture, AStrokeCopiedOnStepByStepRepaintsExactlyWhatChanged) {
    // `alone` gets the same drawing but never shares its image, so it supplies the pixels that
    // `drawn` must match.
    Box drawn(40, 30), alone(40, 30), copy1(40, 30), copy2(40, 30);
    drawn.setDrawWidth(5);
    alone.setDrawWidth(5);
    for (Box* copy : {&copy1, &copy2}) copy->setPicture(drawn.image());
    std::vector<QRect> reported;
    for (Box* copy : {&copy1, &copy2}) copy->onRepaint = [&](const QRect& r) { reported.push_back(r); };
    QImage held, heldBits;
    for (int step = 0; step < 60; ++step) {
        // Every tenth step draws the step before it again, over its own pixels.
        const int k = step % 10 == 9 ? step - 1 : step;
        // x runs from -2 to 42 and y from -2 to 30 on a 40 by 30 box, so strokes also cross the
        // edges and get clipped.
        const int x = (k * 7) % 45 - 2, y = (k * 5) % 33 - 2;
        const Color color = k % 3 == 2 ? Red : Blue;
        // `shown` shares the buffer the copies display, while `shownBits` is a deep copy.
        // Comparing them after the drawing reveals a write into a buffer still in use.
        const QImage shown = copy1.image(), shownBits = shown.copy();
        // This snapshot is kept over the remaining steps, so buffer reuse must never pick the held
        // buffer. It is compared after the loop.
        if (step == 20) held = drawn.image(), heldBits = held.copy();
        if (step == 40) {
            // Writes past the drawing methods and then announces the pixel with touched(). The
            // three channels are equal, so the order of channels in the two colour types does not
            // matter. At this step the changed area must take in the corner at column 39.
            drawn.bits().setPixel(39, 0, qRgb(9, 9, 9));
            drawn.touched(QRect(39, 0, 1, 1));
            alone.setPixel(39, 0, rgb(9, 9, 9));
        }
        for (Box* box : {&drawn, &alone}) box->line(x, y, x + k % 4, y + 1, color);
        EXPECT_EQ(shown, shownBits) << "step " << step;
        EXPECT_EQ(drawn.image(), alone.image()) << "step " << step;
        reported.clear();
        // The second pass offers the same image again and must report nothing, so two rectangles
        // are expected in total, one for each copy.
        for (int pass = 0; pass < 2; ++pass) {
            SharedChange shared(drawn);
            for (Box* copy : {&copy1, &copy2}) copy->setPicture(drawn.image(), shared);
        }
        // `shown` still holds the pixels from before the step. Where a stroke repeats the one
        // before it, the area is empty and no report is expected.
        const QRect changed = differingArea(shown, drawn.image());
        const std::vector<QRect> expected = changed.isEmpty() ? std::vector<QRect>{} : std::vector<QRect>{changed, changed};
        EXPECT_EQ(reported, expected) << "step " << step;
    }
    EXPECT_EQ(held, heldBits);
}

TEST(PictureBoxDrawing, HeldRepaintsAreReportedOnceAsTheirUnion) {
    Box box(20, 20);
    std::vector<QRect> reported;
    box.onRepaint = [&](const QRect& r) { reported.push_back(r); };
    {
        // Holds nest: the end of the inner one reports nothing, and the end of the outer one sends
        // a single rectangle from (2, 3) to (9, 15).
        RepaintsHeld outer(box);
        {
            RepaintsHeld inner(box);
            box.pset(2, 3, Red);
            box.pset(9, 15, Red);
        }
        box.pset(30, 30, Red);  // outside: nothing to add
        EXPECT_TRUE(reported.empty());
    }
    // With no hold left, a change is reported at once and on its own.
    box.pset(1, 1, Blue);
    EXPECT_EQ(reported, (std::vector<QRect>{QRect(QPoint(2, 3), QPoint(9, 15)), QRect(1, 1, 1, 1)}));
}

struct DotCase {
    int width;
    QRect area;
};

class PSetWidth : public ::testing::TestWithParam<DotCase> {};

// An odd pen is centred on the pixel, an even one on its top left corner: width 3 at 10 covers 9
// to 11, width 2 covers 9 and 10, width 10 covers 5 to 14. The report must match the painted area
// exactly.
TEST_P(PSetWidth, PaintsARoundDotAsWideAsThePen) {
    Box box(20, 20);
    QRect reported;
    box.onRepaint = [&](const QRect& r) { reported = r; };
    box.setDrawWidth(GetParam().width);
    box.pset(10, 10, Red);
    EXPECT_EQ(paintedArea(box), GetParam().area);
    EXPECT_EQ(reported, GetParam().area);
    EXPECT_EQ(box.currentX(), 10);
}

INSTANTIATE_TEST_SUITE_P(Widths, PSetWidth,
                         ::testing::Values(DotCase{1, QRect(10, 10, 1, 1)}, DotCase{2, QRect(9, 9, 2, 2)},
                                           DotCase{3, QRect(9, 9, 3, 3)}, DotCase{10, QRect(5, 5, 10, 10)}));

TEST(PictureBoxDrawing, LineEndsAtCurrentXYAndLineToStartsThere) {
    Box box(20, 20);
    box.line(2, 3, 8, 3, Red);
    EXPECT_EQ(box.currentX(), 8);
    EXPECT_EQ(box.currentY(), 3);
    // Starts from (8, 3), where the first line ended, so the point at (8, 6) is inked.
    box.lineTo(8, 9, Red);
    EXPECT_EQ(paintedArea(box), QRect(QPoint(2, 3), QPoint(8, 9)));
    EXPECT_EQ(box.point(8, 6), Red);
}

TEST(PictureBoxDrawing, FilledBoxGrowsByHalfAWidePen) {
    Box box(30, 30);
    box.line(10, 10, 19, 14, Red, LineFilledBox);
    EXPECT_EQ(paintedArea(box), QRect(QPoint(10, 10), QPoint(19, 14)));
    box.cls();
    box.setDrawWidth(5);
    box.setFillStyle(FillSolid);
    box.setFillColor(Blue);
    box.line(10, 10, 19, 14, Red, LineFilledBox);
    // A pen of 5 adds two pixels on each side: columns 10 to 19 become 8 to 21, rows 10 to 14
    // become 8 to 16.
    EXPECT_EQ(paintedArea(box), QRect(QPoint(8, 8), QPoint(21, 16)));
    // The inside takes the line colour, although a solid blue fill is set.
    EXPECT_EQ(box.point(15, 12), Red);
}

TEST(PictureBoxDrawing, BoxOutlineFillsItsInsidePerFillStyle) {
    Box box(20, 20);
    box.setFillColor(Blue);
    box.line(2, 2, 8, 8, Red, LineBox);
    // The fill colour has no effect while the fill style is still the transparent default.
    EXPECT_EQ(box.point(5, 5), White);
    EXPECT_EQ(box.point(2, 5), Red);
    box.setFillStyle(FillSolid);
    box.line(2, 2, 8, 8, Red, LineBox);
    EXPECT_EQ(box.point(5, 5), Blue);
    EXPECT_EQ(box.point(8, 8), Red);
}

TEST(PictureBoxDrawing, CircleFillIsPaintedBeforeTheOutline) {
    Box box(20, 20);
    box.setFillStyle(FillSolid);
    box.setFillColor(Blue);
    box.circle(10, 10, 5, Red);
    EXPECT_EQ(box.point(10, 10), Blue);
    // The outline lies at distance 5 and the fill reaches up to it, so column 15 is red and column
    // 14 blue. Painting the fill last must not happen, or it could cover the outline.
    EXPECT_EQ(box.point(15, 10), Red);
    EXPECT_EQ(box.point(14, 10), Blue);
    EXPECT_EQ(paintedArea(box), QRect(5, 5, 11, 11));
}

TEST(PictureBoxDrawing, RadiusIsInTheCurrentUnit) {
    Box box(20, 20);
    box.setScaleMode(ScaleMode::Twips);
    box.circle(150, 150, 60, Red);  // centre pixel 10, radius 4 pixels
    EXPECT_EQ(paintedArea(box), QRect(6, 6, 9, 9));
}

TEST(PictureBoxDrawing, RepaintReportsTheClippedChange) {
    Box box(20, 20);
    QRect reported;
    box.onRepaint = [&](const QRect& r) { reported = r; };
    box.setDrawWidth(3);
    box.line(-100, 5, 100, 5, Red);
    // Of the line from -100 to 100 just columns 0 to 19 are reported, and the pen of 3 covers rows
    // 4 to 6.
    EXPECT_EQ(reported, QRect(0, 4, 20, 3));
    box.touched(QRect(15, 15, 50, 50));
    EXPECT_EQ(reported, QRect(15, 15, 5, 5));
}

TEST(PictureBoxDrawing, BitsDetachTheSharedImage) {
    Box a(4, 4), b(4, 4);
    b.setPicture(a.image());
    // bits() must detach before handing out the image, since the raw write that follows is
    // invisible to the sharing. Pixels are stored as QRgb, hence toQRgb().
    reinterpret_cast<QRgb*>(b.bits().scanLine(1))[2] = toQRgb(Red);
    EXPECT_EQ(b.pixel(2, 1), Red);
    EXPECT_EQ(a.pixel(2, 1), White);
}

TEST(PictureBoxPaintPicture, MissingExtentsCopyTheWholeSourceAndNegativeOnesMirror) {
    Box box(10, 4);
    QImage source = filled(2, 1, Red);
    source.setPixel(1, 0, toQRgb(Blue));
    box.paintPicture(source, 3, 1);
    EXPECT_EQ(box.point(3, 1), Red);
    EXPECT_EQ(box.point(4, 1), Blue);
    EXPECT_EQ(paintedArea(box), QRect(3, 1, 2, 1));
    // A width of -2 starts at x = 8 and runs left over columns 7 and 6, so the source's first
    // pixel, red, lands in column 7 and the blue one in column 6.
    box.paintPicture(source, 8, 2, -2.0);
    EXPECT_EQ(box.point(6, 2), Blue);
    EXPECT_EQ(box.point(7, 2), Red);
}

TEST(PictureBoxPaintPicture, ExplicitUnitLeavesScaleModeAlone) {
    Box box(10, 10);
    // In twips, 30 is 2 pixels and 45 is 3, so the one source pixel (15 by 15 twips) is stretched
    // to 3 by 2 pixels at (2, 2).
    box.paintPictureIn(ScaleMode::Twips, filled(1, 1, Red), 30, 30, 45, 30, 0, 0, 15, 15);
    EXPECT_EQ(paintedArea(box), QRect(2, 2, 3, 2));
    EXPECT_EQ(box.scaleMode(), ScaleMode::Pixels);
}

TEST(PictureBoxText, PrintIsNotAntialiasedAndMovesCurrentYBelowTheText) {
    Box box(120, 60);
    box.setFontSize(12);
    box.setForeColor(Red);
    box.setCurrentX(5);
    box.setCurrentY(4);
    // The carriage return and line feed count as one break, giving two lines. The text starts away
    // from the origin, so the return of currentX to 5 rather than 0 is visible.
    const QString text = QStringLiteral("Ag\r\nWj");
    box.print(text);
    EXPECT_EQ(box.textHeight(text), 2 * box.textHeight(QStringLiteral("Ag")));
    EXPECT_EQ(box.currentX(), 5);
    EXPECT_EQ(box.currentY(), 4 + box.textHeight(text));
    const QRect area = paintedArea(box);
    EXPECT_FALSE(area.isEmpty());
    EXPECT_GE(area.left(), 5);
    EXPECT_GE(area.top(), 4);
    // Ink below the first line's height proves that the second line was painted too.
    EXPECT_GT(area.bottom(), 4 + box.textHeight(QStringLiteral("Ag")));
    for (int y = 0; y < box.pixelHeight(); ++y)
        for (int x = 0; x < box.pixelWidth(); ++x) {
            const Color c = box.pixel(x, y);
            // Antialiasing would leave blends of red and white at the edges of the letters.
            ASSERT_TRUE(c == White || c == Red) << x << "," << y;
        }
}

TEST(PictureBoxText, TextSizeIsInTheCurrentUnit) {
    PictureBox box;
    // 9 points are 180 twips, or 12 pixels at 15 twips each.
    box.setFontSize(9);  // 12 pixels
    box.setScaleMode(ScaleMode::Pixels);
    const double w = box.textWidth(QStringLiteral("Hello")), h = box.textHeight(QStringLiteral("Hello"));
    EXPECT_GT(w, 0);
    EXPECT_GE(h, 12);
    box.setScaleMode(ScaleMode::Twips);
    EXPECT_EQ(box.textWidth(QStringLiteral("Hello")), w * TwipsPerPixel);
    // A lone line feed breaks a line as well, so the height doubles.
    EXPECT_EQ(box.textHeight(QStringLiteral("Hello\nworld")), 2 * h * TwipsPerPixel);
}

}  // namespace
}  // namespace kv

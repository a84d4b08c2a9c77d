// The fast spans against the plain reference over many random figures: the same pixels and the same
// painted rectangle, on a small image the figures often stick out of, with now and then a
// coordinate far outside it, up to the limit the callers clamp to.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <functional>

#include "platform/raster/Raster.h"
#include "platform/raster/ReferenceRaster.h"

namespace kv {
namespace {

// RGB32 pixels read back with a top byte of 0xFF, so both colours carry it.
constexpr QRgb Ink = 0xFF102030;
constexpr QRgb Paper = 0xFFFFFFFF;

class Shapes {
public:
    // A fixed seed gives the same figures on each run, so a failure can be repeated.
    explicit Shapes(quint32 seed) : random_(seed) {}
    // Both ends are included. bounded() excludes its limit, hence the + 1, and hi must not be
    // below lo.
    int between(int lo, int hi) { return lo + int(random_.bounded(quint32(hi - lo + 1))); }
    int coordinate() {
        // One draw in forty lands within 40 of a multiple of 70000, up to 210040 from zero, and
        // one within 50 of either coordinate limit. The others stay close to the 50 by 40 image.
        switch (between(0, 39)) {
            case 0: return between(-3, 3) * 70000 + between(-40, 40);
            case 1: return (between(0, 1) ? 1 : -1) * (raster::CoordinateLimit - between(0, 50));
            default: return between(-30, 80);
        }
    }
    QPoint point() { return {coordinate(), coordinate()}; }
    // About one pen in ten is 13 to 90 wide, which can exceed the image itself.
    int width() { return between(0, 9) == 0 ? between(13, 90) : between(1, 12); }

private:
    QRandomGenerator random_;
};

using Figure = std::function<QRect(QImage&)>;

void expectSame(const Figure& fast, const Figure& reference, const std::string& what) {
    QImage ours(50, 40, QImage::Format_RGB32), theirs(50, 40, QImage::Format_RGB32);
    ours.fill(Paper);
    theirs.fill(Paper);
    const QRect painted = fast(ours), expected = reference(theirs);
    // A failed ASSERT leaves just this function, so callers test HasFatalFailure() to end their
    // loops at the first mismatch.
    ASSERT_EQ(painted, expected) << what;
    ASSERT_EQ(ours, theirs) << what;
}

std::string describe(const char* figure, QPoint a, QPoint b, int size) {
    return std::string(figure) + " (" + std::to_string(a.x()) + ", " + std::to_string(a.y()) + ") (" +
           std::to_string(b.x()) + ", " + std::to_string(b.y()) + ") " + std::to_string(size);
}

TEST(RasterAgainstReference, SegmentsPaintTheSamePixels) {
    Shapes shapes(11);
    for (int i = 0; i < 20000; ++i) {
        // Each fourth segment is at most three pixels long in either direction, which brings in
        // zero-length ones as well.
        const QPoint a = shapes.point(), b = i % 4 == 0 ? a + QPoint(shapes.between(-3, 3), shapes.between(-3, 3))
                                                        : shapes.point();
        const int w = shapes.width();
        expectSame([&](QImage& image) { return raster::segment(image, a, b, w, Ink); },
                   [&](QImage& image) { return reference::segment(image, a, b, w, Ink); }, describe("segment", a, b, w));
        if (HasFatalFailure()) return;
    }
}

TEST(RasterAgainstReference, ARunOfDotsPaintsWhatEachDotPaintsInTurn) {
    Shapes shapes(13);
    for (int i = 0; i < 2000; ++i) {
        const int diameter = shapes.width();
        // The count can be zero, where nothing may be painted and the rectangle must be empty.
        std::vector<raster::ColoredDot> dots(std::size_t(shapes.between(0, 30)));
        for (raster::ColoredDot& dot : dots) dot = {shapes.point(), 0xFF000000u | quint32(shapes.between(0, 0xFFFFFF))};
        expectSame([&](QImage& image) { return raster::dots(image, dots, diameter); },
                   [&](QImage& image) {
                       QRect painted;
                       // Colours differ from dot to dot, so where dots overlap the later one must
                       // win, as it does in this loop.
                       for (const raster::ColoredDot& dot : dots)
                           painted |= raster::dot(image, dot.centre, diameter, dot.color);
                       return painted;
                   },
                   "dots of " + std::to_string(diameter) + " from " + std::to_string(i));
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace kv

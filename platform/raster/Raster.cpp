#include "platform/raster/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "platform/raster/Units.h"

namespace kv::raster {
namespace {

using i64 = long long;
using i128 = __int128;

i64 isqrt(i64 v) {
    i64 r = static_cast<i64>(std::sqrt(static_cast<double>(v)));
    while (r > 0 && r * r > v) --r;
    while ((r + 1) * (r + 1) <= v) ++r;
    return r;
}

// Writes n >= 1 pixels. The runs of a figure are mostly a few pixels long, where a general fill
// spends more on its set-up than on the pixels: up to eight take two overlapping stores of four.
inline void fillShort(QRgb* to, i64 n, QRgb color) {
    if (n < 4) {
        to[0] = color;
        to[n / 2] = color;
        to[n - 1] = color;
        return;
    }
    if (n <= 8) {
        const QRgb four[4] = {color, color, color, color};
        std::memcpy(to, four, sizeof four);
        std::memcpy(to + n - 4, four, sizeof four);
        return;
    }
    std::fill(to, to + n, color);
}

// Paints horizontal runs clipped to the image and keeps the rectangle they covered. The image's bits
// are taken once, at the first run, so a figure that paints nothing leaves a shared image shared.
// Its numbers are 64-bit, a type no pixel written can alias, so a walk need not reload them after
// every run.
class Runs {
public:
    Runs(QImage& image, QRgb color) : image_(image), width_(image.width()), height_(image.height()), color_(color) {}
    void setColor(QRgb color) { color_ = color; }
    int width() const { return int(width_); }
    int height() const { return int(height_); }
    i64 firstRow(i64 y) const { return std::max<i64>(y, 0); }
    i64 lastRow(i64 y) const { return std::min<i64>(y, height_ - 1); }

    void run(i64 y, i64 x0, i64 x1) {
        if (y < 0 || y >= height_) return;
        x0 = std::max<i64>(x0, 0);
        x1 = std::min<i64>(x1, width_ - 1);
        if (x0 > x1) return;
        if (!bits_) {
            bits_ = image_.bits();
            stride_ = image_.bytesPerLine();
        }
        auto* line = reinterpret_cast<QRgb*>(bits_ + y * stride_);
        fillShort(line + x0, x1 - x0 + 1, color_);
        left_ = std::min(left_, x0);
        right_ = std::max(right_, x1);
        top_ = std::min(top_, y);
        bottom_ = std::max(bottom_, y);
    }
    // One run a row for the rows from..to, [x0, x1] = runOf(y), as run() paints them. The walk keeps
    // what it needs in locals, which a pixel written can never alias, so nothing is reloaded a row.
    template <class RunOf>
    void rowRuns(i64 from, i64 to, RunOf&& runOf) {
        from = firstRow(from);
        to = lastRow(to);
        if (from > to) return;
        uchar* bits = bits_;
        qsizetype stride = stride_;
        const QRgb color = color_;
        const i64 last = width_ - 1;
        i64 left = left_, right = right_, top = top_, bottom = bottom_;
        for (i64 y = from; y <= to; ++y) {
            auto [x0, x1] = runOf(y);
            x0 = std::max<i64>(x0, 0);
            x1 = std::min<i64>(x1, last);
            if (x0 > x1) continue;
            if (!bits) {
                bits = bits_ = image_.bits();
                stride = stride_ = image_.bytesPerLine();
            }
            fillShort(reinterpret_cast<QRgb*>(bits + y * stride) + x0, x1 - x0 + 1, color);
            left = std::min(left, i64(x0));
            right = std::max(right, i64(x1));
            top = std::min(top, y);
            bottom = y;
        }
        left_ = left;
        right_ = right;
        top_ = top;
        bottom_ = std::max(bottom_, bottom);
    }
    // The pixels cx - b..cx - a and cx + a..cx + b of row y.
    void mirroredRuns(i64 y, i64 cx, i64 a, i64 b) {
        if (a > b) return;
        if (a == 0) return run(y, cx - b, cx + b);
        run(y, cx - b, cx - a);
        run(y, cx + a, cx + b);
    }
    QRect painted() const {
        return left_ > right_ ? QRect() : QRect(QPoint(int(left_), int(top_)), QPoint(int(right_), int(bottom_)));
    }

private:
    QImage& image_;
    i64 width_, height_;
    QRgb color_;
    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    i64 left_ = std::numeric_limits<i64>::max(), right_ = std::numeric_limits<i64>::min();
    i64 top_ = std::numeric_limits<i64>::max(), bottom_ = std::numeric_limits<i64>::min();
};

// Points in doubled coordinates, where pixel centres are odd and pixel corners even: all exact.
struct Doubled {
    i64 x, y;
};
Doubled dotCentre(QPoint p, int diameter) {
    const i64 odd = diameter % 2;
    return {2 * i64(p.x()) + odd, 2 * i64(p.y()) + odd};
}
// Pixels i whose doubled centre 2i + 1 lies in [lo, hi].
// (Shifting right rounds towards minus infinity: ceil((lo - 1) / 2) = lo >> 1.)
i64 firstPixelFrom(i64 lo) { return lo >> 1; }
i64 lastPixelTo(i64 hi) { return (hi - 1) >> 1; }

// floor((n + k * slope) / divisor) for k = 0, 1, 2, ..., divisor > 0: divided once, then walked in
// Int, which must hold the values reached.
template <class Int>
class FloorWalk {
public:
    FloorWalk() = default;
    FloorWalk(i128 n, i128 slope, i128 divisor) : divisor_(Int(divisor)) {
        quotient_ = divide(Int(n));
        remainder_ = Int(n) - quotient_ * divisor_;
        stepQuotient_ = divide(Int(slope));
        stepRemainder_ = Int(slope) - stepQuotient_ * divisor_;
    }
    Int value() const { return quotient_; }
    void next() {
        quotient_ += stepQuotient_;
        remainder_ += stepRemainder_;
        const Int carry = remainder_ >= divisor_;
        remainder_ -= carry * divisor_;
        quotient_ += carry;
    }

private:
    Int divide(Int a) const {
        const Int q = a / divisor_;
        return (a % divisor_ != 0 && a < 0) ? q - 1 : q;
    }
    Int quotient_ = 0, remainder_ = 0, stepQuotient_ = 0, stepRemainder_ = 0, divisor_ = 1;
};

i128 isqrt128(i128 v) {
    i128 r = static_cast<i128>(std::sqrt(static_cast<long double>(v)));
    while (r > 0 && r * r > v) --r;
    while ((r + 1) * (r + 1) <= v) ++r;
    return r;
}

// Row after row from row y on, the pixels x whose doubled centre P = (2x + 1, 2y + 1) satisfies
// lo <= c (P.x - o.x) + k (P.y - o.y) <= hi: one run a row, whose ends move by a fixed fraction.
template <class Int>
class Strip {
public:
    Strip(i128 c, i128 k, i128 lo, i128 hi, Doubled o, i64 y) {
        const i128 base = c * (1 - o.x) + k * (2 * i128(y) + 1 - o.y);
        constant_ = c == 0;
        if (constant_) {
            // The condition holds for the whole row or none of it: lo - base <= 0 <= hi - base.
            first_ = FloorWalk<Int>(lo - base, -2 * k, 1);
            last_ = FloorWalk<Int>(hi - base, -2 * k, 1);
        } else if (c > 0) {
            // 2c x lies in [lo - base, hi - base].
            first_ = FloorWalk<Int>(lo - base + 2 * c - 1, -2 * k, 2 * c);
            last_ = FloorWalk<Int>(hi - base, -2 * k, 2 * c);
        } else {
            first_ = FloorWalk<Int>(base - hi - 2 * c - 1, 2 * k, -2 * c);
            last_ = FloorWalk<Int>(base - lo, 2 * k, -2 * c);
        }
    }
    // Narrows [x0, x1] to this row's run.
    void narrow(Int& x0, Int& x1) const {
        if (constant_) {
            if (first_.value() > 0 || last_.value() < 0) x1 = x0 - 1;
            return;
        }
        x0 = std::max(x0, first_.value());
        x1 = std::min(x1, last_.value());
    }
    void nextRow() {
        first_.next();
        last_.next();
    }

private:
    bool constant_;
    FloorWalk<Int> first_, last_;
};

// The pixels whose centre lies within d/2 of the segment a-b (doubled: within d of it): the discs
// round both ends and the band between them, 0 <= (P - a).D <= |D|^2 and |(P - a) x D| <= d |D|,
// with D = b - a. The cross product is an integer, so its bound is the integer square root, and every
// run is exact.
template <class Int>
void paintCapsuleRows(Runs& runs, Doubled a, Doubled b, i64 d, i64 y0, i64 y1) {
    const i128 dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const i128 squaredReach = i128(d) * d * length2;
    // Most lines are short enough for the 64-bit root, which spares the wide arithmetic.
    const i128 reach = squaredReach < (i128(1) << 62) ? i128(isqrt(i64(squaredReach))) : isqrt128(squaredReach);
    Strip<Int> across(dy, -dx, -reach, reach, a, y0);
    // Far enough outside the image on either side, and well within Int.
    const Int beyond = Int(runs.width()) + 1;
    auto paint = [&](i64 y, Int x0, Int x1) {
        if (x0 <= x1) runs.run(y, i64(std::max(x0, -beyond)), i64(std::min(x1, beyond)));
    };
    // The rows within d of an end's row: the band, cut along, and the ends' discs.
    auto endRows = [&](i64 from, i64 to) {
        if (from > to) return;
        Strip<Int> along(dx, dy, 0, length2, a, from);
        for (i64 y = from; y <= to; ++y, across.nextRow(), along.nextRow()) {
            Int x0 = -beyond, x1 = beyond;
            across.narrow(x0, x1);
            along.narrow(x0, x1);
            for (const Doubled& end : {a, b}) {
                const i64 e = 2 * y + 1 - end.y;
                if (e > d || e < -d) continue;
                const i64 s = isqrt(d * d - e * e);
                const Int first = Int(firstPixelFrom(end.x - s)), last = Int(lastPixelTo(end.x + s));
                const bool none = x0 > x1;
                x0 = none ? first : std::min(x0, first);
                x1 = none ? last : std::max(x1, last);
            }
            paint(y, x0, x1);
        }
    };
    // Inside the capsule's rows, a centre of the band beyond an end lies within d of that end's row,
    // so the rows between the two ends' rows, centres in (top + d, bottom - d), take the band alone.
    const i64 top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    const i64 middleFrom = std::max(y0, ((top + d - 1) >> 1) + 1), middleTo = std::min(y1, ((bottom - d) >> 1) - 1);
    if (middleFrom > middleTo) return endRows(y0, y1);
    endRows(y0, middleFrom - 1);
    Strip<Int> band = across;
    runs.rowRuns(middleFrom, middleTo, [&band, beyond](i64) {
        Int x0 = -beyond, x1 = beyond;
        band.narrow(x0, x1);
        band.nextRow();
        return std::pair(i64(std::max(x0, -beyond)), i64(std::min(x1, beyond)));
    });
    across = band;
    endRows(middleTo + 1, y1);
}

// The rows of a capsule that can reach the image's columns: the centre line cut to where it runs
// within d of them, widened by d. A slanted line whose rows cross the image only beside it, as
// the long diagonals of the gradients do, then walks no row that paints nothing. The cut is taken
// in floating point with a pixel to spare on every side; the rows inside are still walked exactly.
std::pair<i64, i64> rowsNearColumns(Doubled a, Doubled b, i64 d, int width) {
    const double dx = double(b.x - a.x), dy = double(b.y - a.y), spare = 2;
    double t0 = 0, t1 = 1;
    if (dx != 0) {
        const double left = (double(1 - d) - spare - double(a.x)) / dx;
        const double right = (double(2 * i64(width) - 1 + d) + spare - double(a.x)) / dx;
        t0 = std::max(t0, std::min(left, right));
        t1 = std::min(t1, std::max(left, right));
        if (t0 > t1) return {1, 0};
    }
    const double y0 = double(a.y) + t0 * dy, y1 = double(a.y) + t1 * dy;
    const double top = std::floor(std::min(y0, y1)) - double(d) - spare;
    const double bottom = std::ceil(std::max(y0, y1)) + double(d) + spare;
    return {firstPixelFrom(i64(top)), lastPixelTo(i64(bottom))};
}

QRect paintCapsule(QImage& image, Doubled a, Doubled b, i64 d, QRgb color) {
    Runs runs(image, color);
    // A line wholly beside the image costs nothing, however many rows it spans.
    if (lastPixelTo(std::max(a.x, b.x) + d) < 0 || firstPixelFrom(std::min(a.x, b.x) - d) >= runs.width()) return {};
    const auto [near0, near1] = rowsNearColumns(a, b, d, runs.width());
    const i64 y0 = std::max(runs.firstRow(firstPixelFrom(std::min(a.y, b.y) - d)), near0);
    const i64 y1 = std::min(runs.lastRow(lastPixelTo(std::max(a.y, b.y) + d)), near1);
    if (y0 > y1) return {};
    // Within these bounds every value the walk reaches fits 64 bits: the products stay below 2^56.
    constexpr i64 small = i64(1) << 24;
    const bool fits = std::max({std::abs(a.x), std::abs(a.y), std::abs(b.x), std::abs(b.y)}) < small &&
                      runs.width() < small && runs.height() < small;
    if (fits)
        paintCapsuleRows<i64>(runs, a, b, d, y0, y1);
    else
        paintCapsuleRows<i128>(runs, a, b, d, y0, y1);
    return runs.painted();
}

QRect thinSegment(QImage& image, QPoint a, QPoint b, QRgb color) {
    Runs runs(image, color);
    const i64 dx = i64(b.x()) - a.x(), dy = i64(b.y()) - a.y();
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const i64 steps = std::abs(xMajor ? dx : dy), rise = std::abs(xMajor ? dy : dx);
    const i64 majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1, minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const i64 major0 = xMajor ? a.x() : a.y(), minor0 = xMajor ? a.y() : a.x();
    const i64 majorSize = xMajor ? image.width() : image.height();
    // Only the steps whose major coordinate falls inside the image.
    i64 first = majorStep > 0 ? -major0 : major0 - (majorSize - 1);
    i64 last = majorStep > 0 ? majorSize - 1 - major0 : major0;
    first = std::max<i64>(first, 0);
    last = std::min(last, steps);
    if (first > last) return {};
    // The minor offset after k steps, floor((2 k rise + steps) / (2 steps)), walked from the first.
    FloorWalk<i64> offset(2 * i128(first) * rise + steps, 2 * i128(rise), steps == 0 ? 1 : 2 * i128(steps));
    for (i64 k = first; k <= last; ++k, offset.next()) {
        const i64 major = major0 + majorStep * k, minor = minor0 + minorStep * i64(steps == 0 ? 0 : offset.value());
        if (xMajor)
            runs.run(minor, major, major);
        else
            runs.run(major, minor, minor);
    }
    return runs.painted();
}

}  // namespace

QRect fillBox(QImage& image, QPoint a, QPoint b, QRgb color) {
    Runs runs(image, color);
    const int x0 = std::min(a.x(), b.x()), x1 = std::max(a.x(), b.x());
    for (i64 y = runs.firstRow(std::min(a.y(), b.y())); y <= runs.lastRow(std::max(a.y(), b.y())); ++y)
        runs.run(y, x0, x1);
    return runs.painted();
}

QRect boxOutline(QImage& image, QPoint a, QPoint b, int width, QRgb color) {
    const int x0 = std::min(a.x(), b.x()), x1 = std::max(a.x(), b.x());
    const int y0 = std::min(a.y(), b.y()), y1 = std::max(a.y(), b.y());
    if (width > 1) {
        const QPoint corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        QRect painted;
        for (int i = 0; i < 4; ++i) painted |= segment(image, corners[i], corners[(i + 1) % 4], width, color);
        return painted;
    }
    Runs runs(image, color);
    runs.run(y0, x0, x1);
    runs.run(y1, x0, x1);
    for (i64 y = runs.firstRow(y0 + 1); y <= runs.lastRow(y1 - 1); ++y) {
        runs.run(y, x0, x0);
        runs.run(y, x1, x1);
    }
    return runs.painted();
}

QRect dot(QImage& image, QPoint centre, int diameter, QRgb color) {
    Runs runs(image, color);
    const Doubled c = dotCentre(centre, diameter);
    const i64 d = diameter, d2 = d * d;
    for (i64 y = runs.firstRow(firstPixelFrom(c.y - d)); y <= runs.lastRow(lastPixelTo(c.y + d)); ++y) {
        const i64 e = 2 * y + 1 - c.y;
        if (e * e > d2) continue;
        const i64 s = isqrt(d2 - e * e);
        runs.run(y, firstPixelFrom(c.x - s), lastPixelTo(c.x + s));
    }
    return runs.painted();
}

QRect dots(QImage& image, const std::vector<ColoredDot>& dots, int diameter) {
    // A row of the dot, as offsets from its centre pixel: the rows and columns dot() computes from
    // the doubled centre, whose offset from the doubled centre pixel is the same for every dot.
    struct Span {
        i64 row, from, to;
    };
    const i64 d = diameter, odd = d % 2, d2 = d * d;
    std::vector<Span> spans;
    for (i64 row = (odd - d) >> 1; row <= (odd + d - 1) >> 1; ++row) {
        const i64 e = 2 * row + 1 - odd;
        if (e * e > d2) continue;
        const i64 s = isqrt(d2 - e * e);
        spans.push_back({row, (odd - s) >> 1, (odd + s - 1) >> 1});
    }
    Runs runs(image, 0);
    for (const ColoredDot& dot : dots) {
        runs.setColor(dot.color);
        for (const Span& span : spans)
            runs.run(dot.centre.y() + span.row, dot.centre.x() + span.from, dot.centre.x() + span.to);
    }
    return runs.painted();
}

QRect segment(QImage& image, QPoint a, QPoint b, int width, QRgb color) {
    if (width <= 1) return thinSegment(image, a, b, color);
    if (a == b) return dot(image, a, width, color);
    return paintCapsule(image, dotCentre(a, width), dotCentre(b, width), width, color);
}

namespace {
// Whether every pixel centre of the image lies strictly within a doubled radius of the centre.
bool holeHoldsImage(const QImage& image, i64 cx, i64 cy, i64 doubledRadius) {
    const i64 r2 = doubledRadius * doubledRadius;
    for (i64 x : {i64(0), i64(image.width()) - 1})
        for (i64 y : {i64(0), i64(image.height()) - 1}) {
            const i64 dx = 2 * (x - cx), dy = 2 * (y - cy);
            if (dx * dx + dy * dy >= r2) return false;
        }
    return true;
}
}  // namespace

QRect circleOutline(QImage& image, QPoint centre, int radius, int width, QRgb color) {
    Runs runs(image, color);
    const i64 cx = centre.x(), cy = centre.y(), r = radius;
    if (r < 0) return {};
    if (width > 1) {
        const i64 outer = 2 * r + width, inner = 2 * r - width;
        // A ring whose hole holds the whole image paints nothing.
        if (inner > 0 && holeHoldsImage(image, cx, cy, inner)) return {};
        for (i64 y = runs.firstRow(cy - outer / 2); y <= runs.lastRow(cy + outer / 2); ++y) {
            const i64 b2 = 4 * (y - cy) * (y - cy), outside = outer * outer - b2;
            if (outside < 0) continue;
            const i64 hole = inner > 0 ? inner * inner - b2 : 0;
            runs.mirroredRuns(y, cx, hole >= 1 ? isqrt(hole - 1) / 2 + 1 : 0, isqrt(outside) / 2);
        }
        return runs.painted();
    }
    if (r == 0) {
        runs.run(cy, cx, cx);
        return runs.painted();
    }
    const i64 r4 = 4 * r * r;
    for (i64 y = runs.firstRow(cy - r); y <= runs.lastRow(cy + r); ++y) {
        const i64 b = std::abs(y - cy);
        // Where this row is the major coordinate v = |b|: every u <= |b| whose v is |b|.
        const i64 upTo = r4 - (2 * b - 1) * (2 * b - 1), below = r4 - (2 * b + 1) * (2 * b + 1);
        if (upTo >= 0) runs.mirroredRuns(y, cx, below < 0 ? 0 : isqrt(below) / 2 + 1, std::min(b, isqrt(upTo) / 2));
        // Where it is the minor coordinate u = |b|: the two pixels at v.
        const i64 rest = r4 - 4 * b * b, v = (isqrt(rest) + 1) / 2;
        if ((2 * v - 1) * (2 * v - 1) <= rest && v >= b) runs.mirroredRuns(y, cx, v, v);
    }
    return runs.painted();
}

QRect circleFill(QImage& image, QPoint centre, int radius, QRgb color) {
    Runs runs(image, color);
    const i64 cx = centre.x(), cy = centre.y(), r = radius;
    for (i64 y = runs.firstRow(cy - r + 1); y <= runs.lastRow(cy + r - 1); ++y) {
        const i64 rest = r * r - (y - cy) * (y - cy) - 1;
        if (rest >= 0) runs.mirroredRuns(y, cx, 0, isqrt(rest));
    }
    return runs.painted();
}

namespace {

// One axis of a scaled copy: the destination pixels it covers inside the image, and the source
// pixel each of them samples (-1 outside the source).
struct Samples {
    int first = 0;
    std::vector<int> source;
};

Samples sampleAxis(double at, double extent, double from, double span, int size, int sourceSize) {
    auto toPixel = [](double v) {
        return roundHalfEven(std::clamp(v, double(-CoordinateLimit), double(CoordinateLimit)));
    };
    const i64 e0 = toPixel(at), e1 = toPixel(at + extent), n = e1 - e0;
    Samples samples;
    if (n == 0) return samples;
    const i64 lo = std::max<i64>(std::min(e0, e1), 0), hi = std::min<i64>(std::max(e0, e1), size);
    samples.first = int(lo);
    for (i64 i = lo; i < hi; ++i) {
        const double t = (double(i) + 0.5 - double(e0)) / double(n);
        const double p = std::floor(from + t * span);
        samples.source.push_back(p >= 0 && p < sourceSize ? int(p) : -1);
    }
    return samples;
}

}  // namespace

QRect paintScaled(QImage& image, const QImage& src, const QRectF& destination, const QRectF& source) {
    const QImage pixels = src.format() == QImage::Format_RGB32 ? src : src.convertToFormat(QImage::Format_RGB32);
    const Samples columns = sampleAxis(destination.x(), destination.width(), source.x(), source.width(),
                                       image.width(), pixels.width());
    const Samples rows = sampleAxis(destination.y(), destination.height(), source.y(), source.height(),
                                    image.height(), pixels.height());
    auto sampled = [](const Samples& s) {
        const auto hit = [](int p) { return p >= 0; };
        const auto first = std::find_if(s.source.begin(), s.source.end(), hit);
        const auto last = std::find_if(s.source.rbegin(), s.source.rend(), hit);
        return first == s.source.end() ? std::pair(0, -1)
                                       : std::pair(s.first + int(first - s.source.begin()),
                                                   s.first + int(s.source.rend() - last) - 1);
    };
    const auto [x0, x1] = sampled(columns);
    const auto [y0, y1] = sampled(rows);
    if (x0 > x1 || y0 > y1) return {};
    for (int y = y0; y <= y1; ++y) {
        const int from = rows.source[y - rows.first];
        if (from < 0) continue;
        const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(from));
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = x0; x <= x1; ++x) {
            const int column = columns.source[x - columns.first];
            if (column >= 0) out[x] = in[column];
        }
    }
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

}  // namespace kv::raster

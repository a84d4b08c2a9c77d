#include "platform/raster/ReferenceRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/raster/Raster.h"

namespace kv::reference {
namespace {

using i64 = long long;
using i128 = __int128;

i64 floorDiv(i64 a, i64 b) {
    const i64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
i64 ceilDiv(i64 a, i64 b) { return -floorDiv(-a, b); }

// Paints horizontal runs clipped to the image and keeps the rectangle they covered.
class Runs {
public:
    Runs(QImage& image, QRgb color) : image_(image), color_(color) {}
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    i64 firstRow(i64 y) const { return std::max<i64>(y, 0); }
    i64 lastRow(i64 y) const { return std::min<i64>(y, height() - 1); }

    void run(i64 y, i64 x0, i64 x1) {
        if (y < 0 || y >= height()) return;
        x0 = std::max<i64>(x0, 0);
        x1 = std::min<i64>(x1, width() - 1);
        if (x0 > x1) return;
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(y)));
        std::fill(line + x0, line + x1 + 1, color_);
        painted_ |= QRect(QPoint(int(x0), int(y)), QPoint(int(x1), int(y)));
    }
    QRect painted() const { return painted_; }

private:
    QImage& image_;
    QRgb color_;
    QRect painted_;
};

// Points in doubled coordinates, where pixel centres are odd and pixel corners even: all exact.
struct Doubled {
    i64 x, y;
};
Doubled pixelCentre(i64 x, i64 y) { return {2 * x + 1, 2 * y + 1}; }
Doubled dotCentre(QPoint p, int diameter) {
    const i64 odd = diameter % 2;
    return {2 * i64(p.x()) + odd, 2 * i64(p.y()) + odd};
}
// Pixels i whose doubled centre 2i + 1 lies in [lo, hi].
i64 firstPixelFrom(i64 lo) { return ceilDiv(lo - 1, 2); }
i64 lastPixelTo(i64 hi) { return floorDiv(hi - 1, 2); }

// The pixels whose centre lies within d/2 of the segment a-b (doubled: within d of it).
class Capsule {
public:
    Capsule(Doubled a, Doubled b, i64 d) : a_(a), b_(b), d_(d) {}

    i64 firstRow() const { return firstPixelFrom(std::min(a_.y, b_.y) - d_); }
    i64 lastRow() const { return lastPixelTo(std::max(a_.y, b_.y) + d_); }
    i64 firstColumn() const { return firstPixelFrom(std::min(a_.x, b_.x) - d_); }
    i64 lastColumn() const { return lastPixelTo(std::max(a_.x, b_.x) + d_); }

    bool contains(Doubled p) const {
        const i128 dx = b_.x - a_.x, dy = b_.y - a_.y, wx = p.x - a_.x, wy = p.y - a_.y;
        const i128 length2 = dx * dx + dy * dy, t = wx * dx + wy * dy, r2 = i128(d_) * d_;
        if (t <= 0) return wx * wx + wy * wy <= r2;
        if (t >= length2) {
            const i128 ux = p.x - b_.x, uy = p.y - b_.y;
            return ux * ux + uy * uy <= r2;
        }
        return (wx * wx + wy * wy) * length2 - t * t <= r2 * length2;
    }

    // The doubled x range where the row's centre line crosses the capsule, in floating point; the
    // caller settles its ends with contains().
    bool crossing(i64 py, double& lo, double& hi) const {
        lo = std::numeric_limits<double>::infinity();
        hi = -lo;
        const double d = double(d_);
        auto take = [&](double l, double h) {
            if (l > h) return;
            lo = std::min(lo, l);
            hi = std::max(hi, h);
        };
        for (const Doubled& c : {a_, b_}) {
            const double e = double(py - c.y), rest = d * d - e * e;
            if (rest >= 0) take(c.x - std::sqrt(rest), c.x + std::sqrt(rest));
        }
        // The band swept by the segment: 0 <= (P - a).D <= |D|^2 and |(P - a) x D| <= d |D|, with
        // X = x - a.x the only unknown.
        const double dx = double(b_.x - a_.x), dy = double(b_.y - a_.y), e = double(py - a_.y);
        const double length2 = dx * dx + dy * dy;
        double l = -std::numeric_limits<double>::infinity(), h = -l;
        bool missed = false;
        auto within = [&](double coef, double constant, double low, double high) {
            if (coef == 0) {
                missed = missed || constant < low || constant > high;
                return;
            }
            const double x1 = (low - constant) / coef, x2 = (high - constant) / coef;
            l = std::max(l, std::min(x1, x2));
            h = std::min(h, std::max(x1, x2));
        };
        within(dx, e * dy, 0, length2);
        const double half = d * std::sqrt(length2);
        within(dy, -e * dx, -half, half);
        if (!missed) take(a_.x + l, a_.x + h);
        return lo <= hi;
    }

private:
    Doubled a_, b_;
    i64 d_;
};

QRect paintCapsule(QImage& image, const Capsule& capsule, QRgb color) {
    Runs runs(image, color);
    // A line wholly beside the image costs nothing, however many rows it spans.
    if (capsule.lastColumn() < 0 || capsule.firstColumn() >= runs.width()) return {};
    const double limit = 4.0 * raster::CoordinateLimit;
    for (i64 y = runs.firstRow(capsule.firstRow()); y <= runs.lastRow(capsule.lastRow()); ++y) {
        const i64 py = 2 * y + 1;
        double lo, hi;
        if (!capsule.crossing(py, lo, hi)) continue;
        i64 x0 = std::max<i64>(firstPixelFrom(i64(std::floor(std::max(lo, -limit)))) - 1, 0);
        i64 x1 = std::min<i64>(lastPixelTo(i64(std::ceil(std::min(hi, limit)))) + 1, runs.width() - 1);
        while (x0 <= x1 && !capsule.contains(pixelCentre(x0, y))) ++x0;
        while (x1 >= x0 && !capsule.contains(pixelCentre(x1, y))) --x1;
        runs.run(y, x0, x1);
    }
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
    for (i64 k = first; k <= last; ++k) {
        const i64 offset = steps == 0 ? 0 : floorDiv(2 * k * rise + steps, 2 * steps);
        const i64 major = major0 + majorStep * k, minor = minor0 + minorStep * offset;
        if (xMajor)
            runs.run(minor, major, major);
        else
            runs.run(major, minor, minor);
    }
    return runs.painted();
}

}  // namespace

QRect segment(QImage& image, QPoint a, QPoint b, int width, QRgb color) {
    if (width <= 1) return thinSegment(image, a, b, color);
    if (a == b) return raster::dot(image, a, width, color);
    return paintCapsule(image, Capsule(dotCentre(a, width), dotCentre(b, width), width), color);
}

}  // namespace kv::reference

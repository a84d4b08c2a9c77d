#include "filters/DotsAndBlur.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/CommandFrame.h"
#include "filters/SamplePicture.h"
#include "platform/raster/Units.h"
#include "platform/raster/Raster.h"

namespace kv {
namespace {

constexpr int DotSpacing = 3;
constexpr int DotWidth = 8;

}  // namespace

// Every third pixel of every third row, drawn again as an 8-pixel dot of its colour. The last row
// and column of dots may sit just past the picture, where the colour read is -1 and the dot draws
// nothing. The colours are all read before the first dot is drawn, which changes nothing: the dots
// go into the scratch tile, never the master tile they are read from.
void enlargeDots(FigureContext& context) {
    PictureBox& master = context.master;
    PictureBox& scratch = context.scratch;
    master.setScaleMode(ScaleMode::Pixels);
    scratch.setScaleMode(ScaleMode::Pixels);
    master.setDrawWidth(DotWidth);
    scratch.setDrawWidth(DotWidth);
    const long long rows = roundHalfEven(static_cast<float>(master.scaleHeight()) / DotSpacing);
    const long long columns = roundHalfEven(static_cast<float>(master.scaleWidth()) / DotSpacing);
    const QImage in = master.image();
    std::vector<raster::ColoredDot> dots;
    dots.reserve(std::size_t((rows + 1) * (columns + 1)));
    for (long long i = 0; i <= rows; ++i) {
        for (long long j = 0; j <= columns; ++j) {
            const int x = int(DotSpacing * j), y = int(DotSpacing * i);
            if (x < in.width() && y < in.height())
                dots.push_back({{x, y}, reinterpret_cast<const QRgb*>(in.constScanLine(y))[x] | 0xFF000000u});
        }
    }
    scratch.touched(raster::dots(scratch.bits(), dots, DotWidth));
    // Where the last dot's PSet leaves the pen.
    scratch.setCurrentX(double(DotSpacing * columns));
    scratch.setCurrentY(double(DotSpacing * rows));
}

namespace {

// A pixel's three channels spread into 16-bit lanes of one word, so five of them add up at once
// without a carry crossing lanes (5 x 255 < 2^16).
std::uint64_t lanes(QRgb c) {
    return (c & 0xFFu) | (std::uint64_t(c & 0xFF00u) << 8) | (std::uint64_t(c & 0xFF0000u) << 16);
}

// The mean of five samples, rounded to the nearest (a fifth never ends in a half).
int meanOfFive(std::uint64_t sum) { return int((sum + 2) / 5); }

}  // namespace

// Each pixel becomes the mean of itself and its four neighbours, a neighbour outside the picture
// counting as black, so the left, top and right edges darken. The bottom row takes itself for its
// lower neighbour, except on a tile one pixel high.
void blur(FigureContext& context) {
    PictureBox& master = context.master;
    PictureBox& scratch = context.scratch;
    master.setScaleMode(ScaleMode::Pixels);
    scratch.setScaleMode(ScaleMode::Pixels);
    scratch.setDrawWidth(1);
    QImage& out = scratch.bits();
    const QImage in = master.image();
    const int w = in.width(), h = in.height();
    auto line = [&in](int y) { return reinterpret_cast<const QRgb*>(in.constScanLine(y)); };
    const int rows = std::min(h, out.height()), columns = std::min(w, out.width());
    for (int y = 0; y < rows; ++y) {
        const QRgb* row = line(y);
        const QRgb* above = y > 0 ? line(y - 1) : nullptr;
        const QRgb* below = y + 1 < h ? line(y + 1) : (h > 1 ? row : nullptr);
        auto* target = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < columns; ++x) {
            std::uint64_t sum = lanes(row[x]);
            if (x > 0) sum += lanes(row[x - 1]);
            if (x + 1 < w) sum += lanes(row[x + 1]);
            if (above) sum += lanes(above[x]);
            if (below) sum += lanes(below[x]);
            target[x] = qRgb(meanOfFive((sum >> 32) & 0xFFFF), meanOfFive((sum >> 16) & 0xFFFF), meanOfFive(sum & 0xFFFF));
        }
    }
    scratch.touched(out.rect());
}

void registerDotsAndBlur(ToolboxCommands& commands) {
    registerTileCommand(commands, 55, {enlargeDots, Snapshot::Take, CloseCopy::FromScratch}, samplePicture());
    registerTileCommand(commands, 54, {blur, Snapshot::None, CloseCopy::FromScratch}, samplePicture());
}

}  // namespace kv

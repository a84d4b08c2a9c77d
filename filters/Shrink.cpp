#include "filters/Shrink.h"

#include <QRgb>
#include <array>
#include <cstdint>
#include <utility>

#include "app/CommandFrame.h"
#include "filters/SamplePicture.h"
#include "platform/raster/Units.h"
#include "platform/widgets/WinApi.h"

namespace kv {
namespace {

// The exact quotient rounded to the nearest whole number, a half to the even neighbour.
int roundedQuotient(int dividend, int divisor) {
    const int quotient = dividend / divisor, twiceRemainder = 2 * (dividend % divisor);
    if (twiceRemainder > divisor || (twiceRemainder == divisor && quotient % 2 == 1)) return quotient + 1;
    return quotient;
}

// The larger value divided by the smaller, or the larger alone where the smaller is 0: a division
// by zero is never made, and the value keeps what it held.
int largerOverSmaller(int a, int b) {
    if (a < b) std::swap(a, b);
    return b == 0 ? a : roundedQuotient(a, b);
}

// largerOverSmaller of every pair of channel values, worked out on the first shrink: a pixel takes
// six of them, where two divisions each were most of its time.
using Quotients = std::array<std::uint8_t, 256 * 256>;

const Quotients& quotients() {
    static const Quotients table = [] {
        Quotients t{};
        for (int a = 0; a < 256; ++a)
            for (int b = 0; b < 256; ++b) t[std::size_t(a * 256 + b)] = std::uint8_t(largerOverSmaller(a, b));
        return t;
    }();
    return table;
}

// Output column i comes from the three pixels centred on column 3i of the row below and lands one
// row higher, in place. A column is written only after its last read, so every read sees the tile
// as it was and the pass reads a copy of it. A point outside the picture reads as black: the row
// below the last one makes the bottom row of the left third black.
void shrinkByThree(FigureContext& context) {
    PictureBox& master = context.master;
    master.setScaleMode(ScaleMode::Pixels);
    master.setDrawWidth(1);
    const QImage in = master.image();
    QImage& out = master.bits();
    const int w = in.width(), h = in.height();
    uchar* bits = out.bits();
    const qsizetype stride = out.bytesPerLine();
    const Quotients& q = quotients();
    auto combined = [&q](QRgb left, QRgb right, QRgb centre, int shift) {
        const auto channel = [shift](QRgb c) { return std::size_t((c >> shift) & 0xFFu); };
        return std::uint32_t(q[std::size_t(q[channel(left) * 256 + channel(right)]) * 256 + channel(centre)]) << shift;
    };
    int columns = 0;
    for (int i = 0; i <= master.scaleWidth() / 3 && i < w; ++i, ++columns) {
        for (int y = 1; y <= h; ++y) {
            const QRgb* row = y < h ? reinterpret_cast<const QRgb*>(in.constScanLine(y)) : nullptr;
            auto at = [row, w](int x) { return row && x >= 0 && x < w ? row[x] : QRgb(0); };
            const QRgb left = at(3 * i - 1), right = at(3 * i + 1), centre = at(3 * i);
            reinterpret_cast<QRgb*>(bits + (y - 1) * stride)[i] = 0xFF000000u | combined(left, right, centre, 16) |
                                                                  combined(left, right, centre, 8) |
                                                                  combined(left, right, centre, 0);
        }
    }
    master.touched(QRect(0, 0, columns, h));
}

}  // namespace

void registerShrink(ToolboxCommands& commands) {
    registerTileCommand(commands, 39, {shrinkByThree, Snapshot::None, CloseCopy::FromMaster}, samplePicture());
}

}  // namespace kv

#include "filters/Shrink.h"

#include <array>
#include <utility>

#include "app/CommandFrame.h"
#include "filters/SamplePicture.h"
#include "platform/Units.h"
#include "platform/WinApi.h"

namespace kv {
namespace {

// A point outside the picture reads as -1, which counts as black.
std::array<int, 3> channelsOf(std::uint32_t read) {
    const auto color = static_cast<Color>(read);
    if (color < 0) return {0, 0, 0};
    return {redOf(color), greenOf(color), blueOf(color)};
}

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

int combined(int left, int right, int centre) { return largerOverSmaller(largerOverSmaller(left, right), centre); }

// Output column i comes from the three pixels centred on column 3i of the same row and lands one
// row higher. Every read sees the tile as it was: a column is written only after its last read.
void Command39_Click(FigureContext& context) {
    PictureBox& master = context.master;
    master.setScaleMode(ScaleMode::Pixels);
    master.setDrawWidth(1);
    for (int i = 0; i <= master.scaleWidth() / 3; ++i) {
        for (int y = 0; y <= master.scaleHeight(); ++y) {
            const auto left = channelsOf(GetPixel(master, 3 * i - 1, y));
            const auto right = channelsOf(GetPixel(master, 3 * i + 1, y));
            const auto centre = channelsOf(GetPixel(master, 3 * i, y));
            std::array<int, 3> result{};
            for (int c = 0; c < 3; ++c) result[c] = combined(left[c], right[c], centre[c]);
            master.setPixel(i, y - 1, rgb(result[0], result[1], result[2]));
        }
    }
}

}  // namespace

void registerShrink(ToolboxCommands& commands) {
    registerTileCommand(commands, 39, {Command39_Click, Snapshot::None, CloseCopy::FromMaster}, samplePicture());
}

}  // namespace kv

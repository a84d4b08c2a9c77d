#include "filters/Shrink.h"

#include <array>
#include <utility>

#include "app/CommandFrame.h"
#include "app/ToolboxButtons.h"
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

int combined(int left, int right, int centre) { return largerOverSmaller(largerOverSmaller(left, right), centre); }

// Output column i comes from the three pixels centred on column 3i of the same row and lands one
// row higher. Every read sees the tile as it was: a column is written only after its last read.
void shrinkByThree(FigureContext& context) {
    PictureBox& master = context.master;
    master.setScaleMode(ScaleMode::Pixels);
    master.setDrawWidth(1);
    for (int i = 0; i <= master.scaleWidth() / 3; ++i) {
        for (int y = 0; y <= master.scaleHeight(); ++y) {
            // A point outside the picture reads as -1, which counts as black.
            const Channels left = channelsOf(static_cast<Color>(GetPixel(master, 3 * i - 1, y)));
            const Channels right = channelsOf(static_cast<Color>(GetPixel(master, 3 * i + 1, y)));
            const Channels centre = channelsOf(static_cast<Color>(GetPixel(master, 3 * i, y)));
            const Channels result{combined(left.red, right.red, centre.red),
                                  combined(left.green, right.green, centre.green),
                                  combined(left.blue, right.blue, centre.blue)};
            master.setPixel(i, y - 1, packed(result));
        }
    }
}

}  // namespace

void registerShrink(ToolboxCommands& commands) {
    registerTileCommand(commands, Shrink, {shrinkByThree, Snapshot::None, CloseCopy::FromMaster}, samplePicture());
}

}  // namespace kv

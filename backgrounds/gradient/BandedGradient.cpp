#include "backgrounds/gradient/BandedGradient.h"

#include <algorithm>
#include <cmath>

#include "app/ColorSplit.h"
#include "backgrounds/gradient/ColorWalk.h"

namespace kv {
namespace {

int ramp(int high, int step, double change) { return static_cast<int>(std::nearbyint(high - step * change)); }

}  // namespace

void BandedGradient(BandLines lines, FigureContext& context) {
    PictureBox& tile = context.master;
    tile.setScaleMode(ScaleMode::Pixels);
    tile.setDrawWidth(2);
    const int length = static_cast<int>(std::nearbyint(tile.scaleHeight() / 10));
    const Channels a = channelsOf(context.first), b = channelsOf(context.second);
    const Channels high{std::max(a.red, b.red), std::max(a.green, b.green), std::max(a.blue, b.blue)};
    const Channels low{std::min(a.red, b.red), std::min(a.green, b.green), std::min(a.blue, b.blue)};
    context.splitColor(packed(high));
    // A tile too low for one line a band has no step: every line takes the larger values.
    auto change = [length](int hi, int lo) { return length == 0 ? 0.0 : double(hi - lo) / length; };
    const double red = change(high.red, low.red), green = change(high.green, low.green),
                 blue = change(high.blue, low.blue);
    const bool horizontal = lines == BandLines::Horizontal;
    const int last = static_cast<int>(horizontal ? tile.scaleHeight() : tile.scaleWidth());
    // The surface's 2-pixel pen covers the row before its line and the line's own row. Each band line
    // is meant to own its row and lend the next one, which the following line then takes back, so
    // the line at `at` is laid one row (column) further on: row `at` ends up showing line `at`.
    constexpr int lent = 1;
    int step = 0;
    for (int at = 0; at <= last; ++at) {
        ++step;
        const Color color =
            rgb(ramp(high.red, step, red), ramp(high.green, step, green), ramp(high.blue, step, blue));
        if (horizontal)
            tile.line(-10, at + lent, tile.scaleWidth() + 10, at + lent, color);
        else
            tile.line(at + lent, -10, at + lent, tile.scaleHeight() + 10, color);
        if (step == length) step = 0;
    }
}

}  // namespace kv

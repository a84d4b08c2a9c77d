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
    int step = 0;
    for (int at = 0; at <= last; ++at) {
        ++step;
        const Color colour =
            rgb(ramp(high.red, step, red), ramp(high.green, step, green), ramp(high.blue, step, blue));
        if (horizontal)
            tile.line(-10, at, tile.scaleWidth() + 10, at, colour);
        else
            tile.line(at, -10, at, tile.scaleHeight() + 10, colour);
        if (step == length) step = 0;
    }
}

}  // namespace kv

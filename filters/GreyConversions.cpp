#include "filters/GreyConversions.h"

#include <QRgb>
#include <algorithm>
#include <array>

#include "app/ColorSplit.h"
#include "app/CommandFrame.h"
#include "filters/SamplePicture.h"
#include "platform/raster/Units.h"

namespace kv {
namespace {

struct Conversion {
    int button;  // ToolboxWindow.Command<button>, whose click runs the conversion
    Tint tint;
};

constexpr std::array<Conversion, 6> conversions{{
    {90, Tint::Purple},
    {91, Tint::Gray},
    {92, Tint::Yellow},
    {93, Tint::Green},
    {94, Tint::Red},
    {95, Tint::Blue},
}};

// The grey level depends on the channel sum alone, so the tint of every sum is looked up, as the
// image's word it is written as.
using TintBySum = std::array<QRgb, 3 * 255 + 1>;

TintBySum tintBySum(Tint tint) {
    TintBySum table{};
    for (int sum = 0; sum < int(table.size()); ++sum) table[sum] = toQRgb(GreyTint(tint, GreyLevelOfSum(sum)));
    return table;
}

int channelSum(QRgb pixel) { return int((pixel >> 16 & 0xFFu) + (pixel >> 8 & 0xFFu) + (pixel & 0xFFu)); }

// The pixel pass from the master tile into the scratch tile, on the image words. It visits the
// column and the row just outside the master tile too: what it reads there is black, and a write
// lands only inside both tiles and left of the master tile's last column, so that row shows the
// tint of black where the scratch tile is the higher, and nothing else is written.
Figure conversionPass(Tint tint) {
    return [table = tintBySum(tint)](FigureContext& context) {
        for (PictureBox* tile : {&context.master, &context.scratch}) tile->setScaleMode(ScaleMode::Pixels);
        for (PictureBox* tile : {&context.master, &context.scratch}) tile->setDrawWidth(1);
        QImage& out = context.scratch.bits();
        const QImage in = context.master.image();
        const int columns = std::min(in.width(), out.width()), rows = std::min(in.height(), out.height());
        for (int y = 0; y < rows; ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(in.constScanLine(y));
            auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < columns; ++x) to[x] = table[std::size_t(channelSum(from[x]))];
        }
        if (out.height() > in.height()) {
            auto* below = reinterpret_cast<QRgb*>(out.scanLine(in.height()));
            std::fill(below, below + columns, table[0]);
        }
        context.scratch.touched(out.rect());
    };
}

}  // namespace

Figure greyConversionPass(int button) {
    for (const Conversion& c : conversions)
        if (c.button == button) return conversionPass(c.tint);
    return {};
}

void registerGreyConversions(ToolboxCommands& commands) {
    for (const Conversion& c : conversions)
        registerTileCommand(commands, c.button, {conversionPass(c.tint), Snapshot::Take, CloseCopy::FromScratch},
                            samplePicture());
}

}  // namespace kv

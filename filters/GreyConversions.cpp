#include "filters/GreyConversions.h"

#include <array>

#include "app/ColorSplit.h"
#include "app/CommandFrame.h"
#include "app/PixelPass.h"
#include "filters/SamplePicture.h"
#include "platform/Units.h"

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

// The grey level depends on the channel sum alone, so the tint of every sum is looked up.
using TintBySum = std::array<Color, 3 * 255 + 1>;

TintBySum tintBySum(Tint tint) {
    TintBySum table{};
    for (int sum = 0; sum < int(table.size()); ++sum) table[sum] = GreyTint(tint, GreyLevelOfSum(sum));
    return table;
}

Figure conversionPass(Tint tint) {
    return [table = tintBySum(tint)](FigureContext& context) {
        for (PictureBox* tile : {&context.master, &context.scratch}) tile->setScaleMode(ScaleMode::Pixels);
        for (PictureBox* tile : {&context.master, &context.scratch}) tile->setDrawWidth(1);
        PixelPass(context.master, context.scratch,
                  [&table](int, int, Color color) { return table[ChannelSum(color)]; });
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

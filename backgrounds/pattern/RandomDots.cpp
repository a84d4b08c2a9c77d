#include "backgrounds/pattern/RandomDots.h"

#include <QRegularExpression>

#include "app/ColorSplit.h"
#include "app/CommandSite.h"
#include "platform/widgets/Dialogs.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Numbers.h"

namespace kv {
namespace {

// What Val reads as a number: blanks skipped, then a sign and a digit (or a point and a digit), or
// the hexadecimal and octal forms.
bool startsWithNumber(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\n]"));
    static const QRegularExpression number(
        QStringLiteral("^([+-]?\\.?[0-9]|&[Hh][0-9A-Fa-f]|&[Oo]?[0-7])"));
    return number.match(QString(text).remove(blanks)).hasMatch();
}

}  // namespace

std::optional<std::int16_t> dotCount(const std::optional<QString>& answer) {
    if (!answer || !startsWithNumber(*answer)) return std::nullopt;
    std::optional<std::int16_t> n;
    ResumeNext step;
    step([&] { n = CInt(Val(*answer)); });
    return n;
}

TileCommand randomDots(std::int16_t n) {
    return {[n](FigureContext& context) {
                PictureBox& tile = context.scratch;
                tile.setScaleMode(ScaleMode::Pixels);
                tile.setDrawWidth(5000);
                tile.pset(1, 1, context.first);
                tile.setDrawWidth(1);
                const float w = static_cast<float>(tile.scaleWidth());
                const float h = static_cast<float>(tile.scaleHeight());
                // A 32-bit counter: n = 32767 must not overflow on its last step.
                for (std::int32_t i = 0; i <= n; ++i) {
                    const float x = context.random.next() * w;
                    const float y = context.random.next() * h;
                    tile.pset(x, y, context.second);
                }
            },
            Snapshot::Take, CloseCopy::FromScratch};
}

TileCommand randomSpecks(int count) {
    return {[count](FigureContext& context) {
        PictureBox& tile = context.master;
        tile.setScaleMode(ScaleMode::Points);
        tile.setDrawWidth(1);
        context.seedRandom();
        // Rebuilt from the split, a swatch colour is itself; the split's channels stay shared.
        context.splitColor(context.first);
        const float w = static_cast<float>(tile.scaleWidth());
        const float h = static_cast<float>(tile.scaleHeight());
        for (int k = 1; k <= count; ++k) {
            const float x = context.random.next() * w;
            const float y = context.random.next() * h;
            tile.pset(x, y, context.first);
        }
    }};
}

void askRandomDots(CommandSite& site) {
    const std::optional<std::int16_t> n = dotCount(site.dialogs().inputBox(
        QStringLiteral("Enter the number of points:"), QStringLiteral("Kelvora"), QStringLiteral("3000")));
    if (n) runTileCommand(site, randomDots(*n));
}

}  // namespace kv

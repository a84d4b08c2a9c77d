#include "backgrounds/pattern/PatternCommands.h"

#include <array>

#include "backgrounds/pattern/CellPattern.h"
#include "backgrounds/pattern/LineFamily.h"
#include "backgrounds/pattern/PlainFill.h"
#include "backgrounds/pattern/RandomDots.h"
#include "app/ToolboxCommands.h"

namespace kv {
namespace {

struct LineButton {
    int button;  // ToolboxWindow.Command<button>, whose click draws the family
    LineFamily family;
};

using enum Swatch;
using enum LineBound;

// Two rows of each colour make the two-colour stripes cover every pixel; the one-colour families
// draw only the first two and keep the picture between them.
const std::array<LineButton, 9> lineButtons{{
    {17, {rowLine, QuarterHeight, +1, {First, First, Second, Second}}},
    {23, {columnLine, QuarterWidth, +1, {First, First, Second, Second}}},
    {37, {rowLine, QuarterHeight, +1, {First, First}}},
    {38, {columnLine, QuarterWidth, +1, {First, First}}},
    {32, {stringArtLine, QuarterWidth, +1, {First, First, Second, Second},
          {CounterRun::Rising, CounterRun::Falling}}},
    {33, {bottomRightDiagonal, Width, -1, {First, First, Second, Second}}},
    {34, {topRightDiagonal, Width, +1, {First, First, Second, Second}}},
    {35, {bottomRightDiagonal, Width, -1, {First, First}}},
    {36, {topRightDiagonal, Width, +1, {First, First}}},
}};

// The pictures of the random buttons show this many dots, without asking, and fewer specks than
// the tile gets, so that the 20 x 20 picture is not filled.
constexpr std::int16_t PictureDots = 24;
constexpr int TileSpecks = 1000;
constexpr int PictureSpecks = 60;

}  // namespace

void registerPatternCommands(ToolboxCommands& commands) {
    for (const LineButton& b : lineButtons) registerTileCommand(commands, b.button, lineFamilyCommand(b.family));
    registerTileCommand(commands, 3, plainFill());
    registerTileCommand(commands, 30, twoColorCheckerboard(false));
    registerTileCommand(commands, 31, twoColorCheckerboard(true));
    registerTileCommand(commands, 49, oneColorCheckerboard());
    registerTileCommand(commands, 50, oneColorPolkaDots());
    commands.add(
        52, [](CommandSite& site) { runTileCommand(site, randomSpecks(TileSpecks)); },
        [] { return commandPicture(randomSpecks(PictureSpecks)); });
    commands.add(40, askRandomDots, [] { return commandPicture(randomDots(PictureDots)); });
}

}  // namespace kv

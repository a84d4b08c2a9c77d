#include "backgrounds/pattern/PatternCommands.h"

#include <array>

#include "app/ToolboxButtons.h"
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
    {HorizontalStripes, {rowLine, QuarterHeight, +1, {First, First, Second, Second}}},
    {VerticalStripes, {columnLine, QuarterWidth, +1, {First, First, Second, Second}}},
    {HorizontalStripesOverPicture, {rowLine, QuarterHeight, +1, {First, First}}},
    {VerticalStripesOverPicture, {columnLine, QuarterWidth, +1, {First, First}}},
    {StringArt, {stringArtLine, QuarterWidth, +1, {First, First, Second, Second},
          {CounterRun::Rising, CounterRun::Falling}}},
    {BottomRightDiagonalStripes, {bottomRightDiagonal, Width, -1, {First, First, Second, Second}}},
    {TopRightDiagonalStripes, {topRightDiagonal, Width, +1, {First, First, Second, Second}}},
    {BottomRightDiagonalsOverPicture, {bottomRightDiagonal, Width, -1, {First, First}}},
    {TopRightDiagonalsOverPicture, {topRightDiagonal, Width, +1, {First, First}}},
}};

// The pictures of the random buttons show this many dots, without asking, and fewer specks than
// the tile gets, so that the 20 x 20 picture is not filled.
constexpr std::int16_t PictureDots = 24;
constexpr int TileSpecks = 1000;
constexpr int PictureSpecks = 60;

}  // namespace

void registerPatternCommands(ToolboxCommands& commands) {
    for (const LineButton& b : lineButtons) registerTileCommand(commands, b.button, lineFamilyCommand(b.family));
    registerTileCommand(commands, SecondColorFill, plainFill());
    registerTileCommand(commands, Checkerboard, twoColorCheckerboard(false));
    registerTileCommand(commands, CheckerboardWithDiscs, twoColorCheckerboard(true));
    registerTileCommand(commands, OneColorCheckerboard, oneColorCheckerboard());
    registerTileCommand(commands, PolkaDots, oneColorPolkaDots());
    commands.add(
        RandomSpecks, [](CommandSite& site) { runTileCommand(site, randomSpecks(TileSpecks)); },
        [] { return commandPicture(randomSpecks(PictureSpecks)); });
    commands.add(RandomDots, askRandomDots, [] { return commandPicture(randomDots(PictureDots)); });
}

}  // namespace kv

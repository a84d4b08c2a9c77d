#pragma once
// The frame every one-click tile command shares: the resume-next guard, the undo snapshot, the
// figure drawn on the tiles from the swatch colours, and the closing copy into the other tiles.
// A button's picture runs the same figure on private 20 x 20 surfaces with a private generator and
// effects that do nothing, so drawing it never seeds, snapshots or touches the tiles or any shared
// variable.
#include <functional>

#include "platform/raster/Color.h"
#include "platform/runtime/Guard.h"
#include "platform/raster/PictureBox.h"
#include "platform/runtime/Random.h"

namespace kv {

struct FigureContext {
    PictureBox& master;   // the master tile, or the picture's private surface
    PictureBox& scratch;  // the scratch tile, or a second private surface of the same size
    Random& random;
    Color first;          // the first and second swatch colours
    Color second;
    ResumeNext& step;     // runs a step that may fail, and goes on
    // What the figure may do beyond its surfaces: split a colour into the shared SplitRed,
    // SplitGreen and SplitBlue, and seed the generator from the clock.
    std::function<void(Color)> splitColor;
    std::function<void()> seedRandom;
    // Ends the command with the figure: the closing copy is skipped.
    void stop() { stopped = true; }
    bool stopped = false;
};

using Figure = std::function<void(FigureContext&)>;

enum class Snapshot { Take, None };
// How the command brings the tiles into step: the master tile copied into tiles 1 to 8, the scratch
// tile propagated over all the others (the master included), or nothing.
enum class CloseCopy { FromMaster, FromScratch, None };

struct TileCommand {
    Figure figure;
    Snapshot snapshot = Snapshot::Take;
    CloseCopy close = CloseCopy::FromMaster;
};

class CommandSite;
// The click: guard, snapshot, the figure on the site's tiles with the swatch colours, the closing
// copy unless the figure stopped the command.
void runTileCommand(CommandSite& site, const TileCommand& command);

// The colours a button's picture is drawn in.
constexpr Color PictureFirst = rgb(32, 48, 128);
constexpr Color PictureSecond = rgb(255, 208, 64);
// The button's picture: the figure on private 20 x 20 surfaces, starting from `sample` when given
// (a filter shows what it does to a picture), and what the closing copy would show.
QImage commandPicture(const TileCommand& command, const QImage& sample = {}, Color first = PictureFirst,
                      Color second = PictureSecond);

class ToolboxCommands;
// Registers a tile command as Toolbox button `button`, with its picture.
void registerTileCommand(ToolboxCommands& commands, int button, TileCommand command, QImage sample = {});

}  // namespace kv

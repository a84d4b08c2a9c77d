/*
 * Runs a one-click command on the document's tiles and draws the same command's button picture on
 * surfaces of its own. A click goes through snapshot, figure and closing copy in that order, while
 * the picture path calls only the figure, with empty callbacks. Registration ties both paths to
 * one button number.
 */
#include "app/CommandFrame.h"

#include "app/ColorSplit.h"
#include "app/DrawWindow.h"
#include "program/Program.h"
#include "app/UndoHistory.h"
#include "app/ToolboxCommands.h"

namespace kv {

void runTileCommand(const TileCommand& command) {
    Program& p = program();
    ResumeNext step;
    // The snapshot comes before the figure so that it holds the tile as it was. If it fails, the
    // command still goes on.
    if (command.snapshot == Snapshot::Take) step([&] { p.history().SaveUndoSnapshot(); });
    const ToolboxParts toolbox = p.toolbox();
    FigureContext context{p.MasterTile(),
                          p.ScratchTile(),
                          p.random,
                          toolbox.firstSwatch.backColor(),
                          toolbox.secondSwatch.backColor(),
                          step,
                          [&p](Color color) { SplitColor(p, color); },
                          [&p] { p.random.randomize(); }};
    {
        // However many dots the figure draws, each tile's screen is asked for one repaint.
        RepaintsHeld masterHeld(p.MasterTile()), scratchHeld(p.ScratchTile());
        // An error ends only the figure; unless it had already called stop, the closing copy still
        // follows with what was drawn so far.
        step([&] { command.figure(context); });
    }
    if (context.stopped) return;
    switch (command.close) {
        case CloseCopy::FromMaster:
            CopyMasterIntoTiles(p.drawWindow(), step);
            break;
        case CloseCopy::FromScratch: step([&] { PropagateTile(p.drawWindow(), 1); }); break;
        case CloseCopy::None: break;
    }
}

QImage commandPicture(const TileCommand& command, const QImage& sample, Color first, Color second) {
    constexpr double side = 20 * TwipsPerPixel;
    PictureBox master, scratch;
    for (PictureBox* box : {&master, &scratch}) {
        box->setWidth(side);
        box->setHeight(side);
    }
    if (!sample.isNull()) master.setPicture(sample);
    Random random;
    ResumeNext step;
    FigureContext context{master, scratch, random, first, second, step, [](Color) {}, [] {}};
    step([&] { command.figure(context); });
    // A command with no closing copy shows the master surface, as only FromScratch picks the
    // other.
    return (command.close == CloseCopy::FromScratch ? scratch : master).image();
}

void registerTileCommand(ToolboxCommands& commands, int button, TileCommand command, QImage sample) {
    // Both callbacks hold the same command, which lives as long as either of them does.
    auto shared = std::make_shared<TileCommand>(std::move(command));
    commands.add(
        button, [shared] { runTileCommand(*shared); },
        [shared, sample] { return commandPicture(*shared, sample); });
}

}  // namespace kv

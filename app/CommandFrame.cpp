#include "app/CommandFrame.h"

#include "app/CommandSite.h"
#include "app/ToolboxCommands.h"

namespace kv {

void runTileCommand(CommandSite& site, const TileCommand& command) {
    ResumeNext step;
    if (command.snapshot == Snapshot::Take) step([&] { site.takeSnapshot(); });
    const ToolboxParts toolbox = site.toolbox();
    Random& random = site.random();
    FigureContext context{site.masterTile(),
                          site.scratchTile(),
                          random,
                          toolbox.firstSwatch.backColor(),
                          toolbox.secondSwatch.backColor(),
                          step,
                          [&site](Color color) { site.splitColor(color); },
                          [&random] { random.randomize(); }};
    {
        // However many dots the figure draws, each tile's screen is asked for one repaint.
        RepaintsHeld masterHeld(context.master), scratchHeld(context.scratch);
        step([&] { command.figure(context); });
    }
    if (context.stopped) return;
    switch (command.close) {
        case CloseCopy::FromMaster: site.copyMasterIntoTiles(step); break;
        case CloseCopy::FromScratch: step([&] { site.propagateScratchTile(); }); break;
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
    return (command.close == CloseCopy::FromScratch ? scratch : master).image();
}

void registerTileCommand(ToolboxCommands& commands, int button, TileCommand command, QImage sample) {
    auto shared = std::make_shared<TileCommand>(std::move(command));
    commands.add(
        button, [shared](CommandSite& site) { runTileCommand(site, *shared); },
        [shared, sample] { return commandPicture(*shared, sample); });
}

}  // namespace kv

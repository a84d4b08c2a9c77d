// The colour filters, turns and mirrors beside Pillow doing the same on the same 200 x 200 picture
// in the same run, as a ratio: each pass alone, as the program's own figure draws it on the largest
// tile, and the whole commands with their snapshot and copy. The passes also stand beside a memcpy
// of the tile's pixels.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "LargestTile.h"
#include "Pillow.h"
#include "TileCopy.h"
#include "filters/ChannelSteps.h"
#include "filters/DotsAndBlur.h"
#include "filters/GreyConversions.h"
#include "filters/Turns.h"

namespace {

using kv::bench::LargestTile;
using kv::bench::pillowPictureMicroseconds;

// The figure alone on the largest tile, with its repaints held as a click holds them. Pillow's grey
// is made an RGB picture again, as ours is; its 8-bit grey picture alone stands beside it.
void PassVsPillow(benchmark::State& state, kv::Figure figure, const char* operation) {
    LargestTile tile;
    kv::ResumeNext step;
    kv::FigureContext context = tile.figureContext(step);
    const double ours = kv::bench::againstPillow(state, pillowPictureMicroseconds(operation), [&] {
        kv::RepaintsHeld masterHeld(context.master), scratchHeld(context.scratch);
        figure(context);
    });
    if (state.error_occurred()) return;
    kv::bench::setTileCopyCounters(state, ours);
    if (std::string(operation) == "grey") state.counters["pillow_8bit_us"] = pillowPictureMicroseconds("grey8");
}

void row(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

// The dot mosaic has no Pillow operation: it stands beside the memcpy alone.
void PassDots(benchmark::State& state) {
    LargestTile tile;
    kv::ResumeNext step;
    kv::FigureContext context = tile.figureContext(step);
    const double ours = kv::bench::medianMicroseconds(state, [&] {
        kv::RepaintsHeld masterHeld(context.master), scratchHeld(context.scratch);
        kv::enlargeDots(context);
    });
    state.counters["ours_us"] = ours;
    kv::bench::setTileCopyCounters(state, ours);
}

// The whole commands, snapshot and copy included.
void CommandVsPillow(benchmark::State& state, int button, const char* operation) {
    LargestTile tile;
    const kv::ToolboxCommand* command = tile.program->toolboxCommands.find(button);
    kv::bench::againstPillow(state, pillowPictureMicroseconds(operation), [&] {
        tile.program->history().UndoIndex = 0;
        command->click();
    });
}

const bool registered = [] {
    struct Pass {
        const char* name;
        kv::Figure figure;
        const char* operation;
    };
    const Pass passes[] = {
        {"PassChannelOffsetVsPillow/41", kv::channelStepPass(41), "offset"},
        {"PassYellowOffsetVsPillow/47", kv::channelStepPass(47), "offset"},
        {"PassWhiteOffsetVsPillow/21", kv::channelStepPass(21), "offset"},
        {"PassGreyVsPillow/91", kv::greyConversionPass(91), "grey"},
        {"PassBlurVsPillow/54", kv::blur, "blur"},
        {"PassRotate90VsPillow/64", kv::turnFigure(64), "rotate90"},
        {"PassRotate90VsPillow/65", kv::turnFigure(65), "rotate90"},
        {"PassRotate180VsPillow/60", kv::turnFigure(60), "rotate180"},
        {"PassMirrorHVsPillow/61", kv::turnFigure(61), "mirror"},
        {"PassMirrorVVsPillow/63", kv::turnFigure(63), "flip"},
    };
    for (const Pass& p : passes) row(benchmark::RegisterBenchmark(p.name, PassVsPillow, p.figure, p.operation));
    row(benchmark::RegisterBenchmark("PassDots/55", PassDots));
    const std::pair<const char*, std::pair<int, const char*>> commands[] = {
        {"CommandVsPillow/IncreaseBlue_offset/41", {41, "offset"}},
        {"CommandVsPillow/ConvertGray_grey/91", {91, "grey"}},
        {"CommandVsPillow/RotateLeft90_rotate90/64", {64, "rotate90"}},
        {"CommandVsPillow/MirrorH_mirror/61", {61, "mirror"}},
    };
    for (const auto& [name, c] : commands) row(benchmark::RegisterBenchmark(name, CommandVsPillow, c.first, c.second));
    return true;
}();

}  // namespace

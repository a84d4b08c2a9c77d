// The merges on the largest tile with a merge picture that fills the merge box, each a whole click
// with its undo snapshot and the copy into the other tiles, one row a button as in the one-click
// table; and the blend beside Pillow's Image.blend of the same two pictures in the same run, the
// pass alone and the whole command.
#include <benchmark/benchmark.h>

#include "LargestTile.h"
#include "Pillow.h"
#include "merge/BlendColors.h"
#include "merge/MergePass.h"
#include "merge/MergePicture.h"

namespace {

using kv::bench::LargestTile;

kv::Color mergePixel(int x, int y) { return kv::rgb((x * y) % 256, (5 * x) % 256, (2 * y + 30) % 256); }

// The box shows 201 x 193 pixels, so of this picture the tile's rows 193 to 199 see nothing.
QImage mergePictureOfBench() {
    QImage image(200, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) image.setPixel(x, y, kv::toQRgb(mergePixel(x, y)));
    return image;
}

struct MergeTile : LargestTile {
    MergeTile() { kv::showMergePicture(program->toolbox(), mergePictureOfBench()); }
};

struct Button {
    const char* name;
    int number;
};

const Button buttons[] = {
    {"BlendMerge/58", 58}, {"AlternatingMerge/66", 66}, {"MergeBlue/84", 84}, {"MergeRed/88", 88},
    {"MergeGreen/89", 89}, {"MergeYellow/87", 87},      {"MergeGray/85", 85}, {"MergePurple/86", 86},
};

void ClickOnLargestTile(benchmark::State& state, int number) {
    MergeTile tile;
    const kv::ToolboxCommand* command = tile.program->toolboxCommands.find(number);
    for (auto _ : state) {
        // Every click rewrites the same snapshot file, as after an undo, so the folder stays small.
        tile.program->history().UndoIndex = 0;
        command->click();
    }
}

const bool registered = [] {
    for (const Button& b : buttons)
        benchmark::RegisterBenchmark(b.name, ClickOnLargestTile, b.number)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    return true;
}();

// The blend's pass alone, the merge's own pass and body, the merge picture read from the Toolbox
// as a click reads it.
void BlendPassVsPillow(benchmark::State& state) {
    MergeTile tile;
    kv::ResumeNext step;
    kv::FigureContext context = tile.figureContext(step);
    kv::bench::againstPillow(state, kv::bench::pillowPictureMicroseconds("blend"), [&] {
        const kv::MergePicture merge = kv::MergePicture::ofToolbox(tile.program->toolbox());
        kv::RepaintsHeld masterHeld(context.master), scratchHeld(context.scratch);
        kv::MergePass(context, merge, [](kv::Color t, kv::Color m) { return kv::BlendColors(t, m); });
    });
}
BENCHMARK(BlendPassVsPillow)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BlendMergeVsPillow(benchmark::State& state) {
    MergeTile tile;
    const kv::ToolboxCommand* command = tile.program->toolboxCommands.find(58);
    kv::bench::againstPillow(state, kv::bench::pillowPictureMicroseconds("blend"), [&] {
        tile.program->history().UndoIndex = 0;
        command->click();
    });
}
BENCHMARK(BlendMergeVsPillow)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

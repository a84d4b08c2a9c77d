// The colour filters and the pixel pass beside Pillow doing the same on the same 200 x 200 picture in
// the same run, as a ratio: the pass alone, and the whole command with its snapshot and copy.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <array>
#include <chrono>
#include <memory>

#include "LargestTile.h"
#include "Pillow.h"
#include "app/ColorSplit.h"
#include "app/PixelPass.h"

namespace {

using kv::bench::LargestTile;
using kv::bench::pillowPictureMicroseconds;

template <class Operation>
void againstPillow(benchmark::State& state, const char* operation, Operation&& ours) {
    kv::bench::againstPillow(state, pillowPictureMicroseconds(operation), ours);
}

// The pass alone: one channel stepped in place, and the grey tint into a second surface. Pillow's grey
// is made an RGB picture again, as ours is; its 8-bit grey picture alone stands beside it.
void PassChannelOffsetVsPillow(benchmark::State& state) {
    LargestTile tile;
    kv::PictureBox& master = tile.program->MasterTile();
    againstPillow(state, "offset", [&] {
        kv::PixelPass(master, master, [](int, int, kv::Color c) {
            const int blue = kv::blueOf(c);
            return c < 0 || blue + 20 >= 255 ? c : c + 20 * 65536;
        });
    });
}
BENCHMARK(PassChannelOffsetVsPillow)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void PassGreyVsPillow(benchmark::State& state) {
    LargestTile tile;
    std::array<kv::Color, 766> tintBySum{};
    for (int sum = 0; sum < 766; ++sum) tintBySum[sum] = kv::GreyTint(kv::Tint::Gray, kv::GreyLevelOfSum(sum));
    againstPillow(state, "grey", [&] {
        kv::PixelPass(tile.program->MasterTile(), tile.program->ScratchTile(),
                      [&](int, int, kv::Color c) { return tintBySum[kv::ChannelSum(c)]; });
    });
    if (!state.error_occurred()) state.counters["pillow_8bit_us"] = pillowPictureMicroseconds("grey8");
}
BENCHMARK(PassGreyVsPillow)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The whole commands, snapshot and copy included.
void CommandVsPillow(benchmark::State& state, int button, const char* operation) {
    LargestTile tile;
    const kv::ToolboxCommand* command = tile.program->toolboxCommands.find(button);
    againstPillow(state, operation, [&] {
        tile.program->history().UndoIndex = 0;
        command->click();
    });
}
BENCHMARK_CAPTURE(CommandVsPillow, IncreaseBlue_offset, 41, "offset")
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(CommandVsPillow, ConvertGray_grey, 91, "grey")
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(CommandVsPillow, RotateLeft90_rotate90, 64, "rotate90")
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(CommandVsPillow, MirrorH_mirror, 61, "mirror")
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

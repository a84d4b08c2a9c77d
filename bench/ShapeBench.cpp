// What a user waits for with the two-click tools on the largest tile: a rubber-band move between
// the presses, the second press that draws the shape into all nine tiles (with its undo snapshot
// and the copies), and the press that prints a text. Medians and 99th percentiles per event.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "LargestTile.h"
#include "app/DrawWindow.h"
#include "tools/TextEditWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

double microsSince(Clock::time_point begin) {
    return std::chrono::duration<double, std::micro>(Clock::now() - begin).count();
}

void reportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

// A circle round the tile's middle, about four pixels an event.
QPointF pointerAt(int k) { return {1500 + 1200 * std::cos(k * 0.05), 1500 + 1200 * std::sin(k * 0.05)}; }

template <class AfterEvent>
void bandMove(benchmark::State& state, kv::ToolCode tool, AfterEvent afterEvent) {
    kv::bench::LargestTile run;
    kv::DrawWindow& draw = run.program->drawWindow();
    run.program->CurrentTool = tool;
    // The New dialog's toolbar click leaves the next tile event to be ignored.
    draw.tileMouseMove(0, 0, 0, 1500, 1500);
    draw.tileMouseDown(0, kv::LeftButton, 0, 1500, 1500);
    std::vector<double> micros;
    int k = 0;
    for (auto _ : state) {
        const QPointF at = pointerAt(k++);
        const auto begin = Clock::now();
        draw.tileMouseMove(static_cast<std::int16_t>(k % 9), 0, 0, at.x(), at.y());
        afterEvent();
        micros.push_back(microsSince(begin));
    }
    reportPercentiles(state, micros);
    state.counters["pending"] = run.program->ShapeStepOrCellIndex;
}

void RubberBandMoveLargestTile(benchmark::State& state) {
    bandMove(state, static_cast<kv::ToolCode>(state.range(0)), [] {});
}
BENCHMARK(RubberBandMoveLargestTile)
    ->Arg(kv::ToolLine)
    ->Arg(kv::ToolRectangle)
    ->Arg(kv::ToolCircle)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(5000);

// The same with the screen brought up to date after each event, as the event loop does.
void RubberBandMoveLargestTileRepainted(benchmark::State& state) {
    bandMove(state, static_cast<kv::ToolCode>(state.range(0)), [] { QCoreApplication::processEvents(); });
}
BENCHMARK(RubberBandMoveLargestTileRepainted)
    ->Arg(kv::ToolLine)
    ->Arg(kv::ToolRectangle)
    ->Arg(kv::ToolCircle)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

// The second press only: the figure in all nine tiles (or in the master and propagated), the
// snapshot before it, the copies after it.
void ShapeCommitLargestTile(benchmark::State& state) {
    kv::bench::LargestTile run;
    kv::DrawWindow& draw = run.program->drawWindow();
    run.program->CurrentTool = static_cast<kv::ToolCode>(state.range(0));
    run.program->DrawWidths[run.program->CurrentTool] = 3;
    draw.tileMouseMove(0, 0, 0, 1500, 1500);
    std::vector<double> micros;
    int k = 0;
    for (auto _ : state) {
        const QPointF first = pointerAt(k), second = pointerAt(k + 40);
        ++k;
        // Each press rewrites the same two snapshot files, as after an undo, so the folder stays small.
        run.program->history().UndoIndex = 0;
        draw.tileMouseDown(0, kv::LeftButton, 0, first.x(), first.y());
        draw.tileMouseMove(0, 0, 0, second.x(), second.y());
        const auto begin = Clock::now();
        draw.tileMouseDown(0, kv::RightButton, 0, second.x(), second.y());
        micros.push_back(microsSince(begin));
    }
    reportPercentiles(state, micros);
    state.counters["pending"] = run.program->ShapeStepOrCellIndex;
    state.counters["pen"] = draw.tiles[0].drawWidth();
    state.counters["shared"] = draw.tiles[8].image().constBits() == draw.tiles[0].image().constBits();
}
BENCHMARK(ShapeCommitLargestTile)
    ->Arg(kv::ToolLine)
    ->Arg(kv::ToolRectangle)
    ->Arg(kv::ToolFilledRectangle)
    ->Arg(kv::ToolCircle)
    ->Arg(kv::ToolFilledCircle)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000);

// A press that runs no tool's branch: the frame's own share of a commit (the snapshot and the
// copies), beside which the figures above are read.
void PressWithoutBranchLargestTile(benchmark::State& state) {
    kv::bench::LargestTile run;
    kv::DrawWindow& draw = run.program->drawWindow();
    run.program->CurrentTool = 0;
    draw.tileMouseMove(0, 0, 0, 1500, 1500);
    std::vector<double> micros;
    for (auto _ : state) {
        run.program->history().UndoIndex = 0;
        const auto begin = Clock::now();
        draw.tileMouseDown(0, kv::LeftButton, 0, 1500, 1500);
        micros.push_back(microsSince(begin));
    }
    reportPercentiles(state, micros);
}
BENCHMARK(PressWithoutBranchLargestTile)->Unit(benchmark::kMicrosecond)->Iterations(1000);

// The press that prints the text, in a 24-point font, into the master tile and copies it.
void TextCommitLargestTile(benchmark::State& state) {
    kv::bench::LargestTile run;
    kv::DrawWindow& draw = run.program->drawWindow();
    run.program->CurrentTool = kv::ToolText;
    run.program->textEditWindow().textBox->setFontSize(24);
    draw.tileMouseMove(0, 0, 0, 1500, 1500);
    std::vector<double> micros;
    int k = 0;
    for (auto _ : state) {
        const QPointF at = pointerAt(k++);
        run.program->history().UndoIndex = 0;
        draw.tileMouseDown(0, kv::LeftButton, 0, at.x(), at.y());
        const auto begin = Clock::now();
        draw.tileMouseDown(0, kv::LeftButton, 0, at.x(), at.y());
        micros.push_back(microsSince(begin));
    }
    reportPercentiles(state, micros);
    state.counters["pending"] = run.program->ShapeStepOrCellIndex;
}
BENCHMARK(TextCommitLargestTile)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

// The zoom's cost on the largest tile: a pointer move with the live view, and a freehand move while
// the point is pinned, when every copy of the master tile redraws the view.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <vector>

#include "LargestTile.h"
#include "app/ToolboxWindow.h"
#include "tools/ZoomView.h"

namespace {

template <class Event>
void timeEvents(benchmark::State& state, Event event) {
    std::vector<double> micros;
    int k = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        event(k++);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

void LiveZoomMoveLargestTile(benchmark::State& state) {
    kv::bench::LargestTile tile;
    kv::DrawWindow& draw = tile.program->drawWindow();
    draw.tileMouseMove(0, 0, 0, 0, 0);
    timeEvents(state, [&](int k) { draw.tileMouseMove(0, 0, 0, 15 * (k % 200), 1500); });
}

// The same with the screen brought up to date after each event, as the event loop does.
void LiveZoomMoveLargestTileRepainted(benchmark::State& state) {
    kv::bench::LargestTile tile;
    kv::DrawWindow& draw = tile.program->drawWindow();
    draw.tileMouseMove(0, 0, 0, 0, 0);
    timeEvents(state, [&](int k) {
        draw.tileMouseMove(0, 0, 0, 15 * (k % 200), 1500);
        QCoreApplication::processEvents();
    });
}

void PinnedFreehandMoveLargestTile(benchmark::State& state) {
    kv::bench::LargestTile tile;
    kv::Program& p = *tile.program;
    kv::DrawWindow& draw = p.drawWindow();
    draw.tileMouseMove(0, 0, 0, 0, 0);
    p.toolboxWindow().buttons[53]->Click.raise();
    draw.tileMouseDown(0, kv::LeftButton, 0, 1500, 1500);
    p.toolboxWindow().buttons[1]->Click.raise();
    p.ShapeStepOrCellIndex = 0;
    draw.tileMouseDown(0, kv::LeftButton, 0, 300, 300);
    timeEvents(state, [&](int k) { draw.tileMouseMove(0, kv::LeftButton, 0, 300 + 15 * (k % 160), 300 + 7 * (k % 300)); });
    state.counters["pinned"] = p.ZoomPinned;
}

}  // namespace

BENCHMARK(LiveZoomMoveLargestTile)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(LiveZoomMoveLargestTileRepainted)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(PinnedFreehandMoveLargestTile)->Unit(benchmark::kMicrosecond)->Iterations(3000);

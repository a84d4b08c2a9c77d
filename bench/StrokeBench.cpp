// What a user waits for while drawing: one freehand mouse-move at pen 10 on the largest tile, with
// its copy into the other eight tiles, as a median and a 99th percentile per event.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "program/MakeProgram.h"
#include "ReferenceLoop.h"
#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/NewTileDialog.h"
#include "app/ToolbarKeys.h"
#include "support/ScriptedDialogs.h"
#include "support/UserActions.h"

namespace {

struct LargestTileProgram {
    kv::test::ScriptedDialogs dialogs;
    std::unique_ptr<kv::Program> program = kv::makeProgram(dialogs);

    LargestTileProgram() {
        program->start();
        kv::test::newTile(*program, 3000, 3000);
        program->CurrentTool = kv::ToolDraw;
        QCoreApplication::processEvents();
    }
};

// A circle round the tile's middle, about four pixels an event, as a hand's drag delivers them.
QPointF strokePoint(int k) { return {1500 + 1200 * std::cos(k * 0.05), 1500 + 1200 * std::sin(k * 0.05)}; }

void reportPercentiles(benchmark::State& state, std::vector<double>& micros, const char* prefix = "") {
    std::sort(micros.begin(), micros.end());
    state.counters[std::string(prefix) + "median_us"] = micros[micros.size() / 2];
    state.counters[std::string(prefix) + "p99_us"] = micros[micros.size() * 99 / 100];
}

// The thread's own processor time: on a loaded machine the wall clock's tail is mostly other work
// that took the processor away, which this leaves out.
double threadMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

template <class AfterEvent>
void freehandMove(benchmark::State& state, AfterEvent afterEvent) {
    LargestTileProgram run;
    kv::DrawWindow& draw = run.program->drawWindow();
    const QPointF start = strokePoint(0);
    draw.tileMouseMove(0, 0, 0, start.x(), start.y());
    draw.tileMouseDown(0, kv::LeftButton, 0, start.x(), start.y());
    std::vector<double> micros, processor;
    int k = 1;
    for (auto _ : state) {
        const QPointF at = strokePoint(k++);
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBegin = threadMicroseconds();
        draw.tileMouseMove(0, kv::LeftButton, 0, at.x(), at.y());
        afterEvent();
        processor.push_back(threadMicroseconds() - cpuBegin);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    }
    reportPercentiles(state, micros);
    reportPercentiles(state, processor, "cpu_");
    state.counters["pen"] = draw.tiles[0].drawWidth();
    state.counters["pixels"] = draw.tiles[0].pixelWidth();
    state.counters["shared"] = draw.tiles[8].image().constBits() == draw.tiles[0].image().constBits();
    kv::bench::setReferenceCounter(state);
}

void FreehandMoveLargestTile(benchmark::State& state) {
    freehandMove(state, [] {});
}
BENCHMARK(FreehandMoveLargestTile)->Unit(benchmark::kMicrosecond)->Iterations(5000);

// The same with the screen brought up to date after each event, as the event loop does.
void FreehandMoveLargestTileRepainted(benchmark::State& state) {
    freehandMove(state, [] { QCoreApplication::processEvents(); });
}
BENCHMARK(FreehandMoveLargestTileRepainted)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace

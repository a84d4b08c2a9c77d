// What a user waits for in the frame: start-up to the main window shown, and the copy of the master
// tile into the eight others on the largest tile.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "program/MakeProgram.h"
#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/NewTileDialog.h"
#include "app/ToolbarKeys.h"
#include "support/ScriptedDialogs.h"
#include "support/UserActions.h"

namespace {

void StartUpToMainWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        kv::test::ScriptedDialogs dialogs;
        auto program = kv::makeProgram(dialogs);
        program->start();
        benchmark::DoNotOptimize(program->mainWindow().isVisible());
        state.PauseTiming();
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpToMainWindowShown)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void PropagateTileLargest(benchmark::State& state) {
    kv::test::ScriptedDialogs dialogs;
    auto program = kv::makeProgram(dialogs);
    program->start();
    kv::test::newTile(*program, 3000, 3000);
    kv::PictureBox& master = program->MasterTile();
    int x = 0;
    for (auto _ : state) {
        // A stroke's worth of change, then the copy the stroke ends with.
        master.pset(15.0 * (x++ % 200), 1500, 0x0000FF);
        kv::PropagateTile(program->drawWindow(), 0);
    }
    state.counters["shared"] = program->drawWindow().tiles[8].image().constBits() == master.image().constBits();
}
BENCHMARK(PropagateTileLargest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

// What a user waits for in the screen capture and the tiled view: the tray click up to the capture
// window drawn over the screen (the screen's photograph included), the press that pastes the framed
// part into the largest tile, and "View picture" up to the hundred copies drawn, for the default and
// the largest tile.
#include <benchmark/benchmark.h>

#include "LargestTile.h"
#include "app/CaptureWindow.h"
#include "app/TiledView.h"
#include "platform/widgets/Screen.h"

namespace {

using kv::bench::LargestTile;

void unloadNow(kv::AnyFormSlot& slot) {
    slot.unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CaptureWindowOpens(benchmark::State& state) {
    LargestTile tile;
    kv::Program& p = *tile.program;
    if (p.screenGrab().isNull()) {
        state.SkipWithError("this desktop refuses the screen grab");
        return;
    }
    for (auto _ : state) {
        p.mainWindow().trayIconClick();
        p.captureWindow().repaint();
        state.PauseTiming();
        unloadNow(p.captureWindow);
        state.ResumeTiming();
    }
}

void CapturePastesIntoTheLargestTile(benchmark::State& state) {
    LargestTile tile;
    kv::Program& p = *tile.program;
    QImage photograph(kv::Screen::Geometry().size(), QImage::Format_RGB32);
    photograph.fill(Qt::darkCyan);
    p.screenGrab = [photograph] { return photograph; };
    for (auto _ : state) {
        state.PauseTiming();
        p.history().UndoIndex = 0;  // every paste rewrites the same snapshot, so the folder stays small
        p.mainWindow().trayIconClick();
        kv::CaptureWindow& w = p.captureWindow();
        w.photographMouseMove(0, 0, 1500, 1500);
        state.ResumeTiming();
        w.photographMouseDown(1, 0, 1500, 1500);
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void TiledViewOpens(benchmark::State& state, bool largest) {
    LargestTile tile;
    kv::Program& p = *tile.program;
    if (!largest) {
        kv::test::newTile(p, 1837, 1837);
    }
    for (auto _ : state) {
        p.mainWindow().toolbar->click(kv::ToolbarKey::ViewPicture);
        p.tiledView().repaint();
        state.PauseTiming();
        unloadNow(p.tiledView);
        state.ResumeTiming();
    }
}

BENCHMARK(CaptureWindowOpens)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(CapturePastesIntoTheLargestTile)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(TiledViewOpens, DefaultTile, false)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(TiledViewOpens, LargestTile, true)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

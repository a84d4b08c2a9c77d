// What a user waits for on the largest tile (200 x 200 pixels): a snapshot before each edit, a
// step back and forth through the history, and the two ways of saving the tile.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "MakeProgram.h"
#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/NewTileDialog.h"
#include "app/UndoHistory.h"
#include "support/ScriptedDialogs.h"

namespace {

// A started program whose tile is the largest the "New" dialog allows, with something drawn on it,
// working in a private folder.
class LargestTile {
   public:
    LargestTile() : program_(kv::makeProgram(dialogs)) {
        QDir::setCurrent(work_.path());
        program_->start();
        kv::Toolbar& bar = *program_->mainWindow().toolbar;
        bar.click("a");
        program_->newTileDialog().widthBox->setText("3000");
        program_->newTileDialog().heightBox->setText("3000");
        program_->newTileDialog().okButton->click();
        kv::PictureBox& master = program_->MasterTile();
        master.setDrawWidth(9);
        for (int i = 0; i < 20; ++i) master.line(0, 150.0 * i, 3000, 3000 - 150.0 * i, 0x102030 * i % 0xFFFFFF);
        kv::PropagateTile(0);
    }
    ~LargestTile() {
        program_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    kv::Program& program() { return *program_; }
    QString file(const char* name) const { return work_.filePath(QString::fromLatin1(name)); }

    kv::test::ScriptedDialogs dialogs;

   private:
    QTemporaryDir work_;
    std::unique_ptr<kv::Program> program_;
};

void SaveUndoSnapshotLargest(benchmark::State& state) {
    LargestTile tile;
    for (auto _ : state) kv::SaveUndoSnapshot();
    state.counters["index"] = tile.program().UndoIndex;
}
BENCHMARK(SaveUndoSnapshotLargest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Each undo from the newest state also writes that state, the way the first undo after an edit does.
void UndoStepLargest(benchmark::State& state) {
    LargestTile tile;
    for (auto _ : state) {
        state.PauseTiming();
        kv::SaveUndoSnapshot();
        state.ResumeTiming();
        kv::UndoStep();
    }
}
BENCHMARK(UndoStepLargest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void RedoStepLargest(benchmark::State& state) {
    LargestTile tile;
    kv::SaveUndoSnapshot();
    for (auto _ : state) {
        state.PauseTiming();
        kv::UndoStep();
        state.ResumeTiming();
        kv::RedoStep();
    }
}
BENCHMARK(RedoStepLargest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void SaveLargest(benchmark::State& state, const char* name, int filter) {
    LargestTile tile;
    const QString path = tile.file(name);
    for (auto _ : state) {
        tile.dialogs.fileAnswers.push_back(kv::FileChoice{path, filter});
        tile.program().mainWindow().toolbar->click("c");
    }
    state.counters["messages"] = double(tile.dialogs.messages.size());
}
BENCHMARK_CAPTURE(SaveLargest, Jpeg, "tile.jpg", 1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(SaveLargest, Bmp, "tile.bmp", 2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

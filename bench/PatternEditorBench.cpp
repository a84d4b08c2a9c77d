// The pattern editor's waits: each tiling button on the largest tile with every cell coloured (the
// most work a tiling does), undo snapshot and the copy into the other tiles included; and a pattern
// saved and opened through its windows, in a private pattern folder.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "LargestTile.h"
#include "patterneditor/OpenPatternWindow.h"
#include "patterneditor/SavePatternWindow.h"

namespace {

// Every cell coloured, each a different colour.
void colorEveryCell(kv::Program& program) {
    for (int k = 0; k < 144; ++k) program.PatternCells[k] = QString::number(kv::rgb(k, 255 - k, 2 * k % 256));
}

struct PrivatePatternFolder {
    QTemporaryDir dataHome;
    PrivatePatternFolder() { qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit()); }
};

void TilingOnLargestTile(benchmark::State& state, int number) {
    kv::bench::LargestTile tile;
    colorEveryCell(*tile.program);
    const kv::ToolboxCommand* command = tile.program->toolboxCommands.find(number);
    for (auto _ : state) {
        tile.program->history().UndoIndex = 0;
        command->click();
    }
}

void SavePattern(benchmark::State& state) {
    PrivatePatternFolder folder;
    kv::bench::LargestTile tile;
    colorEveryCell(*tile.program);
    for (auto _ : state) {
        tile.dialogs.msgBoxAnswers.push_back(kv::MsgYes);  // the overwrite question after the first save
        tile.program->toolboxCommands.find(73)->click();
        kv::savePatternSlot()().nameBox->setText(QStringLiteral("bench"));
        kv::savePatternSlot()().okButton->click();
    }
}

void OpenPattern(benchmark::State& state) {
    PrivatePatternFolder folder;
    kv::bench::LargestTile tile;
    colorEveryCell(*tile.program);
    tile.program->toolboxCommands.find(73)->click();
    kv::savePatternSlot()().nameBox->setText(QStringLiteral("bench"));
    kv::savePatternSlot()().okButton->click();
    for (auto _ : state) {
        tile.program->toolboxCommands.find(72)->click();
        kv::openPatternSlot()().fileList->setCurrentRow(0);  // the preview reads the file too
        kv::openPatternSlot()().okButton->click();
    }
}

const bool registered = [] {
    const std::pair<const char*, int> tilings[] = {
        {"DrawPattern/67", 67}, {"MergePatternIntoImage/68", 68}, {"MergeByPixels/57", 57}};
    for (const auto& [name, number] : tilings)
        benchmark::RegisterBenchmark(name, TilingOnLargestTile, number)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("SavePattern", SavePattern)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("OpenPattern", OpenPattern)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    return true;
}();

}  // namespace

// What a user waits for after a click on a background button: the whole command on the largest tile
// (200 x 200 pixels), undo snapshot and the copy into the other tiles included. One row a button.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "MakeProgram.h"
#include "app/Form3.h"
#include "app/MDIForm1.h"
#include "canvas/Form2.h"
#include "support/ScriptedDialogs.h"

namespace {

struct BackgroundButton {
    const char* name;
    int button;
};

const BackgroundButton backgroundButtons[] = {
    {"GradientBandsV/10", 10},        {"GradientBandsH/9", 9},
    {"MirroredBandsV/11", 11},        {"MirroredBandsH/12", 12},
    {"DiagonalTopLeft/18", 18},       {"DiagonalTopRight/19", 19},
    {"DiagonalTwoCorners/24", 24},    {"DiagonalOtherCorners/25", 25},
    {"ConcentricCircles/14", 14},     {"ConcentricSquares/15", 15},
    {"ConcentricDiamonds/26", 26},    {"TwelveRays/27", 27},
    {"EightRays/28", 28},             {"DiamondsWithCornerRays/29", 29},
    {"PhasedSunburst/51", 51},        {"RepeatingBandsH/82", 82},
    {"RepeatingBandsV/83", 83},
};

void ClickOnLargestTile(benchmark::State& state, int button) {
    kv::test::ScriptedDialogs dialogs;
    auto program = kv::makeProgram(dialogs);
    program->start();
    program->MDIForm1().Toolbar1->click("a");
    program->Form3().Text1->setText("3000");
    program->Form3().Text2->setText("3000");
    program->Form3().Command1->click();
    program->Form2().Picture2.setBackColor(kv::rgb(20, 40, 160));
    program->Form2().Picture3.setBackColor(kv::rgb(250, 220, 90));
    const kv::ToolboxCommand* command = program->toolboxCommands.find(button);
    if (!command) {
        state.SkipWithError("button not registered");
        return;
    }
    for (auto _ : state) {
        // Every click rewrites the same snapshot file, as after an undo, so the folder stays small.
        program->UndoIndex = 0;
        command->click();
    }
}

const bool registered = [] {
    for (const BackgroundButton& b : backgroundButtons)
        benchmark::RegisterBenchmark(b.name, ClickOnLargestTile, b.button)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    return true;
}();

}  // namespace

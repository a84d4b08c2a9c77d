// What a user waits for after a click on a pattern button: the whole command on the largest tile
// (200 x 200 pixels), undo snapshot and the copy into the other tiles included. One row a button;
// the random dots answer their prompt with its default, 3000.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "MakeProgram.h"
#include "app/Form3.h"
#include "app/MDIForm1.h"
#include "canvas/Form2.h"
#include "support/ScriptedDialogs.h"

namespace {

struct PatternButton {
    const char* name;
    int button;
};

const PatternButton patternButtons[] = {
    {"TwoColourRows/17", 17},          {"TwoColourColumns/23", 23},
    {"PlainFill/3", 3},                {"Checkerboard/30", 30},
    {"CheckerboardWithDiscs/31", 31},  {"StringArt/32", 32},
    {"DiagonalsBottomRight/33", 33},   {"DiagonalsTopRight/34", 34},
    {"OverlayDiagonalsBR/35", 35},     {"OverlayDiagonalsTR/36", 36},
    {"OneColourRows/37", 37},          {"OneColourColumns/38", 38},
    {"RandomDots3000/40", 40},         {"RandomSpecks/52", 52},
    {"OneColourCheckerboard/49", 49},  {"PolkaDots/50", 50},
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
        dialogs.inputAnswers.push_back(QString("3000"));
        command->click();
    }
}

const bool registered = [] {
    for (const PatternButton& b : patternButtons)
        benchmark::RegisterBenchmark(b.name, ClickOnLargestTile, b.button)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    return true;
}();

}  // namespace

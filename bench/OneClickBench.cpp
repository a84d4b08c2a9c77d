// What a user waits for after a click on a one-click Toolbox button: the whole command on the
// largest tile, undo snapshot and the copy into the other tiles included, one row a button, in one
// table for the gradients, the patterns and the filters. The random dots answer their prompt with
// its default, 3000.
#include <benchmark/benchmark.h>

#include "LargestTile.h"

namespace {

struct Button {
    const char* name;
    int number;
};

const Button buttons[] = {
    {"GradientBandsV/10", 10},        {"GradientBandsH/9", 9},
    {"MirroredBandsV/11", 11},        {"MirroredBandsH/12", 12},
    {"DiagonalTopLeft/18", 18},       {"DiagonalTopRight/19", 19},
    {"DiagonalTwoCorners/24", 24},    {"DiagonalOtherCorners/25", 25},
    {"ConcentricCircles/14", 14},     {"ConcentricSquares/15", 15},
    {"ConcentricDiamonds/26", 26},    {"TwelveRays/27", 27},
    {"EightRays/28", 28},             {"DiamondsWithCornerRays/29", 29},
    {"PhasedSunburst/51", 51},        {"RepeatingBandsH/82", 82},
    {"RepeatingBandsV/83", 83},
    {"TwoColourRows/17", 17},         {"TwoColourColumns/23", 23},
    {"PlainFill/3", 3},               {"Checkerboard/30", 30},
    {"CheckerboardWithDiscs/31", 31}, {"StringArt/32", 32},
    {"DiagonalsBottomRight/33", 33},  {"DiagonalsTopRight/34", 34},
    {"OverlayDiagonalsBR/35", 35},    {"OverlayDiagonalsTR/36", 36},
    {"OneColourRows/37", 37},         {"OneColourColumns/38", 38},
    {"RandomDots3000/40", 40},        {"RandomSpecks/52", 52},
    {"OneColourCheckerboard/49", 49}, {"PolkaDots/50", 50},
    {"IncreaseBlue/41", 41},          {"DecreaseBlue/42", 42},
    {"IncreaseGreen/43", 43},         {"DecreaseGreen/44", 44},
    {"IncreaseRed/45", 45},           {"DecreaseRed/46", 46},
    {"IncreaseYellow/47", 47},        {"DecreaseYellow/48", 48},
    {"IncreaseWhite/21", 21},         {"DecreaseWhite/20", 20},
    {"ConvertPurple/90", 90},         {"ConvertGray/91", 91},
    {"ConvertYellow/92", 92},         {"ConvertGreen/93", 93},
    {"ConvertRed/94", 94},            {"ConvertBlue/95", 95},
    {"RotateLeft90/64", 64},          {"RotateRight90/65", 65},
    {"RotateLeft180/60", 60},         {"RotateRight180/62", 62},
    {"MirrorV/63", 63},               {"MirrorH/61", 61},
    {"Dots/55", 55},                  {"HiddenBlur/54", 54},
    {"HiddenShrink/39", 39},
};

void ClickOnLargestTile(benchmark::State& state, int number) {
    kv::bench::LargestTile tile;
    const kv::ToolboxCommand* command = tile.program->toolboxCommands.find(number);
    if (!command) {
        state.SkipWithError("button not registered");
        return;
    }
    for (auto _ : state) {
        // Every click rewrites the same snapshot file, as after an undo, so the folder stays small.
        tile.program->UndoIndex = 0;
        tile.dialogs.inputAnswers.push_back(QStringLiteral("3000"));
        command->click();
    }
}

const bool registered = [] {
    for (const Button& b : buttons)
        benchmark::RegisterBenchmark(b.name, ClickOnLargestTile, b.number)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    return true;
}();

}  // namespace

// What a user waits for after a click on a one-click Toolbox button: the whole command on the
// largest tile, undo snapshot and the copy into the other tiles included, one row a button, in one
// table for the gradients, the patterns and the filters. The random dots answer their prompt with
// its default, 3000.
//
// Each button runs twice: with the program's private folder where the system keeps temporary files
// ("disk"), and in /dev/shm ("ram"), which leaves the figure, the copy and the snapshot's encoding
// without the file system's cost. The snapshot alone has its rows too. Where Pillow does the same
// pixel work, its time and our ratio to it stand beside the row, and every row carries the reference
// loop's time, taken as it ends.
#include <benchmark/benchmark.h>

#include <QDir>
#include <chrono>
#include <memory>
#include <string>

#include "LargestTile.h"
#include "Pillow.h"
#include "ReferenceLoop.h"
#include "app/UndoHistory.h"

namespace {

struct Button {
    const char* name;
    int number;
    const char* pillow = nullptr;  // Pillow's same pixel work, where it has one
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
    {"PlainFill/3", 3, "fill"},               {"Checkerboard/30", 30},
    {"CheckerboardWithDiscs/31", 31}, {"StringArt/32", 32},
    {"DiagonalsBottomRight/33", 33},  {"DiagonalsTopRight/34", 34},
    {"OverlayDiagonalsBR/35", 35},    {"OverlayDiagonalsTR/36", 36},
    {"OneColourRows/37", 37},         {"OneColourColumns/38", 38},
    {"RandomDots3000/40", 40},        {"RandomSpecks/52", 52},
    {"OneColourCheckerboard/49", 49}, {"PolkaDots/50", 50},
    {"IncreaseBlue/41", 41, "offset"},          {"DecreaseBlue/42", 42, "offset"},
    {"IncreaseGreen/43", 43, "offset"},         {"DecreaseGreen/44", 44, "offset"},
    {"IncreaseRed/45", 45, "offset"},           {"DecreaseRed/46", 46, "offset"},
    {"IncreaseYellow/47", 47, "offset"},        {"DecreaseYellow/48", 48, "offset"},
    {"IncreaseWhite/21", 21, "offset"},         {"DecreaseWhite/20", 20, "offset"},
    {"ConvertPurple/90", 90, "grey"},         {"ConvertGray/91", 91, "grey"},
    {"ConvertYellow/92", 92, "grey"},         {"ConvertGreen/93", 93, "grey"},
    {"ConvertRed/94", 94, "grey"},            {"ConvertBlue/95", 95, "grey"},
    {"RotateLeft90/64", 64, "rotate90"},          {"RotateRight90/65", 65, "rotate90"},
    {"RotateLeft180/60", 60, "rotate180"},         {"RotateRight180/62", 62, "rotate180"},
    {"MirrorV/63", 63, "flip"},               {"MirrorH/61", 61, "mirror"},
    {"Dots/55", 55},                  {"HiddenBlur/54", 54, "blur"},
    {"HiddenShrink/39", 39},
};

// The program's private folder is made where TMPDIR points when the program starts.
class SnapshotFolder {
public:
    explicit SnapshotFolder(bool inRam) : saved_(qgetenv("TMPDIR")), had_(qEnvironmentVariableIsSet("TMPDIR")) {
        if (inRam) qputenv("TMPDIR", "/dev/shm");
    }
    ~SnapshotFolder() {
        if (had_)
            qputenv("TMPDIR", saved_);
        else
            qunsetenv("TMPDIR");
    }

private:
    QByteArray saved_;
    bool had_;
};

bool ramMissing(benchmark::State& state, bool inRam) {
    if (inRam && !QDir(QStringLiteral("/dev/shm")).exists()) {
        state.SkipWithError("no /dev/shm");
        return true;
    }
    return false;
}

void ClickOnLargestTile(benchmark::State& state, Button button, bool inRam) {
    if (ramMissing(state, inRam)) return;
    const double pillow = button.pillow ? kv::bench::pillowPictureMicroseconds(button.pillow) : 0;
    std::unique_ptr<kv::bench::LargestTile> tile;
    {
        const SnapshotFolder folder(inRam);
        tile = std::make_unique<kv::bench::LargestTile>();
    }
    const kv::ToolboxCommand* command = tile->program->toolboxCommands.find(button.number);
    if (!command) {
        state.SkipWithError("button not registered");
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    long long clicks = 0;
    for (auto _ : state) {
        // Every click rewrites the same snapshot file, as after an undo, so the folder stays small.
        tile->program->history().UndoIndex = 0;
        tile->dialogs.inputAnswers.push_back(QStringLiteral("3000"));
        command->click();
        ++clicks;
    }
    const double mine = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    if (pillow > 0 && clicks > 0) {
        state.counters["pillow_us"] = pillow;
        state.counters["ratio"] = mine / double(clicks) / pillow;
    }
    kv::bench::setReferenceCounter(state);
}

void SnapshotAlone(benchmark::State& state, bool inRam) {
    if (ramMissing(state, inRam)) return;
    std::unique_ptr<kv::bench::LargestTile> tile;
    {
        const SnapshotFolder folder(inRam);
        tile = std::make_unique<kv::bench::LargestTile>();
    }
    for (auto _ : state) {
        tile->program->history().UndoIndex = 0;
        tile->program->history().SaveUndoSnapshot();
    }
    kv::bench::setReferenceCounter(state);
}

const bool registered = [] {
    auto row = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    };
    for (const bool inRam : {false, true}) {
        const std::string place = inRam ? "/ram" : "/disk";
        row(benchmark::RegisterBenchmark(("SnapshotAlone" + place).c_str(), SnapshotAlone, inRam));
        for (const Button& b : buttons)
            row(benchmark::RegisterBenchmark((b.name + place).c_str(), ClickOnLargestTile, b, inRam));
    }
    return true;
}();

}  // namespace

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
#include "app/ToolboxButtons.h"
#include "app/UndoHistory.h"

namespace {

struct Button {
    const char* name;  // the button's name in the Toolbox's header
    kv::ToolboxButton number;
    const char* pillow = nullptr;  // Pillow's same pixel work, where it has one
};

const Button buttons[] = {
    {"GradientBackgroundV", kv::GradientBackgroundV},
    {"GradientBackgroundH", kv::GradientBackgroundH},
    {"MirroredVerticalBands", kv::MirroredVerticalBands},
    {"MirroredHorizontalBands", kv::MirroredHorizontalBands},
    {"TopLeftFan", kv::TopLeftFan},
    {"TopRightFan", kv::TopRightFan},
    {"TopLeftAndBottomRightFans", kv::TopLeftAndBottomRightFans},
    {"TopRightAndBottomLeftFans", kv::TopRightAndBottomLeftFans},
    {"ConcentricCircles", kv::ConcentricCircles},
    {"ConcentricSquares", kv::ConcentricSquares},
    {"ConcentricDiamonds", kv::ConcentricDiamonds},
    {"TwelveRays", kv::TwelveRays},
    {"EightRays", kv::EightRays},
    {"DiamondsWithCornerRays", kv::DiamondsWithCornerRays},
    {"PhasedSunburst", kv::PhasedSunburst},
    {"HorizontalBandedGradient", kv::HorizontalBandedGradient},
    {"VerticalBandedGradient", kv::VerticalBandedGradient},
    {"HorizontalStripes", kv::HorizontalStripes},
    {"VerticalStripes", kv::VerticalStripes},
    {"SecondColorFill", kv::SecondColorFill, "fill"},
    {"Checkerboard", kv::Checkerboard},
    {"CheckerboardWithDiscs", kv::CheckerboardWithDiscs},
    {"StringArt", kv::StringArt},
    {"BottomRightDiagonalStripes", kv::BottomRightDiagonalStripes},
    {"TopRightDiagonalStripes", kv::TopRightDiagonalStripes},
    {"BottomRightDiagonalsOverPicture", kv::BottomRightDiagonalsOverPicture},
    {"TopRightDiagonalsOverPicture", kv::TopRightDiagonalsOverPicture},
    {"HorizontalStripesOverPicture", kv::HorizontalStripesOverPicture},
    {"VerticalStripesOverPicture", kv::VerticalStripesOverPicture},
    {"RandomDots", kv::RandomDots},
    {"RandomSpecks", kv::RandomSpecks},
    {"OneColorCheckerboard", kv::OneColorCheckerboard},
    {"PolkaDots", kv::PolkaDots},
    {"IncreaseBlue", kv::IncreaseBlue, "offset"},
    {"DecreaseBlue", kv::DecreaseBlue, "offset"},
    {"IncreaseGreen", kv::IncreaseGreen, "offset"},
    {"DecreaseGreen", kv::DecreaseGreen, "offset"},
    {"IncreaseRed", kv::IncreaseRed, "offset"},
    {"DecreaseRed", kv::DecreaseRed, "offset"},
    {"IncreaseYellow", kv::IncreaseYellow, "offset"},
    {"DecreaseYellow", kv::DecreaseYellow, "offset"},
    {"IncreaseWhite", kv::IncreaseWhite, "offset"},
    {"DecreaseWhite", kv::DecreaseWhite, "offset"},
    {"ConvertImagePurple", kv::ConvertImagePurple, "grey"},
    {"ConvertImageGray", kv::ConvertImageGray, "grey"},
    {"ConvertImageYellow", kv::ConvertImageYellow, "grey"},
    {"ConvertImageGreen", kv::ConvertImageGreen, "grey"},
    {"ConvertImageRed", kv::ConvertImageRed, "grey"},
    {"ConvertImageBlue", kv::ConvertImageBlue, "grey"},
    {"RotateLeft90", kv::RotateLeft90, "rotate90"},
    {"RotateRight90", kv::RotateRight90, "rotate90"},
    {"RotateLeft180", kv::RotateLeft180, "rotate180"},
    {"RotateRight180", kv::RotateRight180, "rotate180"},
    {"MirrorV", kv::MirrorV, "flip"},
    {"MirrorH", kv::MirrorH, "mirror"},
    {"DotMosaic", kv::DotMosaic},
    {"Blur", kv::Blur, "blur"},
    {"Shrink", kv::Shrink},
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
        command->click(tile->program->commandSite);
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

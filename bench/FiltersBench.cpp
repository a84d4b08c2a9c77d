// The colour filters and transforms as a user waits for them: every command on the largest tile, its
// undo snapshot and the copy into the other tiles included; the pixel pass alone; and the same
// operations by Pillow on the same 200 x 200 picture in the same run, as a ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <array>
#include <chrono>
#include <memory>

#include "MakeProgram.h"
#include "app/ColorSplit.h"
#include "app/Form1.h"
#include "app/Form3.h"
#include "app/MDIForm1.h"
#include "app/PixelPass.h"
#include "support/ScriptedDialogs.h"

namespace {

kv::Color markedPixel(int x, int y) { return kv::rgb((7 * x) % 256, (3 * y) % 256, (x + y) % 256); }

QImage markedPicture() {
    QImage image(200, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) image.setPixel(x, y, kv::toQRgb(markedPixel(x, y)));
    return image;
}

// A started program with the largest tile, showing the marked picture.
struct LargestTile {
    kv::test::ScriptedDialogs dialogs;
    std::unique_ptr<kv::Program> program = kv::makeProgram(dialogs);
    LargestTile() {
        program->start();
        program->MDIForm1().Toolbar1->click("a");
        program->Form3().Text1->setText("3000");
        program->Form3().Text2->setText("3000");
        program->Form3().Command1->click();
        program->MasterTile().setPicture(markedPicture());
        kv::PropagateTile(0);
    }
    ~LargestTile() {
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

struct FilterButton {
    const char* name;
    int button;
};

const FilterButton filterButtons[] = {
    {"IncreaseBlue/41", 41},    {"DecreaseBlue/42", 42},     {"IncreaseGreen/43", 43},
    {"DecreaseGreen/44", 44},   {"IncreaseRed/45", 45},      {"DecreaseRed/46", 46},
    {"IncreaseYellow/47", 47},  {"DecreaseYellow/48", 48},   {"IncreaseWhite/21", 21},
    {"DecreaseWhite/20", 20},   {"ConvertPurple/90", 90},    {"ConvertGray/91", 91},
    {"ConvertYellow/92", 92},   {"ConvertGreen/93", 93},     {"ConvertRed/94", 94},
    {"ConvertBlue/95", 95},     {"RotateLeft90/64", 64},     {"RotateRight90/65", 65},
    {"RotateLeft180/60", 60},   {"RotateRight180/62", 62},   {"MirrorV/63", 63},
    {"MirrorH/61", 61},         {"Dots/55", 55},             {"HiddenBlur/54", 54},
    {"HiddenShrink/39", 39},
};

void ClickOnLargestTile(benchmark::State& state, int button) {
    LargestTile tile;
    const kv::ToolboxCommand* command = tile.program->toolboxCommands.find(button);
    if (!command) {
        state.SkipWithError("button not registered");
        return;
    }
    for (auto _ : state) {
        // Every click rewrites the same snapshot file, as after an undo, so the folder stays small.
        tile.program->UndoIndex = 0;
        command->click();
    }
}

const bool registered = [] {
    for (const FilterButton& b : filterButtons)
        benchmark::RegisterBenchmark(b.name, ClickOnLargestTile, b.button)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    return true;
}();

// Pillow's median time of one operation on the same picture, in microseconds; 0 when python3 or
// Pillow is missing.
double pillowMicroseconds(const char* operation) {
    static const char* script = R"(
import statistics, sys, time
try:
    from PIL import Image
except ImportError:
    sys.exit(3)
T = getattr(Image, 'Transpose', Image)
im = Image.new('RGB', (200, 200))
im.putdata([((7 * x) % 256, (3 * y) % 256, (x + y) % 256) for y in range(200) for x in range(200)])
keep = list(range(256))
lut = keep + keep + [v + 20 if v + 20 < 255 else v for v in range(256)]
ops = {'offset': lambda: im.point(lut), 'grey': lambda: im.convert('L').convert('RGB'),
       'grey8': lambda: im.convert('L'),
       'rotate90': lambda: im.transpose(T.ROTATE_90), 'mirror': lambda: im.transpose(T.FLIP_LEFT_RIGHT)}
f = ops[sys.argv[1]]
for _ in range(20): f()
times = []
for _ in range(int(sys.argv[2])):
    t = time.perf_counter(); f(); times.append(time.perf_counter() - t)
print(statistics.median(times) * 1e6)
)";
    // The python3 first on the path may be one without Debian's packages.
    for (const char* interpreter : {"python3", "/usr/bin/python3"}) {
        QProcess python;
        python.start(QString::fromLatin1(interpreter), {QStringLiteral("-c"), QString::fromLatin1(script),
                                                        QString::fromLatin1(operation), QStringLiteral("500")});
        if (python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0)
            return python.readAllStandardOutput().trimmed().toDouble();
    }
    return 0;
}

// Times `ours` over the benchmark's iterations and sets Pillow's time and the ratio beside it.
template <class Operation>
void againstPillow(benchmark::State& state, const char* operation, Operation&& ours) {
    const double pillow = pillowMicroseconds(operation);
    if (pillow <= 0) {
        state.SkipWithError("python3 with Pillow is not installed");
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    long long runs = 0;
    for (auto _ : state) {
        ours();
        ++runs;
    }
    const double mine = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / runs;
    state.counters["pillow_us"] = pillow;
    state.counters["ratio"] = mine / pillow;
}

// The pass alone: one channel stepped in place, and the grey tint into a second surface. Pillow's grey
// is made an RGB picture again, as ours is; its 8-bit grey picture alone stands beside it.
void PassChannelOffsetVsPillow(benchmark::State& state) {
    LargestTile tile;
    kv::PictureBox& master = tile.program->MasterTile();
    againstPillow(state, "offset", [&] {
        kv::PixelPass(master, master, [](int, int, kv::Color c) {
            const int blue = kv::blueOf(c);
            return c < 0 || blue + 20 >= 255 ? c : c + 20 * 65536;
        });
    });
}
BENCHMARK(PassChannelOffsetVsPillow)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void PassGreyVsPillow(benchmark::State& state) {
    LargestTile tile;
    std::array<kv::Color, 766> tintBySum{};
    for (int sum = 0; sum < 766; ++sum) tintBySum[sum] = kv::GreyTint(kv::Tint::Gray, kv::GreyLevelOfSum(sum));
    againstPillow(state, "grey", [&] {
        kv::PixelPass(tile.program->MasterTile(), tile.program->ScratchTile(),
                      [&](int, int, kv::Color c) { return tintBySum[kv::ChannelSum(c)]; });
    });
    if (!state.error_occurred()) state.counters["pillow_8bit_us"] = pillowMicroseconds("grey8");
}
BENCHMARK(PassGreyVsPillow)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The whole commands, snapshot and copy included.
void CommandVsPillow(benchmark::State& state, int button, const char* operation) {
    LargestTile tile;
    const kv::ToolboxCommand* command = tile.program->toolboxCommands.find(button);
    againstPillow(state, operation, [&] {
        tile.program->UndoIndex = 0;
        command->click();
    });
}
BENCHMARK_CAPTURE(CommandVsPillow, IncreaseBlue_offset, 41, "offset")
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(CommandVsPillow, ConvertGray_grey, 91, "grey")
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(CommandVsPillow, RotateLeft90_rotate90, 64, "rotate90")
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(CommandVsPillow, MirrorH_mirror, 61, "mirror")
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

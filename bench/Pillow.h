#pragma once
// Pillow beside us in the same run: its median time of one operation, and a benchmark body that
// times ours and sets Pillow's time and the ratio beside it. Skipped cleanly without python3 and
// Pillow.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QString>
#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace kv::bench {

// Runs `script`, which times operation argv[1] argv[2] times and prints the median in
// microseconds; 0 when python3 or Pillow is missing (the script exits non-zero without Pillow).
inline double pillowMicroseconds(const char* script, const char* operation) {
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

// Runs `operation` once an iteration and returns the median of its times, in microseconds: the
// statistic Pillow's script gives, so a run the loaded machine preempts weighs the same on both sides.
template <class Operation>
double medianMicroseconds(benchmark::State& state, Operation&& operation) {
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        operation();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    if (times.empty()) return 0;
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    return times[times.size() / 2];
}

// Times `ours` over the benchmark's iterations and sets its time, Pillow's and the ratio beside it;
// returns our time of one operation in microseconds (0 when skipped).
template <class Operation>
double againstPillow(benchmark::State& state, double pillow, Operation&& ours) {
    if (pillow <= 0) {
        state.SkipWithError("python3 with Pillow is not installed");
        return 0;
    }
    const double mine = medianMicroseconds(state, ours);
    state.counters["ours_us"] = mine;
    state.counters["pillow_us"] = pillow;
    state.counters["ratio"] = mine / pillow;
    return mine;
}

// The pixel work of the one-click commands, done by Pillow on the benchmarks' 200 x 200 marked
// picture: the median of one operation, measured once a run.
inline double pillowPictureMicroseconds(const char* operation) {
    static const char* const script = R"(
import statistics, sys, time
try:
    from PIL import Image, ImageFilter
except ImportError:
    sys.exit(3)
T = getattr(Image, 'Transpose', Image)
im = Image.new('RGB', (200, 200))
im.putdata([((7 * x) % 256, (3 * y) % 256, (x + y) % 256) for y in range(200) for x in range(200)])
merge = Image.new('RGB', (200, 200))
merge.putdata([((x * y) % 256, (5 * x) % 256, (2 * y + 30) % 256) for y in range(200) for x in range(200)])
keep = list(range(256))
lut = keep + keep + [v + 20 if v + 20 < 255 else v for v in range(256)]
cross = ImageFilter.Kernel((3, 3), [0, 1, 0, 1, 1, 1, 0, 1, 0], scale=5)
def fill():
    im.paste((250, 220, 90), (0, 0, 200, 200))
ops = {'offset': lambda: im.point(lut), 'grey': lambda: im.convert('L').convert('RGB'),
       'grey8': lambda: im.convert('L'), 'fill': fill, 'blur': lambda: im.filter(cross),
       'rotate90': lambda: im.transpose(T.ROTATE_90), 'rotate180': lambda: im.transpose(T.ROTATE_180),
       'mirror': lambda: im.transpose(T.FLIP_LEFT_RIGHT), 'flip': lambda: im.transpose(T.FLIP_TOP_BOTTOM),
       'blend': lambda: Image.blend(im, merge, 0.5)}
f = ops[sys.argv[1]]
for _ in range(20): f()
times = []
for _ in range(int(sys.argv[2])):
    t = time.perf_counter(); f(); times.append(time.perf_counter() - t)
print(statistics.median(times) * 1e6)
)";
    static std::map<std::string, double> measured;
    if (auto known = measured.find(operation); known != measured.end()) return known->second;
    return measured[operation] = pillowMicroseconds(script, operation);
}

}  // namespace kv::bench

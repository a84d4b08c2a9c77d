#pragma once
// Pillow beside us in the same run: its median time of one operation, and a benchmark body that
// times ours and sets Pillow's time and the ratio beside it. Skipped cleanly without python3 and
// Pillow.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QString>
#include <chrono>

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

// Times `ours` over the benchmark's iterations and sets Pillow's time and the ratio beside it.
template <class Operation>
void againstPillow(benchmark::State& state, double pillow, Operation&& ours) {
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
    const double mine =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / runs;
    state.counters["pillow_us"] = pillow;
    state.counters["ratio"] = mine / pillow;
}

}  // namespace kv::bench

#pragma once
// A fixed piece of arithmetic timed beside the figures: on a loaded machine it slows with them, so a
// row's time can be read against it, and two runs can be compared by their ratios to it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace kv::bench {

// The best of a few runs of the same 200 x 200 walk of multiply-adds, in microseconds.
inline double referenceLoopMicroseconds() {
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        const auto begin = std::chrono::steady_clock::now();
        std::uint32_t h = 2166136261u;
        for (std::uint32_t i = 0; i < 200 * 200; ++i) {
            h = (h ^ i) * 16777619u;
            benchmark::DoNotOptimize(h);
        }
        best = std::min(best, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    }
    return best;
}

// Sets the reference loop's time on the row, taken just after it ran.
inline void setReferenceCounter(benchmark::State& state) { state.counters["reference_us"] = referenceLoopMicroseconds(); }

}  // namespace kv::bench

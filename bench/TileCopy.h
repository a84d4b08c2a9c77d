#pragma once
// A memcpy of the largest tile's pixels (200 x 200 x 4 bytes): the floor any pass over them is read
// against, taken in the same run, and a row's time as a multiple of it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace kv::bench {

// The median of many copies between two buffers that stay in the cache, in microseconds.
inline double tileCopyMicroseconds() {
    constexpr std::size_t bytes = 200 * 200 * 4;
    static std::vector<unsigned char> from(bytes, 7), to(bytes);
    std::vector<double> times;
    for (int run = 0; run < 2001; ++run) {
        const auto begin = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

// Sets the copy's time on the row, and the row's time `ours` in microseconds as a multiple of it.
inline void setTileCopyCounters(benchmark::State& state, double ours) {
    const double copy = tileCopyMicroseconds();
    state.counters["memcpy_us"] = copy;
    state.counters["over_memcpy"] = ours / copy;
}

}  // namespace kv::bench

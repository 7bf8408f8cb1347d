#pragma once
// Frame times of a manually timed benchmark, as counters: the median and the 99th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

inline void ReportFrameTimes(benchmark::State& state, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["p99_ms"] = ms.empty() ? 0 : ms[ms.size() * 99 / 100];
}

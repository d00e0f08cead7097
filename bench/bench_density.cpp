// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// The density estimate and the summary figures on solve sessions of
// realistic shape (paints are in bench_paint.cpp). Run on demand:
//     build/bench/tamberlune_bench
//     taskset -c 0,1 build/bench/tamberlune_bench --benchmark_filter=DensityFast
// The pool sizes itself by the CPUs the process may use, so taskset limits it.

#include "stats/Density.h"
#include "stats/DensityRounding.h"
#include "stats/SummaryStats.h"
#include "stats/TimeRange.h"
#include "stats/WorkerPool.h"

#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <random>

namespace {

constexpr int kSamples = 256;

// Log-normal times around 12 s with a standard deviation of about 2 s.
TimeList Session(std::size_t n, unsigned seed)
{
    const double spread = std::sqrt(std::log(1.0 + (2.0 * 2.0) / (12.0 * 12.0)));
    std::lognormal_distribution<double> solve(std::log(12.0) - spread * spread / 2.0, spread);
    std::mt19937_64 rng(seed);
    TimeList times(n);
    for (float &t : times)
        t = static_cast<float>(solve(rng));
    return times;
}

const TimeList &CachedSession(std::size_t n, unsigned seed = 2024)
{
    static std::map<std::pair<std::size_t, unsigned>, TimeList> sessions;
    auto [it, added] = sessions.try_emplace({n, seed});
    if (added)
        it->second = Session(n, seed);
    return it->second;
}

// What the chart hands the estimate for one set: the Detail slider's factor
// turned into a kernel width, and the axis in whole seconds.
struct Input
{
    float width;
    float lower;
    float upper;
};

Input ChartInput(const TimeList &times, int detail)
{
    // The width as GetDensity forms it, in single precision.
    float sum = 0.0f;
    for (const float t : times)
        sum += t;
    const float n = static_cast<float>(times.size());
    const float mean = sum / n;
    float squares = 0.0f;
    for (const float t : times)
        squares += (t - mean) * (t - mean);
    const TimeRange range = SharedTimeRange(times, {}, 1000);
    return {(std::sqrt(squares / n) * WidthFactor(detail)) * 0.5f, range.lower, range.upper};
}

void Label(benchmark::State &state, int threads)
{
    state.counters["n"] = static_cast<double>(state.range(0));
    state.counters["detail"] = static_cast<double>(state.range(1));
    state.counters["threads"] = threads;
}

void BM_DensityReference(benchmark::State &state)
{
    const TimeList &times = CachedSession(static_cast<std::size_t>(state.range(0)));
    const Input in = ChartInput(times, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            GetKernelDensityReference(times, in.width, in.lower, in.upper, kSamples));
    }
    Label(state, 1);
}

void BM_DensityFast(benchmark::State &state)
{
    const TimeList &times = CachedSession(static_cast<std::size_t>(state.range(0)));
    const Input in = ChartInput(times, static_cast<int>(state.range(1)));
    const std::size_t literalBefore = LiteralSumsFormed();
    for (auto _ : state)
        benchmark::DoNotOptimize(GetKernelDensity(times, in.width, in.lower, in.upper, kSamples));
    Label(state, ConcurrencyLevel());
    // Samples per call that needed the literal sum to settle their rounding.
    state.counters["literal"] =
        benchmark::Counter(static_cast<double>(LiteralSumsFormed() - literalBefore),
                           benchmark::Counter::kAvgIterations);
}

void BM_DensityFastOneThread(benchmark::State &state)
{
    const ScopedSerialExecution serial;
    BM_DensityFast(state);
}

// Inputs the windowed kernel cannot take, a million times each, with the
// chart's grid where the chart could produce them.
enum class Degenerate {
    OverflowingSpread, // 999,999 times of 12.34 and one 1e30: the width is inf
    InfiniteWidth,
    NaNTime,
    InfiniteTimes,
    InfiniteSpread, // -FLT_MAX..FLT_MAX
    ZeroSpan,
    HugeValues, // a session in units of 1e28 s
    OneFarOutlier, // 1e19: the spread just fits a float
};

void BM_DensityDegenerate(benchmark::State &state)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const auto kind = static_cast<Degenerate>(state.range(0));
    TimeList times = CachedSession(1000000);
    bool viaGetDensity = false;
    float width = ChartInput(times, 500).width;
    float lower = 0.0f;
    float upper = 30.0f;
    switch (kind) {
    case Degenerate::OverflowingSpread:
        times.assign(1000000, 12.34f);
        times[500000] = 1e30f;
        viaGetDensity = true;
        break;
    case Degenerate::InfiniteWidth:
        width = kInf;
        break;
    case Degenerate::NaNTime:
        times[123456] = std::numeric_limits<float>::quiet_NaN();
        break;
    case Degenerate::InfiniteTimes:
        times[123456] = kInf;
        times[654321] = -kInf;
        break;
    case Degenerate::InfiniteSpread:
        lower = -FLT_MAX;
        upper = FLT_MAX;
        break;
    case Degenerate::ZeroSpan:
        lower = 12.0f;
        upper = 12.0f;
        break;
    case Degenerate::HugeValues:
        for (float &t : times)
            t *= 1e28f;
        viaGetDensity = true;
        break;
    case Degenerate::OneFarOutlier:
        times[500000] = 1e19f;
        viaGetDensity = true;
        break;
    }
    if (viaGetDensity) {
        const TimeRange range = SharedTimeRange(times, {}, 1000);
        lower = range.lower;
        upper = range.upper;
    }
    if (state.range(1) != 0) {
        // The plain loop these inputs used to fall back to, for comparison.
        if (viaGetDensity)
            width = ChartInput(times, 500).width;
        for (auto _ : state)
            benchmark::DoNotOptimize(
                GetKernelDensityReference(times, width, lower, upper, kSamples));
    } else if (viaGetDensity) {
        for (auto _ : state)
            benchmark::DoNotOptimize(GetDensity(times, kSamples, lower, upper, WidthFactor(500)));
    } else {
        for (auto _ : state)
            benchmark::DoNotOptimize(GetKernelDensity(times, width, lower, upper, kSamples));
    }
    state.counters["threads"] = ConcurrencyLevel();
}

void BM_GetStats(benchmark::State &state)
{
    const TimeList &times = CachedSession(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(GetStats(times));
    state.counters["n"] = static_cast<double>(state.range(0));
}

void DensityArguments(benchmark::internal::Benchmark *b)
{
    for (const int detail : {0, 500, 900, 999}) {
        for (const int n : {1000, 10000, 100000, 1000000})
            b->Args({n, detail});
    }
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

BENCHMARK(BM_DensityReference)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ArgsProduct({{1000, 10000, 100000}, {500, 900, 999}});
// A million solves take several seconds per run of the plain loop: once each.
BENCHMARK(BM_DensityReference)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->ArgsProduct({{1000000}, {500, 900, 999}});
BENCHMARK(BM_DensityFastOneThread)->Apply(DensityArguments);
BENCHMARK(BM_DensityFast)->Apply(DensityArguments);
BENCHMARK(BM_DensityDegenerate)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {0}});
BENCHMARK(BM_DensityDegenerate)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {1}});
BENCHMARK(BM_GetStats)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000);
BENCHMARK_MAIN();

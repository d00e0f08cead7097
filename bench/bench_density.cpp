// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// The density estimate and the summary figures on solve sessions of
// realistic shape (paints are in bench_paint.cpp). Run on demand:
//     build/bench/tamberlune_bench
//     taskset -c 0,1 build/bench/tamberlune_bench --benchmark_filter=DensityFast
// The pool sizes itself by the CPUs the process may use, so taskset limits it.

#include "stats/Density.h"
#include "stats/SummaryStats.h"
#include "stats/WorkerPool.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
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
    float sum = 0.0f;
    float smallest = 3.4028235e38f;
    float largest = 0.0f;
    for (const float t : times) {
        sum += t;
        smallest = std::min(smallest, t);
        largest = std::max(largest, t);
    }
    const float n = static_cast<float>(times.size());
    const float mean = sum / n;
    float squares = 0.0f;
    for (const float t : times)
        squares += (t - mean) * (t - mean);
    const float factor = 2.0f * (1.0f - static_cast<float>(detail) / 1000.0f);
    return {(std::sqrt(squares / n) * factor) * 0.5f, std::floor(smallest), std::ceil(largest)};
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
    for (auto _ : state)
        benchmark::DoNotOptimize(GetKernelDensity(times, in.width, in.lower, in.upper, kSamples));
    Label(state, ConcurrencyLevel());
}

void BM_DensityFastOneThread(benchmark::State &state)
{
    const ScopedSerialExecution serial;
    BM_DensityFast(state);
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
    for (const int detail : {500, 900, 999}) {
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
BENCHMARK(BM_GetStats)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000);
int main(int argc, char **argv)
{
    // Painting needs a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// What switching the curves' figure, phase or window costs per set, on
// sessions of 100,000 attempts. Run on demand:
//     taskset -c 0,1 build/bench/bench_figures

#include "stats/Phases.h"
#include "stats/RollingAverage.h"
#include "stats/SessionDetails.h"
#include "stats/SolveWindow.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// At one solve a minute this spans about 69 days, so the number and day bounds used by the window
// benchmarks below fall inside the session.
constexpr std::size_t kAttempts = 100000;

// The length sets how many random weights each attempt draws, so adding or removing a step also
// changes every later solve of the session.
const std::vector<std::string> kSteps{"Cross",      "F2L Slot 1", "F2L Slot 2", "F2L Slot 3",
                                      "F2L Slot 4", "OLL",        "PLL"};

// Log-normal solves around 12 s in hundredths, 3 % DNFs and 5 % +2s, one a
// minute from 2023-01-01 on, each split into a smart cube's seven steps
// unless `phases` is false.
AttemptList MakeSession(bool centiseconds, bool phases = true)
{
    // The fixed seed makes every run time the same solves.
    std::mt19937_64 rng(24);
    std::lognormal_distribution<float> solve(std::log(12.0f), 0.18f);
    std::uniform_real_distribution<float> share(0.5f, 1.5f);
    std::bernoulli_distribution dnf(0.03);
    std::bernoulli_distribution plusTwo(0.05);
    constexpr std::int64_t kStart = 1672531200000;
    AttemptList attempts(kAttempts);
    for (std::size_t i = 0; i < attempts.size(); ++i) {
        Attempt &a = attempts[i];
        a.seconds = solve(rng);
        // 12.3456 becomes 1234.56, then 1235, then 12.35. Rounding draws nothing from the
        // generator, so the hundredths and the float session hold the same solves otherwise.
        if (centiseconds)
            a.seconds = std::round(a.seconds * 100.0f) / 100.0f;
        a.dnf = dnf(rng);
        // A DNF skips the second draw, so no attempt carries both penalties and +2s come to 5 % of
        // the remaining 97 %.
        a.plusTwo = !a.dnf && plusTwo(rng);
        // Added after rounding and before the split, so the phases below share out the penalised
        // time.
        if (a.plusTwo)
            a.seconds += 2.0f;
        // The last offset is 99,999 * 60,000 = 5,999,940,000 ms, more than 32 bits hold.
        a.date = kStart + static_cast<std::int64_t>(i) * 60000;
        // Weights are drawn even when `phases` is false: the generator then advances equally, and
        // both kinds of session have identical times, penalties and dates.
        std::vector<float> weights(kSteps.size());
        float total = 0.0f;
        for (float &w : weights) {
            w = share(rng);
            total += w;
        }
        // Dividing by the total makes the phases add up to the attempt's seconds, but for float
        // rounding: 14 s with seven equal weights gives 2 s each.
        if (phases) {
            for (const float w : weights)
                a.phases.push_back(a.seconds * w / total);
        }
    }
    return attempts;
}

const AttemptList &Session(bool centiseconds = true)
{
    // The first call builds both sessions, whichever is asked for. Callers fetch theirs before the
    // timed loop, which keeps that cost out of the figures.
    static const AttemptList hundredths = MakeSession(true);
    static const AttemptList floats = MakeSession(false);
    return centiseconds ? hundredths : floats;
}

// The windows copy the attempts they hold, phases and all: range(0) 1 times
// them on attempts with seven phases each, 0 on attempts without.
const AttemptList &WindowSession(const benchmark::State &state)
{
    static const AttemptList plain = MakeSession(true, false);
    return state.range(0) != 0 ? Session() : plain;
}

// range(0): the figure; range(1): 1 for times in hundredths, 0 for full floats
// (more distinct times, a larger tree).
void BM_RollingFigures(benchmark::State &state)
{
    // The index is unchecked, so the range registered below must stay within kShownFigures.
    const auto figure = kShownFigures[static_cast<std::size_t>(state.range(0))];
    const AttemptList &attempts = Session(state.range(1) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetRollingFigures(attempts, figure));
    state.SetLabel(std::string(FigureName(figure)) + (state.range(1) != 0 ? " 0.01 s" : " float"));
}

void BM_PhaseChoices(benchmark::State &state)
{
    const AttemptList &attempts = Session();
    for (auto _ : state)
        benchmark::DoNotOptimize(PhaseChoices(attempts, kSteps));
}

// range(0): 0 the cross, 1 the F2L sum, 2 the total.
void BM_SelectPhase(benchmark::State &state)
{
    const AttemptList &attempts = Session();
    const std::vector<PhaseChoice> choices = PhaseChoices(attempts, kSteps);
    const char *names[] = {"Cross", "F2L", "Total"};
    const char *name = names[state.range(0)];
    // The dereference needs a match. "F2L" and "Total" are not in kSteps, so PhaseChoices has to
    // supply them.
    const PhaseChoice choice = *FindPhaseChoice(choices, name);
    for (auto _ : state)
        benchmark::DoNotOptimize(SelectPhase(attempts, choice));
    state.SetLabel(name);
}

void BM_LastSolves(benchmark::State &state)
{
    const AttemptList &attempts = WindowSession(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(LastSolves(attempts, static_cast<int>(state.range(1))));
}

void BM_SelectSolvesByNumber(benchmark::State &state)
{
    const AttemptList &attempts = WindowSession(state);
    // Both bounds are parsed inside the loop, so parsing counts towards the time.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            SelectSolves(attempts, ParseSolveBound("20001"), ParseSolveBound("70000")));
}

void BM_SelectSolvesByDay(benchmark::State &state)
{
    const AttemptList &attempts = WindowSession(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            SelectSolves(attempts, ParseSolveBound("2023-01-15"), ParseSolveBound("2023-02-14")));
}

// range(1): 0 halves, 1 last:1000, 2 month.
void BM_CompareSolves(benchmark::State &state)
{
    const AttemptList &attempts = WindowSession(state);
    const char *comparisons[] = {"halves", "last:1000", "month"};
    const char *comparison = comparisons[state.range(1)];
    // Parsed once, ahead of the loop, so only the comparison is timed; the dereference relies on
    // each listed text being valid.
    const CompareSpec parsed = *ParseCompareSpec(comparison);
    for (auto _ : state)
        benchmark::DoNotOptimize(CompareSolves(attempts, parsed));
    state.SetLabel(comparison);
}

void BM_SessionDetails(benchmark::State &state)
{
    const AttemptList &attempts = Session();
    for (auto _ : state)
        benchmark::DoNotOptimize(GetSessionDetails(attempts, 12.0f));
}

} // namespace

// Both ends of the dense range are included: six figures by two precisions, twelve runs.
BENCHMARK(BM_RollingFigures)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 5, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhaseChoices)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectPhase)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LastSolves)->ArgsProduct({{0, 1}, {100, 1000}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectSolvesByNumber)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectSolvesByDay)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareSolves)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SessionDetails)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

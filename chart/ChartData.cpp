// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/ChartData.h"

#include "chart/ChartState.h"
#include "chart/CurvePath.h"
#include "chart/QuartileMarkers.h"
#include "stats/SolveShares.h"
#include "stats/WorkerPool.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Reads the range and width factor from `data`, so SetRange has to come first. It writes only the
// samples and quartiles, and finds the quartiles from the scaled samples, not from the times.
void DeriveCurve(DerivedSet &set, const TimeList &times, const ChartData &data)
{
    set.samples = ScaledDensity(times, data.range.lower, data.range.upper, data.widthFactor);
    set.quartiles = FindQuartiles(set.samples);
}

// Uses the times alone, neither range nor width factor, which is why a change of Detail or Trim
// can leave these fields as they are.
void DeriveFigures(DerivedSet &set, const TimeList &times)
{
    set.figures = GetStats(times);
    set.mean = MeanOf(times);
    set.sortedTimes = SortedSolves(times);
}

// Each estimate splits itself over the idle cores, so the two run side by
// side without starving each other.
void DeriveCurves(ChartData &data, const TimeList &mainTimes, const TimeList &secondTimes,
                  std::vector<std::function<void()>> &jobs)
{
    // The jobs hold references to `data` and the lists, so all of these must outlive the run.
    if (data.main)
        jobs.emplace_back([&] { DeriveCurve(*data.main, mainTimes, data); });
    if (data.second)
        jobs.emplace_back([&] { DeriveCurve(*data.second, secondTimes, data); });
}

void SetRange(ChartData &data, const TimeList &mainTimes, const TimeList &secondTimes, int detail,
              int trim)
{
    data.range = SharedTimeRange(mainTimes, secondTimes, trim);
    data.widthFactor = WidthFactor(detail);
}

} // namespace

ChartData Derive(const TimeList &mainTimes, const TimeList &secondTimes, int detail, int trim)
{
    ChartData data;
    // A set must exist before the jobs are queued: DeriveCurves queues none for a missing set, and
    // the jobs write straight into it.
    if (!mainTimes.empty())
        data.main.emplace();
    if (!secondTimes.empty())
        data.second.emplace();
    if (data.empty())
        return data;
    SetRange(data, mainTimes, secondTimes, detail, trim);

    std::vector<std::function<void()>> jobs;
    DeriveCurves(data, mainTimes, secondTimes, jobs);
    // Figures and curve jobs of one set write different fields and only read the times, so they
    // need no lock between them.
    if (data.main)
        jobs.emplace_back([&] { DeriveFigures(*data.main, mainTimes); });
    if (data.second)
        jobs.emplace_back([&] { DeriveFigures(*data.second, secondTimes); });
    RunConcurrently(jobs);
    return data;
}

ChartData Derive(const ChartState &state)
{
    return Derive(state.mainTimes, state.secondTimes, state.detail, state.trim);
}

void RederiveCurves(ChartData &data, const TimeList &mainTimes, const TimeList &secondTimes,
                    int detail, int trim)
{
    // Which curves are redone follows from the sets `data` already holds; the lists are not
    // checked for being empty.
    if (data.empty())
        return;
    SetRange(data, mainTimes, secondTimes, detail, trim);
    std::vector<std::function<void()>> jobs;
    DeriveCurves(data, mainTimes, secondTimes, jobs);
    RunConcurrently(jobs);
}

std::optional<float> SpikeTime(const DerivedSet &set)
{
    const TimeList &sorted = set.sortedTimes;
    // The list is ascending, so equal ends mean equal times throughout: 12.5, 12.5, 12.5 passes,
    // 12.5, 12.6 does not. The finite check turns away a list of equal infinities.
    if (sorted.empty() || sorted.front() != sorted.back() || !std::isfinite(sorted.front()))
        return std::nullopt;
    // Only where the estimate really is flat; a curve that shows is drawn.
    if (std::any_of(set.samples.begin(), set.samples.end(),
                    [](float s) { return std::isfinite(s); }))
        return std::nullopt;
    return sorted.front();
}

std::vector<SetShare> SharesAt(const ChartData &data, float seconds)
{
    std::vector<SetShare> shares;
    if (data.main)
        shares.push_back(
            {ChartSet::Main, ShareAtOrBelow(data.main->sortedTimes, seconds), std::nullopt});
    if (data.second)
        shares.push_back(
            {ChartSet::Second, ShareAtOrBelow(data.second->sortedTimes, seconds), std::nullopt});
    return shares;
}

std::vector<SetShare> SharesAt(const ChartData &data, const ChartView &view, float seconds)
{
    std::vector<SetShare> shares = SharesAt(data, seconds);
    // Only the total grows, so DNFs lower the share: 30 of 60 solves with 15 DNFs becomes 30 of
    // 75, from 50 % to 40 %. A negative count is taken as 0, as the cast would otherwise wrap it
    // to a huge number.
    for (SetShare &share : shares)
        share.share.total += static_cast<std::size_t>(
            std::max(share.set == ChartSet::Main ? view.mainDnfFigures : view.secondDnfFigures, 0));
    return shares;
}

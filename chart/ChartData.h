// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartState.h"
#include "stats/SolveShares.h"
#include "stats/SummaryStats.h"
#include "stats/TimeList.h"
#include "stats/TimeRange.h"

#include <array>
#include <optional>
#include <vector>

// What one data set's times give the chart, kept while the inputs stay.
struct DerivedSet
{
    // From the times alone.
    TimeList sortedTimes; // ascending, NaN left out: for shares of solves at or below a time
    SummaryFigures figures;
    float mean = 0.0f; // MeanOf the times
    // From the times, the shared range and the Detail slider.
    TimeList samples; // 256 density samples scaled to a peak of 1
    std::array<int, 3> quartiles{-1, -1, -1}; // sample indices of 25, 50, 75 %; -1 when not reached
};

// Everything the chart computes from its data sets, Detail and Trim. Nothing
// in it depends on the size, the colours, the check boxes or the title.
struct ChartData
{
    TimeRange range;
    float widthFactor = 1.0f;
    std::optional<DerivedSet> main; // empty when the set holds no time
    std::optional<DerivedSet> second;

    bool empty() const { return !main && !second; }
};

// Derives everything from scratch, the four independent parts side by side.
ChartData Derive(const TimeList &mainTimes, const TimeList &secondTimes, int detail, int trim);
ChartData Derive(const ChartState &state);

// After a change of Detail or Trim: the range and both curves again, the
// sorted times and figures kept. `data` must have been derived from the same
// two lists.
void RederiveCurves(ChartData &data, const TimeList &mainTimes, const TimeList &secondTimes,
                    int detail, int trim);

// The one time of a set whose finite times are all alike (a single solve,
// or equal ones): their density has no spread and gives no curve, so the
// chart draws a spike there instead. Empty for any other set.
std::optional<float> SpikeTime(const DerivedSet &set);

// One set's solves at or below a time.
struct SetShare
{
    ChartSet set = ChartSet::Main;
    SolveShare share;
    // At the view's target only: its runs at or under it.
    std::optional<TargetStreaks> streaks;
};

// The shares at `seconds` of each set of `data` that has solves, foreground
// first, from the kept sorted copies.
std::vector<SetShare> SharesAt(const ChartData &data, float seconds);
// The same, each total counting the set's DNFs of the figure `view` shows:
// the share of every attempt (or every average), as each text names it.
std::vector<SetShare> SharesAt(const ChartData &data, const ChartView &view, float seconds);

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/TimeList.h"

#include <cstddef>

// Sums of up to this many terms (the Average's kept times, MoXAo5's blocks)
// are float sums, as they always were; longer ones are summed in double and
// only the mean is rounded to float.
inline constexpr std::ptrdiff_t kFloatSumTerms = 1024;

// The five figures of one list, in the order the statistics panel prints
// them. NaN stands for a figure the list is too short for.
struct SummaryFigures
{
    float best = 0.0f;
    float worst = 0.0f;
    float average = 0.0f; // trimmed mean: NaN when the trim leaves no time (2 or 3 times)
    float median = 0.0f;
    float moXAo5 = 0.0f; // mean of block AO5s: NaN without a complete block of five

    static constexpr int kCount = 5;
    // The figures by their panel order, 0 (Best) to 4 (MoXAo5).
    float at(int index) const;
};

// Best, Worst, Average (trimmed mean), Median and MoXAo5. NaN times are left
// out before anything is computed. An empty list gives five zeros; one time
// gives that time for all but MoXAo5.
SummaryFigures GetStats(TimeList times);

// The plain mean of every time of the list, NaN left out: summed in double in
// list order and rounded once to float, as the session's details take it.
// NaN for a list without a time.
float MeanOf(const TimeList &times);

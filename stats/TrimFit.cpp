// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/TrimFit.h"

#include "stats/BoxPlot.h"
#include "stats/TimeRange.h"

#include <algorithm>
#include <cmath>

namespace {

// Each list's own bulk: with two sets far apart, one σ over both would keep
// the slower set's outliers.
std::optional<float> SlowestKept(const TimeList &times)
{
    // The box plot answers zeros for these; they are no figure to fit to.
    const bool anyFinite =
        std::any_of(times.begin(), times.end(), [](float t) { return std::isfinite(t); });
    const bool anyInfinite =
        std::any_of(times.begin(), times.end(), [](float t) { return std::isinf(t); });
    if (!anyFinite || anyInfinite)
        return std::nullopt;
    return GetBoxPlot(times).front();
}

} // namespace

std::optional<int> FitTrim(const TimeList &mainTimes, const TimeList &secondTimes)
{
    std::optional<float> slowest;
    for (const TimeList *times : {&mainTimes, &secondTimes}) {
        const std::optional<float> kept = SlowestKept(*times);
        if (kept && (!slowest || *kept > *slowest))
            slowest = kept;
    }
    if (!slowest)
        return std::nullopt;
    const float wanted = std::ceil(*slowest);
    const TimeEnds ends = TimeEndsOf(mainTimes, secondTimes);
    if (TrimmedRange(ends, kTrimWholeAxis).upper <= wanted)
        return kTrimWholeAxis;
    // The axis's end grows with the trim, so the first trim that reaches the
    // wanted second is the least; one step may pass it when a single step
    // spans more than a second, and the axis then ends just past it.
    for (int trim = 1; trim < kTrimWholeAxis; ++trim) {
        if (TrimmedRange(ends, trim).upper >= wanted)
            return trim;
    }
    return kTrimWholeAxis;
}

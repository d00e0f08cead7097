// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/TimeRange.h"

#include <cfloat>
#include <cmath>

// Finds the extremes of two time lists and turns them into one whole-second axis, whose slow end
// the trim pulls toward the smallest time.
TimeEnds TimeEndsOf(const TimeList &mainTimes, const TimeList &secondTimes)
{
    float smallest = FLT_MAX;
    float largest = 0.0f; // the axis always reaches 0 s
    for (const TimeList *times : {&mainTimes, &secondTimes}) {
        for (const float v : *times) {
            // Comparing with NaN is false, so both lines then keep the running value.
            smallest = (v < smallest) ? v : smallest;
            largest = (v > largest) ? v : largest;
        }
    }
    return {smallest, largest};
}

TimeRange TrimmedRange(TimeEnds ends, int trim)
{
    const float lower = std::floor(ends.smallest);
    // Ends 8.4 and 20.2 with trim 500 give 14.3, so the axis runs 8 to 15.
    const float upper = std::ceil(
        (static_cast<float>(trim) / 1000.0f) * (ends.largest - ends.smallest) + ends.smallest);
    return {lower, upper};
}

TimeRange SharedTimeRange(const TimeList &mainTimes, const TimeList &secondTimes, int trim)
{
    return TrimmedRange(TimeEndsOf(mainTimes, secondTimes), trim);
}

float WidthFactor(int detail)
{
    return 2 * (1.0f - static_cast<float>(detail) / 1000.0f);
}

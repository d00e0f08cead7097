// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/TimeRange.h"

#include <cfloat>
#include <cmath>

// Finds the extremes of both lists in one pass and rounds outwards to whole seconds.
TimeRange SharedTimeRange(const TimeList &mainTimes, const TimeList &secondTimes, int trim)
{
    float smallest = FLT_MAX;
    float largest = 0.0f; // the axis always reaches 0 s
    for (const TimeList *times : {&mainTimes, &secondTimes}) {
        for (const float v : *times) {
            smallest = (v < smallest) ? v : smallest;
            largest = (v > largest) ? v : largest;
        }
    }
    const float lower = std::floor(smallest);
    // For times from 8.5 to 20.5, trim 500 keeps half the span: 0.5 * 12 + 8.5 = 14.5, so upper is
    // 15.
    const float upper =
        std::ceil((static_cast<float>(trim) / 1000.0f) * (largest - smallest) + smallest);
    return {lower, upper};
}

// Falls linearly and stays above 0 up to 999.
float WidthFactor(int detail)
{
    return 2 * (1.0f - static_cast<float>(detail) / 1000.0f);
}

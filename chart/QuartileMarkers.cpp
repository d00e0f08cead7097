// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/QuartileMarkers.h"

// Sums the samples and gives, for each quarter of the total, the first index whose running sum
// reaches it: four samples of 1 give 0, 1 and 2.
std::array<int, 3> FindQuartiles(const TimeList &samples)
{
    std::array<int, 3> markers{-1, -1, -1};
    if (samples.empty())
        return markers;

    TimeList cumulative(samples.size());
    float running = 0.0f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        running = i == 0 ? samples[0] : running + samples[i];
        cumulative[i] = running;
    }

    const double total = double(cumulative.back());
    const std::array<double, 3> thresholds{0.25 * total, 0.5 * total, 0.75 * total};
    for (std::size_t i = 0; i < cumulative.size(); ++i) {
        for (std::size_t m = 0; m < markers.size(); ++m) {
            // A NaN sample makes the total NaN, no comparison holds and the markers stay -1.
            if (markers[m] == -1 && double(cumulative[i]) >= thresholds[m])
                markers[m] = static_cast<int>(i);
        }
    }
    return markers;
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/BoxPlot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace {

// Median of two neighbours in the sorted list, in single precision.
float Midpoint(float a, float b)
{
    return (a + b) * 0.5f;
}

} // namespace

TimeList GetBoxPlot(const TimeList &times)
{
    TimeList result(7, 0.0f);
    if (times.empty())
        return result;
    if (times.size() == 1) {
        std::fill_n(result.begin(), 6, times.front());
        return result;
    }

    const auto m = static_cast<std::size_t>(
        std::count_if(times.begin(), times.end(), [](float t) { return !std::isnan(t); }));
    // Nothing would pass the trim (σ is NaN); skip the 0 / 0 that says so.
    if (m == 0)
        return result;
    const auto count = static_cast<float>(m);

    // Dividing each time before adding keeps the sum in range for huge times.
    float mean = 0.0f;
    for (const float t : times) {
        if (!std::isnan(t))
            mean += t / count;
    }

    float squares = 0.0f;
    for (const float t : times) {
        if (std::isnan(t))
            continue;
        const float d = t - mean;
        // A statement of its own, so the square is rounded before the add
        // and no compiler fuses the two into one multiply-add.
        const float square = d * d;
        squares += square;
    }
    const float sigma = std::sqrt(squares / count);

    TimeList kept;
    kept.reserve(m);
    if (sigma == 0.0f) {
        std::copy_if(times.begin(), times.end(), std::back_inserter(kept),
                     [](float t) { return !std::isnan(t); });
    } else {
        // Only slow outliers go; a NaN sigma (an infinite time) lets nothing through.
        const float threshold = 3.0f * sigma;
        std::copy_if(times.begin(), times.end(), std::back_inserter(kept),
                     [&](float t) { return !std::isnan(t) && threshold > t - mean; });
    }
    if (kept.empty())
        return result;

    std::sort(kept.begin(), kept.end());
    const TimeList &s = kept;
    const std::size_t k = s.size();
    const std::size_t o = k / 2;

    const float median = k % 2 == 1 ? s[o] : Midpoint(s[o], s[o - 1]);

    float lower = s.front();
    float upper = s.back();
    if (k >= 4) {
        const std::size_t q = k / 4;
        const std::size_t r = o + o / 2; // floor(3o / 2)
        if (o % 2 == 1) {
            lower = s[q];
            upper = s[r];
        } else {
            lower = Midpoint(s[q], s[q - 1]);
            upper = Midpoint(s[r], s[r - 1]);
        }
    }

    result = {s.back(), upper, median, lower, s.front(), mean, sigma};
    return result;
}

TimeList smooth(const TimeList &values, int window)
{
    if (window < 1)
        return values;
    const auto w = static_cast<std::size_t>(window);

    TimeList result;
    result.reserve(values.size());
    // Carried along, never recomputed: its rounding accumulates by design.
    float sum = 0.0f;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sum += values[i];
        if (i >= w)
            sum -= values[i - w];
        result.push_back(sum / static_cast<float>(std::min(i + 1, w)));
    }
    return result;
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/TimeAxis.h"

#include "chart/ChartStyle.h"

#include <array>
#include <cmath>

namespace {

// Beyond 2^24 a float no longer holds every whole second.
constexpr double kExactFloatLimit = 16777216.0;

// Steps in seconds, then decades of 1, 2 and 5 beyond them.
double StepAt(int index)
{
    static constexpr std::array<double, 13> kSteps{1,   2,   5,   10,   15,   30,  60,
                                                   120, 300, 600, 1200, 1800, 3600};
    if (index < static_cast<int>(kSteps.size()))
        return kSteps[static_cast<std::size_t>(index)];
    const int beyond = index - static_cast<int>(kSteps.size());
    static constexpr std::array<double, 3> kMantissa{1, 2, 5};
    return kMantissa[static_cast<std::size_t>(beyond % 3)] * std::pow(10.0, 4 + beyond / 3);
}

} // namespace

std::vector<double> TickSeconds(float lower, float upper, int plotWidth, double minSpacing)
{
    std::vector<double> ticks;
    if (!std::isfinite(lower) || !std::isfinite(upper) || upper < lower)
        return ticks;
    const double span = double(upper) - double(lower);
    if (span == 0) {
        ticks.push_back(double(lower));
        return ticks;
    }

    const double pixelsPerSecond = plotWidth / span;
    double step = 1;
    // Stops at the latest once a step covers the whole range (at most two ticks).
    for (int i = 0; step * pixelsPerSecond < minSpacing && step < span; ++i)
        step = StepAt(i + 1);

    const double first = std::ceil(double(lower) / step);
    const double last = std::floor(double(upper) / step);
    ticks.reserve(static_cast<std::size_t>(last - first + 1));
    for (double k = first; k <= last; ++k)
        ticks.push_back(k * step);
    // A coarse step may have no multiple inside a short range.
    if (ticks.empty())
        ticks.push_back(double(lower));
    return ticks;
}

float TickX(double seconds, float lower, float upper, int plotWidth)
{
    const float span = upper - lower;
    constexpr float kLeft = static_cast<float>(kPlotLeft);
    if (span == 0.0f)
        return kLeft;
    if (std::abs(seconds) < kExactFloatLimit && double(std::abs(lower)) < kExactFloatLimit) {
        const float t = static_cast<float>(seconds);
        return (t - lower) / span * static_cast<float>(plotWidth) + kLeft;
    }
    return static_cast<float>(
        (seconds - double(lower)) / (double(upper) - double(lower)) * plotWidth + double(kLeft));
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/CurvePath.h"

#include "stats/Density.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace {

constexpr int kSampleCount = 256;

} // namespace

TimeList ScaledDensity(const TimeList &times, float lower, float upper, float widthFactor)
{
    TimeList samples = GetDensity(times, kSampleCount, lower, upper, widthFactor);
    // No guard against a zero peak: flat input turns every sample into NaN,
    // which the path leaves out, so only the two base points remain.
    if (!samples.empty()) {
        float peak = 0.0f;
        for (const float s : samples) {
            if (s > peak)
                peak = s;
        }
        for (float &s : samples)
            s /= peak;
    }
    return samples;
}

QPainterPath CurvePathOf(const TimeList &samples, int plotWidth, int plotHeight, int margin)
{
    QPainterPath path;
    path.reserve(static_cast<int>(samples.size()) + 2);
    path.moveTo(0.0, static_cast<qreal>(plotHeight));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Divided by 255 whatever the count, so the last sample lands on the
        // right edge of the plot.
        const float x = static_cast<float>(i) / 255.0f * static_cast<float>(plotWidth);
        const float y = (1.0f - samples[i]) * static_cast<float>(plotHeight);
        // QPainterPath would drop these points too, but debug builds of Qt
        // warn on each one, which would flood the terminal on every paint.
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        path.lineTo(static_cast<qreal>(x), static_cast<qreal>(y));
    }
    path.lineTo(static_cast<qreal>(plotWidth), static_cast<qreal>(plotHeight));
    path.translate(static_cast<qreal>(2 * margin), static_cast<qreal>(4 * margin));
    return path;
}

QPainterPath GetPath(const TimeList &times, float lower, float upper, float widthFactor,
                     int plotWidth, int plotHeight, int margin, TimeList *samplesOut)
{
    TimeList samples = ScaledDensity(times, lower, upper, widthFactor);
    QPainterPath path = CurvePathOf(samples, plotWidth, plotHeight, margin);
    if (samplesOut != nullptr)
        *samplesOut = std::move(samples);
    return path;
}

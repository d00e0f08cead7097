// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/TimeRange.h"

#include <QRectF>
#include <QSize>

// Where a time stands across the plot and back. An axis of zero span
// (upper == lower) puts every time at the plot's left end, as its one tick.
struct TimeToX
{
    double plotLeft = 20.0;
    double plotWidth = 0.0;
    float lower = 0.0f;
    float upper = 0.0f;

    double x(double seconds) const
    {
        const double span = double(upper) - double(lower);
        if (span == 0.0)
            return plotLeft;
        return plotLeft + (seconds - double(lower)) / span * plotWidth;
    }
    double time(double px) const
    {
        const double span = double(upper) - double(lower);
        if (span == 0.0 || plotWidth == 0.0)
            return double(lower);
        return double(lower) + (px - plotLeft) / plotWidth * span;
    }
    double plotRight() const { return plotLeft + plotWidth; }
};

// The mapping of a chart painted on a viewport `width` pixels wide.
inline TimeToX ChartTimeToX(int width, TimeRange range)
{
    return {20.0, double(width - 40), range.lower, range.upper};
}

// The plot: from the plot's left to its right end, from the curves' highest
// point down to the baseline.
inline QRectF PlotArea(QSize viewport)
{
    return QRectF(20.0, 40.0, viewport.width() - 40.0, viewport.height() - 70.0);
}

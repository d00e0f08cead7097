// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

// Inputs on which the literal loop's result is known without visiting every
// (sample, time) pair: an infinite bandwidth, an infinite or NaN grid, NaN
// or infinite times, a grid of one point. The windowed kernel cannot take
// them, and the plain loop would cost count x times exponentials.

#include "stats/TimeList.h"

// What a list holds besides finite times.
struct TimeScan
{
    bool nan = false;
    bool plusInfinity = false;
    bool minusInfinity = false;

    bool anyInfinite() const { return plusInfinity || minusInfinity; }
};

TimeScan ScanTimes(const TimeList &times);

// When the input is one of the cases above, sets `samples` (one per grid
// point) to the literal loop's result and returns true. `bandwidth` is h as
// the loop forms it, never 0 or NaN, and `times` is not empty. Otherwise
// returns false and leaves `samples` alone; then lower, upper - lower and
// the bandwidth are finite, the grid has a span, and infinite times add
// exactly 0 to every sum.
bool DegenerateDensity(const TimeList &times, const TimeScan &scan, double bandwidth, float lower,
                       float upper, TimeList &samples);

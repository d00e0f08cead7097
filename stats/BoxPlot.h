// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/TimeList.h"

// Largest, upper quartile, median, lower quartile and smallest of the times
// that survive a one-sided three-sigma trim of slow outliers, then the mean and
// population standard deviation of all non-NaN times. Always seven figures.
TimeList GetBoxPlot(const TimeList &times);

// Trailing moving average: output i is the mean of the last min(i + 1, window)
// values up to and including value i. A window below 1 averages nothing, so
// the values come back unchanged.
TimeList smooth(const TimeList &values, int window);

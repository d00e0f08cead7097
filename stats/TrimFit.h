// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/TimeList.h"

#include <optional>

// The Trim value that fits the time axis to the bulk of both lists: the axis
// ends at the slowest time of either list that is not a slow outlier by
// GetBoxPlot's three-sigma rule, rounded up to a whole second. It is the least
// trim whose axis (SharedTimeRange) reaches that second, or 1000 when the
// whole axis already ends there. Empty when neither list holds a finite time
// to fit to; the trim then stays as it is.
std::optional<int> FitTrim(const TimeList &mainTimes, const TimeList &secondTimes);

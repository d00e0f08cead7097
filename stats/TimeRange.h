// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/TimeList.h"

// The time axis both curves share, in whole seconds.
struct TimeRange
{
    float lower = 0.0f;
    float upper = 0.0f;
};

// The trim that keeps the whole axis; a trim counts thousandths of it.
inline constexpr int kTrimWholeAxis = 1000;

// The smallest and largest time of both lists, as the axis takes them: the
// largest never below 0, a NaN time moving neither.
struct TimeEnds
{
    float smallest = 0.0f;
    float largest = 0.0f;
};
TimeEnds TimeEndsOf(const TimeList &mainTimes, const TimeList &secondTimes);

// Whole seconds around `ends`, the slow end cut by `trim` (1..1000, 1000
// keeps all).
TimeRange TrimmedRange(TimeEnds ends, int trim);

// Whole seconds around every time of both lists, the slow end cut by `trim`
// (1..1000, 1000 keeps all). The axis always reaches 0 s at its upper end, and
// a NaN time moves neither end.
TimeRange SharedTimeRange(const TimeList &mainTimes, const TimeList &secondTimes, int trim);

// The kernel-width factor of the "Detail" slider (0..999): 2 at 0, 1 at 500.
float WidthFactor(int detail);

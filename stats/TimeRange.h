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

// Whole seconds around every time of both lists, the slow end cut by `trim`
// (1..1000, 1000 keeps all). The axis always reaches 0 s at its upper end, and
// a NaN time moves neither end.
TimeRange SharedTimeRange(const TimeList &mainTimes, const TimeList &secondTimes, int trim);

// The kernel-width factor of the "Detail" slider (0..999): 2 at 0, 1 at 500.
float WidthFactor(int detail);

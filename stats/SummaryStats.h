// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/TimeList.h"

// Best, Worst, Average (trimmed mean), Median and MoXAo5, in that order.
// Always five figures. NaN times are left out before anything is computed;
// Average is NaN when the trim leaves no time (exactly three times).
TimeList GetStats(TimeList times);

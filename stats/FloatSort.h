// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/TimeList.h"

// Sorts non-NaN floats ascending, in the order std::sort with operator< gives
// (equal values are indistinguishable, except that -0 comes before +0). Large
// lists take a linear-time radix sort, since the statistics sort every list on
// every repaint.
void SortAscending(TimeList &values);

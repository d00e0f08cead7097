// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/TimeList.h"

#include <array>

// The first sample indices at which the running sum of `samples` reaches 25 %,
// 50 % and 75 % of their total; -1 for a share that is never reached.
std::array<int, 3> FindQuartiles(const TimeList &samples);

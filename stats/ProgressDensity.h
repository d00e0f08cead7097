// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/TimeList.h"

#include <vector>

// Groups with fewer values than this get no curve: a handful of solves gives
// a few bumps, not a distribution.
inline constexpr int kMinCurveSolves = 5;

// One group's figures on the shared axis.
struct GroupDensity
{
    int count = 0; // the group's values (NaN left out)
    float median = 0.0f; // as GetStats gives it; NaN for an empty group
    // GetKernelDensity of the group's values in their own order with the
    // shared width, unscaled; empty when the group is too small for a curve.
    TimeList samples;
};

struct ProgressDensity
{
    float width = 0.0f; // the kernel width every group shares
    std::vector<GroupDensity> groups; // in the order given
};

// The curves of a set's groups, computed together. The kernel width is the
// whole set's (KernelWidth of `wholeSet` and `widthFactor`), so the ridges
// compare: a group's curve is GetKernelDensity(group, width, lower, upper,
// count). The medians come from one sort of all groups' values.
ProgressDensity GetProgressDensity(const TimeList &wholeSet, const std::vector<TimeList> &groups,
                                   float widthFactor, float lower, float upper, int count);

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/TimeList.h"

// Gaussian kernel density estimate of `times` on `count` evenly spaced points
// from `lower` up to one step short of `upper`. A `lower` of FLT_MAX stands for
// the smallest time, an `upper` of -FLT_MAX for the largest. The kernel width is
// half the population standard deviation times `widthFactor`.
// Returns `count` zeros whenever no curve can be formed.
TimeList GetDensity(const TimeList &times, int count, float lower, float upper, float widthFactor);

// The kernel width GetDensity passes on for `times`, rounded as it rounds it.
float KernelWidth(const TimeList &times, float widthFactor);

// Evaluates the estimate for a given kernel width; the bounds are used as given.
// Each sample is the mean kernel height (not divided by the bandwidth).
TimeList GetKernelDensity(const TimeList &times, float width, float lower, float upper, int count);

// The straightforward loop over every (sample, time) pair. It is the reference
// the fast path must match and is kept for tests and benchmarks.
TimeList GetKernelDensityReference(const TimeList &times, float width, float lower, float upper,
                                   int count);

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

// The windowed sums differ from the literal loop's by tiny amounts: terms
// left out, an exp that rounds differently, other roundings in the sums.
// Nearly always the float sample comes out the same anyway; these find the
// samples where it might not, and form those the literal way.

#include "stats/DensityKernel.h"

#include <cstddef>

// Whether every sum within `bound` of `sum` gives the same float sample
// (sum / n, rounded to float): then the literal loop's does too.
bool SampleIsSettled(double sum, double bound, double n);

// How far the literal loop's sum at a grid point can lie from the windowed
// one, `sum`: `inWindow` times reach the point's window, `n` are summed in
// all, no term left out exceeds exp(cutoff) / sqrt(2 pi), and each term kept
// lies within `termError` of the literal term, relatively, beyond the
// rounding of a vector exp (0 when every term is formed by one).
double SumDifferenceBound(double sum, double inWindow, double n, double cutoff, double termError);

// The relative error of a term the recurrence forms, against the literal
// loop's, for a vector shift `shift` (S), terms at grid points no more than
// `reach` bandwidths from their time, and grid points off their even spacing
// by at most `deviation` bandwidths.
double RecurrenceTermError(double shift, double reach, double deviation);

// The literal loop's sum at grid point i: every term in list order, formed
// with std::exp, but without the exponentials of times outside the point's
// window once the sum is too large for them to change it.
double LiteralSum(const KernelGrid &grid, std::size_t i);

// How many literal sums this process has formed, for tests and benchmarks.
std::size_t LiteralSumsFormed();

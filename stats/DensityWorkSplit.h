// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

// How one density estimate shares its work out between threads.

#include "stats/DensityKernel.h"
#include "stats/TimeList.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Times sampled to balance the threads' shares of the grid.
inline constexpr std::size_t kBalanceSamples = 2048;

// How the work spreads over the grid, estimated from a sample of the times:
// per block, the vector steps the times take in it, and the steps per time.
struct LoadEstimate
{
    std::vector<double> perBlock;
    double stepsPerTime = 0.0;
    std::size_t sampled = 0;
};

LoadEstimate EstimateLoad(const KernelGrid &grid, std::size_t padded, std::size_t block,
                          std::size_t lanes);

// Splits the grid into at most `parts` ranges of whole blocks so that the
// costliest range costs as little as possible. Every range also pays for
// scanning all times, which is what keeps narrow windows from being split
// finely. Returns the range bounds, from 0 to the padded grid's end.
std::vector<std::size_t> BalancedCuts(const LoadEstimate &load, std::size_t block,
                                      std::size_t parts);

// Whether equal times are summed once each, weighted by how many there are:
// as a sample of the list suggests, or forced either way for tests.
enum class EqualTimes : std::uint8_t {
    Sampled,
    Apart,
    Weighted,
};

// How many threads locate the times, and in how many ranges the grid's sums
// are formed; 0 leaves the choice to the estimate (by the idle cores).
// `literalEverywhere` forms every sample by the literal sum that settles
// doubtful roundings, so that tests can hold that sum to the plain loop.
// `recurrence` false forms every term by its exp. `windowedSums`, when
// given, receives each grid point's windowed sum and the bound on its
// distance from the literal sum, for tests of the bound itself.
struct DensitySplit
{
    std::size_t locators = 0;
    std::size_t parts = 0;
    bool literalEverywhere = false;
    EqualTimes equalTimes = EqualTimes::Sampled;
    bool recurrence = true;
    std::vector<std::pair<double, double>> *windowedSums = nullptr;
};

// GetKernelDensity with its work split as given: for tests and benchmarks
// that must reach the threaded code whatever the machine's load.
TimeList GetKernelDensitySplit(const TimeList &times, float width, float lower, float upper,
                               int count, DensitySplit split);

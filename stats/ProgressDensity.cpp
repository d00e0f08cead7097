// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/ProgressDensity.h"

#include "stats/Density.h"
#include "stats/WorkerPool.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>

namespace {

// A float's bits turned so that unsigned order is numeric order (-0 before +0,
// as the statistics' sort puts them).
std::uint32_t OrderedBits(float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return (bits & 0x8000'0000U) != 0 ? ~bits : bits | 0x8000'0000U;
}

float FromOrderedBits(std::uint32_t ordered)
{
    const std::uint32_t bits = (ordered & 0x8000'0000U) != 0 ? ordered & 0x7FFF'FFFFU : ~ordered;
    return std::bit_cast<float>(bits);
}

// The middle of an ascending list, as GetStats takes it.
float MedianOfSorted(const TimeList &sorted)
{
    const std::size_t n = sorted.size();
    if (n == 0)
        return std::numeric_limits<float>::quiet_NaN();
    if (n % 2 == 1)
        return sorted[n / 2];
    const float middleSum = sorted[n / 2 - 1] + sorted[n / 2];
    return static_cast<float>(static_cast<double>(middleSum) * 0.5);
}

// Every group's values ascending, from a single sort of all of them keyed by
// value, then group.
std::vector<TimeList> SortedGroups(const std::vector<TimeList> &groups)
{
    std::size_t total = 0;
    for (const auto &group : groups)
        total += group.size();
    std::vector<std::uint64_t> keys;
    keys.reserve(total);
    std::vector<TimeList> sorted(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (const float t : groups[g]) {
            if (!std::isnan(t))
                keys.push_back((std::uint64_t{OrderedBits(t)} << 32) | g);
        }
    }
    std::sort(keys.begin(), keys.end());
    for (std::size_t g = 0; g < groups.size(); ++g)
        sorted[g].reserve(groups[g].size());
    for (const std::uint64_t key : keys)
        sorted[key & 0xFFFF'FFFFU].push_back(
            FromOrderedBits(static_cast<std::uint32_t>(key >> 32)));
    return sorted;
}

} // namespace

ProgressDensity GetProgressDensity(const TimeList &wholeSet, const std::vector<TimeList> &groups,
                                   float widthFactor, float lower, float upper, int count)
{
    ProgressDensity result;
    result.width = KernelWidth(wholeSet, widthFactor);
    result.groups.resize(groups.size());

    const std::vector<TimeList> sorted = SortedGroups(groups);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        result.groups[g].count = static_cast<int>(sorted[g].size());
        result.groups[g].median = MedianOfSorted(sorted[g]);
    }

    // Each group is small next to the grid's fixed cost, so the groups, not
    // the grid points, are what is shared out between the threads.
    std::vector<std::function<void()>> tasks;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (result.groups[g].count < kMinCurveSolves)
            continue;
        tasks.emplace_back([&, g] {
            result.groups[g].samples =
                GetKernelDensity(groups[g], result.width, lower, upper, count);
        });
    }
    RunConcurrently(tasks);
    return result;
}

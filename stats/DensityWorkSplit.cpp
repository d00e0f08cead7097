// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/DensityWorkSplit.h"

#include <algorithm>
#include <numeric>

namespace {

// What finding a time's window costs a range, in vector steps: about one,
// measured on x86 with AVX2.
constexpr double kScanCost = 1.0;

} // namespace

// Estimates from a sample of the times how many vector steps each block of the grid takes, then
// cuts the grid into ranges whose costliest one stays cheap. EstimateLoad reads the window of each
// sampled time, so the grid's cells and window tables must be filled first. BalancedCuts works on
// its LoadEstimate and needs the same block size.
LoadEstimate EstimateLoad(const KernelGrid &grid, std::size_t padded, std::size_t block,
                          std::size_t lanes)
{
    // Steps per vector of the grid, as a difference array.
    std::vector<double> steps(padded / lanes + 1, 0.0);
    const std::size_t stride = std::max<std::size_t>(1, grid.timeCount / kBalanceSamples);
    double total = 0.0;
    double sampled = 0.0;
    for (std::size_t j = 0; j < grid.timeCount; j += stride) {
        std::size_t first;
        std::size_t last;
        KernelWindow(grid, j, 0, padded, first, last);
        sampled += 1.0;
        if (first >= last)
            continue;
        // Marks only the window's ends; the running sum below fills the vectors between. With 4
        // lanes, [3, 9) touches vectors 0 to 2: +1 at 0, -1 at 3.
        steps[first / lanes] += 1.0;
        steps[(last - 1) / lanes + 1] -= 1.0;
        total += static_cast<double>((last - 1) / lanes - first / lanes + 1);
    }
    std::partial_sum(steps.begin(), steps.end(), steps.begin());

    LoadEstimate load;
    load.perBlock.assign(padded / block, 0.0);
    for (std::size_t v = 0; v + 1 < steps.size(); ++v)
        load.perBlock[v * lanes / block] += steps[v];
    load.stepsPerTime = total / sampled;
    load.sampled = static_cast<std::size_t>(sampled);
    return load;
}

std::vector<std::size_t> BalancedCuts(const LoadEstimate &load, std::size_t block,
                                      std::size_t parts)
{
    const std::vector<double> &perBlock = load.perBlock;
    // Counted in sampled times, as perBlock is, so the two add up without scaling.
    const double scan = kScanCost * static_cast<double>(load.sampled);
    // Ranges needed when none may cost more than `limit`.
    const auto cutsFor = [&](double limit) {
        std::vector<std::size_t> cuts{0};
        double cost = scan;
        for (std::size_t b = 0; b < perBlock.size(); ++b) {
            // Without the second test, a block dearer than the limit could leave an empty range
            // before it.
            if (cost + perBlock[b] > limit && cost > scan) {
                cuts.push_back(b * block);
                cost = scan;
            }
            cost += perBlock[b];
        }
        cuts.push_back(perBlock.size() * block);
        return cuts;
    };
    const double total = std::accumulate(perBlock.begin(), perBlock.end(), 0.0);
    double low = *std::max_element(perBlock.begin(), perBlock.end()) + scan;
    double high = total + scan;
    // `high` starts at the cost of one single range and then takes only limits that fit `parts`.
    for (int step = 0; step < 40 && high - low > 0.01 * low; ++step) {
        const double mid = 0.5 * (low + high);
        if (cutsFor(mid).size() - 1 <= parts)
            high = mid;
        else
            low = mid;
    }
    return cutsFor(high);
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/DensityGridPlan.h"

#include <algorithm>
#include <cmath>
#include <limits>

CellExtremes::CellExtremes(std::size_t count)
    : lowPosition(count + 2, std::numeric_limits<double>::infinity())
    , highPosition(count + 2, -std::numeric_limits<double>::infinity())
    , lowTime(count + 2, 0.0f)
    , highTime(count + 2, 0.0f)
    , timesInCell(count + 2, 0)
{}

void CellExtremes::add(std::size_t cell, double position, float t)
{
    if (position < lowPosition[cell]) {
        lowPosition[cell] = position;
        lowTime[cell] = t;
    }
    if (position > highPosition[cell]) {
        highPosition[cell] = position;
        highTime[cell] = t;
    }
}

void CellExtremes::merge(const CellExtremes &later)
{
    for (std::size_t cell = 0; cell < lowPosition.size(); ++cell) {
        timesInCell[cell] += later.timesInCell[cell];
        // An empty cell's placeholders are no times: taken in, its +inf and
        // -inf would pass for the extremes, with the placeholder time 0 s.
        if (!(later.lowPosition[cell] <= later.highPosition[cell]))
            continue;
        add(cell, later.lowPosition[cell], later.lowTime[cell]);
        add(cell, later.highPosition[cell], later.highTime[cell]);
    }
}

void LocateTimes(const KernelGrid &grid, std::size_t from, std::size_t to, std::uint32_t *cells,
                 CellExtremes &extremes)
{
    for (std::size_t j = from; j < to; ++j) {
        const float t = grid.times[j];
        const double c = GridPosition(grid, t);
        const std::size_t cell = GridCell(grid, c);
        cells[j] = static_cast<std::uint32_t>(cell);
        extremes.add(cell, c, t);
        ++extremes.timesInCell[cell];
    }
}

void PlanWindows(const KernelGrid &grid, std::size_t padded, const CellExtremes &extremes,
                 double *cutoffs, std::uint32_t *windowFirst, std::uint32_t *windowLast)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const std::size_t count = grid.pointCount;
    const std::vector<double> &lowPosition = extremes.lowPosition;
    const std::vector<double> &highPosition = extremes.highPosition;
    const std::vector<float> &lowTime = extremes.lowTime;
    const std::vector<float> &highTime = extremes.highTime;

    // The exponent of a time's term at point i, formed as the kernel forms it,
    // so the bound below is a term the sum really holds.
    const auto exponent = [&grid](float t, std::size_t i) {
        const double u = (static_cast<double>(t) - grid.points[i]) / grid.bandwidth;
        return (u * -0.5) * u;
    };
    const double relative =
        kRelativeBits * std::log(2.0) + std::log(static_cast<double>(grid.timeCount)) + 1.0;
    const double stepsPerBandwidth = std::fabs(grid.bandwidth * grid.pointsPerUnit);

    // Point i sits at position i: the nearest time before it is the highest
    // of cells 0..i, the nearest from it on the lowest of cells i + 1 on.
    std::vector<double> nearest(count, -kInf);
    std::size_t before = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (highPosition[i] >= highPosition[before])
            before = i;
        if (highPosition[before] > -kInf)
            nearest[i] = exponent(highTime[before], i);
    }
    std::size_t after = count + 1;
    std::vector<double> reach(count);
    for (std::size_t i = count; i-- > 0;) {
        if (lowPosition[i + 1] <= lowPosition[after])
            after = i + 1;
        if (lowPosition[after] < kInf)
            nearest[i] = std::max(nearest[i], exponent(lowTime[after], i));
        cutoffs[i] = std::max(-kNegligibleExponent, nearest[i] - relative);
        // A quarter step to spare for the rounding of positions, which the
        // resolution check in GetKernelDensity keeps far below that.
        reach[i] = std::sqrt(-2.0 * cutoffs[i]) * stepsPerBandwidth + 0.25;
    }
    // Padding points never take a term.
    std::fill(cutoffs + count, cutoffs + padded, 1.0);

    // A time at position c reaches point i when |c - i| <= reach[i]. For the
    // cell [k, k + 1) that is every i with i + reach[i] >= k and
    // i - reach[i] <= k + 1; outside the grid, with k = -1 and k = count.
    // Both bounds move monotonically with k, so one sweep each finds them.
    std::size_t i = 0;
    double highest = -kInf; // max of j + reach[j] over j <= i
    for (std::size_t cell = 0; cell < count + 2; ++cell) {
        const double k = static_cast<double>(cell) - 1.0;
        while (i < count && std::max(highest, static_cast<double>(i) + reach[i]) < k) {
            highest = std::max(highest, static_cast<double>(i) + reach[i]);
            ++i;
        }
        windowFirst[cell] = static_cast<std::uint32_t>(i);
    }
    std::size_t end = count;
    double lowest = kInf; // min of j - reach[j] over j >= end - 1
    for (std::size_t cell = count + 2; cell-- > 0;) {
        if (cell == count + 1) {
            windowLast[cell] = static_cast<std::uint32_t>(count);
            continue;
        }
        const double k = static_cast<double>(cell); // the cell's upper end, k + 1
        while (end > 0 && std::min(lowest, static_cast<double>(end - 1) - reach[end - 1]) > k) {
            lowest = std::min(lowest, static_cast<double>(end - 1) - reach[end - 1]);
            --end;
        }
        windowLast[cell] = static_cast<std::uint32_t>(end);
    }
}

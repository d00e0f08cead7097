// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/Density.h"

#include "stats/DensityKernel.h"
#include "stats/WorkerPool.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <numeric>
#include <vector>

namespace {

// (4/3)^(1/5): with a width of sigma, Silverman's rule of thumb.
constexpr double kRuleOfThumb = 1.0592238410488122;
// 1 / sqrt(2 pi): the standard normal density at 0.
constexpr double kInvSqrt2Pi = 0.3989422804014327;

// Sums of different threads never share a cache line.
constexpr std::size_t kCacheLineDoubles = 64 / sizeof(double);

// Below this many vector steps a call is over before threads would wake up.
constexpr double kMinParallelSteps = 32768.0;

// Times sampled to balance the threads' shares of the grid.
constexpr std::size_t kBalanceSamples = 2048;

// What finding a time's window costs a range, in vector steps: about one,
// measured on x86 with AVX2.
constexpr double kScanCost = 1.0;

// Fewer times than this are located on one thread.
constexpr std::size_t kTimesPerLocator = 16384;

struct AlignedFree
{
    void operator()(void *p) const { ::operator delete[](p, std::align_val_t{64}); }
};

// Zeroed, 64-byte aligned storage for per-point arrays.
template<typename T>
std::unique_ptr<T[], AlignedFree> AllocateAligned(std::size_t count)
{
    T *p = new (std::align_val_t{64}) T[count];
    std::fill(p, p + count, T{});
    return std::unique_ptr<T[], AlignedFree>(p);
}

bool AllFinite(const TimeList &times)
{
    return std::all_of(times.begin(), times.end(), [](float t) { return std::isfinite(t); });
}

// Per-point arrays of one call, sized for the padded grid.
struct KernelStorage
{
    explicit KernelStorage(std::size_t count, std::size_t padded)
        : points(AllocateAligned<double>(padded))
        , sums(AllocateAligned<double>(padded))
        , cutoffs(AllocateAligned<double>(padded))
        , windowFirst(AllocateAligned<std::uint32_t>(count + 2))
        , windowLast(AllocateAligned<std::uint32_t>(count + 2))
    {}

    std::unique_ptr<double[], AlignedFree> points;
    std::unique_ptr<double[], AlignedFree> sums;
    std::unique_ptr<double[], AlignedFree> cutoffs;
    std::unique_ptr<std::uint32_t[], AlignedFree> windowFirst;
    std::unique_ptr<std::uint32_t[], AlignedFree> windowLast;
};

// The times with the lowest and highest grid position in every cell (as
// GridCell numbers them), the first one on ties.
struct CellExtremes
{
    explicit CellExtremes(std::size_t count)
        : lowPosition(count + 2, std::numeric_limits<double>::infinity())
        , highPosition(count + 2, -std::numeric_limits<double>::infinity())
        , lowTime(count + 2, 0.0f)
        , highTime(count + 2, 0.0f)
    {}

    void Add(std::size_t cell, double position, float t)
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

    // Takes in the extremes of times that come later in the list.
    void Merge(const CellExtremes &later)
    {
        for (std::size_t cell = 0; cell < lowPosition.size(); ++cell) {
            Add(cell, later.lowPosition[cell], later.lowTime[cell]);
            Add(cell, later.highPosition[cell], later.highTime[cell]);
        }
    }

    std::vector<double> lowPosition;
    std::vector<double> highPosition;
    std::vector<float> lowTime;
    std::vector<float> highTime;
};

// Finds the cell of times [from, to), once for every task that scans them.
void LocateTimes(const KernelGrid &grid, std::size_t from, std::size_t to, std::uint32_t *cells,
                 CellExtremes &extremes)
{
    for (std::size_t j = from; j < to; ++j) {
        const float t = grid.times[j];
        const double c = GridPosition(grid, t);
        const std::size_t cell = GridCell(grid, c);
        cells[j] = static_cast<std::uint32_t>(cell);
        extremes.Add(cell, c, t);
    }
}

// Fills in every grid point's cut-off exponent (see DensityKernel.h) from the
// time nearest to it, whose term is a lower bound of its sum, and from those
// the window of grid points each grid cell's times can reach.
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

// How the work spreads over the grid, estimated from a sample of the times:
// per block, the vector steps the times take in it, and the steps per time.
struct LoadEstimate
{
    std::vector<double> perBlock;
    double stepsPerTime = 0.0;
    std::size_t sampled = 0;
};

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

// Splits the grid into at most `parts` ranges of whole blocks so that the
// costliest range costs as little as possible. Every range also pays for
// scanning all times, which is what keeps narrow windows from being split
// finely.
std::vector<std::size_t> BalancedCuts(const LoadEstimate &load, std::size_t block,
                                      std::size_t parts)
{
    const std::vector<double> &perBlock = load.perBlock;
    const double scan = kScanCost * static_cast<double>(load.sampled);
    // Ranges needed when none may cost more than `limit`.
    const auto cutsFor = [&](double limit) {
        std::vector<std::size_t> cuts{0};
        double cost = scan;
        for (std::size_t b = 0; b < perBlock.size(); ++b) {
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
    for (int step = 0; step < 40 && high - low > 0.01 * low; ++step) {
        const double mid = 0.5 * (low + high);
        if (cutsFor(mid).size() - 1 <= parts)
            high = mid;
        else
            low = mid;
    }
    return cutsFor(high);
}

} // namespace

TimeList GetDensity(const TimeList &times, int count, float lower, float upper, float widthFactor)
{
    // Single precision throughout, in list order: the curve users compare
    // against depends on these exact roundings.
    const float n = static_cast<float>(times.size());
    float sum = 0.0f;
    float smallest = FLT_MAX;
    float largest = -FLT_MAX;
    for (const float t : times) {
        sum += t;
        smallest = t < smallest ? t : smallest;
        largest = t > largest ? t : largest;
    }

    float squares = 0.0f;
    if (!times.empty()) {
        const float mean = sum / n;
        for (const float t : times) {
            const float d = t - mean;
            squares += d * d;
        }
    }
    // Population variance; an empty list gives 0 / 0, a NaN, on purpose.
    const float variance = squares / n;
    const float sigma = std::sqrt(variance);
    const float width = (sigma * widthFactor) * 0.5f;

    const float lo = lower == FLT_MAX ? smallest : lower;
    const float hi = upper == -FLT_MAX ? largest : upper;
    return GetKernelDensity(times, width, lo, hi, count);
}

TimeList GetKernelDensity(const TimeList &times, float width, float lower, float upper, int count)
{
    // The reference loop's results at a fraction of its work: each time only
    // visits the grid points where its term can matter, several points at
    // once, and the grid is shared out between threads. Every sum still takes
    // its terms in list order, and the terms left out are too small to reach
    // a float sample (see DensityKernel.h), so the samples match the
    // reference's, rarely by one ulp where the vector exp rounds differently.
    TimeList samples(count > 0 ? static_cast<std::size_t>(count) : 0, 0.0f);
    if (std::isnan(width) || width == 0.0f || times.empty() || samples.empty())
        return samples;

    const double n = static_cast<double>(times.size());
    const double r = std::pow(n, -0.2);
    const double h = (static_cast<double>(width) * kRuleOfThumb) * r;
    const double span = static_cast<double>(upper - lower);
    const double lo = static_cast<double>(lower);

    // Inputs no chart produces (infinite or NaN values, an overflowing span)
    // take the plain loop, which defines the result for them.
    if (!std::isfinite(h) || !std::isfinite(span) || !std::isfinite(lo) || !AllFinite(times))
        return GetKernelDensityReference(times, width, lower, upper, count);

    if (span == 0.0) {
        // Every grid point is lo itself.
        double s = 0.0;
        for (const float t : times) {
            const double u = (static_cast<double>(t) - lo) / h;
            s += std::exp((u * -0.5) * u) * kInvSqrt2Pi;
        }
        std::fill(samples.begin(), samples.end(), static_cast<float>(s / n));
        return samples;
    }

    // A grid whose steps drown in the rounding of its own points (times of
    // many years, a range of a millisecond) cannot be windowed reliably.
    if (std::fabs(span) / count < (std::fabs(lo) + std::fabs(span)) * 0x1p-40)
        return GetKernelDensityReference(times, width, lower, upper, count);

    const std::size_t lanes = KernelLanes();
    const std::size_t block = std::lcm(lanes, kCacheLineDoubles);
    const std::size_t padded = (samples.size() + block - 1) / block * block;
    KernelStorage storage(samples.size(), padded);
    for (std::size_t i = 0; i < padded; ++i) {
        // Padding points take no terms; their value only has to be finite.
        storage.points[i] = i < samples.size()
            ? (static_cast<double>(i) / static_cast<double>(count)) * span + lo
            : lo;
    }

    KernelGrid grid;
    grid.times = times.data();
    grid.timeCount = times.size();
    grid.pointCount = samples.size();
    grid.points = storage.points.get();
    grid.sums = storage.sums.get();
    grid.cutoffs = storage.cutoffs.get();
    grid.windowFirst = storage.windowFirst.get();
    grid.windowLast = storage.windowLast.get();
    grid.bandwidth = h;
    grid.lower = lo;
    grid.pointsPerUnit = static_cast<double>(count) / span;

    // Locating the times is a pass over all of them: split it too when the
    // list is long. Extremes merge in list order, so ties go the same way.
    std::vector<std::uint32_t> cells(times.size());
    const std::size_t available = static_cast<std::size_t>(AvailableConcurrency());
    const std::size_t locators =
        std::clamp<std::size_t>(times.size() / kTimesPerLocator, 1, available);
    std::vector<CellExtremes> extremes(locators, CellExtremes(samples.size()));
    if (locators == 1) {
        LocateTimes(grid, 0, times.size(), cells.data(), extremes.front());
    } else {
        std::vector<std::function<void()>> tasks;
        tasks.reserve(locators);
        for (std::size_t k = 0; k < locators; ++k) {
            tasks.emplace_back([&, k] {
                LocateTimes(grid, times.size() * k / locators, times.size() * (k + 1) / locators,
                            cells.data(), extremes[k]);
            });
        }
        RunConcurrently(tasks);
        for (std::size_t k = 1; k < locators; ++k)
            extremes.front().Merge(extremes[k]);
    }
    grid.cells = cells.data();
    PlanWindows(grid, padded, extremes.front(), storage.cutoffs.get(), storage.windowFirst.get(),
                storage.windowLast.get());

    // Below a certain amount of work the threads would not even wake up in
    // time to help; and with every thread busy, a split would only add to
    // the work of the one that ends up running all parts.
    std::size_t parts = std::min(available, padded / block);
    LoadEstimate load;
    if (parts > 1) {
        load = EstimateLoad(grid, padded, block, lanes);
        if (load.stepsPerTime * n < kMinParallelSteps)
            parts = 1;
    }

    if (parts <= 1) {
        AddKernelTerms(grid, 0, padded);
    } else {
        const std::vector<std::size_t> cuts = BalancedCuts(load, block, parts);
        std::vector<std::function<void()>> tasks;
        tasks.reserve(cuts.size() - 1);
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            tasks.emplace_back(
                [&grid, begin = cuts[k], end = cuts[k + 1]] { AddKernelTerms(grid, begin, end); });
        }
        RunConcurrently(tasks);
    }

    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(storage.sums[i] / n);
    return samples;
}

TimeList GetKernelDensityReference(const TimeList &times, float width, float lower, float upper,
                                   int count)
{
    TimeList samples(count > 0 ? static_cast<std::size_t>(count) : 0, 0.0f);
    if (std::isnan(width) || width == 0.0f || times.empty())
        return samples;

    const double n = static_cast<double>(times.size());
    const double r = std::pow(n, -0.2);
    const double h = (static_cast<double>(width) * kRuleOfThumb) * r;
    const double span = static_cast<double>(upper - lower);

    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = (static_cast<double>(i) / static_cast<double>(count)) * span
            + static_cast<double>(lower);
        double s = 0.0;
        for (const float t : times) {
            const double u = (static_cast<double>(t) - x) / h;
            s += std::exp((u * -0.5) * u) * kInvSqrt2Pi;
        }
        samples[i] = static_cast<float>(s / n);
    }
    return samples;
}

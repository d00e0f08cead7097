// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/Density.h"

#include "stats/DensityDegenerate.h"
#include "stats/DensityGridPlan.h"
#include "stats/DensityKernel.h"
#include "stats/DensityRounding.h"
#include "stats/DensityWorkSplit.h"
#include "stats/WorkerPool.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <numeric>
#include <vector>

namespace {

// Sums of different threads never share a cache line.
constexpr std::size_t kCacheLineDoubles = 64 / sizeof(double);

// Below this many vector steps a call is over before threads would wake up.
constexpr double kMinParallelSteps = 32768.0;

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

// Per-point arrays of one call, sized for the padded grid.
struct KernelStorage
{
    explicit KernelStorage(std::size_t count, std::size_t padded)
        : points(AllocateAligned<double>(padded))
        , sums(AllocateAligned<double>(padded))
        , cutoffs(AllocateAligned<double>(padded))
        , termCutoffs(AllocateAligned<double>(padded))
        , windowFirst(AllocateAligned<std::uint32_t>(count + 2))
        , windowLast(AllocateAligned<std::uint32_t>(count + 2))
    {}

    std::unique_ptr<double[], AlignedFree> points;
    std::unique_ptr<double[], AlignedFree> sums;
    std::unique_ptr<double[], AlignedFree> cutoffs;
    std::unique_ptr<double[], AlignedFree> termCutoffs;
    std::unique_ptr<std::uint32_t[], AlignedFree> windowFirst;
    std::unique_ptr<std::uint32_t[], AlignedFree> windowLast;
};

// Evenly spread times that tell whether a list repeats its values.
constexpr std::size_t kRepeatSample = 4096;

// Below this many grid points in a time's window, on average, summing the
// terms costs less than finding the equal times would save.
constexpr double kMinPointsToWeigh = 8.0;

// Whether so many times repeat (times to the hundredth, a timer's
// milliseconds) that summing each value once, weighted by its count, pays:
// from a sample, since a list without repeats would gain nothing.
bool RepeatsOften(const TimeList &times)
{
    // The hash below indexes its table with 32 bits.
    if (times.size() < 2 * kRepeatSample || times.size() > std::size_t{1} << 30)
        return false;
    TimeList sample(kRepeatSample);
    const std::size_t stride = times.size() / kRepeatSample;
    for (std::size_t k = 0; k < kRepeatSample; ++k)
        sample[k] = times[k * stride];
    std::sort(sample.begin(), sample.end());
    std::size_t repeats = 0;
    for (std::size_t k = 1; k < sample.size(); ++k)
        repeats += sample[k] == sample[k - 1] ? 1U : 0U;
    return repeats * 8 >= kRepeatSample;
}

// The grid points all windows hold together, per time.
double PointsPerTime(const CellExtremes &extremes, const KernelGrid &grid)
{
    double points = 0.0;
    for (std::size_t cell = 0; cell < grid.pointCount + 2; ++cell) {
        const std::uint32_t first = grid.windowFirst[cell];
        const std::uint32_t last = grid.windowLast[cell];
        if (first < last)
            points +=
                static_cast<double>(extremes.timesInCell[cell]) * static_cast<double>(last - first);
    }
    return points / static_cast<double>(grid.timeCount);
}

// The distinct values of a list, with how often each occurs and its cell.
struct WeightedTimes
{
    TimeList values;
    std::vector<double> counts;
    std::vector<std::uint32_t> cells;
};

// Found by hashing each value's bits (a sort costs several times more), in
// the order of their first occurrence; -0 and +0 stay apart, harmlessly.
WeightedTimes WeighEqualTimes(const TimeList &times, const KernelGrid &grid)
{
    struct Slot
    {
        std::uint32_t bits = 0;
        std::uint32_t entry = 0; // 1 + the value's index; 0 while free
    };
    // At most half full, so a probe always ends (lists of up to 2^31).
    int slotBits = 1;
    while ((std::size_t{1} << slotBits) < 2 * times.size())
        ++slotBits;
    const std::size_t mask = (std::size_t{1} << slotBits) - 1;
    std::vector<Slot> slots(mask + 1);
    std::vector<std::uint32_t> counts;
    WeightedTimes weighted;
    for (const float t : times) {
        std::uint32_t bits;
        std::memcpy(&bits, &t, sizeof bits);
        std::size_t slot = (bits * std::uint32_t{0x9E3779B1}) >> (32 - slotBits);
        while (slots[slot].entry != 0 && slots[slot].bits != bits)
            slot = (slot + 1) & mask;
        if (slots[slot].entry != 0) {
            ++counts[slots[slot].entry - 1];
            continue;
        }
        slots[slot] = {bits, static_cast<std::uint32_t>(counts.size() + 1)};
        counts.push_back(1);
        weighted.values.push_back(t);
        weighted.cells.push_back(static_cast<std::uint32_t>(GridCell(grid, GridPosition(grid, t))));
    }
    weighted.counts.assign(counts.begin(), counts.end());
    return weighted;
}

// Per grid point, how many times have it in their window.
std::vector<double> TimesInWindows(const CellExtremes &extremes, const KernelGrid &grid)
{
    std::vector<double> reaching(grid.pointCount + 1, 0.0);
    for (std::size_t cell = 0; cell < grid.pointCount + 2; ++cell) {
        const std::size_t first = grid.windowFirst[cell];
        const std::size_t last = grid.windowLast[cell];
        if (first >= last)
            continue;
        reaching[first] += static_cast<double>(extremes.timesInCell[cell]);
        reaching[last] -= static_cast<double>(extremes.timesInCell[cell]);
    }
    double running = 0.0;
    for (double &r : reaching) {
        running += r;
        r = running;
    }
    return reaching;
}

// Largest step between grid points, in bandwidths, that the recurrence
// walks: a window then spans at least a few vectors, and the terms a vector
// reaches stay far from underflow.
constexpr double kMaxRecurrenceStep = 1.5;
// Beyond this relative error of a term the bound would send too many samples
// to the literal sum (times of many hours on a fine grid).
constexpr double kMaxRecurrenceError = 0x1p-34;

// Turns the recurrence on where it pays and its error stays small, and
// returns that error (0 when every term takes its exp).
double PlanRecurrence(KernelGrid &grid, std::size_t lanes, double span, std::size_t padded,
                      bool wanted, double *termCutoffs)
{
    grid.vectorShift = 0.0;
    grid.termCutoffs = termCutoffs;
    const double step = (span / static_cast<double>(grid.pointCount)) / grid.bandwidth;
    if (!wanted || !KernelIsVectorised() || !(std::fabs(step) <= kMaxRecurrenceStep))
        return 0.0;
    const double shift = static_cast<double>(lanes) * step;
    const double reach =
        std::sqrt(2.0 * kNegligibleExponent) + (static_cast<double>(lanes) + 2.0) * std::fabs(step);
    // Each point is lower + (i / count) * span, rounded three times.
    const double deviation =
        2.0 * 4.0 * 0x1p-53 * (std::fabs(grid.lower) + std::fabs(span)) / std::fabs(grid.bandwidth);
    const double error = RecurrenceTermError(shift, reach, deviation);
    if (!(error <= kMaxRecurrenceError))
        return 0.0;
    // Padding points keep cut-off 1, whose exp is above every term.
    for (std::size_t i = 0; i < padded; ++i)
        termCutoffs[i] = std::exp(grid.cutoffs[i]);
    grid.vectorShift = shift;
    grid.vectorDecay = std::exp(-(shift * shift));
    return error;
}

} // namespace

float KernelWidth(const TimeList &times, float widthFactor)
{
    // Single precision throughout, in list order: the curve users compare
    // against depends on these exact roundings.
    const float n = static_cast<float>(times.size());
    float sum = 0.0f;
    for (const float t : times)
        sum += t;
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
    return (sigma * widthFactor) * 0.5f;
}

TimeList GetDensity(const TimeList &times, int count, float lower, float upper, float widthFactor)
{
    float smallest = FLT_MAX;
    float largest = -FLT_MAX;
    for (const float t : times) {
        smallest = t < smallest ? t : smallest;
        largest = t > largest ? t : largest;
    }
    const float lo = lower == FLT_MAX ? smallest : lower;
    const float hi = upper == -FLT_MAX ? largest : upper;
    return GetKernelDensity(times, KernelWidth(times, widthFactor), lo, hi, count);
}

TimeList GetKernelDensity(const TimeList &times, float width, float lower, float upper, int count)
{
    return GetKernelDensitySplit(times, width, lower, upper, count, DensitySplit{});
}

TimeList GetKernelDensitySplit(const TimeList &times, float width, float lower, float upper,
                               int count, DensitySplit split)
{
    // The reference loop's results at a fraction of its work: each time only
    // visits the grid points where its term can matter, several points at
    // once, and the grid is shared out between threads. Every sum still takes
    // its terms in list order, and the terms left out are too small to reach
    // a float sample (see DensityKernel.h); where they could still tip a
    // sample over a float rounding boundary, the literal sum is formed.
    TimeList samples(count > 0 ? static_cast<std::size_t>(count) : 0, 0.0f);
    if (std::isnan(width) || width == 0.0f || times.empty() || samples.empty())
        return samples;

    const double n = static_cast<double>(times.size());
    const double r = std::pow(n, -0.2);
    const double h = (static_cast<double>(width) * kRuleOfThumb) * r;
    const double span = static_cast<double>(upper - lower);
    const double lo = static_cast<double>(lower);

    // An overflowing spread, infinite or NaN values, a grid of one point:
    // the result is known without the windows (and they could not be formed).
    const TimeScan scan = ScanTimes(times);
    if (DegenerateDensity(times, scan, h, lower, upper, samples))
        return samples;
    // Infinite times add exactly 0 to every sum here, so they can go, but
    // they still count in n.
    TimeList finiteTimes;
    if (scan.anyInfinite()) {
        finiteTimes.reserve(times.size());
        std::copy_if(times.begin(), times.end(), std::back_inserter(finiteTimes),
                     [](float t) { return std::isfinite(t); });
        if (finiteTimes.empty())
            return samples;
    }
    const TimeList &kept = scan.anyInfinite() ? finiteTimes : times;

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
    grid.times = kept.data();
    grid.timeCount = kept.size();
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
    std::vector<std::uint32_t> cells(kept.size());
    const std::size_t available = static_cast<std::size_t>(AvailableConcurrency());
    const std::size_t locators = split.locators > 0
        ? std::min(split.locators, kept.size())
        : std::clamp<std::size_t>(kept.size() / kTimesPerLocator, 1, available);
    std::vector<CellExtremes> extremes(locators, CellExtremes(samples.size()));
    if (locators == 1) {
        LocateTimes(grid, 0, kept.size(), cells.data(), extremes.front());
    } else {
        std::vector<std::function<void()>> tasks;
        tasks.reserve(locators);
        for (std::size_t k = 0; k < locators; ++k) {
            tasks.emplace_back([&, k] {
                LocateTimes(grid, kept.size() * k / locators, kept.size() * (k + 1) / locators,
                            cells.data(), extremes[k]);
            });
        }
        RunConcurrently(tasks);
        for (std::size_t k = 1; k < locators; ++k)
            extremes.front().merge(extremes[k]);
    }
    grid.cells = cells.data();
    PlanWindows(grid, padded, extremes.front(), storage.cutoffs.get(), storage.windowFirst.get(),
                storage.windowLast.get());
    const double termError =
        PlanRecurrence(grid, lanes, span, padded, split.recurrence, storage.termCutoffs.get());

    // Equal times have equal terms, so with many repeats each value is
    // summed once, times its count: the sums then take fewer additions in
    // another order, which the bound below allows for. The windows, the
    // cut-offs and the literal sums stay those of the whole list.
    KernelGrid summed = grid;
    WeightedTimes weighted;
    if (split.equalTimes == EqualTimes::Weighted
        || (split.equalTimes == EqualTimes::Sampled
            && PointsPerTime(extremes.front(), grid) >= kMinPointsToWeigh && RepeatsOften(kept))) {
        weighted = WeighEqualTimes(kept, grid);
        summed.times = weighted.values.data();
        summed.timeCount = weighted.values.size();
        summed.cells = weighted.cells.data();
        summed.weights = weighted.counts.data();
    }

    // Below a certain amount of work the threads would not even wake up in
    // time to help; and with every thread busy, a split would only add to
    // the work of the one that ends up running all parts.
    std::size_t parts = std::min(split.parts > 0 ? split.parts : available, padded / block);
    LoadEstimate load;
    if (parts > 1) {
        load = EstimateLoad(summed, padded, block, lanes);
        if (split.parts == 0
            && load.stepsPerTime * static_cast<double>(summed.timeCount) < kMinParallelSteps)
            parts = 1;
    }

    if (parts <= 1) {
        AddKernelTerms(summed, 0, padded);
    } else {
        const std::vector<std::size_t> cuts = BalancedCuts(load, block, parts);
        std::vector<std::function<void()>> tasks;
        tasks.reserve(cuts.size() - 1);
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            tasks.emplace_back([&summed, begin = cuts[k], end = cuts[k + 1]] {
                AddKernelTerms(summed, begin, end);
            });
        }
        RunConcurrently(tasks);
    }

    // Where the windowed sum might round to another float than the literal
    // one, the literal sum decides; that is rare, and costs one pass over the
    // times for each such point, so several share the threads.
    const std::vector<double> inWindow = TimesInWindows(extremes.front(), grid);
    std::vector<std::size_t> unsettled;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double sum = storage.sums[i];
        const double bound = SumDifferenceBound(sum, inWindow[i], n, storage.cutoffs[i], termError);
        if (split.windowedSums != nullptr)
            split.windowedSums->push_back({sum, bound});
        if (split.literalEverywhere || !SampleIsSettled(sum, bound, n))
            unsettled.push_back(i);
    }
    std::vector<std::function<void()>> literal;
    literal.reserve(unsettled.size());
    for (const std::size_t i : unsettled)
        literal.emplace_back([&grid, i] { grid.sums[i] = LiteralSum(grid, i); });
    if (!literal.empty())
        RunConcurrently(literal);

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

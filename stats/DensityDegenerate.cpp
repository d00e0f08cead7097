// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/DensityDegenerate.h"

#include "stats/DensityKernel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

// Every rule below follows the literal loop's arithmetic term by term:
//     u = (t - x) / h,  term = exp((u * -0.5) * u) * c,  s += term,  s / n.
// - A NaN time makes its term NaN, and so every sum.
// - h infinite: u is +-0 wherever t - x is finite (exp gives exactly 1, the
//   term is exactly c), NaN wherever it is not.
// - h finite and t - x infinite: u is infinite, the exponent -inf, the term
//   exactly +0, which leaves any sum as it is. t - x is infinite when
//   exactly one of them is; both infinite alike gives NaN.
// - x is NaN when the grid's lower end or span is NaN, or for sample 0 of
//   an infinite span (0 * inf); every other point of an infinite span lies
//   at an infinity.

namespace {

constexpr float kNaNSample = std::numeric_limits<float>::quiet_NaN();

double GridPoint(std::size_t i, std::size_t count, double span, double lo)
{
    return (static_cast<double>(i) / static_cast<double>(count)) * span + lo;
}

} // namespace

TimeScan ScanTimes(const TimeList &times)
{
    TimeScan scan;
    for (const float t : times) {
        if (std::isfinite(t))
            continue;
        if (std::isnan(t))
            scan.nan = true;
        else if (t > 0.0f)
            scan.plusInfinity = true;
        else
            scan.minusInfinity = true;
    }
    return scan;
}

bool DegenerateDensity(const TimeList &times, const TimeScan &scan, double bandwidth, float lower,
                       float upper, TimeList &samples)
{
    const double n = static_cast<double>(times.size());
    const double span = static_cast<double>(upper - lower);
    const double lo = static_cast<double>(lower);
    const std::size_t count = samples.size();

    if (scan.nan) {
        std::fill(samples.begin(), samples.end(), kNaNSample);
        return true;
    }

    if (!std::isfinite(bandwidth)) {
        // The same n terms of c at every finite point, so the same sum: the
        // loop's own rounding of it, in its order, formed once.
        double s = 0.0;
        if (!scan.anyInfinite()) {
            for (std::size_t j = 0; j < times.size(); ++j)
                s += kInvSqrt2Pi;
        }
        const float equal = static_cast<float>(s / n);
        for (std::size_t i = 0; i < count; ++i) {
            const bool finite = std::isfinite(GridPoint(i, count, span, lo));
            samples[i] = finite && !scan.anyInfinite() ? equal : kNaNSample;
        }
        return true;
    }

    if (!std::isfinite(lo) || !std::isfinite(span)) {
        // No point of such a grid is finite: finite times add 0 everywhere.
        for (std::size_t i = 0; i < count; ++i) {
            const double x = GridPoint(i, count, span, lo);
            const bool meetsTime =
                (x > 0.0 && scan.plusInfinity) || (x < 0.0 && scan.minusInfinity);
            samples[i] = std::isnan(x) || meetsTime ? kNaNSample : 0.0f;
        }
        return true;
    }

    if (span == 0.0) {
        // Every point is lo itself: one sum, the loop's, serves them all.
        double s = 0.0;
        for (const float t : times) {
            const double u = (static_cast<double>(t) - lo) / bandwidth;
            s += std::exp((u * -0.5) * u) * kInvSqrt2Pi;
        }
        std::fill(samples.begin(), samples.end(), static_cast<float>(s / n));
        return true;
    }
    return false;
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/DensityRounding.h"

#include <atomic>
#include <cmath>
#include <limits>

namespace {

std::atomic<std::size_t> literalSums{0};

} // namespace

bool SampleIsSettled(double sum, double bound, double n)
{
    // sum -> (float)(sum / n) never decreases, so the two ends decide it;
    // each is moved out by an ulp for the rounding of the end itself.
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const double low = std::nextafter(sum - bound, -kInf);
    const double high = std::nextafter(sum + bound, kInf);
    return static_cast<float>(low / n) == static_cast<float>(high / n);
}

double SumDifferenceBound(double sum, double inWindow, double n, double cutoff, double termError)
{
    // Every term lies within 2^-50 of its exact value in either sum (a
    // correctly rounded product of an exp good to 1 ulp, 4 allowed for the
    // vector exp). Each addition of a term in the window rounds by at most
    // 2^-53 of the sum; one of a term outside it by at most that term, and
    // those terms together are below `dropped`, which the windowed sum
    // lacks as well. Doubled margins on the whole keep the bound safe.
    // Summed once per distinct time, times its count, the windowed sum takes
    // at most `inWindow` additions (in any order, the terms being positive)
    // and one more rounding per product, which the 2^-47 covers.
    // Terms off by `termError` each are off by as much on the whole.
    const double dropped = n * std::exp(cutoff) * kInvSqrt2Pi;
    const double exact = (sum + 2.0 * dropped) * (1.0 + 2.0 * termError);
    return (inWindow * 0x1p-52 + 0x1p-47 + termError) * exact + 3.0 * dropped;
}

double RecurrenceTermError(double shift, double reach, double deviation)
{
    // Bounds on the error of the term's logarithm, each way it arises, in
    // units of the double's rounding e: the recurrence stands for
    // exp(-(u_a - k S)^2 / 2) at k < K steps from its anchor a.
    constexpr double e = 0x1p-53;
    const double k = static_cast<double>(kAnchorSteps);
    const double s = std::fabs(shift);
    const double u = reach;
    const double logError =
        // the exponent's roundings in either loop (u to 2 e, its square, the
        // product), and their exps: the literal's, the anchor's vector exp
        12.0 * e * (0.5 * u * u)
        + 20.0 * e
        // the anchor's rounded u, carried k steps; the rounding of S itself
        + k * u * s * 2.0 * e
        + (k * u + k * k * s) * s * 3.0 * e
        // rho's argument, its vector exp, and the decay's exp and rounding,
        // taken to the k-th power
        + k * ((u * s + s * s) * 2.0 * e + 8.0 * e)
        + 0.5 * k * k * (8.0 * e + 2.0 * e * s * s)
        // the products of the walk
        + (k + 0.5 * k * k) * e
        // grid points as rounded, against even steps from the anchor
        + u * deviation;
    return 2.0 * std::expm1(logError);
}

double LiteralSum(const KernelGrid &grid, std::size_t i)
{
    literalSums.fetch_add(1, std::memory_order_relaxed);
    const double x = grid.points[i];
    // A term outside the window is below exp(cutoff) / sqrt(2 pi); added to
    // a sum more than 2^55 times that, it rounds away (it is below half the
    // sum's ulp), exactly as in the literal loop.
    const double negligibleBelow = std::exp(grid.cutoffs[i]) * kInvSqrt2Pi * 0x1p55;
    double s = 0.0;
    for (std::size_t j = 0; j < grid.timeCount; ++j) {
        std::size_t first;
        std::size_t last;
        KernelWindow(grid, j, i, i + 1, first, last);
        if (first >= last && s > negligibleBelow)
            continue;
        const double u = (static_cast<double>(grid.times[j]) - x) / grid.bandwidth;
        s += std::exp((u * -0.5) * u) * kInvSqrt2Pi;
    }
    return s;
}

std::size_t LiteralSumsFormed()
{
    return literalSums.load(std::memory_order_relaxed);
}

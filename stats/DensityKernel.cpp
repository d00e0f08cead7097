// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// Built once per instruction set when Highway is available: this file includes
// itself through foreach_target.h, and the best variant the CPU supports is
// picked at the first call.

#include "stats/DensityKernel.h"

#include <cstddef>

#if TAMBERLUNE_HAVE_HIGHWAY

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "stats/DensityKernel.cpp"
// foreach_target.h must come first.
// clang-format off
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>
#include <hwy/contrib/math/math-inl.h>
// clang-format on

HWY_BEFORE_NAMESPACE();
namespace tamberlune_kernel::HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// At most 8 doubles, one cache line: the blocks the grid is split into stay
// whole vectors on every target.
using D = hn::CappedTag<double, 8>;

std::size_t Lanes()
{
    return hn::Lanes(D());
}

void AddTerms(const KernelGrid &shared, std::size_t begin, std::size_t end)
{
    // A copy of our own: the stores to the sums could alias the shared
    // description as far as the compiler knows, and reloading it from a
    // cache line other threads touch costs more than the arithmetic.
    const KernelGrid grid = shared;
    const D d;
    const std::size_t lanes = hn::Lanes(d);
    // Ranges start on multiples of the block, and so of the lanes.
    const bool power = (lanes & (lanes - 1)) == 0;
    const auto h = hn::Set(d, grid.bandwidth);
    const auto minusHalf = hn::Set(d, -0.5);
    const auto invSqrt2Pi = hn::Set(d, 0.3989422804014327);
    const bool recurrence = grid.vectorShift != 0.0;
    const auto shift = hn::Set(d, grid.vectorShift);
    const auto halfShiftSquare = hn::Set(d, (grid.vectorShift * grid.vectorShift) * 0.5);
    const auto decay = hn::Set(d, grid.vectorDecay);

    for (std::size_t j = 0; j < grid.timeCount; ++j) {
        const float t = grid.times[j];
        std::size_t first;
        std::size_t last;
        KernelWindow(grid, j, begin, end, first, last);
        if (first >= last)
            continue;
        const auto tv = hn::Set(d, static_cast<double>(t));
        // A weight of 1 multiplies exactly, so unweighted lists sum as before.
        const auto weight = hn::Set(d, grid.weights != nullptr ? grid.weights[j] : 1.0);
        // Start on a lane boundary of the range; the extra points at either
        // end are kept or left out by their cut-offs like all others. (A
        // division here, once per time, would cost as much as a vector step.)
        const std::size_t start = power ? first & ~(lanes - 1) : first - (first - begin) % lanes;
        // Two vectors at a time: each step is one long chain of dependent
        // operations, and two chains side by side keep the FP units busy.
        // Narrow windows go one vector at a time instead, skipping the
        // vectors that hold no kept lane. Lanes left out get exp(0) and are
        // zeroed after: exponents far below the cut-off would make Exp work
        // through subnormals, which costs a microcode assist per lane on x86.
        std::size_t i = start;
        // Only for times on the grid: every point of their window then lies
        // within the reach the recurrence's error bound assumes, and no
        // factor overflows (a time far off the grid reaches none).
        const std::size_t cell = grid.cells[j];
        if (recurrence && last - start >= kMinRecurrenceVectors * lanes && cell >= 1
            && cell <= grid.pointCount) {
            // exp(-(u - S)^2 / 2) = exp(-u^2 / 2) rho, rho = exp(u S - S^2 / 2),
            // and rho itself shrinks by exp(-S^2) a vector: two products a
            // vector in place of an exp, anchored again by the exp at times.
            while (i < last) {
                const auto u = hn::Div(hn::Sub(tv, hn::Load(d, grid.points + i)), h);
                auto term = hn::Exp(d, hn::Mul(hn::Mul(u, minusHalf), u));
                auto rho = hn::Exp(d, hn::Sub(hn::Mul(u, shift), halfShiftSquare));
                for (std::size_t step = 0; step < kAnchorSteps && i < last; ++step, i += lanes) {
                    const auto keep = hn::Ge(term, hn::Load(d, grid.termCutoffs + i));
                    const auto add =
                        hn::IfThenElseZero(keep, hn::Mul(hn::Mul(term, invSqrt2Pi), weight));
                    double *sum = grid.sums + i;
                    hn::Store(hn::Add(hn::Load(d, sum), add), d, sum);
                    term = hn::Mul(term, rho);
                    rho = hn::Mul(rho, decay);
                }
            }
            continue;
        }
        const bool wide = last - start >= 4 * lanes;
        for (; wide && i + lanes < last; i += 2 * lanes) {
            const auto u0 = hn::Div(hn::Sub(tv, hn::Load(d, grid.points + i)), h);
            const auto u1 = hn::Div(hn::Sub(tv, hn::Load(d, grid.points + i + lanes)), h);
            const auto exponent0 = hn::Mul(hn::Mul(u0, minusHalf), u0);
            const auto exponent1 = hn::Mul(hn::Mul(u1, minusHalf), u1);
            const auto keep0 = hn::Ge(exponent0, hn::Load(d, grid.cutoffs + i));
            const auto keep1 = hn::Ge(exponent1, hn::Load(d, grid.cutoffs + i + lanes));
            const auto e0 = hn::Exp(d, hn::IfThenElseZero(keep0, exponent0));
            const auto e1 = hn::Exp(d, hn::IfThenElseZero(keep1, exponent1));
            const auto term0 = hn::IfThenElseZero(keep0, hn::Mul(hn::Mul(e0, invSqrt2Pi), weight));
            const auto term1 = hn::IfThenElseZero(keep1, hn::Mul(hn::Mul(e1, invSqrt2Pi), weight));
            double *sum = grid.sums + i;
            hn::Store(hn::Add(hn::Load(d, sum), term0), d, sum);
            hn::Store(hn::Add(hn::Load(d, sum + lanes), term1), d, sum + lanes);
        }
        for (; i < last; i += lanes) {
            const auto u = hn::Div(hn::Sub(tv, hn::Load(d, grid.points + i)), h);
            const auto exponent = hn::Mul(hn::Mul(u, minusHalf), u);
            const auto keep = hn::Ge(exponent, hn::Load(d, grid.cutoffs + i));
            if (hn::AllFalse(d, keep))
                continue;
            const auto e = hn::Exp(d, hn::IfThenElseZero(keep, exponent));
            const auto term = hn::IfThenElseZero(keep, hn::Mul(hn::Mul(e, invSqrt2Pi), weight));
            double *sum = grid.sums + i;
            hn::Store(hn::Add(hn::Load(d, sum), term), d, sum);
        }
    }
}

} // namespace tamberlune_kernel::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace tamberlune_kernel {
HWY_EXPORT(Lanes);
HWY_EXPORT(AddTerms);
} // namespace tamberlune_kernel

std::size_t KernelLanes()
{
    return HWY_DYNAMIC_DISPATCH(tamberlune_kernel::Lanes)();
}

void AddKernelTerms(const KernelGrid &grid, std::size_t begin, std::size_t end)
{
    HWY_DYNAMIC_DISPATCH(tamberlune_kernel::AddTerms)(grid, begin, end);
}

bool KernelIsVectorised()
{
    return true;
}
#endif // HWY_ONCE

#else // no Highway: the same windowed loop, one point at a time

#include <cmath>

std::size_t KernelLanes()
{
    return 1;
}

void AddKernelTerms(const KernelGrid &shared, std::size_t begin, std::size_t end)
{
    const KernelGrid grid = shared; // see the vector version
    for (std::size_t j = 0; j < grid.timeCount; ++j) {
        const float t = grid.times[j];
        std::size_t first;
        std::size_t last;
        KernelWindow(grid, j, begin, end, first, last);
        const double weight = grid.weights != nullptr ? grid.weights[j] : 1.0;
        for (std::size_t i = first; i < last; ++i) {
            const double u = (static_cast<double>(t) - grid.points[i]) / grid.bandwidth;
            const double exponent = (u * -0.5) * u;
            if (exponent >= grid.cutoffs[i])
                grid.sums[i] += (std::exp(exponent) * 0.3989422804014327) * weight;
        }
    }
}

bool KernelIsVectorised()
{
    return false;
}

#endif

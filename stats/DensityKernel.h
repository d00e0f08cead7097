// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

// The inner loop of the density estimate, kept apart so that it can be built
// once per instruction set and picked at run time, and what the density's
// other parts share about it.

#include <cstddef>
#include <cstdint>

// (4/3)^(1/5): with a width of sigma, Silverman's rule of thumb.
inline constexpr double kRuleOfThumb = 1.0592238410488122;
// 1 / sqrt(2 pi): the standard normal density at 0.
inline constexpr double kInvSqrt2Pi = 0.3989422804014327;

// Which terms may be left out. A term is left out when its exponent lies
// below its grid point's cut-off, inside a window or not, so the result does
// not depend on how the grid is split up. Two kinds of terms are negligible:
// - terms below 2^-200 (exponent -140): all of them together move a sample by
//   less than 2^-200, far below the smallest float. This bound also keeps
//   every sum clear of subnormals;
// - terms below 2^-57 / n of the largest term at that grid point: all of them
//   together move its sum by less than 2^-57 of itself, 32 times less than
//   the rounding of the vector exp may. Near the data this narrows a time's
//   window from 33 to about 20 bandwidths.
// Either way a float sample can only change when its sum lies that close to
// a float rounding boundary; DensityRounding.h finds those samples and forms
// their sums the literal way.
inline constexpr double kNegligibleExponent = 140.0;
inline constexpr double kRelativeBits = 57.0;

// One evaluation of the estimate on a precomputed grid. Tasks that share it
// fill disjoint ranges of grid points, so they never write the same sum.
// Arrays of grid points are padded to whole blocks and 64-byte aligned.
struct KernelGrid
{
    const float *times = nullptr;
    std::size_t timeCount = 0;
    // Per time: how many equal times it stands for, or null for one each.
    const double *weights = nullptr;
    const std::uint32_t *cells = nullptr; // per time: its GridCell
    std::size_t pointCount = 0; // grid points before padding
    const double *points = nullptr; // the grid
    double *sums = nullptr; // running sums, one per point
    const double *cutoffs = nullptr; // per point: the exponent below which terms are left out
    // The grid points a time can reach, by the grid cell it falls into:
    // index 0 for times before the first point, k + 1 for the cell [k, k + 1)
    // in grid steps, pointCount + 1 for times past the last point.
    const std::uint32_t *windowFirst = nullptr;
    const std::uint32_t *windowLast = nullptr; // one past the end
    double bandwidth = 0.0;
    double lower = 0.0; // the first grid point
    double pointsPerUnit = 0.0; // count / span: grid steps per second
    // Wide windows may be walked by the Gaussian's recurrence instead of an
    // exp per vector (see AddKernelTerms); 0 keeps every term's exp.
    // The shift is the lanes' span of grid steps in bandwidths, S: from one
    // vector to the next each term is multiplied by rho = exp(u S - S^2 / 2),
    // and rho by exp(-S^2), the decay.
    double vectorShift = 0.0;
    double vectorDecay = 0.0;
    const double *termCutoffs = nullptr; // per point: exp(cutoff), above every term in padding
};

// Vector steps walked by the recurrence before a term is formed by its exp
// again, which keeps the products' rounding errors from piling up.
inline constexpr std::size_t kAnchorSteps = 16;
// Windows of fewer vectors than this take the exp of every term.
inline constexpr std::size_t kMinRecurrenceVectors = 4;

// The time's position on the grid, in grid steps from the first point.
inline double GridPosition(const KernelGrid &grid, float t)
{
    return (static_cast<double>(t) - grid.lower) * grid.pointsPerUnit;
}

// The grid cell a position falls into, as indexed in windowFirst/windowLast.
inline std::size_t GridCell(const KernelGrid &grid, double position)
{
    if (!(position >= 0.0))
        return 0;
    if (position >= static_cast<double>(grid.pointCount))
        return grid.pointCount + 1;
    return static_cast<std::size_t>(position) + 1;
}

// The grid points [first, last) that time j may reach, clipped to
// [begin, end); first >= last when there are none.
inline void KernelWindow(const KernelGrid &grid, std::size_t j, std::size_t begin, std::size_t end,
                         std::size_t &first, std::size_t &last)
{
    const std::size_t cell = grid.cells[j];
    const std::size_t from = grid.windowFirst[cell];
    const std::size_t to = grid.windowLast[cell];
    first = from > begin ? from : begin;
    last = to < end ? to : end;
}

// Grid points handled at once by AddKernelTerms on this CPU; the ranges it is
// given must start on a multiple of this.
std::size_t KernelLanes();

// Adds, for each time in list order, its terms at the grid points of
// [begin, end) within its window to their sums, formed in the same steps as
// the straightforward loop: u = (t - x) / h, then exp((u * -0.5) * u) times
// 1 / sqrt(2 pi), then times its weight. Only a vector exp may round a term
// differently, by an ulp; a weight adds one rounding of the product. With a
// vector shift, a wide window's terms come from the recurrence, anchored by
// the exp every kAnchorSteps vectors: each within the relative error that
// RecurrenceTermError gives of the literal term, a term kept when it is at
// least exp(cutoff).
void AddKernelTerms(const KernelGrid &grid, std::size_t begin, std::size_t end);

// Whether AddKernelTerms uses SIMD with a vector exp (true) or std::exp.
bool KernelIsVectorised();

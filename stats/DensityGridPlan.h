// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

// Where on the grid each time falls, and from that which grid points each
// time's terms can reach (see DensityKernel.h for the cut-offs).

#include "stats/DensityKernel.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The times with the lowest and highest grid position in every cell (as
// GridCell numbers them), the first one on ties, and how many times each
// cell holds. An empty cell has a low position of +inf and a high one of -inf.
struct CellExtremes
{
    explicit CellExtremes(std::size_t count);

    void add(std::size_t cell, double position, float t);

    // Takes in the extremes of times that come later in the list.
    void merge(const CellExtremes &later);

    std::vector<double> lowPosition;
    std::vector<double> highPosition;
    std::vector<float> lowTime;
    std::vector<float> highTime;
    std::vector<std::size_t> timesInCell;
};

// Finds the cell of times [from, to), once for every task that scans them.
void LocateTimes(const KernelGrid &grid, std::size_t from, std::size_t to, std::uint32_t *cells,
                 CellExtremes &extremes);

// Fills in every grid point's cut-off exponent from the time nearest to it,
// whose term is a lower bound of its sum, and from those the window of grid
// points each grid cell's times can reach. `padded` points get a cut-off that
// no term passes.
void PlanWindows(const KernelGrid &grid, std::size_t padded, const CellExtremes &extremes,
                 double *cutoffs, std::uint32_t *windowFirst, std::uint32_t *windowLast);

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/TimeList.h"

#include <cstddef>

// How many solves of a set took at most a given time.
struct SolveShare
{
    std::size_t atOrBelow = 0;
    std::size_t total = 0;

    // The share as a fraction, 0 for a set without solves.
    double fraction() const
    {
        return total == 0 ? 0.0 : static_cast<double>(atOrBelow) / static_cast<double>(total);
    }
    bool operator==(const SolveShare &) const = default;
};

// An ascending copy of `times` to answer share questions from. NaN entries
// carry no time and are left out, so they count neither as solves at or below
// a time nor in the total.
TimeList SortedSolves(const TimeList &times);

// The solves of `sorted` (ascending, NaN-free, as SortedSolves gives) at or
// below `seconds`, by binary search. Compared in float, the precision the times
// were read in, so a solve pasted as 10.01 counts as at or below 10.01. A NaN
// `seconds` has no solve at or below it.
SolveShare ShareAtOrBelow(const TimeList &sorted, float seconds);

// The same answer for an unsorted list, by one pass: for a single question a
// count is cheaper than sorting first. NaN entries are left out as above.
SolveShare CountAtOrBelow(const TimeList &times, float seconds);

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/SolveShares.h"

#include "stats/FloatSort.h"

#include <algorithm>
#include <cmath>
#include <iterator>

// Drops NaN entries before sorting, since they would break the order that the binary search in
// ShareAtOrBelow relies on. CountAtOrBelow needs no order and reads the raw list.
TimeList SortedSolves(const TimeList &times)
{
    TimeList sorted;
    sorted.reserve(times.size());
    std::copy_if(times.begin(), times.end(), std::back_inserter(sorted),
                 [](float t) { return !std::isnan(t); });
    SortAscending(sorted);
    return sorted;
}

SolveShare ShareAtOrBelow(const TimeList &sorted, float seconds)
{
    SolveShare share;
    share.total = sorted.size();
    if (std::isnan(seconds))
        return share;
    // The first time above `seconds`, so ties count: in 9, 10, 10, 12, asking for 10 gives index
    // 3.
    const auto end = std::upper_bound(sorted.begin(), sorted.end(), seconds);
    share.atOrBelow = static_cast<std::size_t>(end - sorted.begin());
    return share;
}

SolveShare CountAtOrBelow(const TimeList &times, float seconds)
{
    SolveShare share;
    for (const float t : times) {
        if (std::isnan(t))
            continue;
        ++share.total;
        if (t <= seconds)
            ++share.atOrBelow;
    }
    return share;
}

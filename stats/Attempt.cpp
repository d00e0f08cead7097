// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/Attempt.h"

#include <algorithm>

// Splits attempts by their dnf flag: one function collects the times without it, the other counts
// those with it, so both results together cover the whole list.
TimeList ValidTimes(const AttemptList &attempts)
{
    TimeList times;
    // An upper bound, reached when nothing is a DNF.
    times.reserve(attempts.size());
    for (const Attempt &attempt : attempts) {
        if (!attempt.dnf)
            times.push_back(attempt.seconds);
    }
    return times;
}

int DnfCount(const AttemptList &attempts)
{
    return static_cast<int>(std::count_if(attempts.begin(), attempts.end(),
                                          [](const Attempt &attempt) { return attempt.dnf; }));
}

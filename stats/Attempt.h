// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/TimeList.h"

#include <cstdint>
#include <optional>
#include <vector>

// One attempt as the timer recorded it. A data set keeps its attempts in
// solve order, DNFs in place, so that averages in which a DNF counts, date
// ranges and phases can be computed from it.
struct Attempt
{
    // The time as the timer shows it, in seconds, with a +2 already added.
    // For a DNF the time at which the timer stopped, NaN when not recorded.
    float seconds = 0.0f;
    bool plusTwo = false; // `seconds` includes a +2 penalty
    bool dnf = false; // did not finish (or did not start): no valid time
    // When the solve was done, in milliseconds since the Unix epoch (UTC),
    // when the file records it.
    std::optional<std::int64_t> date;
    // Each phase's own time in seconds, first phase first, when the timer
    // split the solve (csTimer's multi-phase times, a smart cube's steps).
    std::vector<float> phases;

    bool operator==(const Attempt &) const = default;
};

using AttemptList = std::vector<Attempt>;

// The valid times in solve order: every attempt that is not a DNF.
TimeList ValidTimes(const AttemptList &attempts);
// The number of DNF attempts.
int DnfCount(const AttemptList &attempts);

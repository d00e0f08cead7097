// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/Attempt.h"
#include "stats/SolveWindow.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a set's attempts are split into groups to see it change over time.
struct GroupingSpec
{
    enum class Kind { Month, Week, Count };
    Kind kind = Kind::Month;
    int count = 0; // solves a group, for Count

    bool operator==(const GroupingSpec &) const = default;
};

// "month", "week" or a whole number of solves from 2 up, in any case.
std::optional<GroupingSpec> ParseGroupingSpec(std::string_view text);

// Which group: a calendar month, an ISO week (Monday to Sunday, numbered in
// the year its Thursday falls in) or the n-th run of `count` solves.
struct GroupKey
{
    GroupingSpec::Kind kind = GroupingSpec::Kind::Month;
    int year = 0; // the month's year, or the week's ISO year
    int number = 0; // month 1..12, ISO week 1..53, or the run's index from 0
    std::int64_t firstDay = 0; // the month's 1st or the week's Monday (days since 1970-01-01)

    bool operator==(const GroupKey &) const = default;
};

struct SolveGroup
{
    GroupKey key;
    // Its attempts in solve order; the solve numbers are the set's own, the
    // lowest and highest of the group (a month of solves whose dates run out
    // of order need not be a contiguous run).
    SolvePart part;
};

struct SolveGrouping
{
    std::vector<SolveGroup> groups; // oldest first; only groups that hold attempts
    int undated = 0; // attempts left out of month or week groups for want of a date
};

// The groups of `attempts`. By month or week, each dated attempt goes to the
// group of its own date, in a zone `utcOffsetMinutes` ahead of UTC, and
// undated attempts are counted, not grouped; nullopt when no attempt has a
// date. By count, runs of `count` attempts in solve order, the last one
// shorter when the set does not divide evenly.
std::optional<SolveGrouping> GroupSolves(const AttemptList &attempts, const GroupingSpec &rule,
                                         int utcOffsetMinutes = 0);

// The group in English, for scripts: "2025-03", "2025-W09" or "solves 101-200".
std::string GroupName(const SolveGroup &group);

// Runs of consecutive values at or under a target, as cubers count a streak:
// a value over the target, or a DNF (NaN), ends a run.
struct TargetStreaks
{
    int longest = 0;
    int current = 0; // the run that reaches the last value; 0 when it is over the target

    bool operator==(const TargetStreaks &) const = default;
};

// Over `values` in solve order, compared in float as the shares at a target
// are (SolveShares.h).
TargetStreaks StreaksAtOrUnder(const TimeList &values, float target);

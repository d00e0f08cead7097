// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/Attempt.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One end of a window of solves: a 1-based solve number or a calendar day
// (days since 1970-01-01 in the zone the dates are read in).
struct SolveBound
{
    enum class Kind { Number, Day };
    Kind kind = Kind::Number;
    std::int64_t value = 0;

    bool operator==(const SolveBound &) const = default;
};

// "250" (a solve number, at least 1) or "2024-05-31" (a valid date); nullopt
// for anything else.
std::optional<SolveBound> ParseSolveBound(std::string_view text);
// Days since 1970-01-01 for a valid "YYYY-MM-DD".
std::optional<std::int64_t> ParseDay(std::string_view text);
// "YYYY-MM-DD" for a day number.
std::string FormatDay(std::int64_t day);

// Dates are milliseconds since the epoch in UTC; days and months are counted
// in a zone `utcOffsetMinutes` ahead of UTC (the user's, from the caller: a
// fixed offset, so a window across a daylight-saving change may be off by that
// hour at its ends).
std::int64_t DayOf(std::int64_t dateMs, int utcOffsetMinutes);

// A part of a set: its attempts in solve order, with what the description says.
struct SolvePart
{
    AttemptList attempts;
    int firstNumber = 0; // 1-based solve numbers in the whole set; 0 when empty
    int lastNumber = 0;
    std::optional<std::int64_t> firstDay; // the earliest and latest dated solve's day
    std::optional<std::int64_t> lastDay;
};

// All attempts, as a part.
SolvePart AllSolves(const AttemptList &attempts, int utcOffsetMinutes = 0);
// The last `count` attempts (all when there are fewer).
SolvePart LastSolves(const AttemptList &attempts, int count, int utcOffsetMinutes = 0);
// The attempts from `from` to `to`, both inclusive, either end open. A number
// bound cuts by solve number; a day bound by date, and then keeps only dated
// attempts. Numbers beyond the set are clamped; a window past the end is empty.
SolvePart SelectSolves(const AttemptList &attempts, std::optional<SolveBound> from,
                       std::optional<SolveBound> to, int utcOffsetMinutes = 0);

// The dated attempts from `fromMs` to `toMs` (ms since the epoch, UTC), both
// inclusive; the offset only names the part's days.
SolvePart SolvesDatedBetween(const AttemptList &attempts, std::int64_t fromMs, std::int64_t toMs,
                             int utcOffsetMinutes = 0);

// What a part holds, in English: "solves 101–200 (100 solves, 2024-05-01 to
// 2024-05-31)", "no solves".
std::string DescribePart(const SolvePart &part);

// A quick comparison from one set: the newer part goes to the foreground.
struct SolveComparison
{
    SolvePart newer;
    SolvePart older;
};

struct CompareSpec
{
    enum class Kind { Halves, Last, Month };
    Kind kind = Kind::Halves;
    int count = 0; // for Last

    bool operator==(const CompareSpec &) const = default;
};

// "halves", "last:N" (N at least 1) or "month".
std::optional<CompareSpec> ParseCompareSpec(std::string_view text);

// halves: the first ⌊n/2⌋ attempts against the rest (the middle solve of an
// odd count goes with the newer half). last:N: the last N against the N
// before (fewer when the set is short). month: the calendar month of the
// latest dated solve against the month before, dated solves only; nullopt
// when no attempt has a date.
std::optional<SolveComparison>
CompareSolves(const AttemptList &attempts, const CompareSpec &comparison, int utcOffsetMinutes = 0);

// Why a comparison leaves a part without solves, so that it is refused rather
// than drawn as one set.
enum class CompareProblem {
    TooFewSolves, // halves of fewer than 2, last:N of N or fewer
    NoDates, // month: no attempt has a date
    EmptyMonthBefore, // month: the month before the latest holds no solve
};

// The attempts `comparison` needs so that neither part is empty: 2 for
// halves, N + 1 for last:N, 0 for month (which counts dates, not solves).
std::size_t SolvesNeeded(const CompareSpec &comparison);

// CompareSolves' parts when both hold attempts; else why not.
struct CheckedComparison
{
    std::optional<SolveComparison> parts;
    std::optional<CompareProblem> problem;
};
CheckedComparison CompareSolvesChecked(const AttemptList &attempts, const CompareSpec &comparison,
                                       int utcOffsetMinutes = 0);

// A part of a comparison as the command line heads its block, in English:
// "Newer: solves 121–240", "Older: 2024-05-01 to 2024-05-31" (a month's
// parts are named by their days).
std::string NameComparedPart(const SolvePart &part, bool newer, bool byDate);

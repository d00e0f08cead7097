// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/Attempt.h"
#include "stats/ProgressGroups.h"
#include "stats/RollingAverage.h"
#include "stats/SolveShares.h"
#include "stats/TimeText.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A figure of the session's details: a time, a DNF, or none at all ("-": too
// few solves for it, or no valid single to take it from).
struct DetailTime
{
    enum class Kind { None, Dnf, Time };
    Kind kind = Kind::None;
    float seconds = 0.0f; // for Kind::Time

    bool operator==(const DetailTime &) const = default;
};

// The figures cubers compare with their timer, for one set, apart from any
// text so that the window can label them in the user's language.
struct SessionDetails
{
    // The rolling averages, in this order.
    static constexpr std::array<ShownFigure, 5> kAverages{ShownFigure::Mo3, ShownFigure::Ao5,
                                                          ShownFigure::Ao12, ShownFigure::Ao50,
                                                          ShownFigure::Ao100};

    std::size_t solves = 0; // attempts, DNFs included
    std::size_t dnf = 0;
    DetailTime mean; // of the valid singles
    DetailTime sigma; // sample standard deviation of the valid singles
    DetailTime best; // a DNF only when every attempt is one
    DetailTime worst; // a DNF when any attempt is one
    std::array<DetailTime, kAverages.size()> bestAverage; // the fastest window
    std::array<DetailTime, kAverages.size()> currentAverage; // the latest window
    // With a target: the attempts at or under it, of all attempts (a DNF is
    // never at or under a target).
    std::optional<float> target;
    SolveShare targetShare;
    // With a target: the longest run of attempts in a row at or under it, and
    // the run that reaches the last attempt (a DNF ends a run).
    TargetStreaks targetStreaks;
};

// Mean and σ are summed in double over the valid singles in solve order and
// rounded once to float; σ takes n − 1 and needs two valid singles. The
// averages are GetRollingFigures' (see there for their precision).
SessionDetails GetSessionDetails(const AttemptList &attempts,
                                 std::optional<float> target = std::nullopt);

// One row of the details, in the order they are printed.
enum class DetailRow {
    Solves,
    Dnf,
    Mean,
    Sigma,
    Best,
    Worst,
    BestMo3,
    BestAo5,
    BestAo12,
    BestAo50,
    BestAo100,
    CurrentMo3,
    CurrentAo5,
    CurrentAo12,
    CurrentAo50,
    CurrentAo100,
    Target, // printed only with a target
};

// The English label ("Best ao5", "≤ 15.00"), kept for scripts.
std::string DetailLabel(const SessionDetails &details, DetailRow row,
                        TimeFormat format = TimeFormat::Seconds);
// The value as printed: a count, a time to two decimals in `format`, "DNF",
// "-", or for the target "40.0 % (4 of 10 attempts)".
std::string DetailValue(const SessionDetails &details, DetailRow row,
                        TimeFormat format = TimeFormat::Seconds);
// The rows that apply: all but Target without a target.
std::vector<DetailRow> DetailRows(const SessionDetails &details);
// "Label: value" per row, each ended by a line feed; with a target, last,
// the streaks: "Longest streak ≤ 12.00: 14 (current 3)".
std::string DetailsText(const SessionDetails &details, TimeFormat format = TimeFormat::Seconds);

// A time as printed: two decimals of the float, as the statistics panel does,
// with a decimal point in every locale.
std::string FormatDetailTime(const DetailTime &time, TimeFormat format = TimeFormat::Seconds);

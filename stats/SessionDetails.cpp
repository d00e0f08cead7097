// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/SessionDetails.h"

#include "stats/ProgressGroups.h"
#include "stats/TimeText.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

namespace {

// Reduces one list of attempts to a fixed set of figures and prints them as labelled lines.
// GetSessionDetails does the arithmetic once and leaves its results in a SessionDetails.
// DetailLabel and DetailValue then only read that struct, one DetailRow at a time, and DetailsText
// joins them over the rows DetailRows gives. Labels and values of averages are found by the row's
// distance from BestMo3 or CurrentMo3, so both runs of DetailRow must keep the order of kAverages.
DetailTime Time(float seconds)
{
    return {DetailTime::Kind::Time, seconds};
}

// The seconds are a fixed 0 because DetailTime's equality compares them too: two DNFs made from
// this constant are equal.
constexpr DetailTime kDnf{DetailTime::Kind::Dnf, 0.0f};

// The rows from BestMo3 on, by the average's index in kAverages.
constexpr int kAverageRows = static_cast<int>(SessionDetails::kAverages.size());

// "8,781": grouped as the chart groups every count, so that a share reads
// the same here and on the chart.
std::string Grouped(std::size_t count)
{
    // Commas go in from the right, so an insertion never shifts a place still to be visited:
    // 1234567 becomes 1234,567 at 4 and then 1,234,567 at 1. The index is signed because a count
    // of one or two digits starts it below zero, which ends the loop at once.
    std::string digits = std::to_string(count);
    for (std::ptrdiff_t at = std::ptrdiff_t(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(std::size_t(at), 1, ',');
    return digits;
}

std::string ShareText(const SolveShare &share)
{
    // An empty set gives 0 here, and neither limit below touches it. With 9,999 of 10,000 the
    // 99.99 is held at 99.9; with 1 of 10,000 the 0.01 is raised to 0.1.
    double percent = share.fraction() * 100.0;
    // One decimal would round 99.96 % up to a "100.0 %" that is not every
    // solve, and 0.04 % down to a "0.0 %" that is not none.
    if (share.atOrBelow < share.total)
        percent = std::min(percent, 99.9);
    if (share.atOrBelow > 0)
        percent = std::max(percent, 0.1);
    // The noun follows the total, not the share's count: "1 of 4 attempts", but "1 of 1 attempt".
    return FixedText(percent, 1) + " % (" + Grouped(share.atOrBelow) + " of " + Grouped(share.total)
        + (share.total == 1 ? " attempt)" : " attempts)");
}

} // namespace

SessionDetails GetSessionDetails(const AttemptList &attempts, std::optional<float> target)
{
    SessionDetails details;
    details.solves = attempts.size();
    // The valid singles hold neither DNFs nor attempts whose time is NaN, so the subtraction below
    // counts both kinds as DNFs.
    const TimeList singles = GetRollingFigures(attempts, ShownFigure::Single).valid;
    details.dnf = attempts.size() - singles.size();

    if (!singles.empty()) {
        double sum = 0.0;
        for (const float t : singles)
            sum += static_cast<double>(t);
        const double mean = sum / static_cast<double>(singles.size());
        details.mean = Time(static_cast<float>(mean));
        // A single value would divide by zero below, so sigma then stays None. For 10, 12 and 14
        // the mean is 12, the squares add up to 8, and 8 / 2 gives a sigma of 2.
        if (singles.size() >= 2) {
            double squares = 0.0;
            for (const float t : singles)
                squares += (static_cast<double>(t) - mean) * (static_cast<double>(t) - mean);
            details.sigma = Time(
                static_cast<float>(std::sqrt(squares / static_cast<double>(singles.size() - 1))));
        }
        // Dereferencing both iterators is valid only because this branch has at least one single.
        const auto [fastest, slowest] = std::minmax_element(singles.begin(), singles.end());
        details.best = Time(*fastest);
        details.worst = details.dnf > 0 ? kDnf : Time(*slowest);
    } else if (!attempts.empty()) {
        // Attempts exist but none has a time: best and worst are DNFs, while mean and sigma stay
        // None. With no attempts at all the four stay None.
        details.best = kDnf;
        details.worst = kDnf;
    }

    for (std::size_t k = 0; k < SessionDetails::kAverages.size(); ++k) {
        const RollingFigures rolling = GetRollingFigures(attempts, SessionDetails::kAverages[k]);
        // No values means fewer attempts than the window spans, which leaves both figures None
        // rather than DNF.
        if (rolling.values.empty())
            continue;
        // Windows exist, but each may be a DNF: five attempts with two DNFs form one ao5 that
        // drops only one of them, so the best ao5 is a DNF.
        details.bestAverage[k] = rolling.valid.empty()
            ? kDnf
            : Time(*std::min_element(rolling.valid.begin(), rolling.valid.end()));
        // The values are in solve order, so the last one is the window ending at the latest
        // attempt. It is read from `values`, since the end of `valid` could be an older window.
        details.currentAverage[k] =
            std::isnan(rolling.values.back()) ? kDnf : Time(rolling.values.back());
    }

    if (target) {
        details.target = target;
        // Only the count is taken from CountAtOrBelow, because its total leaves DNFs out. With 4
        // singles under the target, 2 DNFs and 10 attempts, the share is 4 of 10, not 4 of 8.
        details.targetShare = {CountAtOrBelow(singles, *target).atOrBelow, attempts.size()};
        // The streaks need the DNFs in their places as NaN. Running over `singles` instead would
        // join the runs on either side of a DNF.
        TimeList inOrder;
        inOrder.reserve(attempts.size());
        for (const Attempt &attempt : attempts)
            inOrder.push_back(attempt.dnf ? std::numeric_limits<float>::quiet_NaN()
                                          : attempt.seconds);
        details.targetStreaks = StreaksAtOrUnder(inOrder, *target);
    }
    return details;
}

std::string FormatDetailTime(const DetailTime &time, TimeFormat format)
{
    switch (time.kind) {
    case DetailTime::Kind::None:
        return "-";
    case DetailTime::Kind::Dnf:
        return "DNF";
    case DetailTime::Kind::Time:
        break;
    }
    // An infinite single can make the mean infinite and sigma NaN, neither of which has a
    // printable time.
    if (!std::isfinite(time.seconds))
        return "-";
    return TimeText(static_cast<double>(time.seconds), 2, format);
}

std::string DetailLabel(const SessionDetails &details, DetailRow row, TimeFormat format)
{
    const int index = static_cast<int>(row);
    const int firstBest = static_cast<int>(DetailRow::BestMo3);
    const int firstCurrent = static_cast<int>(DetailRow::CurrentMo3);
    // BestAo12 is 8 and BestMo3 is 6, so index 2 picks Ao12 from kAverages. The average rows are
    // handled before the switch, which therefore has no cases for them.
    if (index >= firstBest && index < firstBest + kAverageRows)
        return "Best "
            + std::string(FigureName(
                SessionDetails::kAverages[static_cast<std::size_t>(index - firstBest)]));
    if (index >= firstCurrent && index < firstCurrent + kAverageRows)
        return "Current "
            + std::string(FigureName(
                SessionDetails::kAverages[static_cast<std::size_t>(index - firstCurrent)]));
    switch (row) {
    case DetailRow::Solves:
        return "Solves";
    case DetailRow::Dnf:
        return "DNF";
    case DetailRow::Mean:
        return "Mean";
    case DetailRow::Sigma:
        return "σ";
    case DetailRow::Best:
        return "Best";
    case DetailRow::Worst:
        return "Worst";
    case DetailRow::Target:
        // value_or keeps this label usable without a target, where it is built from 0 seconds.
        return "≤ " + FormatDetailTime(Time(details.target.value_or(0.0f)), format);
    default:
        return {};
    }
}

std::string DetailValue(const SessionDetails &details, DetailRow row, TimeFormat format)
{
    const int index = static_cast<int>(row);
    const int firstBest = static_cast<int>(DetailRow::BestMo3);
    const int firstCurrent = static_cast<int>(DetailRow::CurrentMo3);
    if (index >= firstBest && index < firstBest + kAverageRows)
        return FormatDetailTime(details.bestAverage[static_cast<std::size_t>(index - firstBest)],
                                format);
    if (index >= firstCurrent && index < firstCurrent + kAverageRows)
        return FormatDetailTime(
            details.currentAverage[static_cast<std::size_t>(index - firstCurrent)], format);
    switch (row) {
    case DetailRow::Solves:
        return std::to_string(details.solves);
    case DetailRow::Dnf:
        return std::to_string(details.dnf);
    case DetailRow::Mean:
        return FormatDetailTime(details.mean, format);
    case DetailRow::Sigma:
        return FormatDetailTime(details.sigma, format);
    case DetailRow::Best:
        return FormatDetailTime(details.best, format);
    case DetailRow::Worst:
        return FormatDetailTime(details.worst, format);
    case DetailRow::Target:
        return details.target ? ShareText(details.targetShare) : "-";
    default:
        return {};
    }
}

std::vector<DetailRow> DetailRows(const SessionDetails &details)
{
    std::vector<DetailRow> rows;
    // The bound is the last row's value and is included in the loop. This relies on Target being
    // the last enumerator and CurrentAo100 standing right before it.
    const int count =
        static_cast<int>(details.target ? DetailRow::Target : DetailRow::CurrentAo100);
    for (int k = 0; k <= count; ++k)
        rows.push_back(static_cast<DetailRow>(k));
    return rows;
}

std::string DetailsText(const SessionDetails &details, TimeFormat format)
{
    std::string text;
    for (const DetailRow row : DetailRows(details))
        text += DetailLabel(details, row, format) + ": " + DetailValue(details, row, format) + "\n";
    if (details.target)
        text += "Longest streak " + DetailLabel(details, DetailRow::Target, format) + ": "
            + std::to_string(details.targetStreaks.longest) + " (current "
            + std::to_string(details.targetStreaks.current) + ")\n";
    return text;
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/ProgressGroups.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

// Splits a set's attempts into groups by month, ISO week or fixed count, names the groups and
// measures streaks at or under a target. For calendar groups an attempt's date becomes a day
// number in the given zone, and that day a key whose first day identifies the group. Both ways of
// grouping fill their groups through Add, which widens the ranges of solve numbers and days as
// attempts arrive. The constant below is the largest group size ParseGroupingSpec accepts.
constexpr int kMaxCount = 1'000'000'000;

std::chrono::year_month_day Civil(std::int64_t day)
{
    return std::chrono::year_month_day{
        std::chrono::sys_days{std::chrono::days{static_cast<int>(day)}}};
}

std::int64_t DayNumber(const std::chrono::year_month_day &date)
{
    return std::chrono::sys_days{date}.time_since_epoch().count();
}

GroupKey MonthOf(std::int64_t day)
{
    const auto date = Civil(day);
    const auto first = date.year() / date.month() / std::chrono::day{1};
    return {GroupingSpec::Kind::Month, static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())), DayNumber(first)};
}

// The week's Thursday decides its year, so days near New Year can belong to the neighbouring one.
// Friday 2021-01-01 is day 18628: weekday 4, Monday 18624, Thursday 2020-12-31, which is 365 days
// after its year's start, and 365 / 7 + 1 gives week 53 of 2020.
GroupKey WeekOf(std::int64_t day)
{
    // 1970-01-01 was a Thursday: Monday is 0 here, with floor division for
    // days before the epoch.
    const std::int64_t shifted = day + 3;
    std::int64_t weekday = shifted % 7;
    // The remainder takes the sign of the dividend: Sunday 1969-12-28 is day -4, shifted to -1,
    // and becomes weekday 6.
    if (weekday < 0)
        weekday += 7;
    const std::int64_t monday = day - weekday;
    const auto thursday = Civil(monday + 3);
    const std::int64_t yearStart = DayNumber(thursday.year() / std::chrono::January / 1);
    const int week = static_cast<int>((monday + 3 - yearStart) / 7) + 1;
    return {GroupingSpec::Kind::Week, static_cast<int>(thursday.year()), week, monday};
}

// `number` counts from 1, so a `firstNumber` of 0 can mean that nothing was added yet. An attempt
// without a day joins the part but leaves its day range alone.
void Add(SolvePart &part, const Attempt &attempt, int number, std::optional<std::int64_t> day)
{
    part.attempts.push_back(attempt);
    part.firstNumber = part.firstNumber == 0 ? number : std::min(part.firstNumber, number);
    part.lastNumber = std::max(part.lastNumber, number);
    if (day) {
        part.firstDay = part.firstDay ? std::min(*part.firstDay, *day) : *day;
        part.lastDay = part.lastDay ? std::max(*part.lastDay, *day) : *day;
    }
}

} // namespace

std::optional<GroupingSpec> ParseGroupingSpec(std::string_view text)
{
    std::string lower(text);
    // Only ASCII letters are changed, whatever the locale.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    if (lower == "month")
        return GroupingSpec{GroupingSpec::Kind::Month, 0};
    if (lower == "week")
        return GroupingSpec{GroupingSpec::Kind::Week, 0};
    int count = 0;
    const char *end = lower.data() + lower.size();
    const auto [ptr, ec] = std::from_chars(lower.data(), end, count);
    // An overflowing number is refused through `ec`, and trailing text such as "50x" through
    // `ptr`.
    if (lower.empty() || ec != std::errc{} || ptr != end || count < 2 || count > kMaxCount)
        return std::nullopt;
    return GroupingSpec{GroupingSpec::Kind::Count, count};
}

std::optional<SolveGrouping> GroupSolves(const AttemptList &attempts, const GroupingSpec &rule,
                                         int utcOffsetMinutes)
{
    SolveGrouping grouping;
    if (rule.kind == GroupingSpec::Kind::Count) {
        // A count below 1, such as the struct's default 0, would keep the loop from advancing and
        // divide by zero.
        const std::size_t size = static_cast<std::size_t>(std::max(rule.count, 1));
        for (std::size_t begin = 0; begin < attempts.size(); begin += size) {
            SolveGroup group;
            // With 250 attempts in runs of 100 the indexes are 0, 1 and 2, the last holding solves
            // 201 to 250.
            group.key = {GroupingSpec::Kind::Count, 0, static_cast<int>(begin / size), 0};
            const std::size_t end = std::min(attempts.size(), begin + size);
            for (std::size_t i = begin; i < end; ++i) {
                const auto &attempt = attempts[i];
                Add(group.part, attempt, static_cast<int>(i + 1),
                    attempt.date ? std::optional(DayOf(*attempt.date, utcOffsetMinutes))
                                 : std::nullopt);
            }
            grouping.groups.push_back(std::move(group));
        }
        return grouping;
    }

    // Keyed by the group's first day, so that the map runs oldest first.
    std::map<std::int64_t, SolveGroup> byStart;
    for (std::size_t i = 0; i < attempts.size(); ++i) {
        const auto &attempt = attempts[i];
        if (!attempt.date) {
            ++grouping.undated;
            continue;
        }
        const std::int64_t day = DayOf(*attempt.date, utcOffsetMinutes);
        const GroupKey key = rule.kind == GroupingSpec::Kind::Month ? MonthOf(day) : WeekOf(day);
        // Looked up by first day, so attempts whose dates run out of order still meet in one
        // group; a new day creates its group here.
        SolveGroup &group = byStart[key.firstDay];
        group.key = key;
        Add(group.part, attempt, static_cast<int>(i + 1), day);
    }
    // Reached with no attempts at all as well, whereas grouping by count returns an empty list for
    // that. The undated count is lost with the nullopt.
    if (byStart.empty())
        return std::nullopt;
    for (auto &[start, group] : byStart)
        grouping.groups.push_back(std::move(group));
    return grouping;
}

std::string GroupName(const SolveGroup &group)
{
    // Room for the longest form: "solves " and two full-width ints need 31 bytes with the
    // terminator.
    char text[64];
    switch (group.key.kind) {
    case GroupingSpec::Kind::Month:
        std::snprintf(text, sizeof text, "%04d-%02d", group.key.year, group.key.number);
        break;
    case GroupingSpec::Kind::Week:
        std::snprintf(text, sizeof text, "%04d-W%02d", group.key.year, group.key.number);
        break;
    case GroupingSpec::Kind::Count:
        std::snprintf(text, sizeof text, "solves %d-%d", group.part.firstNumber,
                      group.part.lastNumber);
        break;
    }
    return text;
}

// For a target of 10, the values 9, 10, 12, 8 take `current` through 1, 2, 0, 1 and leave
// `longest` at 2.
TargetStreaks StreaksAtOrUnder(const TimeList &values, float target)
{
    TargetStreaks streaks;
    for (const float value : values) {
        // A NaN compares false: a DNF ends the run.
        if (value <= target) {
            ++streaks.current;
            streaks.longest = std::max(streaks.longest, streaks.current);
        } else {
            streaks.current = 0;
        }
    }
    return streaks;
}

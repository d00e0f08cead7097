// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/SolveWindow.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <limits>

namespace {

// Cuts a list of attempts into parts by solve number, local day or date in ms, and pairs two parts
// for a comparison. Text is first parsed into a SolveBound or CompareSpec, which SelectSolves or
// CompareSolves turns into index ranges and day ranges. Every part that holds attempts is filled
// by PartBuilder, which keeps the numbers the attempts have in the whole list. Days are counted
// from 1970-01-01 in local time, so the same UTC offset must be used throughout one selection.
constexpr std::int64_t kMsPerDay = 86'400'000;
constexpr std::int64_t kMsPerMinute = 60'000;

// The whole of `text` as a non-negative decimal, without sign or spaces.
std::optional<std::int64_t> Digits(std::string_view text)
{
    // from_chars would accept a leading minus sign, so the characters are checked first; this also
    // refuses empty text.
    if (text.empty()
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t value = 0;
    // Digits alone can still overflow 64 bits, which from_chars reports as an error, so a number
    // too long gives nothing rather than a wrong value.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::chrono::year_month_day Civil(std::int64_t day)
{
    return std::chrono::year_month_day{
        std::chrono::sys_days{std::chrono::days{static_cast<int>(day)}}};
}

// The inverse of Civil: 1970-01-01 is 0 and 1970-01-02 is 1.
std::int64_t DayNumber(const std::chrono::year_month_day &date)
{
    return std::chrono::sys_days{date}.time_since_epoch().count();
}

// Builds a part attempt by attempt; the days come from the earliest and latest
// date once at the end, since a division per attempt would cost more than the
// copy.
class PartBuilder
{
public:
    explicit PartBuilder(int utcOffsetMinutes)
        : offset(utcOffsetMinutes)
    {}

    void reserve(std::size_t count) { part.attempts.reserve(count); }

    // `i` is the index in the whole list, and calls must come in ascending order: the first sets
    // firstNumber and the latest sets lastNumber. Index 4 is solve 5.
    void add(const AttemptList &attempts, std::size_t i)
    {
        const Attempt &attempt = attempts[i];
        const int number = static_cast<int>(i) + 1;
        if (part.attempts.empty())
            part.firstNumber = number;
        part.lastNumber = number;
        // An undated attempt joins the part without affecting its days. value_or starts both
        // extremes from the first date met, and since each date is compared, the dates need not
        // ascend.
        if (attempt.date) {
            earliest = std::min(earliest.value_or(*attempt.date), *attempt.date);
            latest = std::max(latest.value_or(*attempt.date), *attempt.date);
        }
        part.attempts.push_back(attempt);
    }

    // Moves the part out, so it is called once, after the last add.
    SolvePart take()
    {
        if (earliest) {
            part.firstDay = DayOf(*earliest, offset);
            part.lastDay = DayOf(*latest, offset);
        }
        return std::move(part);
    }

private:
    SolvePart part;
    // Set together with `latest` on the first dated attempt, which is why take() tests only this
    // one.
    std::optional<std::int64_t> earliest;
    std::optional<std::int64_t> latest;
    int offset;
};

// The attempts in [begin, end), dated or not. `begin` must not exceed `end`, or the size reserved
// below would wrap around.
SolvePart Range(const AttemptList &attempts, std::size_t begin, std::size_t end,
                int utcOffsetMinutes)
{
    PartBuilder part(utcOffsetMinutes);
    part.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i)
        part.add(attempts, i);
    return part.take();
}

// The first ms of a local day, in UTC; saturated so that open bounds stay open.
std::int64_t DayStartMs(std::int64_t day, int utcOffsetMinutes)
{
    // The last day whose ms fit in 64 bits, less one: the day left over leaves room to subtract
    // the offset without overflow.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / kMsPerDay - 1;
    if (day > kLimit)
        return std::numeric_limits<std::int64_t>::max();
    if (day < -kLimit)
        return std::numeric_limits<std::int64_t>::min();
    // Local midnight east of UTC comes earlier in UTC: day 0 at +120 minutes starts at -7,200,000
    // ms, which is 22:00 UTC on the day before.
    return day * kMsPerDay - std::int64_t{utcOffsetMinutes} * kMsPerMinute;
}

// The dated attempts among [begin, end) from `fromMs` to `toMs`, both
// inclusive.
SolvePart Dated(const AttemptList &attempts, std::size_t begin, std::size_t end,
                std::int64_t fromMs, std::int64_t toMs, int utcOffsetMinutes)
{
    // An attempt without a date is never inside, however wide the bounds are.
    const auto inside = [&](const Attempt &attempt) {
        return attempt.date && *attempt.date >= fromMs && *attempt.date <= toMs;
    };
    // Counted first: growing the list as it fills would move every attempt
    // several times.
    const auto first = attempts.begin() + static_cast<std::ptrdiff_t>(begin);
    const auto last = attempts.begin() + static_cast<std::ptrdiff_t>(end);
    PartBuilder part(utcOffsetMinutes);
    part.reserve(static_cast<std::size_t>(std::count_if(first, last, inside)));
    for (std::size_t i = begin; i < end; ++i) {
        // The index into the whole list is passed on, so a part with gaps keeps its original
        // numbers and may span more numbers than it has attempts.
        if (inside(attempts[i]))
            part.add(attempts, i);
    }
    return part.take();
}

// The same on local days firstDay to lastDay, the bounds converted to ms once
// rather than every date to a day.
SolvePart Days(const AttemptList &attempts, std::size_t begin, std::size_t end,
               std::int64_t firstDay, std::int64_t lastDay, int utcOffsetMinutes)
{
    constexpr std::int64_t kOpen = std::numeric_limits<std::int64_t>::max();
    // The end is found as the start of the following day less 1 ms. An open last day is tested
    // first, because adding 1 to it would overflow.
    const std::int64_t next = lastDay == kOpen ? kOpen : DayStartMs(lastDay + 1, utcOffsetMinutes);
    // Both saturated values are kept as they are: taking 1 from the smallest would overflow, and
    // the largest already means no end. For day 0 at offset 0, `next` is 86,400,000 and the
    // inclusive end 86,399,999.
    const std::int64_t toMs =
        next == kOpen || next == std::numeric_limits<std::int64_t>::min() ? next : next - 1;
    return Dated(attempts, begin, end, DayStartMs(firstDay, utcOffsetMinutes), toMs,
                 utcOffsetMinutes);
}

std::string Plural(std::size_t count, const char *one, const char *many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

std::optional<std::int64_t> ParseDay(std::string_view text)
{
    // The length is checked first, so that the places of the two dashes exist when they are read.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = Digits(text.substr(0, 4));
    const auto month = Digits(text.substr(5, 2));
    const auto day = Digits(text.substr(8, 2));
    if (!year || !month || !day)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(*year)},
                                           std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    // Rejects dates that have the right shape but are not in the calendar, such as 2023-02-29.
    if (!date.ok())
        return std::nullopt;
    return DayNumber(date);
}

std::string FormatDay(std::int64_t day)
{
    const std::chrono::year_month_day date = Civil(day);
    // Month and day are padded to two digits and the year to four, so that a four-digit year gives
    // text that ParseDay reads back to the same day.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::optional<SolveBound> ParseSolveBound(std::string_view text)
{
    if (const auto day = ParseDay(text))
        return SolveBound{SolveBound::Kind::Day, *day};
    // A day always contains dashes, which Digits refuses, so no text can be read both ways. Solve
    // numbers start at 1, hence 0 is no bound, and the upper limit keeps the number within an int.
    const auto number = Digits(text);
    if (!number || *number < 1 || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return SolveBound{SolveBound::Kind::Number, *number};
}

std::int64_t DayOf(std::int64_t dateMs, int utcOffsetMinutes)
{
    // The offset is added before dividing: 22:30 UTC at +120 minutes is 88,200,000 ms, which falls
    // on day 1 rather than day 0.
    const std::int64_t local = dateMs + std::int64_t{utcOffsetMinutes} * kMsPerMinute;
    // Floor division: a solve just before the epoch belongs to 1969-12-31.
    std::int64_t day = local / kMsPerDay;
    // Division truncates toward zero, so -1 ms gives day 0 with remainder -1 and is moved to day
    // -1. An exact negative midnight has remainder 0 and stays.
    if (local % kMsPerDay < 0)
        --day;
    return day;
}

SolvePart AllSolves(const AttemptList &attempts, int utcOffsetMinutes)
{
    return Range(attempts, 0, attempts.size(), utcOffsetMinutes);
}

SolvePart LastSolves(const AttemptList &attempts, int count, int utcOffsetMinutes)
{
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size and keep the whole list.
    const std::size_t kept =
        std::min(attempts.size(), static_cast<std::size_t>(std::max(count, 0)));
    return Range(attempts, attempts.size() - kept, attempts.size(), utcOffsetMinutes);
}

SolvePart SelectSolves(const AttemptList &attempts, std::optional<SolveBound> from,
                       std::optional<SolveBound> to, int utcOffsetMinutes)
{
    // The bounds start fully open and each given one narrows its own pair. A number and a day may
    // be mixed: from solve 40 to some day takes the attempts from 40 on that are dated no later
    // than that day.
    std::int64_t firstNumber = 1;
    auto lastNumber = static_cast<std::int64_t>(attempts.size());
    std::int64_t firstDay = std::numeric_limits<std::int64_t>::min();
    std::int64_t lastDay = std::numeric_limits<std::int64_t>::max();
    bool byDay = false;
    if (from) {
        if (from->kind == SolveBound::Kind::Number) {
            firstNumber = std::max(firstNumber, from->value);
        } else {
            firstDay = from->value;
            byDay = true;
        }
    }
    if (to) {
        if (to->kind == SolveBound::Kind::Number) {
            lastNumber = std::min(lastNumber, to->value);
        } else {
            lastDay = to->value;
            byDay = true;
        }
    }
    // Covers an empty list, where lastNumber is 0, as well as bounds that are reversed or past the
    // end. It must come before the conversion to indices, which relies on begin not exceeding end.
    if (firstNumber > lastNumber)
        return {};
    const auto begin = static_cast<std::size_t>(firstNumber - 1);
    const auto end = static_cast<std::size_t>(lastNumber);
    // Without a day bound the attempts are not filtered by date, because even fully open days
    // would drop the undated ones.
    if (!byDay)
        return Range(attempts, begin, end, utcOffsetMinutes);
    return Days(attempts, begin, end, firstDay, lastDay, utcOffsetMinutes);
}

std::string DescribePart(const SolvePart &part)
{
    if (part.attempts.empty())
        return "no solves";
    // A part chosen by date can skip solves, so the count in brackets may be smaller than the
    // span: "solves 3–9 (4 solves, 2024-03-05 to 2024-03-07)". The days are left out when no
    // attempt has a date.
    std::string text = part.firstNumber == part.lastNumber
        ? "solve " + std::to_string(part.firstNumber)
        : "solves " + std::to_string(part.firstNumber) + "–" + std::to_string(part.lastNumber);
    text += " (" + Plural(part.attempts.size(), "solve", "solves");
    if (part.firstDay) {
        text += ", " + FormatDay(*part.firstDay);
        if (*part.lastDay != *part.firstDay)
            text += " to " + FormatDay(*part.lastDay);
    }
    return text + ")";
}

SolvePart SolvesDatedBetween(const AttemptList &attempts, std::int64_t fromMs, std::int64_t toMs,
                             int utcOffsetMinutes)
{
    return Dated(attempts, 0, attempts.size(), fromMs, toMs, utcOffsetMinutes);
}

std::optional<CompareSpec> ParseCompareSpec(std::string_view text)
{
    if (text == "halves")
        return CompareSpec{CompareSpec::Kind::Halves, 0};
    if (text == "month")
        return CompareSpec{CompareSpec::Kind::Month, 0};
    constexpr std::string_view kLast = "last:";
    // substr shortens itself to the text's length, so text shorter than the prefix simply fails to
    // match. "last:" alone and "last:0" reach the final return and give nothing.
    if (text.substr(0, kLast.size()) == kLast) {
        const auto count = Digits(text.substr(kLast.size()));
        if (count && *count >= 1 && *count <= std::numeric_limits<int>::max())
            return CompareSpec{CompareSpec::Kind::Last, static_cast<int>(*count)};
    }
    return std::nullopt;
}

std::optional<SolveComparison> CompareSolves(const AttemptList &attempts,
                                             const CompareSpec &comparison, int utcOffsetMinutes)
{
    const std::size_t n = attempts.size();
    switch (comparison.kind) {
    case CompareSpec::Kind::Halves:
        // With an odd number of solves the middle one goes to the newer half: of 7, the older part
        // gets 3 and the newer 4.
        return SolveComparison{Range(attempts, n / 2, n, utcOffsetMinutes),
                               Range(attempts, 0, n / 2, utcOffsetMinutes)};
    case CompareSpec::Kind::Last: {
        const std::size_t count = static_cast<std::size_t>(std::max(comparison.count, 0));
        // Each step back is capped at what remains, so the unsigned subtraction cannot wrap. For a
        // count of 10, 25 solves give newer 16–25 and older 6–15, while 12 solves give newer 3–12
        // and older only 1–2.
        const std::size_t newerBegin = n - std::min(n, count);
        const std::size_t olderBegin = newerBegin - std::min(newerBegin, count);
        return SolveComparison{Range(attempts, newerBegin, n, utcOffsetMinutes),
                               Range(attempts, olderBegin, newerBegin, utcOffsetMinutes)};
    }
    case CompareSpec::Kind::Month: {
        // The whole list is searched because its last attempt may be undated or carry an earlier
        // date than another.
        std::optional<std::int64_t> latest;
        for (const Attempt &attempt : attempts) {
            if (attempt.date)
                latest = std::max(latest.value_or(*attempt.date), *attempt.date);
        }
        if (!latest)
            return std::nullopt;
        const std::chrono::year_month_day day = Civil(DayOf(*latest, utcOffsetMinutes));
        const std::chrono::year_month month = day.year() / day.month();
        // Month arithmetic carries into the year, so the month before January is December of the
        // year before.
        const std::chrono::year_month before = month - std::chrono::months{1};
        const auto first = [](std::chrono::year_month ym) {
            return DayNumber(ym / std::chrono::day{1});
        };
        // Resolved to the real length of the month: for February 2024 this is the 29th.
        const auto last = [](std::chrono::year_month ym) {
            return DayNumber(std::chrono::year_month_day{ym / std::chrono::last});
        };
        // Both months are compared whole, even when the latest solve falls early in its month.
        // Undated attempts are in neither part.
        return SolveComparison{Days(attempts, 0, n, first(month), last(month), utcOffsetMinutes),
                               Days(attempts, 0, n, first(before), last(before), utcOffsetMinutes)};
    }
    }
    return std::nullopt;
}

std::size_t SolvesNeeded(const CompareSpec &comparison)
{
    switch (comparison.kind) {
    case CompareSpec::Kind::Halves:
        return 2;
    case CompareSpec::Kind::Last:
        // A full newer part plus at least one solve for the older: last:10 needs 11 solves,
        // although the older part then holds just one.
        return static_cast<std::size_t>(std::max(comparison.count, 0)) + 1;
    case CompareSpec::Kind::Month:
        break;
    }
    // A month comparison depends on the dates rather than a number of solves, so it sets no
    // minimum here.
    return 0;
}

CheckedComparison CompareSolvesChecked(const AttemptList &attempts, const CompareSpec &comparison,
                                       int utcOffsetMinutes)
{
    CheckedComparison checked;
    // Checked before any part is built, so a list too short for the comparison is not copied.
    if (attempts.size() < SolvesNeeded(comparison)) {
        checked.problem = CompareProblem::TooFewSolves;
        return checked;
    }
    // For the kinds handled there, only the month comparison returns nothing, and only when no
    // attempt has a date. Its newer month always holds the latest dated solve, so when a month
    // part is empty it is the older one.
    checked.parts = CompareSolves(attempts, comparison, utcOffsetMinutes);
    if (!checked.parts)
        checked.problem = CompareProblem::NoDates;
    else if (checked.parts->newer.attempts.empty() || checked.parts->older.attempts.empty())
        checked.problem = comparison.kind == CompareSpec::Kind::Month
            ? CompareProblem::EmptyMonthBefore
            : CompareProblem::TooFewSolves;
    // Dropping the parts leaves the result with either parts or a problem, never both.
    if (checked.problem)
        checked.parts.reset();
    return checked;
}

std::string NameComparedPart(const SolvePart &part, bool newer, bool byDate)
{
    std::string text = newer ? "Newer: " : "Older: ";
    // A part without dates falls through to its solve numbers, even when naming by date was asked
    // for.
    if (byDate && part.firstDay && part.lastDay) {
        text += FormatDay(*part.firstDay);
        if (*part.lastDay != *part.firstDay)
            text += " to " + FormatDay(*part.lastDay);
        return text;
    }
    if (part.firstNumber == part.lastNumber)
        return text + "solve " + std::to_string(part.firstNumber);
    return text + "solves " + std::to_string(part.firstNumber) + "–"
        + std::to_string(part.lastNumber);
}

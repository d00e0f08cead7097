// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "import/ImportSupport.h"

#include "import/TimeToken.h"
#include "stats/Phases.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>

namespace {

// Stands in `stamps` for an attempt without a date. As the lowest qint64 it sorts as 0 once
// clamped with std::max(…, 0), and finish() leaves it out of the first and last solve.
constexpr qint64 kNoStamp = std::numeric_limits<qint64>::min();
// Bits of one byte in `flags`, so that a single entry per attempt holds both marks.
constexpr std::uint8_t kPlusTwo = 1;
constexpr std::uint8_t kDnf = 2;

} // namespace

// Every attempt goes through here. `seconds` and `flags` gain one entry each, `stamps` is either
// empty or as long as they are, and `phaseLists` holds only the attempts with phases, by index.
// The time is pushed last because seconds.size() is until then the index of the new attempt.
void SetBuilder::add(float time, bool plusTwo, bool dnf, std::optional<qint64> msecsSinceEpoch,
                     std::vector<float> phases)
{
    // The first date fills in for the undated attempts before it: after two of them, `stamps`
    // becomes two kNoStamp and then the date. A file without dates keeps no list at all.
    if (msecsSinceEpoch && stamps.empty())
        stamps.assign(seconds.size(), kNoStamp);
    if (!stamps.empty() || msecsSinceEpoch)
        stamps.push_back(msecsSinceEpoch.value_or(kNoStamp));
    if (!phases.empty())
        phasesLeftOut += LeaveOutImpossiblePhases(time, phases);
    // Tested again after the call above, so that a list it leaves empty takes no entry.
    if (!phases.empty())
        phaseLists.emplace_back(seconds.size(), std::move(phases));
    seconds.push_back(time);
    flags.push_back(static_cast<std::uint8_t>((plusTwo ? kPlusTwo : 0) | (dnf ? kDnf : 0)));
}

void SetBuilder::addTime(double value, std::optional<qint64> msecsSinceEpoch, bool plusTwo,
                         std::vector<float> phases)
{
    const auto time = static_cast<float>(value);
    // Judged after the narrowing to float, since a tiny positive double such as 1e-50 becomes 0
    // there. A value that is not finite counts as skipped but not as non-positive.
    if (!std::isfinite(time) || time <= 0.0f) {
        ++skipped;
        nonPositive += std::isfinite(time) ? 1 : 0;
        return;
    }
    add(time, plusTwo, false, msecsSinceEpoch, std::move(phases));
}

void SetBuilder::addTimeWithPenalty(double raw, double penalty,
                                    std::optional<qint64> msecsSinceEpoch,
                                    std::vector<float> phases)
{
    // The raw time is tested before the penalty is added: 0 with a penalty of 2 would otherwise
    // pass as a solve of 2.00. A raw 10.5 with 2 is stored as 12.5, marked plus two.
    if (raw <= 0.0)
        addNonPositive();
    else
        addTime(raw + penalty, msecsSinceEpoch, penalty > 0.0, std::move(phases));
}

void SetBuilder::addListedTime(float value, bool plusTwo, std::vector<float> phases)
{
    if (!std::isfinite(value)) {
        ++skipped;
        return;
    }
    if (value <= 0.0f) {
        addNonPositive();
        return;
    }
    add(value, plusTwo, false, std::nullopt, std::move(phases));
}

// The time is stored unchecked and may be NaN; finish() tells a DNF by its flag, not by its time.
void SetBuilder::addDnf(std::optional<qint64> msecsSinceEpoch, float stoppedAt,
                        std::vector<float> phases)
{
    add(stoppedAt, false, true, msecsSinceEpoch, std::move(phases));
}

// Turns the parallel lists into attempts and valid times. It empties the lists but not the name,
// event or counters, so a builder is good for one set.
DataSet SetBuilder::finish(bool sortByTime)
{
    DataSet set;
    set.name = name;
    set.event = event;
    set.skippedCount = skipped;
    set.nonPositiveCount = nonPositive;
    set.phasesLeftOut = phasesLeftOut;
    // The solve order, when the file's is not it.
    std::vector<std::uint32_t> order;
    if (!stamps.empty()) {
        std::optional<qint64> first, last;
        for (const qint64 when : stamps) {
            if (when == kNoStamp)
                continue;
            first = std::min(first.value_or(when), when);
            last = std::max(last.value_or(when), when);
        }
        if (first)
            set.firstSolve = QDateTime::fromMSecsSinceEpoch(*first, Qt::UTC);
        if (last)
            set.lastSolve = QDateTime::fromMSecsSinceEpoch(*last, Qt::UTC);
        // A solve without a date counts as the epoch, as csTimer sorts them.
        const auto key = [this](std::size_t i) { return std::max(stamps[i], qint64{0}); };
        // Stamps already in order leave `order` empty, which means the file's order and allows the
        // cheaper path for the times below.
        if (sortByTime && !std::is_sorted(stamps.begin(), stamps.end(), [](qint64 a, qint64 b) {
                return std::max(a, qint64{0}) < std::max(b, qint64{0});
            })) {
            order.resize(seconds.size());
            std::iota(order.begin(), order.end(), std::uint32_t{0});
            // Indices are sorted, not the lists, and equal keys keep the file's order. Stamps
            // 3000, none, 1000 have the keys 3000, 0, 1000 and give the order 1, 2, 0.
            std::stable_sort(order.begin(), order.end(),
                             [&key](std::uint32_t a, std::uint32_t b) { return key(a) < key(b); });
        }
    }
    std::vector<std::vector<float>> phasesOf(phaseLists.empty() ? 0 : seconds.size());
    for (auto &[index, phases] : phaseLists)
        phasesOf[index] = std::move(phases);

    const std::size_t count = seconds.size();
    set.attempts.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        // k is the place in solve order, i the place in the builder's lists; `order` holds each i
        // once, so the phases can be moved out.
        const std::size_t i = order.empty() ? k : order[k];
        Attempt &attempt = set.attempts[k];
        attempt.seconds = seconds[i];
        attempt.plusTwo = (flags[i] & kPlusTwo) != 0;
        attempt.dnf = (flags[i] & kDnf) != 0;
        if (!stamps.empty() && stamps[i] != kNoStamp)
            attempt.date = stamps[i];
        if (!phasesOf.empty())
            attempt.phases = std::move(phasesOf[i]);
    }
    // The valid times, in the room of the compact times when no sort moved
    // them: a million solves need no second list.
    set.dnfCount = static_cast<int>(
        std::count_if(flags.begin(), flags.end(), [](std::uint8_t f) { return (f & kDnf) != 0; }));
    if (order.empty()) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // `kept` never passes i, so no unread time is overwritten: 9.1, DNF, 8.4 becomes 9.1,
            // 8.4. This destroys the compact list and must follow the filling of the attempts.
            if ((flags[i] & kDnf) == 0)
                seconds[kept++] = seconds[i];
        }
        seconds.resize(kept);
        seconds.shrink_to_fit();
        set.times = std::move(seconds);
    } else {
        // After a sort the compact list is still in file order, so the times come from the sorted
        // attempts.
        set.times = ValidTimes(set.attempts);
    }
    seconds = {};
    flags = {};
    stamps = {};
    phaseLists = {};
    return set;
}

bool importformats::IsDnfToken(QStringView token)
{
    // Most tokens are times; a scan for the letter is much cheaper than two searches.
    if (std::none_of(token.begin(), token.end(), [](QChar c) { return c == u'D' || c == u'd'; }))
        return false;
    // Found anywhere in the token, so "DNF(12.34)" counts too.
    return token.contains(u"DNF", Qt::CaseInsensitive)
        || token.contains(u"DNS", Qt::CaseInsensitive);
}

// The whole text must be one finite number with a decimal point: "12.3s" and "1,5" give nothing.
std::optional<double> importformats::ReadDecimal(QStringView text)
{
    text = text.trimmed();
    std::array<char, 64> buffer{};
    if (text.isEmpty() || text.size() > qsizetype(buffer.size()))
        return std::nullopt;
    // std::from_chars takes no leading plus, so one is skipped.
    qsizetype start = text.front() == u'+' ? 1 : 0;
    std::size_t length = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Narrowing could turn another character into a digit: U+0131 would become 0x31, "1".
        if (c > 0x7f)
            return std::nullopt;
        buffer[length++] = static_cast<char>(c);
    }
    double value = 0;
    const char *end = buffer.data() + length;
    const auto [stop, failure] = std::from_chars(buffer.data(), end, value);
    // std::from_chars also reads "inf" and "nan", hence the last test.
    if (failure != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void importformats::GiveBackMemory(qsizetype textSize)
{
#if defined(__GLIBC__)
    // From 4,194,304 UTF-16 units, 8 MiB of text; trimming the heap after each small paste would
    // gain little.
    if (textSize >= (qsizetype{1} << 22))
        malloc_trim(0);
#else
    (void)textSize;
#endif
}

// "12.34+=5.00+7.34" gives plus two and the phases 5.00 and 7.34: a plus before the equals sign is
// a penalty, one after it separates phases.
importformats::ShownDetails importformats::DetailsOfShownToken(QStringView token)
{
    ShownDetails details;
    // Most tokens are bare times; a scan spares them the work below.
    if (std::none_of(token.begin(), token.end(), [](QChar c) { return c == u'+' || c == u'='; }))
        return details;
    // Cut first, so that a plus or equals sign inside the brackets is not taken for a penalty or
    // phases.
    if (const qsizetype open = token.indexOf(u'['); open >= 0)
        token = token.first(open);
    QStringView total = token;
    if (const qsizetype splits = token.indexOf(u'='); splits >= 0) {
        total = token.first(splits);
        for (const QStringView phase : token.sliced(splits + 1).tokenize(u'+')) {
            const std::optional<float> seconds = ParseTimeToken(phase);
            if (!seconds) {
                // One unreadable phase drops them all, as the rest would no longer line up with
                // the solve's phases.
                details.phases.clear();
                break;
            }
            details.phases.push_back(*seconds);
        }
    }
    total = total.trimmed();
    // Lets the plus be found in a bracketed "(12.34+)".
    while (total.endsWith(u')'))
        total.chop(1);
    details.plusTwo = total.trimmed().endsWith(u'+');
    return details;
}

void importformats::AddShownToken(QStringView token, SetBuilder &set,
                                  std::optional<qint64> msecsSinceEpoch, std::vector<float> phases)
{
    // Tested before the time, so that the number in "DNF(12.34)" is not taken for a solve.
    if (IsDnfToken(token)) {
        set.addDnf(msecsSinceEpoch, std::numeric_limits<float>::quiet_NaN(), std::move(phases));
    } else if (const std::optional<float> seconds = ParseTimeToken(token)) {
        ShownDetails details = DetailsOfShownToken(token);
        // Phases given by the caller win over those written in the token.
        if (!phases.empty())
            details.phases = std::move(phases);
        // The plus is passed on as a mark only; no seconds are added to the parsed time.
        set.addTime(double(*seconds), msecsSinceEpoch, details.plusTwo, std::move(details.phases));
    } else {
        set.addUnreadable();
    }
}

void importformats::RemoveBidiControls(QString &text)
{
    const auto isControl = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E
            || u == 0x200F || u == 0x061C;
    };
    // The scan through const iterators does not detach a shared string.
    if (std::any_of(text.cbegin(), text.cend(), isControl))
        text.removeIf(isControl);
}

ImportResult importformats::OneSet(QString format, DataSet set)
{
    ImportResult result;
    result.format = std::move(format);
    result.sets.push_back(std::move(set));
    return result;
}

ImportResult importformats::RefuseEmptyExport(ImportResult result)
{
    if (!result.ok())
        return result;
    const bool anySolve =
        std::any_of(result.sets.begin(), result.sets.end(), [](const DataSet &set) {
            // DNFs and unreadable entries count as content, so only an export with no entries at
            // all is refused, one without sets included.
            return !set.times.empty() || set.dnfCount > 0 || set.skippedCount > 0;
        });
    if (anySolve)
        return result;
    result.sets.clear();
    result.error =
        QCoreApplication::translate("TimesDistributionDialog", "This file is a %1 with no solves.")
            .arg(result.format);
    return result;
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "import/ImportSupport.h"

#include "import/TimeToken.h"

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

constexpr qint64 kNoStamp = std::numeric_limits<qint64>::min();

} // namespace

void SetBuilder::stamp(std::optional<qint64> msecsSinceEpoch)
{
    if (msecsSinceEpoch && stamps.empty())
        stamps.assign(seconds.size(), kNoStamp);
    if (!stamps.empty() || msecsSinceEpoch)
        stamps.push_back(msecsSinceEpoch.value_or(kNoStamp));
}

void SetBuilder::addTime(double value, std::optional<qint64> msecsSinceEpoch)
{
    const auto time = static_cast<float>(value);
    if (!std::isfinite(time) || time <= 0.0f) {
        ++skipped;
        nonPositive += std::isfinite(time) ? 1 : 0;
        return;
    }
    stamp(msecsSinceEpoch);
    seconds.push_back(time);
}

void SetBuilder::addTimeWithPenalty(double raw, double penalty,
                                    std::optional<qint64> msecsSinceEpoch)
{
    if (raw <= 0.0)
        addNonPositive();
    else
        addTime(raw + penalty, msecsSinceEpoch);
}

void SetBuilder::addListedTime(float value)
{
    if (!std::isfinite(value)) {
        ++skipped;
        return;
    }
    stamp(std::nullopt);
    seconds.push_back(value);
}

void SetBuilder::addDnf(std::optional<qint64> msecsSinceEpoch)
{
    stamp(msecsSinceEpoch);
    seconds.push_back(std::numeric_limits<float>::quiet_NaN());
}

DataSet SetBuilder::finish(bool sortByTime)
{
    DataSet set;
    set.name = name;
    set.event = event;
    set.skippedCount = skipped;
    set.nonPositiveCount = nonPositive;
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
        if (sortByTime && !std::is_sorted(stamps.begin(), stamps.end(), [](qint64 a, qint64 b) {
                return std::max(a, qint64{0}) < std::max(b, qint64{0});
            })) {
            std::vector<std::uint32_t> order(seconds.size());
            std::iota(order.begin(), order.end(), std::uint32_t{0});
            std::stable_sort(order.begin(), order.end(), [this](std::uint32_t a, std::uint32_t b) {
                return std::max(stamps[a], qint64{0}) < std::max(stamps[b], qint64{0});
            });
            TimeList sorted(seconds.size());
            for (std::size_t i = 0; i < order.size(); ++i)
                sorted[i] = seconds[order[i]];
            seconds = std::move(sorted);
        }
    }
    const auto kept =
        std::remove_if(seconds.begin(), seconds.end(), [](float t) { return std::isnan(t); });
    set.dnfCount = static_cast<int>(seconds.end() - kept);
    seconds.erase(kept, seconds.end());
    seconds.shrink_to_fit();
    set.times = std::move(seconds);
    seconds = {};
    stamps = {};
    return set;
}

bool importformats::IsDnfToken(QStringView token)
{
    // Most tokens are times; a scan for the letter is much cheaper than two searches.
    if (std::none_of(token.begin(), token.end(), [](QChar c) { return c == u'D' || c == u'd'; }))
        return false;
    return token.contains(u"DNF", Qt::CaseInsensitive)
        || token.contains(u"DNS", Qt::CaseInsensitive);
}

std::optional<double> importformats::ReadDecimal(QStringView text)
{
    text = text.trimmed();
    std::array<char, 64> buffer{};
    if (text.isEmpty() || text.size() > qsizetype(buffer.size()))
        return std::nullopt;
    qsizetype start = text.front() == u'+' ? 1 : 0;
    std::size_t length = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 0x7f)
            return std::nullopt;
        buffer[length++] = static_cast<char>(c);
    }
    double value = 0;
    const char *end = buffer.data() + length;
    const auto [stop, failure] = std::from_chars(buffer.data(), end, value);
    if (failure != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void importformats::GiveBackMemory(qsizetype textSize)
{
#if defined(__GLIBC__)
    if (textSize >= (qsizetype{1} << 22))
        malloc_trim(0);
#else
    (void)textSize;
#endif
}

void importformats::AddShownToken(QStringView token, SetBuilder &set,
                                  std::optional<qint64> msecsSinceEpoch)
{
    if (IsDnfToken(token))
        set.addDnf(msecsSinceEpoch);
    else if (const std::optional<float> seconds = ParseTimeToken(token))
        set.addTime(double(*seconds), msecsSinceEpoch);
    else
        set.addUnreadable();
}

ImportResult importformats::OneSet(QString format, DataSet set)
{
    ImportResult result;
    result.format = std::move(format);
    result.sets.push_back(std::move(set));
    return result;
}

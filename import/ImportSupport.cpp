// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "import/ImportSupport.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

void SetBuilder::addTime(double seconds, std::optional<qint64> msecsSinceEpoch)
{
    const auto value = static_cast<float>(seconds);
    if (!std::isfinite(value)) {
        ++skipped;
        return;
    }
    solves.push_back({value, false, msecsSinceEpoch.value_or(0), msecsSinceEpoch.has_value()});
}

void SetBuilder::addDnf(std::optional<qint64> msecsSinceEpoch)
{
    solves.push_back({0.0f, true, msecsSinceEpoch.value_or(0), msecsSinceEpoch.has_value()});
}

DataSet SetBuilder::finish(bool sortByTime)
{
    if (sortByTime) {
        std::stable_sort(solves.begin(), solves.end(),
                         [](const Solve &a, const Solve &b) { return a.msecs < b.msecs; });
    }
    DataSet set;
    set.name = name;
    set.event = event;
    set.skippedCount = skipped;
    set.times.reserve(solves.size());
    std::optional<qint64> first, last;
    for (const Solve &solve : solves) {
        if (solve.dnf)
            ++set.dnfCount;
        else
            set.times.push_back(solve.seconds);
        if (solve.dated) {
            first = std::min(first.value_or(solve.msecs), solve.msecs);
            last = std::max(last.value_or(solve.msecs), solve.msecs);
        }
    }
    if (first)
        set.firstSolve = QDateTime::fromMSecsSinceEpoch(*first, Qt::UTC);
    if (last)
        set.lastSolve = QDateTime::fromMSecsSinceEpoch(*last, Qt::UTC);
    solves = {};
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

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "import/TimeToken.h"

#include <QList>
#include <QString>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

bool IsWholeNumber(QStringView field)
{
    if (field.isEmpty())
        return false;
    for (const QChar c : field) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// "ss" or "ss.xx": no sign, exponent or white space, as csTimer writes it.
bool IsPlainDecimal(QStringView field)
{
    const qsizetype point = field.indexOf(u'.');
    if (point < 0)
        return IsWholeNumber(field);
    return IsWholeNumber(field.first(point)) && IsWholeNumber(field.sliced(point + 1));
}

// "m:ss.xx" or "h:mm:ss.xx". The leading field may be any whole number
// ("62:05.45" with minutes-only formatting); the fields after it stay below 60.
// Summed in double and rounded to float once, so "1:02.34" gives the same
// float as "62.34".
std::optional<float> ParseClock(QStringView text)
{
    const QList<QStringView> fields = text.split(u':');
    if (fields.size() < 2 || fields.size() > 3)
        return std::nullopt;

    const QStringView seconds = fields.back();
    if (!IsPlainDecimal(seconds))
        return std::nullopt;
    double total = 0.0;
    for (qsizetype i = 0; i + 1 < fields.size(); ++i) {
        if (!IsWholeNumber(fields[i]))
            return std::nullopt;
        const double part = fields[i].toDouble();
        if (i > 0 && part >= 60.0)
            return std::nullopt;
        total = total * 60.0 + part;
    }
    const double secondsValue = seconds.toDouble();
    if (secondsValue >= 60.0)
        return std::nullopt;

    const float value = static_cast<float>(total * 60.0 + secondsValue);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// A plain decimal as QStringView::toFloat reads it (the nearest double,
// then a float, out of range refused), without its locale machinery, which
// costs most of reading a long list. Empty when the token is not a plain
// decimal or the double does not come out exact and in range; the general
// path decides those.
std::optional<std::optional<float>> ParsePlainDecimal(QStringView token)
{
    // White space around the number is what the general path trims too.
    token = token.trimmed();
    std::array<char, 40> ascii{};
    if (token.size() > qsizetype(ascii.size()) || !IsPlainDecimal(token))
        return std::nullopt;
    for (qsizetype i = 0; i < token.size(); ++i)
        ascii[std::size_t(i)] = static_cast<char>(token[i].unicode());
    const char *end = ascii.data() + token.size();
    double value = 0.0;
    const auto [last, error] = std::from_chars(ascii.data(), end, value);
    if (error != std::errc() || last != end)
        return std::nullopt;
    // QLocaleData::convertDoubleToFloat: beyond the float range, or a
    // non-zero double that a float holds only as zero, is not a number.
    if (std::fabs(value) > double(std::numeric_limits<float>::max())
        || (value != 0.0 && static_cast<float>(value) == 0.0f))
        return std::optional<float>();
    return static_cast<float>(value);
}

} // namespace

std::optional<float> ParseTimeToken(QStringView token)
{
    if (const std::optional<std::optional<float>> plain = ParsePlainDecimal(token))
        return *plain;

    // The comment goes first: it is free text and may hold "DNF", "=", "+",
    // commas or parentheses. An unclosed one runs to the end, which also
    // covers a comment cut short at its first three spaces by the line cut.
    QString text;
    if (const qsizetype open = token.indexOf(u'['); open >= 0) {
        text = token.first(open).toString();
        if (const qsizetype close = token.lastIndexOf(u']'); close > open)
            text += token.sliced(close + 1);
    } else {
        text = token.toString();
    }

    if (text.contains(u"DNF"))
        return std::nullopt;
    text.remove(u'(').remove(u')');

    QStringView value = text;
    if (const qsizetype splits = value.indexOf(u'='); splits >= 0)
        value = value.first(splits);
    value = value.trimmed();
    if (value.endsWith(u'+'))
        value = value.chopped(1).trimmed();

    if (value.contains(u':'))
        return ParseClock(value);

    bool ok = false;
    const float seconds = value.toFloat(&ok);
    if (!ok || !std::isfinite(seconds))
        return std::nullopt;
    return seconds;
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/TimeText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

// Writes times as fixed-decimal seconds and, for the clock format, regroups the digits of that
// text into minutes and hours. TimeText rounds first and splits afterwards, so 59.996 at two
// decimals becomes 60.00 and then 1:00.00.
std::string FixedText(double value, int decimals)
{
    std::array<char, 400> text{}; // room for DBL_MAX written out in full
    const std::to_chars_result written = std::to_chars(text.data(), text.data() + text.size(),
                                                       value, std::chars_format::fixed, decimals);
    return {text.data(), written.ptr};
}

std::string ClockText(std::string_view seconds)
{
    const std::size_t point = seconds.find('.');
    const std::string_view whole = seconds.substr(0, point);
    // Fifteen digits fit in int64_t, so from_chars cannot overflow below; a minus sign, "inf" or
    // "nan" fails the digit test and comes back unchanged.
    if (whole.empty() || whole.size() > 15
        || !std::all_of(whole.begin(), whole.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::string(seconds);
    std::int64_t total = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), total);
    if (total < 60)
        return std::string(seconds);
    // Keeps the point with its digits, ready to append; empty when there is no point.
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : seconds.substr(point);
    const auto twoDigits = [](std::int64_t value) {
        return std::string(1, static_cast<char>('0' + value / 10))
            + static_cast<char>('0' + value % 10);
    };
    // For 3676.16 the total 3676 gives 1 hour, 61 % 60 = 1 minute and 16 seconds: 1:01:16.16.
    const std::int64_t hours = total / 3600;
    const std::int64_t minutes = total / 60 % 60;
    const std::string tail = twoDigits(total % 60) + std::string(fraction);
    if (hours == 0)
        return std::to_string(minutes) + ':' + tail;
    return std::to_string(hours) + ':' + twoDigits(minutes) + ':' + tail;
}

std::string TimeText(double seconds, int decimals, TimeFormat format)
{
    const std::string text = FixedText(seconds, decimals);
    return format == TimeFormat::Clock ? ClockText(text) : text;
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/TimeRange.h"

#include <QColor>

#include <cmath>
#include <optional>

// The ranges and first values of the chart's inputs, shared by the window's
// controls, the command line and the chart itself, so that none of them can
// accept or start from a value another refuses.

// "Detail": how narrow each solve's kernel is.
inline constexpr int kDetailMinimum = 0;
inline constexpr int kDetailMaximum = 999;
inline constexpr int kDetailDefault = 500;
// "Trim": how much of the slow end of the time axis is kept.
inline constexpr int kTrimMinimum = 1;
inline constexpr int kTrimMaximum = kTrimWholeAxis;
inline constexpr int kTrimDefault = kTrimWholeAxis;

inline QColor DefaultMainColor()
{
    return QColor(0x66, 0xcc, 0xff);
}

inline QColor DefaultSecondColor()
{
    return QColor(0xff, 0x82, 0x00);
}

// No solve takes no time: a target at or below 0 s, like one that is no
// number, is no target.
inline bool IsTargetTime(float seconds)
{
    return std::isfinite(seconds) && seconds > 0.0f;
}

// `seconds` when it is a target time, else nothing.
inline std::optional<float> TargetTimeOf(std::optional<float> seconds)
{
    if (seconds && !IsTargetTime(*seconds))
        return std::nullopt;
    return seconds;
}

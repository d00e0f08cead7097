// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <string>
#include <string_view>

// How times are written: in seconds ("76.16"), or as timers write long
// solves ("1:16.16").
enum class TimeFormat { Seconds, Clock };

// `value` to `decimals` places with a decimal point, whatever the C locale.
std::string FixedText(double value, int decimals);

// A time already written in seconds with its decimals ("76.16") as a clock
// writes it: m:ss.xx from a minute on, h:mm:ss.xx from an hour on. The text
// is split, never recomputed, so that both forms name the same hundredth.
// Shorter times, negative ones and what is not such a number stay as they are.
std::string ClockText(std::string_view seconds);

// FixedText of a time, then ClockText for the clock format.
std::string TimeText(double seconds, int decimals, TimeFormat format);

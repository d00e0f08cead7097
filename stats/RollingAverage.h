// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/Attempt.h"
#include "stats/TimeList.h"

#include <array>
#include <optional>
#include <string_view>

// What a set's curve shows: its singles or one of the rolling averages cubers
// compare with their timer.
enum class ShownFigure { Single, Mo3, Ao5, Ao12, Ao50, Ao100 };

inline constexpr std::array<ShownFigure, 6> kShownFigures{ShownFigure::Single, ShownFigure::Mo3,
                                                          ShownFigure::Ao5,    ShownFigure::Ao12,
                                                          ShownFigure::Ao50,   ShownFigure::Ao100};

// The attempts one value spans: 1 for singles, 3 for mo3, N for aoN.
int WindowSize(ShownFigure figure);
// The fastest attempts dropped from each window, and as many slowest: none for
// singles and mo3, ⌈N/20⌉ for aoN (1 for ao5 and ao12, 3 for ao50, 5 for ao100).
int TrimCount(ShownFigure figure);
// "single", "mo3", "ao5", "ao12", "ao50", "ao100": the command line's words and
// the English labels' suffix ("Best ao5").
std::string_view FigureName(ShownFigure figure);
std::optional<ShownFigure> ParseShownFigure(std::string_view name);

// One value per window position in solve order: for N attempts and a window of
// W, N − W + 1 values (none when N < W).
struct RollingFigures
{
    TimeList values; // every window's value, NaN where it is a DNF
    TimeList valid; // the values that are not DNF, in order: what the curve draws
    int dnfCount = 0; // windows that are a DNF, left out of `valid`
};

// The singles or rolling averages of `attempts` in solve order, +2s included.
// A DNF attempt (or one without a time) counts as slower than any time, so a
// window holding more DNFs than it drops is a DNF; mo3 drops none.
//
// Precision: the kept times are summed in double and the mean, formed in
// double, is rounded once to float. The sums are exact (so the order of
// summation cannot change a figure) whenever every partial sum is a whole
// multiple of the finest time's last bit below 2^52 of it, which holds for any
// session of real solve times; for lists that break this (infinities, times
// from 1e-6 to 1e9 s) each window is sorted and summed in ascending order.
// No two-decimal rounding is applied here: timers round or truncate an
// average to hundredths only for display, and the curve and shares would
// otherwise lump values onto a grid the singles never had. Text that prints a
// figure rounds the float to two decimals, as the statistics panel does.
//
// Time: O(n · trim) for n attempts, linear for each figure: a window's sum is
// slid, and its fastest and slowest `trim` come from sums formed once per
// attempt (see the .cpp), never from the window's other attempts.
RollingFigures GetRollingFigures(const AttemptList &attempts, ShownFigure figure);

// The same for any window and trim (2 · trim < size); the figures above are
// GetRollingAverage(attempts, WindowSize(f), TrimCount(f)).
RollingFigures GetRollingAverage(const AttemptList &attempts, int size, int trim);

// An attempt's time, NaN for a DNF and for an attempt whose time is NaN.
float AttemptTime(const Attempt &attempt);

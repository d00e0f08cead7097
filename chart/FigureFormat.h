// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/RollingAverage.h"
#include "stats/SolveShares.h"
#include "stats/TimeText.h"

#include <QString>

#include <cstddef>

// How every text of the program writes numbers, so that they read alike
// wherever they appear: times always with the timers' decimal point, counts
// grouped so that none can be read as a decimal next to those times, and
// percentages with a point as the times have.

// How counts are grouped: by commas where the language writes decimals with
// a point, by narrow no-break spaces (U+202F) where it writes them with a
// comma, so that "1,513" never reads as a decimal beside "18.32".
enum class CountGrouping { Comma, NarrowSpace };

// The grouping of `language` ("de", "pt_BR", empty for English).
CountGrouping CountGroupingOf(const QString &language);
// The grouping every count takes: set once the program has chosen its
// language (Comma until then).
void SetCountGrouping(CountGrouping grouping);
CountGrouping CurrentCountGrouping();

// A time in seconds to two decimals, "76.16", or as a clock "1:16.16" from a
// minute on.
QString FormatTime(float seconds, TimeFormat format);
// A figure as the panel prints it: FormatTime, or "-" when there is no
// finite value (as for the average of two or three times).
QString FormatFigure(float value, TimeFormat format);

// A tick of the time axis: whole seconds, "75", or as a clock "1:15" from a
// minute on.
QString FormatTickTime(double seconds, TimeFormat format);

// "1,480" or "1 480" (see CountGrouping).
QString FormatCount(std::size_t count, CountGrouping grouping);
QString FormatCount(std::size_t count);
// "63.2 % (1,480 of 2,345 attempts)": the total counts DNFs, which are never
// at or under a time, so the share is the cuber's real rate. The percentage never reads 0.0 or 100.0 unless
// no solve or every solve is at or below the time.
QString FormatShare(SolveShare share);
// The same for `figure`: singles as above, an average named in the count
// ("63.2 % (1,480 of 2,341 ao5s)", DNF averages counted).
QString FormatShare(SolveShare share, ShownFigure figure);
// The same percentage alone: "63.2 %".
QString FormatSharePercent(SolveShare share);
// A time of the readout, to the hundredth shown: "10.00 s", and as a clock
// from a minute on "1:16.16", which needs no unit; from a million seconds on,
// in three digits and a power of ten: "1.00e+30 s".
QString FormatReadoutTime(float seconds, TimeFormat format);
// The pointer's time rounded to the hundredth that the label shows, so that
// the counts match the time that is read.
float SnapToHundredths(double seconds);

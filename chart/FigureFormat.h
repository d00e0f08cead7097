// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/RollingAverage.h"
#include "stats/SolveShares.h"

#include <QString>

#include <cstddef>

// How the chart, its readouts, the accessible description and the command
// line write numbers, so that they read alike wherever they appear.

// A figure as the panel prints it: two decimals, or "-" when there is no
// finite value (as for the average of two or three times).
QString FormatFigure(float value);

// "1,480": digits grouped by commas, whatever the locale, like every other
// figure of the chart.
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
// A time of the readout, to the hundredth shown: "10.00 s".
QString FormatReadoutTime(float seconds);
// The pointer's time rounded to the hundredth that the label shows, so that
// the counts match the time that is read.
float SnapToHundredths(double seconds);

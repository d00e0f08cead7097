// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartDefaults.h"
#include "stats/ProgressGroups.h"
#include "stats/RollingAverage.h"
#include "stats/TimeList.h"
#include "stats/TimeText.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

// Which data set a part of the chart belongs to.
enum class ChartSet { Main, Second };

// One line of the caption that says what a chart shows when it is not all the
// singles of its sets (a window of solves, a phase, an average, a comparison);
// a line that names one set is written in a shade of its colour.
struct CaptionLine
{
    QString text;
    std::optional<ChartSet> set;
    bool operator==(const CaptionLine &) const = default;
};

// What the chart shows of its data: the controls that only change how it is
// drawn, never what is computed from the times.
struct ChartView
{
    QColor mainColor; // foreground curve, card border and figures key
    QColor secondColor; // background curve and figures key
    bool showMainQuartiles = true;
    bool showSecondQuartiles = false;
    bool showStats = true;
    QString title;
    // A goal time drawn as a line with each set's share at or below it.
    std::optional<float> targetTime;
    // What the sets' times are, for the texts that name them ("Best ao5",
    // "of ao5s"): the scene's choice, or the command line's.
    ShownFigure figure = ShownFigure::Single;
    ShownFigure secondFigure = ShownFigure::Single; // the background's, the same in the window
    // Each set's values of its figure that are a DNF (singles or averages),
    // left out of its times: the panel names DNF averages, and every share
    // at a time counts them all, since a DNF is never at or under a time.
    int mainDnfFigures = 0;
    int secondDnfFigures = 0;
    // With a target: each set's runs of its figure in solve order at or
    // under it. The times above have lost the DNFs that end a run.
    std::optional<TargetStreaks> mainStreaks;
    std::optional<TargetStreaks> secondStreaks;
    // How every time of the chart is written, the axis' labels included.
    TimeFormat timeFormat = TimeFormat::Seconds;
    // Drawn near the title; empty for a chart of all the singles of its sets.
    std::vector<CaptionLine> caption;
};

// Everything one paint of the chart needs, read from the dialog and its
// controls just before the paint. Holding it by value lets the chart be
// painted onto any device without a window.
struct ChartState : ChartView
{
    TimeList mainTimes; // foreground data set
    TimeList secondTimes; // background data set
    int detail = kDetailDefault; // "Detail" slider
    int trim = kTrimDefault; // "Trim" slider
};

// What `set`'s times are in `view`.
inline ShownFigure FigureOf(ChartSet set, const ChartView &view)
{
    return set == ChartSet::Main ? view.figure : view.secondFigure;
}

// The colour `view` gives `set`.
inline const QColor &ColorOf(ChartSet set, const ChartView &view)
{
    return set == ChartSet::Main ? view.mainColor : view.secondColor;
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartState.h"
#include "chart/ChartStyle.h"

#include <QLine>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QPaintDevice;
struct ChartData;

// The time axis in pixels: seconds to x (plot offset included) and back.
struct TimeScale
{
    float lower = 0.0f;
    float upper = 0.0f;
    int plotWidth = 0;

    // A range of one whole second (upper == lower) maps every time to the
    // left end of the plot.
    float xOf(double seconds) const;
    // The time at x; the lower end for a zero-span range or a plot without width.
    double timeAt(double x) const;
};

struct TickMark
{
    float x = 0.0f;
    QLine line; // across the baseline
    QRectF labelBox; // the label is centred in it and may overflow it
    QString label;
};

struct QuartileLabel
{
    QRectF box; // exactly the text's extent; the text is centred in it
    QString text;
};

struct CurveShape
{
    ChartSet set = ChartSet::Main;
    QPainterPath path;
    std::vector<QLine> markers; // dashed, from the curve down to the baseline
    std::vector<QuartileLabel> labels;
};

struct StatsBlock
{
    ChartSet set = ChartSet::Main;
    QStringList rows;
    std::vector<QPointF> baselines; // one per row
    QLineF key; // upright, beside the rows
};

// One line of a label over the plot; a set's line is written in its colour.
struct LabelRow
{
    QString text;
    std::optional<ChartSet> set;
};

// A goal time pinned on the chart, labelled with each set's share of solves
// at or below it.
struct TargetMark
{
    float seconds = 0.0f;
    std::optional<QLineF> line; // from the plot's top to the baseline; none off the axis
    QRectF labelBox;
    std::vector<LabelRow> rows;
};

// Where every part of one chart goes, for one size and one set of fonts.
struct ChartLayout
{
    QSize size;
    ChartFonts fonts; // what every text is measured and written in
    QString title; // as the chart writes it
    QRectF card;
    QRect plot; // from the highest curve point to the baseline
    std::optional<TimeScale> scale; // empty when there are no times
    QLine baseline;
    std::vector<TickMark> ticks;
    // Drawn in this order: background first.
    std::optional<CurveShape> second;
    std::optional<CurveShape> main;
    QPointF titleBaseline;
    std::vector<StatsBlock> stats; // empty when the panel is hidden
    std::optional<TargetMark> target; // drawn over the axis, under the title; see LayOutTarget
};

// The title as the chart writes it: in capitals.
QString ShownTitle(const QString &title);

// Lays the chart out, all but the target, which LayOutTarget lays over the
// result (it keeps clear of the title and the panel). Pure: the same data,
// view, size and fonts give the same layout. Text is measured with the fonts
// on `device` (its resolution), or on the screen without one. The colours and
// the target are not needed.
ChartLayout LayOut(const ChartData &data, const ChartView &view, QSize size,
                   const ChartFonts &fonts, const QPaintDevice *device = nullptr);

// Left edges for a row of boxes of `widths`, wanted centred on the ascending
// `centres`, that neither overlap (at least `gap` apart) nor leave
// [`left`, `right`]; touching boxes move apart by the least amount (least
// squares). A row too wide for the room starts at `left`.
std::vector<double> PlaceInRow(const std::vector<double> &centres,
                               const std::vector<double> &widths, double gap, double left,
                               double right);

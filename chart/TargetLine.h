// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartData.h"
#include "chart/ChartLayout.h"
#include "stats/RollingAverage.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

class QPaintDevice;
class QPainter;
struct ChartData;
struct ChartFonts;
struct ChartView;

// Where the target's line stands, or nothing when the target lies off the
// time axis (its label then sits at the nearer end, pointing past it).
std::optional<double> TargetLineX(const TimeScale &scale, float seconds);

// "Target 10.00 s" (with an arrow when off the axis), then one row per set;
// compact, the shares without their counts.
std::vector<LabelRow> TargetRows(const TimeScale &scale, float seconds,
                                 const std::vector<SetShare> &sets, bool compact = false,
                                 ShownFigure figure = ShownFigure::Single,
                                 ShownFigure secondFigure = ShownFigure::Single,
                                 TimeFormat timeFormat = TimeFormat::Seconds);

// The box of the target's label beside its guide at the top of the card or of
// the plot, or lower, or further aside, clear of each of `avoid`, above the
// curves of `layout` and above the baseline; where it can, also clear of the
// upright `lines` (the quartile markers). Empty where no place is clear of
// `avoid` and the curves.
QRectF PlaceTargetLabel(QSizeF size, double guideX, const ChartLayout &layout,
                        const std::vector<QRectF> &avoid, const std::vector<QLineF> &lines,
                        bool offCurves = true);

// The view's target on the laid-out chart: its line, its shares from the kept
// sorted copies and its label, clear of the layout's other texts (an empty
// label box where there is no room). Nothing without a target or without
// times. Text is measured as LayOut measures it.
// Without `offCurves` the label may stand over the curves (on its box).
std::optional<TargetMark> LayOutTarget(const ChartData &data, const ChartLayout &layout,
                                       const ChartView &view, const ChartFonts &fonts,
                                       const QPaintDevice *device = nullptr, bool compact = false,
                                       bool offCurves = true);

// The line and its label, in every image of the chart, on screen and exported:
// the line as its pieces, the label unless it gave way.
void PaintTarget(QPainter &painter, const TargetMark &target, const ChartFonts &fonts,
                 const ChartView &view);

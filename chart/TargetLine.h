// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/HoverReadout.h"
#include "chart/TimeToX.h"
#include "stats/TimeList.h"

#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

class QPainter;
struct ChartFonts;
struct ChartState;
struct TimeRange;

// A goal time pinned on the chart, with each set's share at or below it.
struct TargetMark
{
    float seconds = 0.0f;
    std::vector<SetShare> sets;
};

// Where the target's line stands, or nothing when the target lies off the
// time axis (its label then sits at the nearer end, pointing past it).
std::optional<double> TargetLineX(const TimeToX &axis, float seconds);

// "Target 10.00 s" (with an arrow when off the axis), then one row per set.
std::vector<LabelRow> TargetRows(const TimeToX &axis, const TargetMark &target);

// Where the title and the statistics panel (one block per entry of `blocks`)
// are written, so the target's label can keep clear of them.
std::vector<QRectF> TitleAndPanelBounds(const ChartFonts &fonts, int viewportWidth,
                                        const QString &title, const std::vector<TimeList> &blocks);

// The box of the target's label beside its guide at the top of the plot,
// moved down below whatever of `avoid` it would cover.
QRectF PlaceTargetLabel(QSizeF size, double guideX, QSize viewport,
                        const std::vector<QRectF> &avoid);

// The line from the curves' top to the baseline and its label at the top of
// the plot. Drawn in every image of the chart, on screen and exported.
void PaintTargetLine(QPainter &painter, const ChartFonts &fonts, QSize viewport,
                     const TimeToX &axis, const TargetMark &target,
                     const std::vector<QRectF> &avoid);

// The state's target on a chart with `range` as its axis, its label clear of
// the title and of the panel of `mainFigures` and `secondFigures` (those shown).
void PaintChartTarget(QPainter &painter, const ChartFonts &fonts, const ChartState &state,
                      TimeRange range, const std::optional<TimeList> &mainFigures,
                      const std::optional<TimeList> &secondFigures);

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartData.h"
#include "chart/ChartLayout.h"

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

// "Target 10.00 s" (with an arrow when off the axis), then one row per set.
std::vector<LabelRow> TargetRows(const TimeScale &scale, float seconds,
                                 const std::vector<SetShare> &sets);

// Where the title and the statistics panel of `layout` are written, so the
// target's label can keep clear of them.
std::vector<QRectF> TitleAndPanelBounds(const ChartLayout &layout, const ChartFonts &fonts,
                                        const QPaintDevice *device);

// The box of the target's label beside its guide at the top of the plot,
// moved down below whatever of `avoid` it would cover.
QRectF PlaceTargetLabel(QSizeF size, double guideX, const ChartLayout &layout,
                        const std::vector<QRectF> &avoid);

// The view's target on the chart laid out by LayOut: its line, its shares
// from the kept sorted copies and its label. Nothing without a target or
// without times. Text is measured as LayOut measures it.
std::optional<TargetMark> LayOutTarget(const ChartData &data, const ChartLayout &layout,
                                       const ChartView &view, const ChartFonts &fonts,
                                       const QPaintDevice *device = nullptr);

// The line and its label, in every image of the chart, on screen and exported.
void PaintTarget(QPainter &painter, const TargetMark &target, const ChartFonts &fonts,
                 const ChartView &view);

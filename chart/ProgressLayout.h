// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ProgressChart.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// What a ridge chart leaves out when its room runs short, in the order it
// gives way: labels first (narrow: their counts, then all of them; low: all
// but every k-th), then every second group's ridge, and last the ridges
// themselves, for a note.
enum class ProgressGiveWay { CountsLeftOut, FewerLabels, EverySecondGroup, Note };

struct RidgeRow
{
    int ridge = 0; // index into the set's ridges
    double baseline = 0.0;
    std::optional<QRectF> label; // right-aligned in the panel's gutter
    QString labelText;
};

struct ProgressTick
{
    double x = 0.0;
    QString text;
    QRectF box;
};

struct ProgressPanel
{
    int set = 0; // index into the chart's sets
    QRectF plot; // the ridges' room: time runs left to right, the oldest group at the top
    double ridgeHeight = 0.0; // a peak's height above its baseline
    std::vector<RidgeRow> rows; // top to bottom
    std::vector<ProgressTick> ticks;
    double axisY = 0.0;

    double xOf(double seconds, const TimeRange &range) const;
};

struct ProgressText
{
    QString text;
    QRectF box;
};

struct ProgressLayout
{
    std::optional<ProgressText> title;
    std::vector<ProgressText> notes; // under the title, above every ridge
    std::vector<ProgressPanel> panels; // empty when the note stands in for them
    std::vector<ProgressGiveWay> gaveWay; // in the order given

    // Every text box, for the checks that none overlaps another or the data.
    std::vector<QRectF> textBoxes() const;
};

ProgressLayout LayoutProgress(const ProgressChart &chart, QSize size,
                              const QFontMetricsF &labelMetrics, const QFontMetricsF &tickMetrics,
                              const QFontMetricsF &titleMetrics);

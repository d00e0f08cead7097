// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartLayout.h"
#include "stats/RollingAverage.h"
#include "stats/SummaryStats.h"
#include "stats/TimeList.h"
#include "stats/TimeText.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct ChartData;

// What the panel prints of one list.
struct StatsInput
{
    SummaryFigures figures;
    // The plain mean of the list (MeanOf): an average's fifth row, in place
    // of MoXAo5, which means little for averages.
    float mean = 0.0f;
    ShownFigure figure = ShownFigure::Single;
    int dnfCount = 0; // of an average: its DNF averages, left out of the list
    TimeFormat timeFormat = TimeFormat::Seconds;
};

// The five rows ("Best: 9.87" ...) of one list's summary figures. For an
// average the rows name it ("Best ao5: 11.02"), so that no figure reads as a
// single, the fifth is the mean of the averages ("Mean ao5"), and a sixth
// counts its DNF averages, which the figures leave out.
QStringList StatsRows(const StatsInput &input);
// The input of `times` shown as `figure`.
StatsInput StatsInputOf(const TimeList &times, ShownFigure figure, int dnfCount,
                        TimeFormat timeFormat);

// The x at which the panel's room starts: W - 100, moved left just enough
// that its widest line still ends inside the card.
int StatsPanelX(int viewportWidth, int widestRow);

// The panel's blocks as first measured, for every try of the panel: the
// foreground figures first; the background block follows when both lists
// hold times, or stands alone when only it does.
struct PanelText
{
    std::vector<StatsBlock> blocks; // rows only
    std::vector<std::vector<double>> widths; // of each block's rows
    std::vector<std::vector<int>> wholeWidths; // the same in whole pixels, for the panel's x
};

PanelText PanelTextOf(const ChartData &data, const ChartView &view,
                      const QFontMetrics &wholeMetrics, const QFontMetricsF &metrics);

// The panel's first `keptRows` rows of each block, the first row's baseline
// at `top`; the room starts at `roomX`, or without it where StatsPanelX puts it.
std::vector<StatsBlock> LayOutStats(const PanelText &text, int width, int keptRows, double top,
                                    const QFontMetrics &metrics,
                                    std::optional<int> roomX = std::nullopt);

// The panel's extent: from its keys' left edge to its widest row's end, from
// its first row's ascent to its last row's descent.
QRectF StatsBoxOf(const std::vector<StatsBlock> &blocks, const PanelText &text,
                  const QFontMetricsF &metrics);

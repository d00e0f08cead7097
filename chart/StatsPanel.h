// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/RollingAverage.h"
#include "stats/SummaryStats.h"
#include "stats/TimeList.h"
#include "stats/TimeText.h"

#include <QString>
#include <QStringList>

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

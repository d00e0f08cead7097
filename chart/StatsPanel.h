// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/RollingAverage.h"
#include "stats/SummaryStats.h"

#include <QString>
#include <QStringList>

// The five rows ("Best: 9.87" ...) of one list's summary figures. For an
// average the rows name it ("Best ao5: 11.02"), so that no figure reads as a
// single, and a sixth counts its DNF averages, which the figures leave out.
QStringList StatsRows(const SummaryFigures &figures, ShownFigure figure = ShownFigure::Single,
                      int dnfCount = 0);

// The x at which the panel's room starts: W - 100, moved left just enough
// that its widest line still ends inside the card.
int StatsPanelX(int viewportWidth, int widestRow);

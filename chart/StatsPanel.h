// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/TimeList.h"

#include <QString>
#include <QStringList>

#include <vector>

class QPainter;
struct ChartFonts;

// A figure as the panel prints it: two decimals, or "-" when there is no
// finite value (as for the average of exactly three times).
QString FormatFigure(float value);

// The five rows ("Best: 9.87" ...) of one list's summary figures.
QStringList StatsRows(const TimeList &figures);

// The x at which every row starts: W - 100, moved left just enough that the
// widest row still ends inside the card.
int StatsPanelX(int viewportWidth, int widestRow);

// The upper-cased title at the top left.
void PaintTitle(QPainter &painter, const ChartFonts &fonts, const QString &title);

// One block of rows per entry of `blocks`, an empty line between blocks, at the
// top right.
void PaintStatsPanel(QPainter &painter, const ChartFonts &fonts, int viewportWidth,
                     const std::vector<TimeList> &blocks);

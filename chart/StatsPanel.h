// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/SummaryStats.h"

#include <QString>
#include <QStringList>

// The five rows ("Best: 9.87" ...) of one list's summary figures.
QStringList StatsRows(const SummaryFigures &figures);

// The x at which the panel's room starts: W - 100, moved left just enough
// that its widest line still ends inside the card.
int StatsPanelX(int viewportWidth, int widestRow);

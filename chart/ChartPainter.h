// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartState.h"

class QPainter;

// Draws the whole chart onto the painter's device, sized by its viewport:
// the card, both density curves with their quartile markers, the time axis,
// the title and the statistics panel. The painter's pen, brush, font, opacity
// and render hints are left changed.
void PaintChart(QPainter &painter, const ChartState &state);

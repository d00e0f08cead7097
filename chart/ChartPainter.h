// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartState.h"

class CurveLayers;
class QPainter;
struct ChartLayout;

// Draws a laid-out chart onto the painter's device: the card, both curves
// with their quartile markers, the time axis, the title and the statistics
// panel, in that order, and the target line (when set) just after the axis.
// Each part sets the painter state it needs, in the layout's fonts; the
// painter is left changed.
// The curves come from `layers` where the device takes layers, and are drawn
// into it when they are missing there.
void PaintChart(QPainter &painter, const ChartLayout &layout, const ChartView &view,
                CurveLayers &layers);

// Derives, lays out and draws the whole chart in one call, sized by the
// painter's viewport. Nothing is kept: for one-off pictures (exports,
// tests, the command line).
void PaintChart(QPainter &painter, const ChartState &state);

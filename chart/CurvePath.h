// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/TimeList.h"

#include <QPainterPath>

// The open outline of one data set's density curve in pixels: 256 density
// samples scaled to a peak of 1, from the bottom-left corner of the plot area
// along the curve to its bottom-right corner, moved by (2 * margin, 4 * margin).
// When `samplesOut` is not null it receives the scaled samples.
QPainterPath GetPath(const TimeList &times, float lower, float upper, float widthFactor,
                     int plotWidth, int plotHeight, int margin, TimeList *samplesOut);

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/TimeList.h"

#include <QPainterPath>

// The 256 density samples of `times` from `lower` to `upper`, scaled to a
// peak of 1. A flat estimate gives NaN samples (no guard against a zero peak).
TimeList ScaledDensity(const TimeList &times, float lower, float upper, float widthFactor);

// The open outline of scaled samples in pixels: from the bottom-left corner
// of the plot area along the curve to its bottom-right corner, moved by
// (2 * margin, 4 * margin). Points that are not finite are left out.
QPainterPath CurvePathOf(const TimeList &samples, int plotWidth, int plotHeight, int margin);

// Both of the above in one step. When `samplesOut` is not null it receives
// the scaled samples.
QPainterPath GetPath(const TimeList &times, float lower, float upper, float widthFactor,
                     int plotWidth, int plotHeight, int margin, TimeList *samplesOut);

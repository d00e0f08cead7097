// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <vector>

// Whole-second ticks of the time axis from `lower` to `upper`, both whole
// numbers of seconds. One tick per second wherever labels `minSpacing` pixels
// apart fit into `plotWidth`; otherwise a coarser step from a readable series
// (2, 5, 10, 15, 30 s, 1, 2, 5, 10 min ...), ticks on multiples of it. The
// number of ticks is bounded by the plot width, never by the range.
std::vector<double> TickSeconds(float lower, float upper, int plotWidth, double minSpacing);

// The x of a tick in pixels, 20 px plot offset included. A single-tick axis
// (upper == lower) puts it at the left end of the plot.
float TickX(double seconds, float lower, float upper, int plotWidth);

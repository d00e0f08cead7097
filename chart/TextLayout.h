// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartLayout.h"

// The texts among the plot: the title, the statistics panel and the target's
// label, and what gives way when they do not fit. Above the layout of the
// plot and the target line, which both leave the texts to this room.

// Lays the whole chart out: the plot (LayOutPlot), then its texts. Pure:
// the same data, view, size and fonts give the same layout.
//
// No two texts overlap and none covers the tick labels; the title and the
// caption stand in their band above the curves, the panel and the target's
// label above the curves. When the room runs out, texts give way in this
// order, each step only when the ones before it did not make room:
//   1. the target's label turns compact (its shares without the counts and
//      the streaks);
//   2. the statistics panel drops its last row, again and again, down to none;
//   3. the quartile labels are left out, the background set's before the
//      foreground's;
//   4. the compact target's label stands over the curves on its box, and
//      where even that finds no room it is left out (its line stays);
// and a title or caption line too long for the card ends in "…" (the caption
// never gives way otherwise: its band is taken from the plot). What gave way is kept in
// `gaveWay`. Quartile labels stay centred on their lines: where one row cannot
// hold a set's labels apart, they stagger onto rows above (the background's
// rows above the foreground's), and only where the rows run out do they move
// sideways, by the least that keeps them apart, and never so high that no
// piece of their line shows above them. Lines stop short of texts.
ChartLayout LayOut(const ChartData &data, const ChartView &view, QSize size,
                   const ChartFonts &fonts, const QPaintDevice *device = nullptr);

// After a change of the title, the caption or the target alone: lays out
// again what depends on them (the title, the caption, the panel, the target
// and what gave way), the curves, axis and quartile labels kept, unless the
// band of the title and caption changed its height: then the plot as well.
void LayOutTexts(ChartLayout &layout, const ChartData &data, const ChartView &view,
                 const ChartFonts &fonts, const QPaintDevice *device = nullptr);

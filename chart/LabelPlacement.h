// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartLayout.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>

#include <vector>

class QFontMetricsF;
class QPainter;
struct ChartView;

// The labels over the plot (the hover readout, the target's label): where
// they go and how they look, shared so that both read alike.

// The box of a label `size` big beside a vertical guide at `guideX`: right of
// it, or left of it when it would leave `bounds` on the right; vertically
// centred on `centerY` and moved inside `bounds`. Never starts left of
// `bounds` (a box wider than the room then sticks out on the right).
QRectF PlaceLabel(QSizeF size, double guideX, double centerY, const QRectF &bounds);
// What a label may cover: the card inside its border.
QRectF LabelBounds(const ChartLayout &layout);

// The size of a box holding `rows` written with `metrics`.
QSizeF LabelSize(const QFontMetricsF &metrics, const std::vector<LabelRow> &rows);
// A white box with a thin `border`, `rows` inside it; a set's row starts with
// a swatch of its colour and is written in a shade of it that reads on white.
void DrawLabel(QPainter &painter, const QRectF &box, const QFont &font,
               const std::vector<LabelRow> &rows, const QColor &border, const ChartView &view);

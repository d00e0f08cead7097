// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartState.h"
#include "chart/ProgressChart.h"
#include "chart/ProgressLayout.h"

#include <QPainter>
#include <QSize>

// The layout `chart` takes at `size` with the painter's fonts and device.
ProgressLayout LayoutProgressFor(const ProgressChart &chart, QSize size, const QFont &base,
                                 const QPaintDevice *device);

// Paints the ridge chart over the whole of `size`, in `view`'s colours.
void PaintProgress(QPainter &painter, const ProgressChart &chart, const ChartView &view,
                   QSize size);

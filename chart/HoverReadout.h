// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartData.h"
#include "chart/ChartLayout.h"

#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

class QPaintDevice;
class QPainter;
struct ChartView;

// What the hover readout shows for the pointer at one x of the plot, laid
// out: painting it measures nothing.
struct HoverReadout
{
    double x = 0.0; // the guide
    double pointerY = 0.0;
    float seconds = 0.0f; // to the hundredth shown
    std::vector<SetShare> sets;
    // What each set's shares count.
    ShownFigure figure = ShownFigure::Single;
    ShownFigure secondFigure = ShownFigure::Single;
    TimeFormat timeFormat = TimeFormat::Seconds;
    std::vector<LabelRow> rows; // see ReadoutRows
    QRectF labelBox;
};

// The readout for the pointer at `pointer`, or nothing when it is off the
// plot of `layout` or no set has solves. Reads only the layout and the kept
// sorted copies: nothing is derived or laid out again. Its label is left
// empty (see LayOutReadoutLabel), so that asking whether there is a readout
// stays cheap.
std::optional<HoverReadout> ReadoutAt(const ChartLayout &layout, const ChartData &data,
                                      QPointF pointer);
// Lays out the label of `readout`: its rows, measured in the layout's fonts
// as LayOut measures text on `device`, and its box beside the guide, at the
// pointer's height or, where the curves run there, the nearest height above them.
void LayOutReadoutLabel(HoverReadout &readout, const ChartLayout &layout,
                        const QPaintDevice *device = nullptr);

// The rows of the readout: "≤ 10.00 s", then one per set.
std::vector<LabelRow> ReadoutRows(const HoverReadout &readout);

// Draws the guide and the laid-out label over a finished chart. On screen
// only: no image of the chart calls it.
void PaintHoverReadout(QPainter &painter, const ChartLayout &layout, const ChartView &view,
                       const HoverReadout &readout);

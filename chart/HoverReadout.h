// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartLayout.h"
#include "stats/SolveShares.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

class QFontMetricsF;
class QPainter;
struct ChartData;
struct ChartView;

// One set's solves at or below a time.
struct SetShare
{
    ChartSet set = ChartSet::Main;
    SolveShare share;
};

// "1,480": digits grouped by commas, whatever the locale, like every other
// figure of the chart.
QString FormatCount(std::size_t count);
// "63.2 % (1,480 of 2,345)". The percentage never reads 0.0 or 100.0 unless
// no solve or every solve is at or below the time.
QString FormatShare(SolveShare share);
// The same percentage alone: "63.2 %".
QString FormatSharePercent(SolveShare share);
// A time of the readout, to the hundredth shown: "10.00 s".
QString FormatReadoutTime(float seconds);
// The pointer's time rounded to the hundredth that the label shows, so that
// the counts match the time that is read.
float SnapToHundredths(double seconds);

// The shares at `seconds` of each set of `data` that has solves, foreground
// first, from the kept sorted copies.
std::vector<SetShare> SharesAt(const ChartData &data, float seconds);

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

// What the hover readout shows for the pointer at one x of the plot.
struct HoverReadout
{
    double x = 0.0; // the guide
    double pointerY = 0.0;
    float seconds = 0.0f; // to the hundredth shown
    std::vector<SetShare> sets;
};

// The readout for the pointer at `pointer`, or nothing when it is off the
// plot of `layout` or no set has solves. Reads only the layout and the kept
// sorted copies: nothing is derived or laid out again.
std::optional<HoverReadout> ReadoutAt(const ChartLayout &layout, const ChartData &data,
                                      QPointF pointer);

// The rows of the readout: "≤ 10.00 s", then one per set.
std::vector<LabelRow> ReadoutRows(const HoverReadout &readout);

// Draws the guide and the label over a finished chart. On screen only: no
// image of the chart calls it.
void PaintHoverReadout(QPainter &painter, const ChartLayout &layout, const ChartView &view,
                       const HoverReadout &readout);

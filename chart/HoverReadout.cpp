// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/HoverReadout.h"

#include "chart/ChartData.h"
#include "chart/ChartState.h"
#include "chart/ChartStyle.h"
#include "chart/FigureFormat.h"
#include "chart/LabelPlacement.h"
#include "chart/TextGeometry.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

// Turns the pointer's place over a laid-out chart into a guide line and a label, in steps that
// build on each other. ReadoutAt decides whether there is a readout and fills in its position,
// time and shares; LayOutReadoutLabel adds the rows and the label's box; PaintHoverReadout draws
// from what those two stored. ReadoutAt leaves the figures and the time format at their defaults,
// so other values have to be set before LayOutReadoutLabel turns them into row text.
std::optional<HoverReadout> ReadoutAt(const ChartLayout &layout, const ChartData &data,
                                      QPointF pointer)
{
    if (!layout.scale)
        return std::nullopt;
    const QRectF plot(layout.plot);
    if (pointer.x() < plot.left() || pointer.x() > plot.right() || pointer.y() < plot.top()
        || pointer.y() > plot.bottom())
        return std::nullopt;
    HoverReadout readout;
    readout.x = pointer.x();
    readout.pointerY = pointer.y();
    // Only the time is rounded; x stays the pointer's own, so the guide follows the pointer
    // smoothly while the time moves in hundredths.
    readout.seconds = SnapToHundredths(layout.scale->timeAt(pointer.x()));
    readout.sets = SharesAt(data, readout.seconds);
    if (readout.sets.empty())
        return std::nullopt;
    return readout;
}

void LayOutReadoutLabel(HoverReadout &readout, const ChartLayout &layout,
                        const QPaintDevice *device)
{
    // The rows come first because the box is measured from their text.
    readout.rows = ReadoutRows(readout);
    const QSizeF size = LabelSize(MetricsFOf(layout.fonts.statsFont, device), readout.rows);
    const QRectF bounds = LabelBounds(layout);
    readout.labelBox = PlaceLabel(size, readout.x, readout.pointerY, bounds);
    if (AboveCurves(readout.labelBox, layout))
        return;
    // Off the curves where it can be: the free place nearest the pointer.
    std::optional<QRectF> nearest;
    // y is the label's centre. A label 40 high in bounds from 0 to 200 is tried at 20, 30, 40 and
    // so on to 180. One taller than the bounds gets no try and keeps the box from above.
    for (double y = bounds.top() + size.height() / 2.0; y + size.height() / 2.0 <= bounds.bottom();
         y += size.height() / 4.0) {
        const QRectF box = PlaceLabel(size, readout.x, y, bounds);
        if (AboveCurves(box, layout)
            && (!nearest
                || std::abs(box.center().y() - readout.pointerY)
                    < std::abs(nearest->center().y() - readout.pointerY)))
            nearest = box;
    }
    // With no free place the label stays at the pointer's height, over the curves.
    if (nearest)
        readout.labelBox = *nearest;
}

std::vector<LabelRow> ReadoutRows(const HoverReadout &readout)
{
    std::vector<LabelRow> rows;
    rows.push_back({QCoreApplication::translate("TimesDistributionDialog", "≤ %1")
                        .arg(FormatReadoutTime(readout.seconds, readout.timeFormat)),
                    std::nullopt});
    // The set stored with each row gives it a swatch and a colour; the time row above has none and
    // is written in black.
    for (const SetShare &set : readout.sets)
        rows.push_back(
            {FormatShare(set.share,
                         set.set == ChartSet::Main ? readout.figure : readout.secondFigure),
             set.set});
    return rows;
}

void PaintHoverReadout(QPainter &painter, const ChartLayout &layout, const ChartView &view,
                       const HoverReadout &readout)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setOpacity(1.0);
    const QRectF plot(layout.plot);
    painter.setPen(ChartPen(kHoverGuideColor, kHoverGuideWidth));
    // On a pixel's centre a 1 px line stays crisp instead of two grey halves.
    const double guideX = std::floor(readout.x) + 0.5;
    // Broken where a text of the chart lies across it.
    std::vector<QRectF> texts;
    for (const TextBox &text : TextBoxesOf(layout))
        texts.push_back(text.box);
    for (const QLineF &piece :
         PiecesAround(QLineF(guideX, plot.top(), guideX, plot.bottom()), texts, kTextClearance))
        painter.drawLine(piece);

    // Drawn after the guide, so that a label the bounds push back across the line covers it.
    DrawLabel(painter, readout.labelBox, layout.fonts.statsFont, readout.rows, kHoverGuideColor,
              view);
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/HoverReadout.h"

#include "chart/ChartData.h"
#include "chart/ChartState.h"
#include "chart/ChartStyle.h"
#include "chart/LabelPlacement.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor &ColorOf(ChartSet set, const ChartView &view)
{
    return set == ChartSet::Main ? view.mainColor : view.secondColor;
}

} // namespace

QString FormatCount(std::size_t count)
{
    QLocale grouped = QLocale::c();
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    return grouped.toString(static_cast<qulonglong>(count));
}

namespace {

double SharePercent(SolveShare share)
{
    double percent = share.fraction() * 100.0;
    // One decimal would round 99.96 % up to a "100.0 %" that is not every
    // solve, and 0.04 % down to a "0.0 %" that is not none.
    if (share.atOrBelow < share.total)
        percent = std::min(percent, 99.9);
    if (share.atOrBelow > 0)
        percent = std::max(percent, 0.1);
    return percent;
}

} // namespace

QString FormatShare(SolveShare share)
{
    return QCoreApplication::translate("TimesDistributionDialog", "%1 % (%2 of %3)")
        .arg(QString::number(SharePercent(share), 'f', 1), FormatCount(share.atOrBelow),
             FormatCount(share.total));
}

QString FormatSharePercent(SolveShare share)
{
    return QCoreApplication::translate("TimesDistributionDialog", "%1 %")
        .arg(QString::number(SharePercent(share), 'f', 1));
}

QString FormatReadoutTime(float seconds)
{
    return QCoreApplication::translate("TimesDistributionDialog", "%1 s")
        .arg(QString::number(double(seconds) + 0.0, 'f', 2));
}

float SnapToHundredths(double seconds)
{
    return static_cast<float>(std::round(seconds * 100.0) / 100.0);
}

std::vector<SetShare> SharesAt(const ChartData &data, float seconds)
{
    std::vector<SetShare> shares;
    if (data.main)
        shares.push_back({ChartSet::Main, ShareAtOrBelow(data.main->sortedTimes, seconds)});
    if (data.second)
        shares.push_back({ChartSet::Second, ShareAtOrBelow(data.second->sortedTimes, seconds)});
    return shares;
}

QRectF PlaceLabel(QSizeF size, double guideX, double centerY, const QRectF &bounds)
{
    double left = guideX + kLabelGap;
    if (left + size.width() > bounds.right())
        left = guideX - kLabelGap - size.width();
    left = std::max(left, bounds.left());
    double top = centerY - size.height() / 2.0;
    top = std::min(top, bounds.bottom() - size.height());
    top = std::max(top, bounds.top());
    return QRectF(QPointF(left, top), size);
}

QRectF LabelBounds(const ChartLayout &layout)
{
    // The border is centred on the card's edge; half of it lies inside, and
    // half again keeps a label from touching it.
    const qreal inset = kCardBorderWidth;
    return layout.card.adjusted(inset, inset, -inset, -inset);
}

QSizeF LabelSize(const QFontMetricsF &metrics, const std::vector<LabelRow> &rows)
{
    double widest = 0.0;
    for (const LabelRow &row : rows) {
        const double swatch = row.set ? kSwatchSize + kLabelPadding : 0.0;
        widest = std::max(widest, swatch + metrics.horizontalAdvance(row.text));
    }
    return QSizeF(widest + 2.0 * kLabelPadding,
                  double(rows.size()) * metrics.height() + 2.0 * kLabelPadding);
}

void DrawLabel(QPainter &painter, const QRectF &box, const QFont &font,
               const std::vector<LabelRow> &rows, const QColor &border, const ChartView &view)
{
    painter.setOpacity(1.0);
    painter.setPen(ChartPen(border, 1.0));
    painter.setBrush(QBrush(QColor(255, 255, 255, 235), Qt::SolidPattern));
    painter.drawRect(box);

    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    double baseline = box.top() + kLabelPadding + metrics.ascent();
    for (const LabelRow &row : rows) {
        double x = box.left() + kLabelPadding;
        if (row.set) {
            const double middle = baseline - metrics.ascent() / 2.0 - kSwatchSize / 4.0;
            painter.setPen(Qt::NoPen);
            painter.setBrush(QBrush(ColorOf(*row.set, view), Qt::SolidPattern));
            painter.drawRect(QRectF(x, middle - kSwatchSize / 2.0, kSwatchSize, kSwatchSize));
            x += kSwatchSize + kLabelPadding;
        }
        painter.setPen(
            ChartPen(row.set ? ReadableOnWhite(ColorOf(*row.set, view)) : Qt::black, 1.0));
        painter.drawText(QPointF(x, baseline), row.text);
        baseline += metrics.height();
    }
}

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
    readout.seconds = SnapToHundredths(layout.scale->timeAt(pointer.x()));
    readout.sets = SharesAt(data, readout.seconds);
    if (readout.sets.empty())
        return std::nullopt;
    return readout;
}

std::vector<LabelRow> ReadoutRows(const HoverReadout &readout)
{
    std::vector<LabelRow> rows;
    rows.push_back({QCoreApplication::translate("TimesDistributionDialog", "≤ %1")
                        .arg(FormatReadoutTime(readout.seconds)),
                    std::nullopt});
    for (const SetShare &set : readout.sets)
        rows.push_back({FormatShare(set.share), set.set});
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

    const QFont font = ChartFonts::fromBase(painter.font()).statsFont;
    const std::vector<LabelRow> rows = ReadoutRows(readout);
    const QSizeF size = LabelSize(QFontMetricsF(font, painter.device()), rows);
    const QRectF box = PlaceLabel(size, readout.x, readout.pointerY, LabelBounds(layout));
    DrawLabel(painter, box, font, rows, kHoverGuideColor, view);
}

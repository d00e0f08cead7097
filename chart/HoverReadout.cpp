// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/HoverReadout.h"

#include "chart/ChartStyle.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QString Translate(const char *text)
{
    return QCoreApplication::translate("TimesDistributionDialog", text);
}

// Light set colours (the default foreground is a pale blue) are hard to read
// as text on white; such a colour is written darker, keeping its hue.
QColor ReadableOnWhite(const QColor &color)
{
    constexpr float kMaxLightness = 0.42f;
    QColor hsl = color.toHsl();
    if (hsl.lightnessF() <= kMaxLightness)
        return color;
    hsl.setHslF(hsl.hslHueF(), hsl.hslSaturationF(), kMaxLightness, 1.0f);
    return hsl.toRgb();
}

} // namespace

QString FormatCount(std::size_t count)
{
    QLocale grouped = QLocale::c();
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    return grouped.toString(static_cast<qulonglong>(count));
}

QString FormatShare(SolveShare share)
{
    double percent = share.fraction() * 100.0;
    // One decimal would round 99.96 % up to a "100.0 %" that is not every
    // solve, and 0.04 % down to a "0.0 %" that is not none.
    if (share.atOrBelow < share.total)
        percent = std::min(percent, 99.9);
    if (share.atOrBelow > 0)
        percent = std::max(percent, 0.1);
    return Translate("%1 % (%2 of %3)")
        .arg(QString::number(percent, 'f', 1), FormatCount(share.atOrBelow),
             FormatCount(share.total));
}

QString FormatReadoutTime(float seconds)
{
    return Translate("%1 s").arg(QString::number(double(seconds) + 0.0, 'f', 2));
}

float SnapToHundredths(double seconds)
{
    return static_cast<float>(std::round(seconds * 100.0) / 100.0);
}

std::vector<SetShare> SharesAt(const std::vector<SetSolves> &sets, float seconds)
{
    std::vector<SetShare> shares;
    for (const SetSolves &set : sets) {
        if (set.sorted && !set.sorted->empty())
            shares.push_back({ShareAtOrBelow(*set.sorted, seconds), set.color});
    }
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

QRectF LabelBounds(QSize viewport)
{
    return QRectF(kCardInset, kCardInset, viewport.width() - 2.0 * kCardInset,
                  viewport.height() - 2.0 * kCardInset);
}

QSizeF LabelSize(const QFont &font, const std::vector<LabelRow> &rows)
{
    const QFontMetricsF metrics(font);
    double widest = 0.0;
    for (const LabelRow &row : rows) {
        const double swatch = row.setColor ? kSwatchSize + kLabelPadding : 0.0;
        widest = std::max(widest, swatch + metrics.horizontalAdvance(row.text));
    }
    return QSizeF(widest + 2.0 * kLabelPadding,
                  double(rows.size()) * metrics.height() + 2.0 * kLabelPadding);
}

void DrawLabel(QPainter &painter, const QRectF &box, const QFont &font,
               const std::vector<LabelRow> &rows, const QColor &border)
{
    painter.setOpacity(1.0);
    painter.setPen(ChartPen(border, 1.0));
    painter.setBrush(QBrush(QColor(255, 255, 255, 235), Qt::SolidPattern));
    painter.drawRect(box);

    painter.setFont(font);
    const QFontMetricsF metrics(font);
    double baseline = box.top() + kLabelPadding + metrics.ascent();
    for (const LabelRow &row : rows) {
        double x = box.left() + kLabelPadding;
        if (row.setColor) {
            const double middle = baseline - metrics.ascent() / 2.0 - kSwatchSize / 4.0;
            painter.setPen(Qt::NoPen);
            painter.setBrush(QBrush(*row.setColor, Qt::SolidPattern));
            painter.drawRect(QRectF(x, middle - kSwatchSize / 2.0, kSwatchSize, kSwatchSize));
            x += kSwatchSize + kLabelPadding;
        }
        painter.setPen(ChartPen(row.setColor ? ReadableOnWhite(*row.setColor) : Qt::black, 1.0));
        painter.drawText(QPointF(x, baseline), row.text);
        baseline += metrics.height();
    }
}

std::optional<HoverReadout> ReadoutAt(const TimeToX &axis, QSize viewport, QPointF pointer,
                                      const std::vector<SetSolves> &sets)
{
    const QRectF plot = PlotArea(viewport);
    if (pointer.x() < plot.left() || pointer.x() > plot.right() || pointer.y() < plot.top()
        || pointer.y() > plot.bottom())
        return std::nullopt;
    HoverReadout readout;
    readout.x = pointer.x();
    readout.pointerY = pointer.y();
    readout.seconds = SnapToHundredths(axis.time(pointer.x()));
    readout.sets = SharesAt(sets, readout.seconds);
    if (readout.sets.empty())
        return std::nullopt;
    return readout;
}

std::vector<LabelRow> ReadoutRows(const HoverReadout &readout)
{
    std::vector<LabelRow> rows;
    rows.push_back({Translate("≤ %1").arg(FormatReadoutTime(readout.seconds)), std::nullopt});
    for (const SetShare &set : readout.sets)
        rows.push_back({FormatShare(set.share), set.color});
    return rows;
}

void PaintHoverReadout(QPainter &painter, QSize viewport, const HoverReadout &readout)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setOpacity(1.0);
    const QRectF plot = PlotArea(viewport);
    painter.setPen(ChartPen(kHoverGuideColor, kHoverGuideWidth));
    // On a pixel's centre a 1 px line stays crisp instead of two grey halves.
    const double guideX = std::floor(readout.x) + 0.5;
    painter.drawLine(QPointF(guideX, plot.top()), QPointF(guideX, plot.bottom()));

    const QFont font = ChartFonts::fromBase(painter.font()).statsFont;
    const std::vector<LabelRow> rows = ReadoutRows(readout);
    const QRectF box =
        PlaceLabel(LabelSize(font, rows), readout.x, readout.pointerY, LabelBounds(viewport));
    DrawLabel(painter, box, font, rows, kHoverGuideColor);
}

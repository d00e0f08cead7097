// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/LabelPlacement.h"

#include "chart/ChartState.h"
#include "chart/ChartStyle.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

// Measures, places and draws the small boxes of text rows that lie over the plot. LabelSize gives
// the size that PlaceLabel fits beside a guide, inside bounds such as those of LabelBounds, and
// DrawLabel fills the resulting box. LabelSize and DrawLabel each work out padding, swatch and row
// height for themselves, so a change to one needs the same change in the other.
QRectF PlaceLabel(QSizeF size, double guideX, double centerY, const QRectF &bounds)
{
    double left = guideX + kLabelGap;
    // With bounds ending at 300, a guide at 200 and a label 120 wide, the right side would end at
    // 320 plus the gap, so the label starts at 80 minus the gap instead.
    if (left + size.width() > bounds.right())
        left = guideX - kLabelGap - size.width();
    left = std::max(left, bounds.left());
    double top = centerY - size.height() / 2.0;
    top = std::min(top, bounds.bottom() - size.height());
    // The top is applied last, so a label taller than the bounds sticks out below, not above.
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
            // With an ascent of 12 and a swatch of 8 the centre lies 6 + 2 = 8 above the baseline,
            // so the swatch reaches from 4 to 12 above it.
            const double middle = baseline - metrics.ascent() / 2.0 - kSwatchSize / 4.0;
            painter.setPen(Qt::NoPen);
            painter.setBrush(QBrush(ColorOf(*row.set, view), Qt::SolidPattern));
            painter.drawRect(QRectF(x, middle - kSwatchSize / 2.0, kSwatchSize, kSwatchSize));
            x += kSwatchSize + kLabelPadding;
        }
        // Set again for each row, since the swatch switched the pen off and text drawn without a
        // pen does not show.
        painter.setPen(
            ChartPen(row.set ? ReadableOnWhite(ColorOf(*row.set, view), font) : Qt::black, 1.0));
        painter.drawText(QPointF(x, baseline), row.text);
        baseline += metrics.height();
    }
}

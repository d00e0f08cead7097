// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/ProgressPainter.h"

#include "chart/ChartStyle.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstddef>

namespace {

// The curve's height at `seconds`, from the samples as the path draws them.
double HeightAt(const ProgressRidge &ridge, double seconds, const TimeRange &range)
{
    // A span of zero or below, or a range with a NaN end, fails this test and gives height 0,
    // which keeps the division below from a zero divisor.
    const double span = static_cast<double>(range.upper) - static_cast<double>(range.lower);
    if (ridge.samples.empty() || !(span > 0.0))
        return 0.0;
    const double last = static_cast<double>(ridge.samples.size() - 1);
    const double at = (seconds - static_cast<double>(range.lower)) / span * last;
    // Written as a negated range test so that a NaN position is turned away too. Anything outside
    // the range counts as height 0, and the cast to an index below never sees a negative value.
    if (!(at >= 0.0 && at <= last))
        return 0.0;
    // Linear interpolation between the two neighbouring samples. With 5 samples over 10 to 20, 14
    // seconds gives at = 1.6, so i = 1, j = 2, f = 0.6 and the result is 0.4 of sample 1 plus 0.6
    // of sample 2. At 20 seconds i is already the last index, and the min keeps j on it.
    const auto i = static_cast<std::size_t>(std::floor(at));
    const std::size_t j = std::min(i + 1, ridge.samples.size() - 1);
    const double f = at - static_cast<double>(i);
    return static_cast<double>(ridge.samples[i]) * (1.0 - f)
        + static_cast<double>(ridge.samples[j]) * f;
}

// Spreads the samples evenly over the plot's width and starts and ends on the baseline, so the
// filled area is bounded by it. The ridge must have samples, which PaintPanel checks first. The
// path stays open: a fill closes it implicitly, while the outline gets no stroke along the bottom.
QPainterPath RidgePath(const ProgressRidge &ridge, const ProgressPanel &panel, double baseline)
{
    QPainterPath path;
    const double last = static_cast<double>(ridge.samples.size() - 1);
    path.moveTo(panel.plot.left(), baseline);
    for (std::size_t i = 0; i < ridge.samples.size(); ++i) {
        const double x = panel.plot.left() + static_cast<double>(i) / last * panel.plot.width();
        // Painter y grows downwards, so a sample of 1 lands ridgeHeight above the baseline.
        path.lineTo(x, baseline - static_cast<double>(ridge.samples[i]) * panel.ridgeHeight);
    }
    path.lineTo(panel.plot.right(), baseline);
    return path;
}

// Paints in layers: the ridges row by row, then the medians collected on the way, then labels,
// axis and ticks. Whatever has to stay visible over the ridges must come after the first loop.
void PaintPanel(QPainter &painter, const ProgressPanel &panel, const ProgressSet &set,
                const ProgressChart &chart, const QColor &color, const ChartFonts &fonts)
{
    QColor fill = color;
    fill.setAlpha(kRidgeFillAlpha);
    const QColor ink(0x22, 0x22, 0x22);
    QPolygonF medians;
    // Oldest first, so each newer ridge lies over the tail of the one above.
    for (const RidgeRow &row : panel.rows) {
        // The row carries its ridge's index because the layout may leave groups out; a row's own
        // position in the panel need not match it.
        const ProgressRidge &ridge = set.ridges[static_cast<std::size_t>(row.ridge)];
        painter.setPen(ChartPen(QColor(0xbb, 0xbb, 0xbb), 1.0));
        painter.drawLine(QPointF(panel.plot.left(), row.baseline),
                         QPointF(panel.plot.right(), row.baseline));
        const double medianX = panel.xOf(static_cast<double>(ridge.median), chart.range);
        if (!ridge.samples.empty()) {
            const QPainterPath path = RidgePath(ridge, panel, row.baseline);
            painter.setPen(Qt::NoPen);
            // An opaque white coat goes under the fill, so that a translucent fill shows white and
            // not the ridge above it.
            painter.setBrush(Qt::white);
            painter.drawPath(path);
            painter.setBrush(fill);
            painter.drawPath(path);
            // Without this the outline's drawPath would fill the shape a second time.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(ChartPen(color.darker(160), kRidgeOutlineWidth));
            painter.drawPath(path);
            painter.setPen(ChartPen(ink, kRidgeMedianWidth));
            painter.drawLine(
                QPointF(medianX, row.baseline),
                QPointF(medianX,
                        row.baseline
                            - HeightAt(ridge, ridge.median, chart.range) * panel.ridgeHeight));
        } else {
            // A ridge without samples has no curve, so its single times are drawn as dots on the
            // baseline.
            painter.setPen(Qt::NoPen);
            painter.setBrush(color.darker(140));
            for (const float t : ridge.times) {
                const double x = panel.xOf(static_cast<double>(t), chart.range);
                // Times beyond the chart's range would land outside the plot, over labels or the
                // card's edge, so they get no dot.
                if (x >= panel.plot.left() && x <= panel.plot.right())
                    painter.drawEllipse(QPointF(x, row.baseline), kRidgeSolveDot, kRidgeSolveDot);
            }
            painter.setBrush(Qt::NoBrush);
        }
        // A median outside the plot is left out, and the polyline then joins its neighbours
        // directly.
        if (medianX >= panel.plot.left() && medianX <= panel.plot.right())
            medians << QPointF(medianX, row.baseline);
    }
    // The drift of the medians, over every ridge.
    painter.setPen(ChartPen(ink, kRidgeMedianWidth));
    painter.drawPolyline(medians);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (const QPointF &point : medians)
        painter.drawEllipse(point, kRidgeMedianDot, kRidgeMedianDot);
    painter.setBrush(Qt::NoBrush);

    painter.setFont(fonts.statsFont);
    painter.setPen(ink);
    for (const RidgeRow &row : panel.rows) {
        // A row whose label gave way has no box and stays blank.
        if (row.label)
            painter.drawText(*row.label, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                             row.labelText);
    }
    painter.setPen(ChartPen(ink, kBaselineWidth / 2));
    painter.drawLine(QPointF(panel.plot.left(), panel.axisY),
                     QPointF(panel.plot.right(), panel.axisY));
    painter.setFont(fonts.tickFont);
    for (const ProgressTick &tick : panel.ticks) {
        // The ticks and their texts take the pen set for the axis above.
        painter.drawLine(QPointF(tick.x, panel.axisY),
                         QPointF(tick.x, panel.axisY + static_cast<double>(kTickReach)));
        painter.drawText(tick.box, kCenteredNoClip, tick.text);
    }
}

} // namespace

// Measures with the fonts PaintProgress draws with, for the same base font and device; the text
// boxes only fit the painted text while both build their fonts alike.
ProgressLayout LayoutProgressFor(const ProgressChart &chart, QSize size, const QFont &base,
                                 const QPaintDevice *device)
{
    const ChartFonts fonts = ChartFonts::fromBase(base);
    return LayoutProgress(chart, size, MetricsFOf(fonts.statsFont, device),
                          MetricsFOf(fonts.tickFont, device), MetricsFOf(fonts.titleFont, device));
}

void PaintProgress(QPainter &painter, const ProgressChart &chart, const ChartView &view, QSize size)
{
    // Fonts and layout both derive from the painter's incoming font, so they are taken before any
    // setFont below replaces it.
    const ChartFonts fonts = ChartFonts::fromBase(painter.font());
    const ProgressLayout layout = LayoutProgressFor(chart, size, painter.font(), painter.device());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The same card as every chart: white, rounded, bordered in the
    // foreground's colour.
    painter.setPen(ChartPen(view.mainColor, kCardBorderWidth));
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.drawRoundedRect(QRectF(kCardInset, kCardInset, size.width() - 2 * kCardInset,
                                   size.height() - 2 * kCardInset),
                            kCardRadius, kCardRadius, Qt::AbsoluteSize);
    painter.setBrush(Qt::NoBrush);
    const QColor ink(0x22, 0x22, 0x22);
    painter.setPen(ink);
    if (layout.title) {
        painter.setFont(fonts.titleFont);
        painter.drawText(layout.title->box, Qt::AlignLeft | Qt::AlignVCenter, layout.title->text);
    }
    painter.setFont(fonts.statsFont);
    for (const auto &note : layout.notes)
        painter.drawText(note.box, Qt::AlignLeft | Qt::AlignVCenter, note.text);
    for (const ProgressPanel &panel : layout.panels) {
        // The index refers to the very chart the layout was made from.
        const ProgressSet &set = chart.sets[static_cast<std::size_t>(panel.set)];
        PaintPanel(painter, panel, set, chart, ColorOf(set.set, view), fonts);
    }
    painter.restore();
}

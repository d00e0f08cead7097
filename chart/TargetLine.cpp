// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/TargetLine.h"

#include "chart/ChartData.h"
#include "chart/ChartState.h"
#include "chart/ChartStyle.h"
#include "chart/FigureFormat.h"
#include "chart/LabelPlacement.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Half a pixel of slack, so a target on the axis's last second still counts
// as on the axis despite rounding.
constexpr double kOnAxisSlack = 0.5;

double PlotRight(const TimeScale &scale)
{
    return double(kPlotLeft + scale.plotWidth);
}

} // namespace

std::optional<double> TargetLineX(const TimeScale &scale, float seconds)
{
    if (!std::isfinite(seconds))
        return std::nullopt;
    const double x = double(scale.xOf(double(seconds)));
    if (x < kPlotLeft - kOnAxisSlack || x > PlotRight(scale) + kOnAxisSlack)
        return std::nullopt;
    return x;
}

std::vector<LabelRow> TargetRows(const TimeScale &scale, float seconds,
                                 const std::vector<SetShare> &sets)
{
    QString head = QCoreApplication::translate("TimesDistributionDialog", "Target %1")
                       .arg(FormatReadoutTime(seconds));
    if (!TargetLineX(scale, seconds))
        head = double(seconds) < double(scale.lower) ? QStringLiteral("← ") + head
                                                     : head + QStringLiteral(" →");
    std::vector<LabelRow> rows{{head, std::nullopt}};
    for (const SetShare &set : sets)
        rows.push_back({FormatShare(set.share), set.set});
    return rows;
}

std::vector<QRectF> TitleAndPanelBounds(const ChartLayout &layout, const ChartFonts &fonts,
                                        const QPaintDevice *device)
{
    std::vector<QRectF> bounds;
    const QString &shownTitle = layout.title;
    if (!shownTitle.isEmpty()) {
        const QFontMetricsF metrics = MetricsFOf(fonts.titleFont, device);
        bounds.emplace_back(layout.titleBaseline.x(), layout.titleBaseline.y() - metrics.ascent(),
                            metrics.horizontalAdvance(shownTitle), metrics.height());
    }
    if (!layout.stats.empty()) {
        const QFontMetricsF metrics = MetricsFOf(fonts.statsFont, device);
        double left = layout.stats.front().key.x1() - kStatsKeyWidth / 2;
        double right = left;
        double top = layout.stats.front().baselines.front().y() - metrics.ascent();
        double bottom = top;
        for (const StatsBlock &block : layout.stats) {
            for (qsizetype k = 0; k < block.rows.size(); ++k) {
                const QPointF &baseline = block.baselines[static_cast<std::size_t>(k)];
                right = std::max(right, baseline.x() + metrics.horizontalAdvance(block.rows[k]));
                bottom = std::max(bottom, baseline.y() + metrics.descent());
            }
            left = std::min(left, block.key.x1() - kStatsKeyWidth / 2);
        }
        bounds.emplace_back(QPointF(left, top), QPointF(right, bottom));
    }
    return bounds;
}

QRectF PlaceTargetLabel(QSizeF size, double guideX, const ChartLayout &layout,
                        const std::vector<QRectF> &avoid)
{
    const QRectF bounds = LabelBounds(layout);
    const double top = double(layout.plot.top()) + kLabelPadding;
    QRectF box = PlaceLabel(size, guideX, top + size.height() / 2.0, bounds);
    // Lower the label past each text it would cover, topmost first.
    std::vector<QRectF> sorted = avoid;
    std::sort(sorted.begin(), sorted.end(),
              [](const QRectF &a, const QRectF &b) { return a.top() < b.top(); });
    for (const QRectF &text : sorted) {
        if (box.intersects(text))
            box = PlaceLabel(size, guideX, text.bottom() + kLabelGap + size.height() / 2.0, bounds);
    }
    return box;
}

std::optional<TargetMark> LayOutTarget(const ChartData &data, const ChartLayout &layout,
                                       const ChartView &view, const ChartFonts &fonts,
                                       const QPaintDevice *device)
{
    if (!view.targetTime || !std::isfinite(*view.targetTime) || !layout.scale)
        return std::nullopt;
    const TimeScale &scale = *layout.scale;
    TargetMark target;
    target.seconds = *view.targetTime;
    const std::optional<double> x = TargetLineX(scale, target.seconds);
    if (x) {
        // A 2 px line on whole pixels stays crisp.
        const double lineX = std::round(*x);
        target.line = QLineF(lineX, double(layout.plot.top()), lineX,
                             double(layout.plot.top() + layout.plot.height()));
    }
    target.rows = TargetRows(scale, target.seconds, SharesAt(data, target.seconds));
    const QSizeF size = LabelSize(MetricsFOf(fonts.statsFont, device), target.rows);
    // Off the axis, the label stands just inside the nearer end of the plot.
    const double guideX = x                            ? *x
        : double(target.seconds) < double(scale.lower) ? kPlotLeft - kLabelGap
                                                       : PlotRight(scale) + kLabelGap;
    target.labelBox =
        PlaceTargetLabel(size, guideX, layout, TitleAndPanelBounds(layout, fonts, device));
    return target;
}

void PaintTarget(QPainter &painter, const TargetMark &target, const ChartFonts &fonts,
                 const ChartView &view)
{
    painter.setOpacity(1.0);
    if (target.line) {
        painter.setPen(ChartPen(kTargetColor, kTargetWidth, Qt::DashDotLine));
        painter.drawLine(*target.line);
    }
    DrawLabel(painter, target.labelBox, fonts.statsFont, target.rows, kTargetColor, view);
}

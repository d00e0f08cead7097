// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/TargetLine.h"

#include "chart/ChartState.h"
#include "chart/ChartStyle.h"
#include "chart/StatsPanel.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

QString Translate(const char *text)
{
    return QCoreApplication::translate("TimesDistributionDialog", text);
}

// Half a pixel of slack, so a target on the axis's last second still counts
// as on the axis despite rounding.
constexpr double kOnAxisSlack = 0.5;

} // namespace

std::optional<double> TargetLineX(const TimeToX &axis, float seconds)
{
    if (!std::isfinite(seconds))
        return std::nullopt;
    const double x = axis.x(double(seconds));
    if (x < axis.plotLeft - kOnAxisSlack || x > axis.plotRight() + kOnAxisSlack)
        return std::nullopt;
    return x;
}

std::vector<LabelRow> TargetRows(const TimeToX &axis, const TargetMark &target)
{
    QString head = Translate("Target %1").arg(FormatReadoutTime(target.seconds));
    if (!TargetLineX(axis, target.seconds))
        head = double(target.seconds) < double(axis.lower) ? QStringLiteral("← ") + head
                                                           : head + QStringLiteral(" →");
    std::vector<LabelRow> rows{{head, std::nullopt}};
    for (const SetShare &set : target.sets)
        rows.push_back({FormatShare(set.share), set.color});
    return rows;
}

std::vector<QRectF> TitleAndPanelBounds(const ChartFonts &fonts, int viewportWidth,
                                        const QString &title, const std::vector<TimeList> &blocks)
{
    std::vector<QRectF> bounds;
    const QString shownTitle = title.toUpper();
    if (!shownTitle.isEmpty()) {
        const QFontMetricsF metrics(fonts.titleFont);
        const double baseline = double(QFontMetrics(fonts.titleFont).height());
        bounds.emplace_back(10.0, baseline - metrics.ascent(),
                            metrics.horizontalAdvance(shownTitle), metrics.height());
    }
    if (!blocks.empty()) {
        const QFontMetrics metrics(fonts.statsFont);
        int widest = 0;
        int rows = 0;
        for (const TimeList &figures : blocks) {
            for (const QString &row : StatsRows(figures))
                widest = std::max(widest, metrics.horizontalAdvance(row));
            rows += static_cast<int>(figures.size());
        }
        rows += static_cast<int>(blocks.size()) - 1; // the empty lines between blocks
        const double left = StatsPanelX(viewportWidth, widest);
        const double top = 20.0 - metrics.ascent();
        bounds.emplace_back(left, top, widest, rows * metrics.height());
    }
    return bounds;
}

QRectF PlaceTargetLabel(QSizeF size, double guideX, QSize viewport,
                        const std::vector<QRectF> &avoid)
{
    const QRectF bounds = LabelBounds(viewport);
    const double top = PlotArea(viewport).top() + kLabelPadding;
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

void PaintTargetLine(QPainter &painter, const ChartFonts &fonts, QSize viewport,
                     const TimeToX &axis, const TargetMark &target,
                     const std::vector<QRectF> &avoid)
{
    if (!std::isfinite(target.seconds))
        return;
    painter.setOpacity(1.0);
    const QRectF plot = PlotArea(viewport);
    const std::optional<double> x = TargetLineX(axis, target.seconds);
    if (x) {
        painter.setPen(ChartPen(kTargetColor, kTargetWidth, Qt::DashDotLine));
        // A 2 px line on whole pixels stays crisp.
        const double lineX = std::round(*x);
        painter.drawLine(QPointF(lineX, plot.top()), QPointF(lineX, plot.bottom()));
    }

    const std::vector<LabelRow> rows = TargetRows(axis, target);
    const QSizeF size = LabelSize(fonts.statsFont, rows);
    // Off the axis, the label stands just inside the nearer end of the plot.
    const double guideX = x                           ? *x
        : double(target.seconds) < double(axis.lower) ? axis.plotLeft - kLabelGap
                                                      : axis.plotRight() + kLabelGap;
    const QRectF box = PlaceTargetLabel(size, guideX, viewport, avoid);
    DrawLabel(painter, box, fonts.statsFont, rows, kTargetColor);
}

void PaintChartTarget(QPainter &painter, const ChartFonts &fonts, const ChartState &state,
                      TimeRange range, const std::optional<TimeList> &mainFigures,
                      const std::optional<TimeList> &secondFigures)
{
    if (!state.targetTime)
        return;
    const QSize viewport(painter.viewport().size());
    TargetMark target{*state.targetTime, {}};
    // One question per set: a count is cheaper than sorting for it.
    for (const auto &[times, color] : {std::pair{&state.mainTimes, state.mainColor},
                                       std::pair{&state.secondTimes, state.secondColor}}) {
        if (!times->empty())
            target.sets.push_back({CountAtOrBelow(*times, target.seconds), color});
    }
    std::vector<TimeList> shownFigures;
    for (const auto *figures : {&mainFigures, &secondFigures}) {
        if (*figures)
            shownFigures.push_back(**figures);
    }
    PaintTargetLine(painter, fonts, viewport, ChartTimeToX(viewport.width(), range), target,
                    TitleAndPanelBounds(fonts, viewport.width(), state.title, shownFigures));
}

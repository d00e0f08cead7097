// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/TargetLine.h"

#include "chart/ChartStyle.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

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

void PaintTargetLine(QPainter &painter, const ChartFonts &fonts, QSize viewport,
                     const TimeToX &axis, const TargetMark &target)
{
    if (!std::isfinite(target.seconds))
        return;
    painter.setOpacity(1.0);
    const QRectF plot = PlotArea(viewport);
    const std::optional<double> x = TargetLineX(axis, target.seconds);
    if (x) {
        painter.setPen(ChartPen(kTargetColor, kTargetWidth, Qt::DashDotLine));
        painter.drawLine(QPointF(*x, plot.top()), QPointF(*x, plot.bottom()));
    }

    const std::vector<LabelRow> rows = TargetRows(axis, target);
    const QSizeF size = LabelSize(fonts.statsFont, rows);
    // Off the axis, the label stands just inside the nearer end of the plot.
    const double guideX = x                           ? *x
        : double(target.seconds) < double(axis.lower) ? axis.plotLeft - kLabelGap
                                                      : axis.plotRight() + kLabelGap;
    const QRectF box = PlaceLabel(size, guideX, plot.top() + size.height() / 2.0 + kLabelPadding,
                                  LabelBounds(viewport));
    DrawLabel(painter, box, fonts.statsFont, rows, kTargetColor);
}

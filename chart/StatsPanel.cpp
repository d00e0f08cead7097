// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/StatsPanel.h"

#include "chart/ChartStyle.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The card's border runs 5 to 9 px from the right edge; rows end a little
// inside it.
constexpr int kRowEndInset = 12;

QStringList FigureLabels()
{
    return {QCoreApplication::translate("TimesDistributionDialog", "Best"),
            QCoreApplication::translate("TimesDistributionDialog", "Worst"),
            QCoreApplication::translate("TimesDistributionDialog", "Average"),
            QCoreApplication::translate("TimesDistributionDialog", "Median"),
            QCoreApplication::translate("TimesDistributionDialog", "MoXAo5")};
}

} // namespace

QString FormatFigure(float value)
{
    if (!std::isfinite(value))
        return QStringLiteral("-");
    return QString::number(double(value), 'f', 2);
}

QStringList StatsRows(const TimeList &figures)
{
    const QStringList labels = FigureLabels();
    QStringList rows;
    for (std::size_t k = 0; k < figures.size(); ++k) {
        rows << labels.at(static_cast<qsizetype>(k) % labels.size()) + QStringLiteral(": ")
                + FormatFigure(figures[k]);
    }
    return rows;
}

int StatsPanelX(int viewportWidth, int widestRow)
{
    return std::min(viewportWidth - 100, viewportWidth - kRowEndInset - widestRow);
}

void PaintTitle(QPainter &painter, const ChartFonts &fonts, const QString &title)
{
    painter.setFont(fonts.titleFont);
    painter.setPen(ChartPen(Qt::black, 3.0));
    painter.drawText(QPointF(10, double(painter.fontMetrics().height())), title.toUpper());
}

void PaintStatsPanel(QPainter &painter, const ChartFonts &fonts, int viewportWidth,
                     const std::vector<TimeList> &blocks)
{
    painter.setFont(fonts.statsFont);
    painter.setPen(ChartPen(Qt::black, 1.0));

    std::vector<QStringList> rows;
    int widest = 0;
    for (const TimeList &figures : blocks) {
        rows.push_back(StatsRows(figures));
        for (const QString &row : rows.back())
            widest = std::max(widest, painter.fontMetrics().horizontalAdvance(row));
    }

    const double x = StatsPanelX(viewportWidth, widest);
    int y = 20;
    for (std::size_t b = 0; b < rows.size(); ++b) {
        if (b > 0)
            y += painter.fontMetrics().height(); // an empty line between blocks
        for (const QString &row : rows[b]) {
            painter.drawText(QPointF(x, y), row);
            y += painter.fontMetrics().height();
        }
    }
}

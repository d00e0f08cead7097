// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/StatsPanel.h"

#include "chart/ChartStyle.h"
#include "chart/FigureFormat.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QStringList FigureLabels()
{
    return {QCoreApplication::translate("TimesDistributionDialog", "Best"),
            QCoreApplication::translate("TimesDistributionDialog", "Worst"),
            QCoreApplication::translate("TimesDistributionDialog", "Average"),
            QCoreApplication::translate("TimesDistributionDialog", "Median"),
            QCoreApplication::translate("TimesDistributionDialog", "MoXAo5")};
}

} // namespace

QStringList StatsRows(const SummaryFigures &figures)
{
    const QStringList labels = FigureLabels();
    QStringList rows;
    for (int k = 0; k < SummaryFigures::kCount; ++k)
        rows << labels.at(k) + QStringLiteral(": ") + FormatFigure(figures.at(k));
    return rows;
}

int StatsPanelX(int viewportWidth, int widestRow)
{
    return std::min(viewportWidth - kStatsPanelReach,
                    viewportWidth - kStatsRowEndInset - widestRow);
}

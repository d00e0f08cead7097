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

QStringList AverageLabels(const QString &name)
{
    //: %1 is an average's name such as ao5 or mo3, which stays as it is.
    return {QCoreApplication::translate("TimesDistributionDialog", "Best %1").arg(name),
            //: %1 is an average's name such as ao5 or mo3, which stays as it is.
            QCoreApplication::translate("TimesDistributionDialog", "Worst %1").arg(name),
            //: The panel's trimmed mean of the averages; %1 is an average's name such as ao5.
            QCoreApplication::translate("TimesDistributionDialog", "Average %1").arg(name),
            //: %1 is an average's name such as ao5 or mo3, which stays as it is.
            QCoreApplication::translate("TimesDistributionDialog", "Median %1").arg(name),
            //: The mean of consecutive blocks of five averages; %1 is an average's name.
            QCoreApplication::translate("TimesDistributionDialog", "MoXAo5 of %1").arg(name)};
}

} // namespace

QStringList StatsRows(const SummaryFigures &figures, ShownFigure figure, int dnfCount)
{
    const QString name = QString::fromUtf8(FigureName(figure).data(),
                                           static_cast<qsizetype>(FigureName(figure).size()));
    const QStringList labels = figure == ShownFigure::Single ? FigureLabels() : AverageLabels(name);
    QStringList rows;
    for (int k = 0; k < SummaryFigures::kCount; ++k)
        //: A row of the statistics panel: a figure's name and its value. French
        //: writes a narrow no-break space before the colon, Japanese and Chinese a full-width one.
        rows << QCoreApplication::translate("TimesDistributionDialog", "%1: %2")
                    .arg(labels.at(k), FormatFigure(figures.at(k)));
    if (figure != ShownFigure::Single)
        //: The averages that are a DNF, left out of the curve; %1 is an average's name.
        rows << QCoreApplication::translate("TimesDistributionDialog", "DNF %1: %2")
                    .arg(name, FormatCount(static_cast<std::size_t>(dnfCount)));
    return rows;
}

int StatsPanelX(int viewportWidth, int widestRow)
{
    return std::min(viewportWidth - kStatsPanelReach,
                    viewportWidth - kStatsRowEndInset - widestRow);
}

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
            //: The plain mean of every shown average; %1 is an average's name such as
            //: ao5, which stays as it is ("Mean ao5" beside "Average ao5", the trimmed one).
            QCoreApplication::translate("TimesDistributionDialog", "Mean %1").arg(name)};
}

} // namespace

QStringList StatsRows(const StatsInput &input)
{
    const ShownFigure figure = input.figure;
    const QString name = QString::fromUtf8(FigureName(figure).data(),
                                           static_cast<qsizetype>(FigureName(figure).size()));
    const bool single = figure == ShownFigure::Single;
    const QStringList labels = single ? FigureLabels() : AverageLabels(name);
    QStringList rows;
    for (int k = 0; k < SummaryFigures::kCount; ++k) {
        const float value =
            !single && k == SummaryFigures::kCount - 1 ? input.mean : input.figures.at(k);
        rows << labels.at(k) + QStringLiteral(": ") + FormatFigure(value, input.timeFormat);
    }
    if (!single)
        //: The averages that are a DNF, left out of the curve; %1 is an average's name.
        rows << QCoreApplication::translate("TimesDistributionDialog", "DNF %1: %2")
                    .arg(name, FormatCount(static_cast<std::size_t>(input.dnfCount)));
    return rows;
}

StatsInput StatsInputOf(const TimeList &times, ShownFigure figure, int dnfCount,
                        TimeFormat timeFormat)
{
    return {GetStats(times), figure == ShownFigure::Single ? 0.0f : MeanOf(times), figure, dnfCount,
            timeFormat};
}

int StatsPanelX(int viewportWidth, int widestRow)
{
    return std::min(viewportWidth - kStatsPanelReach,
                    viewportWidth - kStatsRowEndInset - widestRow);
}

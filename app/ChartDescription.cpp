// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/ChartDescription.h"

#include "chart/ChartData.h"
#include "chart/ChartLayout.h"
#include "chart/FigureFormat.h"
#include "chart/StatsPanel.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString Translate(const char *text)
{
    return QCoreApplication::translate("TimesDistributionDialog", text);
}

QString DescribeSet(const char *name, const TimeList &times, const DerivedSet &set)
{
    //: Read by screen readers. %1 is "Foreground" or "Background" (the data set),
    //: %2 how many solve times it holds, %3 their median in seconds.
    return QCoreApplication::translate("TimesDistributionDialog", "%1: %2 times, median %3 s.")
        .arg(Translate(name))
        .arg(times.size())
        .arg(FormatFigure(set.figures.median));
}

} // namespace

QString DescribeDataSets(const TimeList &mainTimes, const TimeList &secondTimes,
                         const ChartData &data)
{
    QStringList parts;
    if (data.main)
        parts << DescribeSet(QT_TRANSLATE_NOOP("TimesDistributionDialog", "Foreground"), mainTimes,
                             *data.main);
    if (data.second)
        parts << DescribeSet(QT_TRANSLATE_NOOP("TimesDistributionDialog", "Background"),
                             secondTimes, *data.second);
    if (parts.isEmpty())
        return QCoreApplication::translate("TimesDistributionDialog", "No times pasted yet.");
    return parts.join(u' ');
}

QString DescribeTarget(float seconds, const ChartData &data)
{
    QStringList parts;
    parts << QCoreApplication::translate("TimesDistributionDialog", "Target %1.")
                 .arg(FormatReadoutTime(seconds));
    for (const SetShare &set : SharesAt(data, seconds)) {
        const QString name = set.set == ChartSet::Main
            ? QCoreApplication::translate("TimesDistributionDialog", "Foreground")
            : QCoreApplication::translate("TimesDistributionDialog", "Background");
        //: Read by screen readers after "Target %1.". %1 is "Foreground" or
        //: "Background", %2 the share of its solves at or below the target time, as
        //: "42.9 % (3 of 7)"; "it" is the target time.
        parts << QCoreApplication::translate("TimesDistributionDialog", "%1: %2 at or below it.")
                     .arg(name, FormatShare(set.share));
    }
    return parts.join(u' ');
}

QString DescribeGaveWay(const GaveWay &gaveWay)
{
    QStringList parts;
    if (gaveWay.titleShortened)
        parts << Translate(QT_TRANSLATE_NOOP("TimesDistributionDialog",
                                             "The title is shortened to fit the chart."));
    if (gaveWay.targetCompact)
        parts << Translate(QT_TRANSLATE_NOOP(
            "TimesDistributionDialog", "The target's label shows the shares without counts."));
    if (gaveWay.targetLabelLeftOut)
        parts << Translate(
            QT_TRANSLATE_NOOP("TimesDistributionDialog", "The target's label is left out."));
    if (gaveWay.statsLeftOut)
        parts << Translate(
            QT_TRANSLATE_NOOP("TimesDistributionDialog", "The statistics panel is left out."));
    else if (gaveWay.statsRowsLeftOut > 0)
        parts << QCoreApplication::translate("TimesDistributionDialog",
                                             "The statistics panel shows %1 of its %2 rows.")
                     .arg(SummaryFigures::kCount - gaveWay.statsRowsLeftOut)
                     .arg(SummaryFigures::kCount);
    for (const ChartSet set : gaveWay.quartileLabelsLeftOut)
        parts << (set == ChartSet::Main ? Translate(QT_TRANSLATE_NOOP(
                      "TimesDistributionDialog", "The foreground's quartile labels are left out."))
                                        : Translate(QT_TRANSLATE_NOOP(
                                            "TimesDistributionDialog",
                                            "The background's quartile labels are left out.")));
    if (parts.isEmpty())
        return {};
    return Translate(QT_TRANSLATE_NOOP("TimesDistributionDialog", "Too small for everything:"))
        + u' ' + parts.join(u' ');
}

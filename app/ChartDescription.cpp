// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/ChartDescription.h"

#include "chart/HoverReadout.h"
#include "chart/StatsPanel.h"
#include "stats/SolveShares.h"
#include "stats/SummaryStats.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString Translate(const char *text)
{
    return QCoreApplication::translate("TimesDistributionDialog", text);
}

QString DescribeSet(const char *name, const TimeList &times)
{
    constexpr std::size_t kMedian = 3;
    return Translate("%1: %2 times, median %3 s.")
        .arg(Translate(name))
        .arg(times.size())
        .arg(FormatFigure(GetStats(times)[kMedian]));
}

} // namespace

QString DescribeDataSets(const TimeList &mainTimes, const TimeList &secondTimes)
{
    QStringList parts;
    if (!mainTimes.empty())
        parts << DescribeSet(QT_TRANSLATE_NOOP("TimesDistributionDialog", "Foreground"), mainTimes);
    if (!secondTimes.empty())
        parts << DescribeSet(QT_TRANSLATE_NOOP("TimesDistributionDialog", "Background"),
                             secondTimes);
    if (parts.isEmpty())
        return Translate("No times pasted yet.");
    return parts.join(u' ');
}

QString DescribeTarget(float seconds, const TimeList &sortedMain, const TimeList &sortedSecond)
{
    QStringList parts;
    parts << Translate("Target %1.").arg(FormatReadoutTime(seconds));
    auto share = [&](const char *name, const TimeList &sorted) {
        if (!sorted.empty())
            parts << Translate("%1: %2 at or below it.")
                         .arg(Translate(name), FormatShare(ShareAtOrBelow(sorted, seconds)));
    };
    share(QT_TRANSLATE_NOOP("TimesDistributionDialog", "Foreground"), sortedMain);
    share(QT_TRANSLATE_NOOP("TimesDistributionDialog", "Background"), sortedSecond);
    return parts.join(u' ');
}

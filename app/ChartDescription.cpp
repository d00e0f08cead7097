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

// Puts the chart into sentences, using figures already worked out in ChartData. Each part is a
// whole translated sentence, and the parts are joined with one space.
QString Translate(const char *text)
{
    return QCoreApplication::translate("TimesDistributionDialog", text);
}

QString DescribeSet(const char *name, const TimeList &times, const DerivedSet &set)
{
    // English has no file of plural forms, so its singular is a text of its own.
    const int count = static_cast<int>(times.size());
    const QString text = count == 1
        //: Read by screen readers. %1 is "Foreground" or "Background" (the data
        //: set), %2 the median of its one solve time in seconds.
        ? QCoreApplication::translate("TimesDistributionDialog", "%1: 1 solve time, median %2 s.")
        //: Read by screen readers. %1 is "Foreground" or "Background" (the data
        //: set), %n how many solve times it holds, %2 their median in seconds.
        : QCoreApplication::translate("TimesDistributionDialog", "%1: %n solve times, median %2 s.",
                                      nullptr, count);
    // The text names seconds, so the clock format does not apply.
    return text.arg(Translate(name), FormatFigure(set.figures.median, TimeFormat::Seconds));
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
    return JoinSentences(parts);
}

QString JoinSentences(const QStringList &sentences)
{
    if (sentences.isEmpty())
        return {};
    QString text = sentences.front();
    for (qsizetype i = 1; i < sentences.size(); ++i)
        //: Joins two sentences read by screen readers one after the other; a
        //: language that writes no space between sentences leaves the space out.
        text =
            QCoreApplication::translate("TimesDistributionDialog", "%1 %2").arg(text, sentences[i]);
    return text;
}

QString DescribeTarget(float seconds, const ChartData &data, const ChartView &view)
{
    QStringList parts;
    parts << QCoreApplication::translate("TimesDistributionDialog", "Target %1.")
                 .arg(FormatReadoutTime(seconds, TimeFormat::Seconds));
    for (const SetShare &set : SharesAt(data, view, seconds)) {
        const QString name = set.set == ChartSet::Main
            ? QCoreApplication::translate("TimesDistributionDialog", "Foreground")
            : QCoreApplication::translate("TimesDistributionDialog", "Background");
        //: Read by screen readers after "Target %1.". %1 is "Foreground" or
        //: "Background", %2 the share of its solves at or below the target time, as
        //: "42.9 % (3 of 7)"; "it" is the target time.
        parts << QCoreApplication::translate("TimesDistributionDialog", "%1: %2 at or below it.")
                     .arg(name, FormatShare(set.share, FigureOf(set.set, view)));
    }
    return JoinSentences(parts);
}

QString DescribeGaveWay(const GaveWay &gaveWay)
{
    QStringList parts;
    if (gaveWay.titleShortened)
        parts << Translate(QT_TRANSLATE_NOOP("TimesDistributionDialog",
                                             "The title is shortened to fit the chart."));
    if (gaveWay.captionShortened)
        parts << Translate(QT_TRANSLATE_NOOP("TimesDistributionDialog",
                                             "The caption is shortened to fit the chart."));
    if (gaveWay.targetCompact)
        parts << Translate(QT_TRANSLATE_NOOP(
            "TimesDistributionDialog", "The target's label shows the shares without counts."));
    if (gaveWay.targetLabelLeftOut)
        parts << Translate(
            QT_TRANSLATE_NOOP("TimesDistributionDialog", "The target's label is left out."));
    if (gaveWay.statsLeftOut)
        parts << Translate(
            QT_TRANSLATE_NOOP("TimesDistributionDialog", "The statistics panel is left out."));
    else if (gaveWay.statsRowsLeftOut > 0) {
        // lupdate reads a plain name as the count, not a cast.
        const int rows = static_cast<int>(SummaryFigures::kCount);
        //: Read by screen readers. %n is how many rows the panel has, %1 how many
        //: of them fit.
        parts << QCoreApplication::translate("TimesDistributionDialog",
                                             "The statistics panel shows %1 of its %n rows.",
                                             nullptr, rows)
                     .arg(SummaryFigures::kCount - gaveWay.statsRowsLeftOut);
    }
    for (const ChartSet set : gaveWay.quartileLabelsLeftOut)
        parts << (set == ChartSet::Main ? Translate(QT_TRANSLATE_NOOP(
                      "TimesDistributionDialog", "The foreground's quartile labels are left out."))
                                        : Translate(QT_TRANSLATE_NOOP(
                                            "TimesDistributionDialog",
                                            "The background's quartile labels are left out.")));
    if (parts.isEmpty())
        return {};
    //: Read by screen readers before the list of what the chart left out.
    parts.prepend(
        Translate(QT_TRANSLATE_NOOP("TimesDistributionDialog", "Too small for everything:")));
    return JoinSentences(parts);
}

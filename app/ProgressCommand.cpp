// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/ProgressCommand.h"

#include "app/CommandLine.h"
#include "app/JsonReport.h"
#include "app/PhaseNames.h"
#include "app/Translations.h"
#include "chart/ProgressChart.h"
#include "chart/ProgressPainter.h"
#include "stats/RollingAverage.h"
#include "stats/SessionDetails.h"
#include "stats/TimeRange.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include <cstddef>
#include <string>

namespace {

// One group of one set, with what every output takes of it.
struct GroupFigures
{
    SolveGroup group;
    ChosenFigures chosen;
    AttemptList attempts; // the phase's attempts the figure comes from
};

// One set's groups, kept at the same index in RunProgress as the set has in the request's lists.
struct SetGroups
{
    std::vector<GroupFigures> groups;
    TimeList whole; // the figure over all grouped solves, for the shared width and range
};

// The window's solves of a set: grouping cuts by date or count after it.
FigureChoice WindowOnly(const FigureChoice &choice)
{
    // The bounds stay, but figure and phase are neutralised: this pass only selects solves, and
    // the phase is applied later, once, within each group.
    FigureChoice window = choice;
    window.figure = ShownFigure::Single;
    window.phase.clear();
    return window;
}

FigureChoice WithoutWindow(FigureChoice choice)
{
    // The bounds were already applied to the whole set. Left in place they would be applied again
    // inside each group, where a bound such as solve 101 makes no sense for a group of 50.
    choice.last.reset();
    choice.from.reset();
    choice.to.reset();
    return choice;
}

// A script's line naming a group: "2025-03 (62 solves)", "solves 101-200".
std::string GroupHeading(const SolveGroup &group)
{
    std::string heading = GroupName(group);
    // A group by count already names its solves, as in "solves 101-200", so only the other kinds
    // get the number added.
    if (group.key.kind != GroupingSpec::Kind::Count)
        heading += " (" + std::to_string(group.part.attempts.size()) + " solves)";
    return heading;
}

} // namespace

// Works in three stages: group and check every set, write the chart, build the text. A refusal in
// the first stage comes before the chart is written, and a chart that fails to write returns
// without any text. dataNames must have an entry for each set, and so must files when JSON is
// asked for; a chart needs at least one set.
ProgressOutcome RunProgress(const ProgressRequest &request, const std::vector<DataSet> &sets,
                            const ChartState &state)
{
    std::vector<SetGroups> grouped;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const DataSet &set = sets[i];
        const std::vector<std::string> phases = PhaseNamesOf(set.phaseNames);
        FigureChoice choice = request.choice;
        // The sets share window and phase; only the figure can differ for the second one.
        if (i == 1)
            choice.figure = request.secondFigure;
        const AttemptList windowed = choice.last || choice.from || choice.to
            ? ChosenAttempts(set.attempts, phases, WindowOnly(choice))
            : set.attempts;
        const std::optional<SolveGrouping> grouping =
            GroupSolves(windowed, request.by, choice.utcOffsetMinutes);
        const QString &name = request.dataNames[static_cast<qsizetype>(i)];
        const QString by = request.by.kind == GroupingSpec::Kind::Month ? QStringLiteral("month")
                                                                        : QStringLiteral("week");
        if (!grouping)
            return {1,
                    QCoreApplication::translate("TimesDistributionDialog",
                                                "--by %1: %2 holds no dated solves")
                        .arg(by, name),
                    {}};
        // translate() puts the count in for %n and picks the plural form; arg() then fills %1 and
        // %2.
        if (grouping->undated > 0)
            return {1,
                    QCoreApplication::translate(
                        "TimesDistributionDialog",
                        "--by %1: %2 holds %n solves without a date; group them by count, "
                        "as --by 100",
                        nullptr, grouping->undated)
                        .arg(by, name),
                    {}};
        const FigureChoice perGroup = WithoutWindow(choice);
        SetGroups result;
        for (const SolveGroup &group : grouping->groups) {
            // Both calls take the same choice, so the attempts kept for details and streaks match
            // the values. Figures are computed from one group's solves alone: an average over 5
            // solves, say, has 58 places in a group of 62, and none reaches into the next group.
            GroupFigures figures{group, ChooseFigures(group.part.attempts, phases, perGroup),
                                 ChosenAttempts(group.part.attempts, phases, perGroup)};
            if (!figures.chosen.phaseFound)
                return {1,
                        QCoreApplication::translate("TimesDistributionDialog",
                                                    "--phase: %1 has no phase \"%2\"")
                            .arg(name, QString::fromStdString(choice.phase)),
                        {}};
            // The joined group values, not figures computed afresh over the set, so no average
            // here crosses a group border. This must come before the move below, which empties
            // figures.
            result.whole.insert(result.whole.end(), figures.chosen.values.begin(),
                                figures.chosen.values.end());
            result.groups.push_back(std::move(figures));
        }
        grouped.push_back(std::move(result));
    }

    ProgressOutcome outcome;
    if (request.output) {
        ProgressChart chart;
        // One range for all ridges makes groups and sets comparable. It is set before the loop
        // because MakeProgressSet takes it for each set.
        chart.range = SharedTimeRange(
            grouped.front().whole, grouped.size() > 1 ? grouped[1].whole : TimeList{}, state.trim);
        chart.timeFormat = state.timeFormat;
        chart.title = state.title;
        const QLocale locale = GroupNameLocale();
        for (std::size_t i = 0; i < grouped.size(); ++i) {
            std::vector<ProgressGroupValues> values;
            for (const GroupFigures &figures : grouped[i].groups)
                values.push_back({GroupLabel(figures.group, locale), figures.chosen.values});
            chart.sets.push_back(MakeProgressSet(i == 0 ? ChartSet::Main : ChartSet::Second,
                                                 grouped[i].whole, values, chart.range,
                                                 state.detail));
        }
        QString error;
        const QSize size = request.size;
        if (!WriteChart(
                request.outputFormat, size, request.scale,
                [&](QPainter &painter) { PaintProgress(painter, chart, state, size); },
                *request.output, &error))
            return {1,
                    QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(*request.output), error),
                    {}};
    }

    if (request.printStats || request.json) {
        // Scripts read the same words in every language.
        const SourceLanguageScope english;
        std::vector<ReportBlock> report;
        std::string text;
        for (std::size_t i = 0; i < grouped.size(); ++i) {
            // The same choice as in the grouping loop, so the label fits the values stored there.
            const ShownFigure figure = i == 0 ? request.choice.figure : request.secondFigure;
            // Two sets: each set's groups under a line naming its file.
            bool headed = false;
            if (grouped.size() > 1 && request.printStats) {
                // A blank line parts this heading from the first set's text; the very first
                // heading gets none.
                text += (text.empty() ? "" : "\n") + std::string("# ")
                    + request.dataNames[static_cast<qsizetype>(i)].toStdString() + "\n";
                headed = true;
            }
            for (const GroupFigures &figures : grouped[i].groups) {
                const int dnfFigures = figures.chosen.dnfCount;
                const SessionDetails details = request.details || request.json
                    ? GetSessionDetails(figures.attempts, state.targetTime)
                    : SessionDetails{};
                if (request.json) {
                    // The values follow the member order of ReportBlock. Here part carries the
                    // group's name, without the solve count that GroupHeading adds.
                    report.push_back({i == 0 ? QStringLiteral("main") : QStringLiteral("second"),
                                      QString::fromStdString(GroupName(figures.group)),
                                      request.files[static_cast<qsizetype>(i)], sets[i].name,
                                      sets[i].event, figure, figures.chosen.values, dnfFigures,
                                      details});
                    continue;
                }
                // The condition covers both tests: no blank line at the very start or right under
                // a file's heading, one before each other group. Three groups of a single set thus
                // get two blank lines between them.
                text += text.empty() || headed ? "" : "\n";
                headed = false;
                text += GroupHeading(figures.group) + "\n";
                // Details take the place of the usual figures for a group instead of following
                // them.
                if (request.details) {
                    text += DetailsText(details, state.timeFormat);
                    continue;
                }
                // StatsText works on a chart state, so each group is given a copy in which it is
                // the main set. A group of the second set goes into the main fields too, and the
                // second times are cleared so that nothing is compared.
                ChartState groupState = state;
                groupState.mainTimes = figures.chosen.values;
                groupState.secondTimes.clear();
                groupState.figure = figure;
                groupState.mainDnfFigures = dnfFigures;
                // Stays empty without a target, as there is then nothing to count a streak
                // against.
                std::optional<TargetStreaks> streaks;
                if (state.targetTime)
                    streaks = StreaksAtOrUnder(GetRollingFigures(figures.attempts, figure).values,
                                               *state.targetTime);
                // Main even for a group of the second set, to match the fields filled above.
                const std::vector<PrintedBlock> block{{ChartSet::Main, {}, streaks}};
                text += StatsText(groupState, request.targetText, block).toStdString();
            }
        }
        // JSON wins when both forms are asked for; any headings gathered in text are then dropped.
        outcome.text =
            request.json ? JsonReport(report, state.targetTime) : QByteArray::fromStdString(text);
    }
    // Status is still 0 here, and the text is empty when only a chart was asked for.
    return outcome;
}

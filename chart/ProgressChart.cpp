// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/ProgressChart.h"

#include "chart/FigureFormat.h"
#include "stats/ProgressDensity.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstddef>
#include <optional>

namespace {

std::optional<QLocale> &ChosenLocale()
{
    static std::optional<QLocale> locale;
    return locale;
}

// As many samples as the single chart's curves.
constexpr int kRidgeSamples = 256;

} // namespace

ProgressSet MakeProgressSet(ChartSet set, const TimeList &wholeSet,
                            const std::vector<ProgressGroupValues> &groups, TimeRange range,
                            int detail)
{
    std::vector<TimeList> values;
    values.reserve(groups.size());
    for (const auto &group : groups)
        values.push_back(group.values);
    const ProgressDensity density = GetProgressDensity(wholeSet, values, WidthFactor(detail),
                                                       range.lower, range.upper, kRidgeSamples);
    ProgressSet result;
    result.set = set;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const GroupDensity &figures = density.groups[g];
        if (figures.count == 0)
            continue;
        ProgressRidge ridge{groups[g].name, figures.count, figures.median, figures.samples, {}};
        const float peak = ridge.samples.empty()
            ? 0.0f
            : *std::max_element(ridge.samples.begin(), ridge.samples.end());
        if (peak > 0.0f) {
            for (float &s : ridge.samples)
                s /= peak;
        } else {
            // No curve on this axis (too few solves, or all of them trimmed
            // away): the solves themselves are shown.
            ridge.samples.clear();
            ridge.times = groups[g].values;
            ++result.smallGroups;
        }
        result.ridges.push_back(std::move(ridge));
    }
    return result;
}

QString GroupLabel(const SolveGroup &group, const QLocale &locale)
{
    switch (group.key.kind) {
    case GroupingSpec::Kind::Month:
        //: A month of solves on the progress chart: %1 the month's short name, %2 the year.
        return QCoreApplication::translate("TimesDistributionDialog", "%1 %2")
            .arg(locale.standaloneMonthName(group.key.number, QLocale::ShortFormat))
            .arg(group.key.year);
    case GroupingSpec::Kind::Week:
        //: An ISO week of solves on the progress chart: %1 its number, %2 its year.
        return QCoreApplication::translate("TimesDistributionDialog", "Week %1, %2")
            .arg(group.key.number)
            .arg(group.key.year);
    case GroupingSpec::Kind::Count:
        break;
    }
    //: A run of solves on the progress chart by solve number: "101–200".
    return QCoreApplication::translate("TimesDistributionDialog", "%1–%2")
        .arg(FormatCount(static_cast<std::size_t>(group.part.firstNumber)),
             FormatCount(static_cast<std::size_t>(group.part.lastNumber)));
}

void SetGroupNameLocale(const QLocale &locale)
{
    ChosenLocale() = locale;
}

QLocale GroupNameLocale()
{
    return ChosenLocale().value_or(QLocale());
}

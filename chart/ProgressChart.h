// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartState.h"
#include "stats/ProgressGroups.h"
#include "stats/TimeList.h"
#include "stats/TimeRange.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

// One group of a set as the ridge chart draws it.
struct ProgressRidge
{
    QString name; // in the user's language: "Mar 2025", "Week 9, 2025", "101–200"
    int count = 0;
    float median = 0.0f;
    TimeList samples; // scaled to a peak of 1; empty when the group is too small for a curve
    TimeList times; // a small group's values, drawn as dots; empty otherwise
};

struct ProgressSet
{
    ChartSet set = ChartSet::Main;
    std::vector<ProgressRidge> ridges; // oldest first
    int smallGroups = 0; // ridges drawn as dots
};

// Everything a ridge chart paints but its colours and fonts.
struct ProgressChart
{
    TimeRange range; // one time axis for every set and group
    std::vector<ProgressSet> sets; // one, or both side by side
    TimeFormat timeFormat = TimeFormat::Seconds;
    QString title;
    // What the ridges show, a line each ("By month", "Last 1,000 solves"),
    // written under the title.
    QStringList caption;
};

// A group's values and its name.
struct ProgressGroupValues
{
    QString name;
    TimeList values; // in solve order, valid values only
};

// A set's ridges: every group's curve with the whole set's kernel width on
// `range`, with Detail at `detail`.
ProgressSet MakeProgressSet(ChartSet set, const TimeList &wholeSet,
                            const std::vector<ProgressGroupValues> &groups, TimeRange range,
                            int detail);

// The group's name in `locale`'s words for the chart.
QString GroupLabel(const SolveGroup &group, const QLocale &locale);
// The locale the chart's group names take: set once the program has chosen
// its language (the system's until then).
void SetGroupNameLocale(const QLocale &locale);
QLocale GroupNameLocale();

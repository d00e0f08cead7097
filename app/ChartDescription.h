// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/TimeList.h"

#include <QString>
#include <QStringList>

struct ChartData;
struct ChartView;
struct GaveWay;

// What the chart shows, in words, for screen readers: each pasted data set
// with its number of times and its median. The medians come from `data`,
// derived from the same two lists, so a description sorts nothing again.
QString DescribeDataSets(const TimeList &mainTimes, const TimeList &secondTimes,
                         const ChartData &data);

// The target time and each set's share of attempts (or averages) at or below it, from
// the kept sorted copies of `data`.
QString DescribeTarget(float seconds, const ChartData &data, const ChartView &view);

// Sentences read one after another, as the language joins them (Chinese and
// Japanese with no space).
QString JoinSentences(const QStringList &sentences);

// What the chart left out or shortened for lack of room, in words: "The
// statistics panel shows 3 of its 5 rows." and the like; empty when nothing.
QString DescribeGaveWay(const GaveWay &gaveWay);

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/TimeList.h"

#include <QString>

// What the chart shows, in words, for screen readers: each pasted data set
// with its number of times and its median.
QString DescribeDataSets(const TimeList &mainTimes, const TimeList &secondTimes);

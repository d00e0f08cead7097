// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/SummaryStats.h"
#include "stats/TimeList.h"

#include <QString>
#include <QStringList>
#include <QtTest>

#include <cmath>

// The figures are defined down to the rounding, so they are compared exactly;
// NaN stands for "no figure" and matches only NaN.
inline bool SameFigure(float actual, float expected)
{
    return actual == expected || (std::isnan(actual) && std::isnan(expected));
}

// The five figures in panel order, for comparing them as a list.
inline TimeList FigureList(const SummaryFigures &figures)
{
    TimeList list;
    for (int k = 0; k < SummaryFigures::kCount; ++k)
        list.push_back(figures.at(k));
    return list;
}

inline QString DescribeFigures(const TimeList &figures)
{
    QStringList parts;
    for (const float f : figures)
        parts << QString::number(f, 'g', 9);
    return parts.join(QStringLiteral(", "));
}

// Compares two figure lists value by value with `equal`, naming the first
// value that differs and printing both lists in full.
template<typename Equal = decltype(&SameFigure)>
void CompareFigures(const TimeList &actual, const TimeList &expected, Equal equal = &SameFigure)
{
    QCOMPARE(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        QVERIFY2(equal(actual[i], expected[i]),
                 qPrintable(QStringLiteral("figure %1: got [%2], expected [%3]")
                                .arg(i)
                                .arg(DescribeFigures(actual), DescribeFigures(expected))));
    }
}

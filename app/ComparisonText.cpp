// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/ComparisonText.h"

#include "chart/FigureFormat.h"

#include <QCoreApplication>

namespace {

// Spells a comparison the way --compare takes it, for the refusal line: "halves", "last:1000" or
// "month". The count is written plainly here, while the counts in the messages go through
// FormatCount.
QString SpecText(const CompareSpec &comparison)
{
    switch (comparison.kind) {
    case CompareSpec::Kind::Halves:
        return QStringLiteral("halves");
    case CompareSpec::Kind::Last:
        return QStringLiteral("last:%1").arg(comparison.count);
    case CompareSpec::Kind::Month:
        // Month falls out to the return below, which also serves as the end of the function; a
        // kind added without a case here would be spelled "month" too.
        break;
    }
    return QStringLiteral("month");
}

} // namespace

QString CompareRefusalText(CompareProblem problem, const CompareSpec &comparison,
                           std::size_t solves)
{
    // The first case alone needs numbers: the solves there are, and what SolvesNeeded asks for
    // this comparison.
    switch (problem) {
    case CompareProblem::TooFewSolves:
        //: Why a comparison is greyed out: %1 is the foreground's solves, %2 those it needs.
        return QCoreApplication::translate(
                   "TimesDistributionDialog",
                   "Too few solves in the foreground (%1): this comparison needs at least %2.")
            .arg(FormatCount(solves), FormatCount(SolvesNeeded(comparison)));
    case CompareProblem::NoDates:
        return QCoreApplication::translate(
            "TimesDistributionDialog", "The foreground holds no dated solves to compare by month.");
    case CompareProblem::EmptyMonthBefore:
        return QCoreApplication::translate(
            "TimesDistributionDialog",
            "The foreground holds no solves in the month before its latest solve's month.");
    }
    // Reached only by a problem without a case above; the caller then gets an empty string.
    return {};
}

QString CompareRefusalLine(CompareProblem problem, const CompareSpec &comparison,
                           std::size_t solves, const QString &name)
{
    // The option is spelled out because too few solves can concern different kinds of comparison.
    // The other two problems are about months, so their texts carry "--compare month" themselves.
    const QString option = QStringLiteral("--compare ") + SpecText(comparison);
    switch (problem) {
    // All four values go into one arg() call, which fills the places in a single pass: a file name
    // that itself holds "%3" is left as it is.
    case CompareProblem::TooFewSolves:
        //: %1 is the option as given, %2 the file, %3 its solves, %4 those the comparison needs.
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "%1: too few solves in %2 (%3): it needs at least %4")
            .arg(option, name, FormatCount(solves), FormatCount(SolvesNeeded(comparison)));
    case CompareProblem::NoDates:
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "--compare month: %1 holds no dated solves")
            .arg(name);
    case CompareProblem::EmptyMonthBefore:
        return QCoreApplication::translate(
                   "TimesDistributionDialog",
                   "--compare month: %1 holds no solves in the month before its latest solve's")
            .arg(name);
    }
    return {};
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/SelectionCheck.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Explains an empty selection: ChosenAttempts first tells whether the window leaves anything, and
// only then are the causes tested, specific ones before general ones. The first cause that matches
// is the one reported, so the order of the tests decides the wording. Bounds are quoted as a plain
// number or a formatted day, by their kind.
QString BoundText(const SolveBound &bound)
{
    return bound.kind == SolveBound::Kind::Number ? QString::number(bound.value)
                                                  : QString::fromStdString(FormatDay(bound.value));
}

} // namespace

std::optional<QString> EmptySelectionReason(const AttemptList &attempts, const FigureChoice &choice)
{
    if (attempts.empty() || (!choice.last && !choice.from && !choice.to))
        return std::nullopt;
    FigureChoice window = choice;
    // Phase and figure are neutralised in the copy, so an emptiness they cause is not blamed on
    // the range.
    window.phase.clear();
    window.figure = ShownFigure::Single;
    if (!ChosenAttempts(attempts, {}, window).empty())
        return std::nullopt;

    // Values compare only within one kind, as a solve number and a day are on different scales.
    // With 40 solves, 50 to 45 is reported here as reversed, not below as past the end.
    const std::optional<SolveBound> &from = choice.from;
    const std::optional<SolveBound> &to = choice.to;
    if (from && to && from->kind == to->kind && from->value > to->value)
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "--from %1 comes after --to %2, so no solve is "
                                           "between them.")
            .arg(BoundText(*from), BoundText(*to));
    // With 40 solves, a start of 41 is past the end, while 40 still names the last solve.
    const auto count = static_cast<int>(attempts.size());
    if (from && from->kind == SolveBound::Kind::Number && from->value > count)
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "--from %1 is past the last solve: there are %n.",
                                           nullptr, count)
            .arg(from->value);
    // One day bound is enough, so a range mixing a number and a day counts as dated.
    const bool byDay =
        (from && from->kind == SolveBound::Kind::Day) || (to && to->kind == SolveBound::Kind::Day);
    const bool anyDated = std::any_of(attempts.begin(), attempts.end(), [](const Attempt &attempt) {
        return attempt.date.has_value();
    });
    if (byDay && !anyDated)
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "No solve has a date, so a range of dates holds "
                                           "none of them.");
    if (byDay)
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "No solve is dated in that range.");
    return QCoreApplication::translate("TimesDistributionDialog", "No solve is in that range.");
}

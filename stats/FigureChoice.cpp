// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/FigureChoice.h"

#include "stats/Phases.h"

#include <utility>

namespace {

bool HasWindow(const FigureChoice &choice)
{
    return choice.last || choice.from || choice.to;
}

AttemptList Windowed(const AttemptList &attempts, const FigureChoice &choice, int utcOffsetMinutes)
{
    if (!choice.from && !choice.to)
        return LastSolves(attempts, *choice.last, utcOffsetMinutes).attempts;
    AttemptList part = SelectSolves(attempts, choice.from, choice.to, utcOffsetMinutes).attempts;
    if (choice.last)
        part = LastSolves(part, *choice.last, utcOffsetMinutes).attempts;
    return part;
}

} // namespace

ChosenFigures ChooseFigures(const AttemptList &attempts, const std::vector<std::string> &phaseNames,
                            const FigureChoice &choice)
{
    ChosenFigures chosen;
    if (choice.isPlain()) {
        chosen.values = ValidTimes(attempts);
        chosen.dnfCount = DnfCount(attempts);
        return chosen;
    }
    // Each step copies only when it applies, and the set itself never: its
    // attempts carry their phase lists.
    const AttemptList *current = &attempts;
    PhaseAttempts phased;
    const std::optional<PhaseChoice> phase = choice.phase.empty()
        ? std::nullopt
        : FindPhaseChoice(PhaseChoices(attempts, phaseNames), choice.phase);
    chosen.phaseFound = choice.phase.empty() || phase.has_value();
    if (phase && phase->kind != PhaseChoice::Kind::Total) {
        phased = SelectPhase(attempts, *phase);
        chosen.phaseMissing = phased.missing;
        current = &phased.attempts;
    }
    AttemptList windowed;
    if (HasWindow(choice)) {
        windowed = Windowed(*current, choice, choice.utcOffsetMinutes);
        current = &windowed;
    }
    RollingFigures figures = GetRollingFigures(*current, choice.figure);
    chosen.values = std::move(figures.valid);
    chosen.dnfCount = figures.dnfCount;
    return chosen;
}

AttemptList ChosenAttempts(const AttemptList &attempts, const std::vector<std::string> &phaseNames,
                           const FigureChoice &choice)
{
    const std::optional<PhaseChoice> phase = choice.phase.empty()
        ? std::nullopt
        : FindPhaseChoice(PhaseChoices(attempts, phaseNames), choice.phase);
    AttemptList picked = phase && phase->kind != PhaseChoice::Kind::Total
        ? SelectPhase(attempts, *phase).attempts
        : attempts;
    if (HasWindow(choice))
        picked = Windowed(picked, choice, choice.utcOffsetMinutes);
    return picked;
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/FigureChoice.h"

#include "stats/Phases.h"

#include <optional>
#include <utility>

namespace {

// Turns a choice of phase, window and figure into the values a curve draws, or into the attempts
// behind them. Both entry points look the phase word up in the set, then apply the phase and the
// window; ChooseFigures goes on to take the rolling figure, while ChosenAttempts returns the
// attempts. A word that matches no phase falls through to the totals in both, but only
// ChooseFigures reports it.
bool HasWindow(const FigureChoice &choice)
{
    return choice.last || choice.from || choice.to;
}

// Call only when HasWindow holds: without bounds, `last` is dereferenced unchecked. With both, the
// bounds cut first and the count takes the end of what remains, so solves 101 to 200 with last 50
// leave 151 to 200.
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

namespace {

// The phase's times with every solve in its place, the window, then the
// solves without the phase dropped: a window's solve numbers and its last N
// are the file's own, whichever phase is shown.
AttemptList PhaseInWindow(const AttemptList &attempts, const PhaseChoice &phase,
                          const FigureChoice &choice, int &missing)
{
    AttemptList phased = SelectPhaseInPlace(attempts, phase);
    if (HasWindow(choice))
        phased = Windowed(phased, choice, choice.utcOffsetMinutes);
    missing = DropGaps(phased);
    return phased;
}

// nullopt means that no word was given or that it matched nothing; a caller that cares must test
// `choice.phase` as well.
std::optional<PhaseChoice> ChosenPhase(const AttemptList &attempts,
                                       const std::vector<std::string> &phaseNames,
                                       const FigureChoice &choice)
{
    return choice.phase.empty() ? std::nullopt
                                : FindPhaseChoice(PhaseChoices(attempts, phaseNames), choice.phase);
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
    const std::optional<PhaseChoice> phase = ChosenPhase(attempts, phaseNames, choice);
    chosen.phaseFound = choice.phase.empty() || phase.has_value();
    // Declared outside the branches because `current` may point at it until the figures are taken.
    AttemptList picked;
    // The word "total" is found as well, but needs no phase copy and can leave nothing missing.
    if (phase && phase->kind != PhaseChoice::Kind::Total) {
        picked = PhaseInWindow(attempts, *phase, choice, chosen.phaseMissing);
        current = &picked;
    } else if (HasWindow(choice)) {
        picked = Windowed(attempts, choice, choice.utcOffsetMinutes);
        current = &picked;
    }
    RollingFigures figures = GetRollingFigures(*current, choice.figure);
    chosen.values = std::move(figures.valid);
    chosen.dnfCount = figures.dnfCount;
    return chosen;
}

AttemptList ChosenAttempts(const AttemptList &attempts, const std::vector<std::string> &phaseNames,
                           const FigureChoice &choice)
{
    const std::optional<PhaseChoice> phase = ChosenPhase(attempts, phaseNames, choice);
    if (phase && phase->kind != PhaseChoice::Kind::Total) {
        int missing = 0;
        return PhaseInWindow(attempts, *phase, choice, missing);
    }
    return HasWindow(choice) ? Windowed(attempts, choice, choice.utcOffsetMinutes) : attempts;
}

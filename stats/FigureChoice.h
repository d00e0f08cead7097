// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/Attempt.h"
#include "stats/RollingAverage.h"
#include "stats/SolveWindow.h"
#include "stats/TimeList.h"

#include <optional>
#include <string>
#include <vector>

// What a set's curve is drawn from: a phase of each solve (or its total), a
// window of the solves, and the figure taken over what is left.
struct FigureChoice
{
    ShownFigure figure = ShownFigure::Single;
    // A word FindPhaseChoice reads ("total", "2", "Cross"); empty: the total.
    std::string phase;
    std::optional<int> last; // the last N solves
    std::optional<SolveBound> from; // both inclusive, either open
    std::optional<SolveBound> to;
    // The zone days are counted in (see DayOf).
    int utcOffsetMinutes = 0;

    bool operator==(const FigureChoice &) const = default;
    // The singles of every solve: what a set shows unless asked otherwise.
    bool isPlain() const
    {
        return figure == ShownFigure::Single && phase.empty() && !last && !from && !to;
    }
};

struct ChosenFigures
{
    TimeList values; // the figure's valid values in solve order: what the curve draws
    int dnfCount = 0; // values that are a DNF, left out of `values`
    int phaseMissing = 0; // valid solves of the window that lack the phase, left out
    bool phaseFound = true; // false: the set has no such phase, and shows its totals
};

// The phase, the window in the file's own solve numbers, then the figure: a
// phase's copies carry no phase lists, so the window copies cheaply.
ChosenFigures ChooseFigures(const AttemptList &attempts, const std::vector<std::string> &phaseNames,
                            const FigureChoice &choice);

// The attempts the figure is taken from: the phase's, in the window; for the
// session's details of what the curves show.
AttemptList ChosenAttempts(const AttemptList &attempts, const std::vector<std::string> &phaseNames,
                           const FigureChoice &choice);

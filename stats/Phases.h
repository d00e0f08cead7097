// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/Attempt.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One figure a set's curve can be drawn from instead of each solve's total:
// a single phase, or the sum of consecutive named steps (a smart cube's four
// F2L slots as "F2L", the steps after them as "Last layer").
struct PhaseChoice
{
    enum class Kind { Total, Phase, Sum };
    Kind kind = Kind::Total;
    // The phases it takes, 0-based, first phase first: one for a phase, the
    // summed steps for a sum, none for the total.
    std::vector<int> steps;
    // The file's name for the phase ("Cross", "OLL"), the sum's English name
    // ("F2L", "Last layer"), empty for the total and for unnamed phases.
    std::string name;

    bool operator==(const PhaseChoice &) const = default;
};

// The total, each phase up to the most any attempt has, then the sums. Sums are
// offered only when `names` names every phase: "F2L" when two or more
// consecutive steps are named "F2L…", "Last layer" when two or more steps
// follow the last of them. `names` holds one name per phase, first first; an
// empty list, or one of another length, leaves the phases numbered.
// A set without phases has only the total.
std::vector<PhaseChoice> PhaseChoices(const AttemptList &attempts,
                                      const std::vector<std::string> &names = {});

// The English label: "Total", the phase's name or "Phase 3", or the sum's name.
std::string PhaseLabel(const PhaseChoice &choice);

// The choice a command line names: "total", a phase's 1-based number, or a
// label of `choices` compared without regard to ASCII case.
std::optional<PhaseChoice> FindPhaseChoice(const std::vector<PhaseChoice> &choices,
                                           std::string_view word);

struct PhaseAttempts
{
    AttemptList attempts; // in solve order, `seconds` the phase's time
    int missing = 0; // valid attempts that lack the phase, left out
};

// Each attempt's time for `choice`, with its date; the phases themselves are
// not copied, not even for the total (which keeps time, +2 and DNF). A DNF stays a DNF in its place (its time the phase's when
// recorded, NaN otherwise), so averages still count it. A +2 belongs to the
// whole solve, not to any phase: phase times carry no penalty, and the
// attempts have `plusTwo` cleared. A valid attempt without every step of the
// choice (fewer phases recorded, or a NaN phase time) is left out and
// counted. A sum is formed in double and rounded once to float.
PhaseAttempts SelectPhase(const AttemptList &attempts, const PhaseChoice &choice);

// The same in solve order with every attempt in its place: a valid attempt
// without the choice's steps becomes a gap (not a DNF, its time NaN), so that
// a window of solves counts the file's own solve numbers before DropGaps.
AttemptList SelectPhaseInPlace(const AttemptList &attempts, const PhaseChoice &choice);
// Removes the gaps SelectPhaseInPlace left; returns how many there were.
int DropGaps(AttemptList &attempts);

// A solve's split as a timer recorded it is kept only when it can be true:
// every phase finite and at least 0, none above the solve's total, and the
// phases together not above it (beyond a millisecond, the rounding of the
// files' times). Otherwise the whole split is cleared, since one impossible
// phase (a smart cube's step timed backwards, a phase end past the total)
// makes its neighbours' bounds wrong too. `total` NaN (a DNF whose stop was
// not recorded) checks the phases alone. Returns how many phases were left out.
int LeaveOutImpossiblePhases(float total, std::vector<float> &phases);

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/Phases.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

// Works out which phases and sums a set offers, finds one by word, and reduces each attempt to the
// time of the chosen one. The steps in a choice built by PhaseChoices are the indexes
// SelectPhaseInPlace reads from each attempt's phase list. An attempt lacking a step is kept there
// with a NaN time, and DropGaps later removes those that are not DNFs, so positions still match
// solve numbers between the two calls. LeaveOutImpossiblePhases works on a single split, apart
// from that path.
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower is undefined for negative values other than EOF, and a plain char can be
               // negative in a non-ASCII name, hence the casts.
               return std::tolower(static_cast<unsigned char>(a))
                   == std::tolower(static_cast<unsigned char>(b));
           });
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && StartsWithNoCase(a, b);
}

PhaseChoice SumOf(int first, int last, std::string name)
{
    PhaseChoice sum{PhaseChoice::Kind::Sum, {}, std::move(name)};
    for (int step = first; step <= last; ++step)
        sum.steps.push_back(step);
    return sum;
}

} // namespace

std::vector<PhaseChoice> PhaseChoices(const AttemptList &attempts,
                                      const std::vector<std::string> &names)
{
    std::size_t phaseCount = 0;
    // The longest split decides: one attempt with seven phases makes all seven available, even if
    // the others recorded fewer.
    for (const Attempt &attempt : attempts)
        phaseCount = std::max(phaseCount, attempt.phases.size());
    std::vector<PhaseChoice> choices{PhaseChoice{}};
    // A solve of one phase is its total; offering it again would only repeat it.
    if (phaseCount < 2)
        return choices;
    const bool named = names.size() == phaseCount;
    const int count = static_cast<int>(phaseCount);
    for (int k = 0; k < count; ++k)
        choices.push_back({PhaseChoice::Kind::Phase,
                           {k},
                           named ? names[static_cast<std::size_t>(k)] : std::string()});
    // Past this point `names` has exactly `count` entries, which keeps the indexing below in
    // range.
    if (!named)
        return choices;

    // The first run of "F2L…" steps; a timer names its slots consecutively.
    const auto isF2l = [&names](int k) {
        return StartsWithNoCase(names[static_cast<std::size_t>(k)], "F2L");
    };
    int f2lFirst = 0;
    while (f2lFirst < count && !isF2l(f2lFirst))
        ++f2lFirst;
    if (f2lFirst == count)
        return choices;
    int f2lLast = f2lFirst;
    while (f2lLast + 1 < count && isF2l(f2lLast + 1))
        ++f2lLast;
    // With Cross, F2L 1 to F2L 4, OLL and PLL, the run is steps 1 to 4. A run of one step is
    // already offered as a phase.
    if (f2lLast > f2lFirst)
        choices.push_back(SumOf(f2lFirst, f2lLast, "F2L"));
    // In that example 7 - 1 - 4 = 2 steps follow, so 5 and 6 form the sum.
    if (count - 1 - f2lLast >= 2)
        choices.push_back(SumOf(f2lLast + 1, count - 1, "Last layer"));
    return choices;
}

std::string PhaseLabel(const PhaseChoice &choice)
{
    if (choice.kind == PhaseChoice::Kind::Total)
        return "Total";
    if (!choice.name.empty())
        return choice.name;
    return "Phase " + std::to_string(choice.steps.empty() ? 0 : choice.steps.front() + 1);
}

std::optional<PhaseChoice> FindPhaseChoice(const std::vector<PhaseChoice> &choices,
                                           std::string_view word)
{
    int number = 0;
    // Only a word consumed to its end is a number: "2" is, while "2nd" is compared with the
    // labels. A phase whose name is all digits is therefore reached by position, not by name.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    const bool isNumber = error == std::errc() && end == word.data() + word.size();
    for (const PhaseChoice &choice : choices) {
        // The kind is tested before `steps.front()`, since the total has no steps; it also keeps a
        // sum from answering to the number of its first step.
        if (isNumber && choice.kind == PhaseChoice::Kind::Phase
            && choice.steps.front() + 1 == number)
            return choice;
        // The first match wins, so a phase named "F2L" comes before a sum of that label.
        if (!isNumber && EqualNoCase(PhaseLabel(choice), word))
            return choice;
    }
    return std::nullopt;
}

AttemptList SelectPhaseInPlace(const AttemptList &attempts, const PhaseChoice &choice)
{
    AttemptList result;
    result.reserve(attempts.size());
    // Copied without their phases: a vector per attempt would cost more than
    // all the rest of switching the phase.
    const auto copy = [](const Attempt &attempt, float seconds) {
        Attempt phase;
        phase.seconds = seconds;
        phase.dnf = attempt.dnf;
        phase.date = attempt.date;
        return phase;
    };
    if (choice.kind == PhaseChoice::Kind::Total) {
        for (const Attempt &attempt : attempts) {
            result.push_back(copy(attempt, attempt.seconds));
            result.back().plusTwo = attempt.plusTwo;
        }
        return result;
    }
    for (const Attempt &attempt : attempts) {
        double sum = 0.0;
        bool complete = true;
        for (const int step : choice.steps) {
            const auto index = static_cast<std::size_t>(step);
            // The size test must come first, as it guards the index. A DNF lacking a step gets a
            // NaN time too, but its flag keeps it from counting as a gap.
            if (index >= attempt.phases.size() || std::isnan(attempt.phases[index])) {
                complete = false;
                break;
            }
            sum += static_cast<double>(attempt.phases[index]);
        }
        result.push_back(copy(
            attempt, complete ? static_cast<float>(sum) : std::numeric_limits<float>::quiet_NaN()));
    }
    return result;
}

int DropGaps(AttemptList &attempts)
{
    const auto gap = [](const Attempt &attempt) {
        return !attempt.dnf && std::isnan(attempt.seconds);
    };
    const auto kept = std::remove_if(attempts.begin(), attempts.end(), gap);
    // Counted before the erase, which invalidates `kept`.
    const auto dropped = static_cast<int>(attempts.end() - kept);
    attempts.erase(kept, attempts.end());
    return dropped;
}

PhaseAttempts SelectPhase(const AttemptList &attempts, const PhaseChoice &choice)
{
    PhaseAttempts result;
    result.attempts = SelectPhaseInPlace(attempts, choice);
    // For the total no gaps are dropped: a valid attempt whose own time is NaN stays in the list
    // and `missing` stays 0.
    if (choice.kind != PhaseChoice::Kind::Total)
        result.missing = DropGaps(result.attempts);
    return result;
}

int LeaveOutImpossiblePhases(float total, std::vector<float> &phases)
{
    constexpr double kSlack = 0.001;
    const bool totalKnown = std::isfinite(total);
    // The slack is relative plus absolute: a total of 10 allows 10 x 1.000001 + 0.001 = 10.00101.
    // The 0.0 for an unknown total is never compared against.
    const double limit = totalKnown ? static_cast<double>(total) * (1.0 + 1e-6) + kSlack : 0.0;
    double sum = 0.0;
    bool possible = true;
    for (const float phase : phases) {
        if (std::isnan(phase))
            continue; // a phase the timer did not record: missing, not impossible
        if (!std::isfinite(phase) || phase < 0.0f
            || (totalKnown && static_cast<double>(phase) > limit)) {
            possible = false;
            break;
        }
        sum += static_cast<double>(phase);
    }
    if (possible && (!totalKnown || sum <= limit))
        return 0;
    // Must run before the clear. NaN entries do not count, so a split of 3, NaN and -1 returns 2.
    const auto leftOut = static_cast<int>(std::count_if(
        phases.begin(), phases.end(), [](float phase) { return !std::isnan(phase); }));
    phases.clear();
    return leftOut;
}

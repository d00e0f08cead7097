// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartState.h"
#include "stats/FigureChoice.h"
#include "stats/Phases.h"
#include "stats/RollingAverage.h"
#include "stats/SolveWindow.h"

#include <QString>

#include <optional>
#include <vector>

// Which part of a compared set a chart set holds, for the caption.
struct ComparedPart
{
    SolvePart bounds; // its numbers and days; the attempts are not kept
    bool newer = true;
    bool byDate = false; // a month's parts are named by their days

    bool operator==(const ComparedPart &other) const
    {
        return newer == other.newer && byDate == other.byDate
            && bounds.firstNumber == other.bounds.firstNumber
            && bounds.lastNumber == other.bounds.lastNumber
            && bounds.firstDay == other.bounds.firstDay && bounds.lastDay == other.bounds.lastDay;
    }
};

// The parts of a comparison, without their attempts.
ComparedPart NewerPart(const SolvePart &part, const CompareSpec &comparison);
ComparedPart OlderPart(const SolvePart &part, const CompareSpec &comparison);

// What a chart shows beyond all the singles of its sets.
struct CaptionInput
{
    FigureChoice choice; // the window, the phase and the foreground's figure
    ShownFigure secondFigure = ShownFigure::Single;
    // The phase the choice found (the total, or none, adds no line).
    std::optional<PhaseChoice> phase;
    std::optional<ComparedPart> mainPart;
    std::optional<ComparedPart> secondPart;
};

// The caption's lines: the window, the phase and the figure in one line
// ("Last 100 solves · Cross · ao5"), then each compared part in its set's
// shade ("Newer: solves 121–240"). Empty for all the singles of both sets.
std::vector<CaptionLine> ChartCaption(const CaptionInput &input);

// The caption's words for a phase: its name, "Phase 2", "Last layer".
QString PhaseCaption(const PhaseChoice &phase);

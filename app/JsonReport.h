// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/RollingAverage.h"
#include "stats/SessionDetails.h"
#include "stats/TimeList.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// One block of figures as the chart shows them: a set, or one part of a set
// split for a comparison.
struct ReportBlock
{
    QString role; // "main" or "second": drawn in front or behind
    QString part; // empty for a whole set; "newer" or "older" for a comparison's part
    QString file; // as given; "-" is standard input
    QString name; // the timer's name of the set; empty for a plain list
    QString event;
    ShownFigure figure = ShownFigure::Single;
    TimeList values; // what the curve draws: the figure's valid values
    int dnfFigures = 0; // its DNF values (singles or averages); counted in a target's share
    SessionDetails details; // of the attempts the values come from
};

// Every figure of every block as one JSON document, for scripts: times are
// numbers of seconds (the float's shortest decimal, so "9.87" and not
// 9.869999885559082), a DNF is null (the counts say how many there are), and
// a figure the block is too short for is left out. Blocks are listed in
// "blocks" in the order given, so that more blocks of one set fit without a
// change of form.
QByteArray JsonReport(const std::vector<ReportBlock> &blocks, std::optional<float> target);

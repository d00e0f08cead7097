// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartState.h"
#include "export/ChartExport.h"
#include "import/Import.h"
#include "stats/FigureChoice.h"
#include "stats/ProgressGroups.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What a command line with --by asks for, beside its sets.
struct ProgressRequest
{
    GroupingSpec by;
    FigureChoice choice; // the window of solves and the figure, for every set
    ShownFigure secondFigure = ShownFigure::Single;
    QStringList dataNames; // each set's file as messages name it
    QStringList files; // as given, for --json
    QString targetText; // --target as given
    std::optional<QString> output; // the chart's file
    ChartFormat outputFormat = ChartFormat::Png;
    QSize size;
    qreal scale = 1.0;
    bool printStats = false;
    bool details = false;
    bool json = false;
};

struct ProgressOutcome
{
    int status = 0;
    QString error; // the line for standard error when status is not 0
    QByteArray text; // for standard output: --print-stats or --json
};

// Splits each set into its groups and draws the ridge chart, prints one
// block a group, or both. Undated solves cannot go to a month or a week, so
// a set holding any is refused with the reason.
ProgressOutcome RunProgress(const ProgressRequest &request, const std::vector<DataSet> &sets,
                            const ChartState &state);

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "app/JsonReport.h"
#include "chart/ChartState.h"
#include "export/ChartExport.h"
#include "import/Import.h"
#include "stats/FigureChoice.h"
#include "stats/ProgressGroups.h"
#include "stats/SessionDetails.h"
#include "stats/TimeList.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class TimesDistributionDialog;

// What the program was asked to do by its arguments.
struct CommandLine
{
    enum class Mode {
        Window, // the window, with the named files loaded
        Headless, // --output and/or --print-stats, no window
        Help, // --help: the usage text on standard output
        HelpAll, // --help-all: the same with Qt's own options
        Version, // --version
        Error, // a bad option or value: `message` says which
    };
    Mode mode = Mode::Window;
    QString message; // the error line
    int exitStatus = 0; // for Help, Version and Error

    QStringList data; // one or two paths; "-" is standard input
    QString session; // the importer's choice of a set in the first file
    QString secondSession;

    QString output; // empty: no file
    ChartFormat outputFormat = ChartFormat::Png;
    bool printStats = false;
    bool details = false; // --details: the session's details in place of the panel's rows
    bool json = false; // --json: every figure of every set as one JSON document
    bool timeFormatGiven = false; // a window run keeps the stored format without --time-format
    std::optional<QSize> size; // empty: the chart area's size when the window opens
    qreal scale = 1.0;
    ChartState state; // the chart to draw, without its times
    bool trimFit = false; // --trim fit: the trim is fitted to the times once they are read
    QString targetText; // --target to the hundredth, as given ("999999999.00")
    // --show: what both sets' curves and figures are taken from.
    FigureChoice figureChoice;
    ShownFigure secondFigure = ShownFigure::Single; // --second-show, else --show's
    std::optional<CompareSpec> compare; // --compare: the one file's newer part against its older
    std::optional<GroupingSpec> by; // --by: each set month by month, week by week or N by N
    bool figureGiven = false; // a window run keeps the stored figure without --show
};

// Reads the arguments, the program's name first. Qt's own options (-platform,
// -style ...) are passed over: the application object takes them.
CommandLine ParseCommandLine(const QStringList &arguments);

// The arguments read before the application object exists. Qt would take
// --session for its session manager, so it sees the arguments without this
// program's options that it would mistake for its own; and runs that open no
// window (rendering, printing, --help, a bad option) get the offscreen
// platform, so they need no display (Qt's own -platform option still wins).
class CommandLineStart
{
public:
    CommandLineStart(int argc, char *argv[]);
    // Reads the arguments again once the translations are installed: the
    // first reading comes before the application object, so its messages
    // are still English.
    void reparse() { commandLine = ParseCommandLine(arguments); }

    QStringList arguments;
    CommandLine commandLine;
    // For the application object, which may take some of them away.
    int qtArgc = 0;
    std::vector<char *> qtArgv;
};

// Everything that ends without the window: help, version, errors and the
// headless runs, with their messages written and their exit status returned.
// Empty when the window is to open.
std::optional<int> RunWithoutWindow(const CommandLine &commandLine);

// Loads the files of a window run into `dialog`. False (with the line written
// to standard error) when one cannot be read; the program then ends with 1.
bool LoadIntoWindow(const CommandLine &commandLine, TimesDistributionDialog &dialog);

// The one place the command line reads times: a file, or standard input for
// "-", and the set `session` chooses in it (empty: the only one). Empty with
// `error` set when the data cannot be read.
std::optional<TimeList> LoadCommandLineData(const QString &pathOrDash, const QString &session,
                                            QString *error);

// The same, with the set's attempts and phase names.
std::optional<DataSet> LoadCommandLineSet(const QString &pathOrDash, const QString &session,
                                          QString *error);

// The chart area's size in a newly opened window.
QSize DefaultChartSize();

// One block of --print-stats: a set, and the line that names it (empty: none).
struct PrintedBlock
{
    ChartSet set = ChartSet::Main;
    QString head;
    // With a target: the runs of the figure at or under it, printed after the
    // share ("Longest streak ≤ 10.00 s: 14 (current 3)").
    std::optional<TargetStreaks> streaks;
};

// The statistics panel's rows for `state`, one block for each of `blocks` in
// order, headed by its line, an empty line between blocks, each line ending
// in a newline. A set without a valid value still has its block ("-"). With
// a target, each block ends in the set's share at or below it ("≤ 10.00 s:
// 63.2 % (1,480 of 2,345 attempts)", DNFs counted), the target written as
// `targetText` when given.
QString StatsText(const ChartState &state, const QString &targetText,
                  const std::vector<PrintedBlock> &blocks);
// The same for each set of `state` that holds times, without heads.
QString StatsText(const ChartState &state, const QString &targetText = {});

// What a headless run draws and prints, read from its files.
struct HeadlessChart
{
    ChartState state; // the chart with its times and caption
    // One per set in order: a comparison's parts, or two files, are named
    // ("Newer: solves 121–240", the set's or the file's name).
    std::vector<PrintedBlock> blocks;
    std::vector<SessionDetails> details; // with --details, one per block
    std::vector<ReportBlock> report; // with --json, one per block
};
// Reads the run's files; empty with `error` set when one cannot be read or
// the comparison or phase cannot be made.
std::optional<HeadlessChart> PrepareHeadlessChart(const CommandLine &commandLine, QString *error);

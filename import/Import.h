// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/Attempt.h"
#include "stats/TimeList.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

// One session, puzzle or list of solves read from a timer's file or text.
struct DataSet
{
    QString name; // as the timer names it; empty for a plain list
    QString event; // event or puzzle when the file says it ("333", "3x3", ...)
    // Every attempt in solve order as the file records it, DNFs in place.
    AttemptList attempts;
    QStringList phaseNames; // when the file names the phases of its solves
    // The valid times of `attempts` (ValidTimes) in seconds, penalties
    // applied: what the chart and the figures take.
    TimeList times;
    int dnfCount = 0; // DNF (and DNS) attempts, left out of `times`
    int skippedCount = 0; // entries that could not be read
    // Of the skipped entries, times of 0 or less in a timer's file: no solve
    // takes no time, so these are a timer's slips, never solves.
    int nonPositiveCount = 0;
    // Phases of solves whose split cannot be true (LeaveOutImpossiblePhases),
    // left out of every phase's figures; the solves keep their totals.
    int phasesLeftOut = 0;
    std::optional<QDateTime> firstSolve, lastSolve; // when the file says
    // A table whose time column names no unit, read as milliseconds because
    // its cells are whole numbers in the thousands: the notice says so.
    bool millisecondsGuessed = false;
};

struct ImportResult
{
    QString format; // display name of the recognised format
    std::vector<DataSet> sets; // one empty set for a text with no usable time
    QString error; // empty on success, a reason the user can read otherwise
    bool ok() const { return error.isEmpty(); }
};

// Clipboard text. Plain text never fails (a text without a usable time gives
// one empty set); JSON that cannot be read and binary data (a NUL) fail.
ImportResult ImportText(const QString &text);
// File content: byte-order mark, UTF-8, UTF-16 (with a mark) or Latin-1.
// Content that yields no solve time, empty content included, fails: a file
// read by mistake must not empty a set.
ImportResult ImportBytes(const QByteArray &bytes);
// A file, or standard input for "-". Refuses what is missing, unreadable, a
// folder, binary, larger than kMaxImportBytes, or without a solve time.
ImportResult ImportFile(const QString &path);

inline constexpr qint64 kMaxImportBytes = qint64{1} << 30;

// The set that a 1-based number, an exact name or a name in any case picks;
// an empty choice picks the only set. Otherwise nullopt, and *error (when
// given) says why and lists the sets.
std::optional<std::size_t> ChooseDataSet(const ImportResult &result, const QString &choice,
                                         QString *error);

// One line for menus and messages: name, event, number of solves, first and
// last date when known. Without the days when `withDays` is false: a filter
// over a million sets looks at them only where it must.
QString DescribeDataSet(const DataSet &set, bool withDays = true);

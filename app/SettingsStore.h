// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/ProgressGroups.h"
#include "stats/RollingAverage.h"
#include "stats/TimeText.h"

#include <QString>

#include <chrono>
#include <optional>

// What the window keeps between runs, in the per-user store of organization
// "Vantrel", application "Tamberlune": the chart title and the target time.

inline constexpr char kTitleKey[] = "timeDistributionName";
inline constexpr char kTargetKey[] = "targetTime";
// The command line's word for what the curves show ("ao5").
inline constexpr char kShownFigureKey[] = "shownFigure";
// How times are written: the command line's word ("seconds", "clock").
inline constexpr char kTimeFormatKey[] = "timeFormat";

// How the chart groups the solves to show progress, as the command line's
// --by writes it ("month", "week", "100"); missing when it is off.
inline constexpr char kProgressGroupingKey[] = "progressGrouping";

// How long closing the window waits for the settings file's lock before it
// gives up on storing the title. Another instance holds the lock for a few
// milliseconds while it writes; a lock that outlasts this is not going away.
inline constexpr std::chrono::milliseconds kTitleLockWait{3000};
// A target is stored on a click, so the window must not stall for long.
inline constexpr std::chrono::milliseconds kTargetLockWait{500};

// Why the store cannot be read (its file a folder, a device, a pipe, a
// socket or unreadable), as one sentence naming the file; then nothing is
// read from it, and every write is refused with the same reason.
std::optional<QString> SettingsFileProblem();
// One such sentence on standard error.
void ReportSettingsProblem(const QString &message);

// The stored title; nothing when none was ever stored (an empty title is
// still the user's choice).
std::optional<QString> LoadTitle();
// A missing or unreadable entry is no target.
std::optional<float> LoadTargetTime();
// Singles when the entry is missing or names no figure.
ShownFigure LoadShownFigure();
// Seconds when the entry is missing or names no format.
TimeFormat LoadTimeFormat();
// Off when the entry is missing or names no grouping.
std::optional<GroupingSpec> LoadProgressGrouping();

// The writes wait at most `lockWait` for the store's lock: QSettings itself
// waits for it without end, so a lock file that cannot be removed (left
// behind and not ours to delete) or that another process keeps would hang
// the program. A write counts as failed only when the store does not hold
// the value afterwards; then it says so on standard error, sets `message`
// (when given) to the same sentence for the window, and returns false.
// The file is written as every file of the program is: through its links,
// never onto a folder, a device, a pipe or a socket, and replaced whole.
bool StoreTitle(const QString &title, std::chrono::milliseconds lockWait = kTitleLockWait,
                QString *message = nullptr);
// Removes the stored title if it still is `ifStored` (another instance may
// have stored the user's since), and only then.
bool ForgetTitle(const QString &ifStored, std::chrono::milliseconds lockWait = kTitleLockWait);
// Removes the entry when there is no target.
bool StoreTargetTime(std::optional<float> seconds,
                     std::chrono::milliseconds lockWait = kTargetLockWait,
                     QString *message = nullptr);
bool StoreShownFigure(ShownFigure figure, std::chrono::milliseconds lockWait = kTargetLockWait,
                      QString *message = nullptr);
bool StoreTimeFormat(TimeFormat format, std::chrono::milliseconds lockWait = kTargetLockWait,
                     QString *message = nullptr);
// Removes the entry when the progress view is off.
bool StoreProgressGrouping(std::optional<GroupingSpec> grouping,
                           std::chrono::milliseconds lockWait = kTargetLockWait,
                           QString *message = nullptr);

// The command line's and the store's word for a time format, and back.
QString TimeFormatName(TimeFormat format);
std::optional<TimeFormat> ParseTimeFormat(const QString &name);

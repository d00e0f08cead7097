// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QString>

#include <chrono>

// The settings key under which the chart title is kept.
inline constexpr char kTitleKey[] = "timeDistributionName";

// How long closing the window waits for the settings file's lock before it
// gives up on storing the title. Another instance holds the lock for a few
// milliseconds while it writes; a lock that outlasts this is not going away.
inline constexpr std::chrono::milliseconds kTitleLockWait{3000};

// Writes the chart title to the per-user settings store, waiting at most
// `lockWait` for the store's lock. QSettings itself waits for that lock
// without end, so a lock file that cannot be removed (left behind and not
// ours to delete) or that another process keeps would hang the program after
// its window has closed. When the title cannot be stored, says so on standard
// error and returns false.
bool StoreTitle(const QString &title, std::chrono::milliseconds lockWait = kTitleLockWait);

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QString>
#include <QVariant>

#include <chrono>
#include <optional>

// Writes `value` under `key` in the per-user settings store, or removes the
// key when `value` is invalid, waiting at most `lockWait` for the store's
// lock. QSettings itself waits for that lock without end, so a lock file that
// cannot be removed (left behind and not ours to delete) or that another
// process keeps would hang the program. Returns why the value could not be
// stored, or nothing when it was; `fileName` receives the store's file.
std::optional<QString> WriteSetting(const QString &key, const QVariant &value,
                                    std::chrono::milliseconds lockWait, QString *fileName);

// Writes `message` to standard error as one line.
void ReportSettingNotStored(const QString &message);

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QFileDevice;

// Why a write to `file` failed, in the system's words ("No space left on
// device"), or `fallback` when the file itself reports no error.
QString WriteFailureReason(const QFileDevice &file, const QString &fallback);

// The regular file (or the name of none yet) that `path` leads to through
// its symbolic links; empty with `error` set for a folder, a device, a pipe,
// a socket or a loop of links, none of which a file may replace.
std::optional<QString> RegularTarget(const QString &path, QString *error);

// Writes `bytes` to the file `name` leads to, replacing it only once the new
// content is complete; a link stays a link. On failure returns false and
// sets `error`, and any file there is untouched.
bool WriteFileAtomically(const QString &name, const QByteArray &bytes, QString *error);

// Whether both names lead to one file on disk (through links, or as hard
// links of each other). False when either does not exist.
bool SameFile(const QString &first, const QString &second);

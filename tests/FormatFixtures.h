// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QDir>
#include <QStringList>

// The timer-file fixtures that read, one a format or an encoding. A new
// fixture joins every test that goes through this list; the ones that
// cannot be read are tested with their messages instead.
inline QStringList ReadableFormatFixtures()
{
    QStringList names =
        QDir(QStringLiteral(TAMBERLUNE_FIXTURES "/formats")).entryList(QDir::Files, QDir::Name);
    for (const char *failure : {"binary.bin", "broken.json", "dctimer.db", "unknown.json",
                                "empty.txt", "json_array.json", "no_times.txt"})
        names.removeOne(QLatin1String(failure));
    if (names.size() < 30)
        qFatal("the format fixtures are missing");
    return names;
}

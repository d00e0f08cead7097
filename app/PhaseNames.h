// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QStringList>

#include <string>
#include <vector>

// A file's phase names as the plain computations take them.
inline std::vector<std::string> PhaseNamesOf(const QStringList &names)
{
    std::vector<std::string> result;
    result.reserve(static_cast<std::size_t>(names.size()));
    for (const QString &name : names)
        result.push_back(name.toStdString());
    return result;
}

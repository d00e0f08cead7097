// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/Attempt.h"

#include <QString>
#include <QStringList>

#include <limits>

// Attempts written as a timer's list shows them, space-separated: "11.23",
// "15.05+" (a +2, the time already holding it), "DNF" or "DNF(9.87)".
inline AttemptList Attempts(const QString &text)
{
    AttemptList attempts;
    const QStringList tokens = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString token : tokens) {
        Attempt attempt;
        if (token.startsWith(QLatin1String("DNF"))) {
            attempt.dnf = true;
            attempt.seconds = token.size() > 3 ? token.mid(4).chopped(1).toFloat()
                                               : std::numeric_limits<float>::quiet_NaN();
        } else {
            if (token.endsWith(QLatin1Char('+'))) {
                attempt.plusTwo = true;
                token.chop(1);
            }
            bool ok = false;
            attempt.seconds = token.toFloat(&ok);
            Q_ASSERT(ok);
        }
        attempts.push_back(attempt);
    }
    return attempts;
}

// 1, 2, …, n seconds in order, with the attempts at the 0-based `dnfs` made DNFs.
inline AttemptList Ramp(int n, std::initializer_list<int> dnfs = {})
{
    AttemptList attempts;
    for (int i = 1; i <= n; ++i)
        attempts.push_back({static_cast<float>(i), false, false, std::nullopt, {}});
    for (const int i : dnfs)
        attempts[static_cast<std::size_t>(i)].dnf = true;
    return attempts;
}

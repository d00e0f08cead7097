// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "import/TimesParser.h"

#include "import/TimeEntries.h"
#include "import/TimeToken.h"

#include <QStringView>

TimeList ParseTimes(QString text)
{
    TimeList result;
    timeentries::ForEachEntry(timeentries::ListPart(text), [&result](QStringView entry, bool) {
        if (const std::optional<float> seconds = ParseTimeToken(entry))
            result.push_back(*seconds);
    });
    return result;
}

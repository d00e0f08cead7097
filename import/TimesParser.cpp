// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "import/TimesParser.h"

#include "import/ImportSupport.h"
#include "import/TimeEntries.h"
#include "import/TimeToken.h"

#include <QStringView>

// QString is implicitly shared, so taking the text by value copies nothing.
TimeList ParseTimes(QString text) // NOLINT(performance-unnecessary-value-param)
{
    const QStringView list = timeentries::ListPart(text);
    // Sized once: a doubling list holds up to three times its times at its
    // peak, which for a pasted list of millions is most of the memory.
    std::size_t entries = 0;
    timeentries::ForEachEntry(list,
                              [&entries](QStringView entry, bool) { entries += !entry.isEmpty(); });
    TimeList result;
    result.reserve(entries);
    timeentries::ForEachEntry(list, [&result](QStringView entry, bool) {
        if (const std::optional<float> seconds = ParseTimeToken(entry))
            result.push_back(*seconds);
    });
    // Lines that held no time (scrambles, labels) leave room the caller keeps.
    if (result.size() < result.capacity() / 2)
        result.shrink_to_fit();
    importformats::GiveBackMemory(text.size());
    return result;
}

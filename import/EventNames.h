// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "import/Import.h"

#include <QString>
#include <QStringView>

// The timers name events by ids of their own ("333oh", "pyrso", "mega");
// menus and notices show the names cubers read.

// The event's name for a timer's id, in the user's language; an id no
// timer here writes is shown as the file has it.
QString EventName(QStringView id);

// A set as a cuber names it: "3x3x3 One-Handed · OH & feet", or only the
// puzzle or the name where the file has one of them.
QString DataSetTitle(const DataSet &set);

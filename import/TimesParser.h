// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/TimeList.h"

#include <QString>

// Turns clipboard text (a csTimer statistics export, or a list of times) into
// solve times in seconds. Unusable entries are skipped one by one; the parse
// never fails.
TimeList ParseTimes(const QString &text);

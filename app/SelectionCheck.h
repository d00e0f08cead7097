// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/Attempt.h"
#include "stats/FigureChoice.h"

#include <QString>

#include <optional>

// Why --last, --from and --to leave none of `attempts`, in the options' own
// words ("--from 41 is past the last solve, 40"); nothing when some solve is
// left, when no window is asked for, or when there is nothing to choose from.
// The file's own solve numbers count, whatever phase is shown.
std::optional<QString> EmptySelectionReason(const AttemptList &attempts,
                                            const FigureChoice &choice);

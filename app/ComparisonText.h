// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/SolveWindow.h"

#include <QString>

#include <cstddef>

// Why a comparison of the foreground cannot be made, as a sentence for the
// Compare menu's tool tips and the notice; `solves` is the set's attempts.
QString CompareRefusalText(CompareProblem problem, const CompareSpec &comparison,
                           std::size_t solves);

// The same for the command line: "--compare last:1000: too few solves in
// <name> (240): it needs at least 1,001".
QString CompareRefusalLine(CompareProblem problem, const CompareSpec &comparison,
                           std::size_t solves, const QString &name);

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <vector>

// Solve times in seconds, in the order they were pasted. Duplicates are kept
// and nothing is sorted or range-checked; every other float list of the
// program (density samples, summary figures) uses the same type.
using TimeList = std::vector<float>;

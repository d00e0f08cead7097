// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QStringView>

#include <optional>

// Reads one solve as csTimer writes it, in seconds, or nothing when the entry
// holds no usable time. Accepted: a plain C-locale number ("9.87", "-1e2"),
// parentheses anywhere ("(9.87)", a solve trimmed from an average), a glued
// comment ("1:02.34[nice]"), multi-phase splits after the total
// ("12.34=3.00+9.34"), a trailing "+" of a +2 penalty (the shown value
// already includes it) and the clock forms "m:ss.xx" and "h:mm:ss.xx".
// A DNF, a malformed clock and a non-finite value give nothing.
std::optional<float> ParseTimeToken(QStringView token);

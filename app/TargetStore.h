// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <optional>

// The target time is a goal, so it is kept between runs beside the chart
// title. A missing or unreadable entry is no target.
std::optional<float> LoadTargetTime();
// Writes the target, or removes the entry when there is none.
void StoreTargetTime(std::optional<float> seconds);

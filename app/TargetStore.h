// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <chrono>
#include <optional>

// How long storing a target may wait for the settings file's lock. It is
// stored on a click, so the window must not stall for long; another instance
// holds the lock only for the few milliseconds of its write.
inline constexpr std::chrono::milliseconds kTargetLockWait{500};

// The target time is a goal, so it is kept between runs beside the chart
// title. A missing or unreadable entry is no target.
std::optional<float> LoadTargetTime();
// Writes the target, or removes the entry when there is none. QSettings
// waits for its lock without end; this waits at most `lockWait` and, when the
// store cannot be written, says so on standard error and returns false (the
// target then lasts for this run only).
bool StoreTargetTime(std::optional<float> seconds,
                     std::chrono::milliseconds lockWait = kTargetLockWait);

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>

// Distance between two floats in representable values; 0 for equal values.
inline std::int64_t UlpDistance(float a, float b)
{
    auto ordered = [](float f) {
        std::int32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        return bits < 0 ? std::int64_t{INT32_MIN} - bits : std::int64_t{bits};
    };
    return std::llabs(ordered(a) - ordered(b));
}

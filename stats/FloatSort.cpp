// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/FloatSort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Below this a comparison sort is faster than three counting passes.
constexpr std::size_t kRadixThreshold = 2048;
constexpr int kDigitBits = 11;
constexpr std::uint32_t kDigitMask = (1u << kDigitBits) - 1;
constexpr int kPasses = 3; // 3 x 11 bits cover the 32 bits of a float
static_assert(kPasses * kDigitBits >= 32);

// Maps a float's bits to an unsigned key that orders like the float: negative
// numbers have all bits flipped, positive ones only the sign bit.
std::uint32_t OrderedKey(float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
}

float FromOrderedKey(std::uint32_t key)
{
    const std::uint32_t bits = (key & 0x80000000u) ? (key & 0x7fffffffu) : ~key;
    return std::bit_cast<float>(bits);
}

} // namespace

void SortAscending(TimeList &values)
{
    const std::size_t n = values.size();
    // Counts are 32-bit to stay in the cache; beyond that, any sort will do.
    if (n < kRadixThreshold || n > std::numeric_limits<std::uint32_t>::max()) {
        std::sort(values.begin(), values.end());
        return;
    }

    std::array<std::array<std::uint32_t, kDigitMask + 1>, kPasses> counts{};
    for (const float value : values) {
        const std::uint32_t key = OrderedKey(value);
        for (int pass = 0; pass < kPasses; ++pass)
            ++counts[static_cast<std::size_t>(pass)][(key >> (pass * kDigitBits)) & kDigitMask];
    }
    for (auto &digitCounts : counts) {
        std::uint32_t offset = 0;
        for (std::uint32_t &count : digitCounts)
            offset += std::exchange(count, offset);
    }

    // Keys go to the scratch list and back: the first pass reads floats, the
    // last writes them, so no list of keys of its own is needed.
    std::vector<std::uint32_t> scratch(n);
    for (const float value : values) {
        const std::uint32_t key = OrderedKey(value);
        scratch[counts[0][key & kDigitMask]++] = key;
    }
    std::vector<std::uint32_t> keys(n);
    for (const std::uint32_t key : scratch)
        keys[counts[1][(key >> kDigitBits) & kDigitMask]++] = key;
    for (const std::uint32_t key : keys)
        values[counts[2][key >> (2 * kDigitBits)]++] = FromOrderedKey(key);
}

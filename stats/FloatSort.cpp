#include "stats/FloatSort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace {

// Below this a comparison sort is faster than three counting passes.
constexpr std::size_t kRadixThreshold = 2048;
constexpr int kDigitBits = 11;
constexpr std::uint32_t kDigitMask = (1u << kDigitBits) - 1;
constexpr int kPasses = 3; // 3 x 11 bits cover the 32 bits of a float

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
    if (values.size() < kRadixThreshold) {
        std::sort(values.begin(), values.end());
        return;
    }

    std::vector<std::uint32_t> keys(values.size());
    std::transform(values.begin(), values.end(), keys.begin(), OrderedKey);
    std::vector<std::uint32_t> scratch(keys.size());

    std::array<std::array<std::size_t, kDigitMask + 1>, kPasses> counts{};
    for (const std::uint32_t key : keys) {
        for (int pass = 0; pass < kPasses; ++pass)
            ++counts[pass][(key >> (pass * kDigitBits)) & kDigitMask];
    }
    for (int pass = 0; pass < kPasses; ++pass) {
        std::size_t offset = 0;
        for (std::size_t &count : counts[pass]) {
            const std::size_t here = count;
            count = offset;
            offset += here;
        }
        for (const std::uint32_t key : keys)
            scratch[counts[pass][(key >> (pass * kDigitBits)) & kDigitMask]++] = key;
        keys.swap(scratch);
    }
    std::transform(keys.begin(), keys.end(), values.begin(), FromOrderedKey);
}

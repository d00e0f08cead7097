// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// Inputs may ask for their text or list to be repeated many times. Runs that
// large take a thousand times as long as the rest and, once in the corpus,
// would slow the whole search down, so the fuzzing runs cap the growth at
// `usual` and only a run with TAMBERLUNE_FUZZ_HUGE set in the environment
// (the pass over the seed corpus) lets it reach `huge`.
inline std::size_t GrowthCap(std::size_t usual, std::size_t huge)
{
    // Read once, before any thread of the fuzzed code can run; nothing sets it.
    static const bool hugeAllowed =
        std::getenv("TAMBERLUNE_FUZZ_HUGE") != nullptr; // NOLINT(concurrency-mt-unsafe)
    return hugeAllowed ? huge : usual;
}

// Reads the fuzzer's bytes front to back. Past the end every read gives zero,
// so each input, however short, drives every step of a target.
class FuzzBytes
{
public:
    FuzzBytes(const std::uint8_t *data, std::size_t size)
        : data(data)
        , size(size)
    {}

    std::uint8_t byte() { return pos < size ? data[pos++] : 0; }

    template<typename T>
    T value()
    {
        T v{};
        unsigned char raw[sizeof(T)] = {};
        const std::size_t n = std::min(sizeof(T), remaining());
        if (n > 0)
            std::memcpy(raw, data + pos, n);
        pos += n;
        std::memcpy(&v, raw, sizeof(T));
        return v;
    }

    std::size_t remaining() const { return size - pos; }
    const std::uint8_t *rest() const { return data + pos; }

private:
    const std::uint8_t *data;
    std::size_t size;
    std::size_t pos = 0;
};

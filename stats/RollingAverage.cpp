// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/RollingAverage.h"

#include "stats/FloatSort.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Keeps `kept` as the smallest values seen so far, ascending, by bubbling each
// new one through with min and max: no branch on the data, and for a trim of at
// most five a handful of instructions. +inf (an empty place, or a DNF offered
// to the smallest) changes nothing.
void KeepSmallest(TimeList &kept, float t)
{
    for (float &place : kept) {
        const float lower = std::min(place, t);
        t = std::max(place, t);
        place = lower;
    }
}

// The same for the largest, descending; -inf changes nothing.
void KeepLargest(TimeList &kept, float t)
{
    for (float &place : kept) {
        const float upper = std::max(place, t);
        t = std::min(place, t);
        place = upper;
    }
}

// sums[j] = the sum of the first j of `kept`, j = 0..size; ±inf once the
// places run out, so that a sum needing more values than there are loses
// every comparison below.
void PartialSums(const TimeList &kept, double *sums)
{
    sums[0] = 0.0;
    for (std::size_t j = 0; j < kept.size(); ++j)
        sums[j + 1] = sums[j] + static_cast<double>(kept[j]);
}

// Whether every sum the exact path forms is exact in double: every time is
// a whole multiple of the finest last bit among them, so every partial sum is
// too, and stays exact while it is below 2^52 of that bit (with room to spare
// for the rounding of the bound itself). A window's sum never exceeds
// size + 1 times the largest time.
bool SumsAreExact(const TimeList &times, int size)
{
    // The biased exponent of the finest last bit, read from the bits: this
    // runs over every time on every switch of the figure.
    std::uint32_t finestExponent = 255;
    float largest = 0.0f;
    for (const float t : times) {
        if (std::isnan(t))
            continue; // a DNF
        const auto bits = std::bit_cast<std::uint32_t>(t);
        const std::uint32_t exponent = (bits >> 23) & 0xffu;
        if (exponent == 0xffu)
            return false; // an infinity
        if ((bits & 0x7fffffffu) == 0)
            continue; // a zero adds nothing
        // A subnormal's last bit is that of the smallest normal exponent.
        finestExponent = std::min(finestExponent, std::max(exponent, 1u));
        largest = std::max(largest, std::fabs(t));
    }
    if (finestExponent == 255)
        return true; // only zeros
    const double finest = std::ldexp(1.0, static_cast<int>(finestExponent) - 127 - 23);
    return static_cast<double>(largest) * (size + 1) <= std::ldexp(finest, 52);
}

// The mean of the kept places [trim, size − trim) of one window, summed in
// ascending order: for lists whose sums are not exact in every order.
float SortedWindowMean(TimeList &window, int size, int trim)
{
    SortAscending(window);
    double sum = 0.0;
    for (auto i = static_cast<std::size_t>(trim); i < static_cast<std::size_t>(size - trim); ++i)
        sum += static_cast<double>(window[i]);
    return static_cast<float>(sum / static_cast<double>(size - 2 * trim));
}

} // namespace

int WindowSize(ShownFigure figure)
{
    switch (figure) {
    case ShownFigure::Single:
        return 1;
    case ShownFigure::Mo3:
        return 3;
    case ShownFigure::Ao5:
        return 5;
    case ShownFigure::Ao12:
        return 12;
    case ShownFigure::Ao50:
        return 50;
    case ShownFigure::Ao100:
        return 100;
    }
    return 1;
}

int TrimCount(ShownFigure figure)
{
    if (figure == ShownFigure::Single || figure == ShownFigure::Mo3)
        return 0;
    return (WindowSize(figure) + 19) / 20;
}

std::string_view FigureName(ShownFigure figure)
{
    switch (figure) {
    case ShownFigure::Single:
        return "single";
    case ShownFigure::Mo3:
        return "mo3";
    case ShownFigure::Ao5:
        return "ao5";
    case ShownFigure::Ao12:
        return "ao12";
    case ShownFigure::Ao50:
        return "ao50";
    case ShownFigure::Ao100:
        return "ao100";
    }
    return "single";
}

std::optional<ShownFigure> ParseShownFigure(std::string_view name)
{
    for (const ShownFigure figure : kShownFigures) {
        if (FigureName(figure) == name)
            return figure;
    }
    return std::nullopt;
}

float AttemptTime(const Attempt &attempt)
{
    return attempt.dnf ? kNaN : attempt.seconds;
}

RollingFigures GetRollingFigures(const AttemptList &attempts, ShownFigure figure)
{
    return GetRollingAverage(attempts, WindowSize(figure), TrimCount(figure));
}

RollingFigures GetRollingAverage(const AttemptList &attempts, int size, int trim)
{
    RollingFigures result;
    const auto n = static_cast<std::ptrdiff_t>(attempts.size());
    if (size < 1 || trim < 0 || 2 * trim >= size || n < size)
        return result;

    TimeList times(attempts.size());
    std::transform(attempts.begin(), attempts.end(), times.begin(), AttemptTime);
    const auto isDnf = [](float t) { return std::isnan(t); };

    const auto count = static_cast<std::size_t>(n - size + 1);
    result.values.reserve(count);
    if (size == 1) {
        result.values = times;
    } else {
        const auto window = static_cast<std::size_t>(size);
        if (SumsAreExact(times, size)) {
            // kept = all valid − the `trim` fastest − the slowest valid ones
            // that, with the DNFs, make up the `trim` dropped at the top.
            //
            // A window starting at place r of a block of `window` attempts is
            // that block's suffix from r and the next block's prefix of r. For
            // each suffix and prefix the sums of its j fastest and j slowest
            // (j ≤ trim) are formed as the block is walked once each way, so
            // a window's fastest `trim` is the best split of j between its two
            // halves: O(trim) per attempt, linear in the list for a fixed trim.
            constexpr float kInf = std::numeric_limits<float>::infinity();
            const auto dropped = static_cast<std::size_t>(trim);
            const std::size_t stride = dropped + 1;
            std::vector<double> suffixFast(window * stride);
            std::vector<double> suffixSlow(window * stride);
            std::vector<double> prefixFast(window * stride);
            std::vector<double> prefixSlow(window * stride);
            TimeList fast(dropped);
            TimeList slow(dropped);
            const auto offer = [&](float t) {
                // A DNF is offered as no time at all to either list.
                const float none = std::numeric_limits<float>::infinity();
                KeepSmallest(fast, isDnf(t) ? none : t);
                KeepLargest(slow, isDnf(t) ? -none : t);
            };
            const auto reset = [&] {
                std::fill(fast.begin(), fast.end(), kInf);
                std::fill(slow.begin(), slow.end(), -kInf);
            };
            const auto record = [&](std::vector<double> &fastSums, std::vector<double> &slowSums,
                                    std::size_t r) {
                PartialSums(fast, fastSums.data() + r * stride);
                PartialSums(slow, slowSums.data() + r * stride);
            };

            double validSum = 0.0;
            std::size_t dnfs = 0;
            const auto track = [&](float t, int sign) {
                if (isDnf(t))
                    dnfs = sign > 0 ? dnfs + 1 : dnfs - 1;
                else
                    validSum += sign * static_cast<double>(t);
            };
            for (std::size_t i = 0; i < window; ++i)
                track(times[i], 1);
            const double kept = static_cast<double>(size - 2 * trim);
            const std::size_t total = times.size();
            for (std::size_t block = 0; block < count; block += window) {
                reset();
                for (std::size_t r = window; r-- > 0;) {
                    offer(times[block + r]);
                    record(suffixFast, suffixSlow, r);
                }
                reset();
                // The next block's prefixes of 0 to window − 1 attempts, as far
                // as windows start in this block.
                for (std::size_t r = 0; r < window && block + r < count; ++r) {
                    record(prefixFast, prefixSlow, r);
                    if (block + window + r < total)
                        offer(times[block + window + r]);
                }
                for (std::size_t r = 0; r < window && block + r < count; ++r) {
                    const std::size_t first = block + r;
                    if (dnfs > dropped) {
                        result.values.push_back(kNaN);
                    } else {
                        const double *sf = suffixFast.data() + r * stride;
                        const double *pf = prefixFast.data() + r * stride;
                        const double *ss = suffixSlow.data() + r * stride;
                        const double *ps = prefixSlow.data() + r * stride;
                        double fastest = std::numeric_limits<double>::infinity();
                        for (std::size_t j = 0; j <= dropped; ++j)
                            fastest = std::min(fastest, sf[j] + pf[dropped - j]);
                        const std::size_t slowValid = dropped - dnfs;
                        double slowest = -std::numeric_limits<double>::infinity();
                        for (std::size_t j = 0; j <= slowValid; ++j)
                            slowest = std::max(slowest, ss[j] + ps[slowValid - j]);
                        result.values.push_back(
                            static_cast<float>((validSum - fastest - slowest) / kept));
                    }
                    if (first + window < total) {
                        track(times[first], -1);
                        track(times[first + window], 1);
                    }
                }
            }
        } else {
            TimeList buffer;
            for (std::size_t first = 0; first < count; ++first) {
                buffer.clear();
                for (std::size_t i = first; i < first + window; ++i) {
                    if (!isDnf(times[i]))
                        buffer.push_back(times[i]);
                }
                const auto dnfs = static_cast<int>(window - buffer.size());
                if (dnfs > trim) {
                    result.values.push_back(kNaN);
                    continue;
                }
                // A DNF sorts after every time and is never among the kept places.
                buffer.resize(window, std::numeric_limits<float>::infinity());
                result.values.push_back(SortedWindowMean(buffer, size, trim));
            }
        }
    }

    result.valid.reserve(result.values.size());
    for (const float v : result.values) {
        if (std::isnan(v))
            ++result.dnfCount;
        else
            result.valid.push_back(v);
    }
    return result;
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/SummaryStats.h"

#include "stats/FloatSort.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>

namespace {

// Orders five values with a fixed network of nine compare-exchanges: every
// block of every list is sorted on every repaint, and this is several times
// quicker than a general sort on so few values.
void SortFive(std::array<float, 5> &v)
{
    const auto exchange = [&v](std::size_t a, std::size_t b) {
        const float low = std::min(v[a], v[b]);
        v[b] = std::max(v[a], v[b]);
        v[a] = low;
    };
    exchange(0, 1);
    exchange(3, 4);
    exchange(2, 4);
    exchange(2, 3);
    exchange(1, 4);
    exchange(0, 3);
    exchange(0, 2);
    exchange(1, 3);
    exchange(1, 2);
}

// A mean summed in order: a float sum for the short sums that every
// ordinary session's figures have always come from, a double sum for the
// long ones, where a float total loses the hundredths (100,000 solves of
// 11.60 averaged 11.61 in float).
class MeanSum
{
public:
    explicit MeanSum(std::ptrdiff_t terms)
        : inFloat(terms <= kFloatSumTerms)
    {}
    void add(float value)
    {
        if (inFloat)
            floatSum += value;
        else
            doubleSum += static_cast<double>(value);
    }
    float mean(std::ptrdiff_t terms) const
    {
        return inFloat ? floatSum / static_cast<float>(terms)
                       : static_cast<float>(doubleSum / static_cast<double>(terms));
    }

private:
    bool inFloat;
    float floatSum = 0.0f;
    double doubleSum = 0.0;
};

// Mean of the block AO5s over complete blocks of five, in paste order; NaN
// when there is no complete block.
float MeanOfAo5Blocks(const TimeList &times)
{
    const std::ptrdiff_t n = std::ssize(times);
    const std::ptrdiff_t blocks = n / 5;
    if (blocks == 0)
        return std::numeric_limits<float>::quiet_NaN();
    MeanSum sum(blocks);
    for (std::ptrdiff_t start = 0; start + 5 <= n; start += 5) {
        std::array<float, 5> block{};
        std::copy_n(times.begin() + start, block.size(), block.begin());
        SortFive(block);
        sum.add(((block[1] + block[2]) + block[3]) / 3.0f);
    }
    return sum.mean(blocks);
}

} // namespace

float SummaryFigures::at(int index) const
{
    switch (index) {
    case 0:
        return best;
    case 1:
        return worst;
    case 2:
        return average;
    case 3:
        return median;
    default:
        return moXAo5;
    }
}

SummaryFigures GetStats(TimeList times)
{
    // A NaN would break the ordering every sort below relies on, so such
    // entries are dropped first; the rest keep their paste order.
    std::erase_if(times, [](float t) { return std::isnan(t); });

    const std::ptrdiff_t n = std::ssize(times);
    if (n == 0)
        return {};
    constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
    if (n == 1)
        return {times[0], times[0], times[0], times[0], kNone};
    // From two times on the general rules hold: the median of two is their
    // mean, and the trim leaves no time for the average.

    // MoXAo5 needs paste order; afterwards the copy we own is sorted in place.
    const float moXAo5 = MeanOfAo5Blocks(times);
    SortAscending(times);
    const TimeList &sorted = times;
    auto s = [&sorted](std::ptrdiff_t i) { return sorted[static_cast<std::size_t>(i)]; };

    float median;
    if (n % 2 == 1) {
        median = s(n / 2);
    } else {
        const float middleSum = s(n / 2 - 1) + s(n / 2);
        median = static_cast<float>(static_cast<double>(middleSum) * 0.5);
    }

    // max(1, n div 20) is the truncated 0.05 * n, raised to 1, without any
    // rounding that could shift the step at multiples of 20.
    const std::ptrdiff_t trim = std::max<std::ptrdiff_t>(1, n / 20);
    const std::ptrdiff_t kept = n - 3 * trim;
    float average = std::numeric_limits<float>::quiet_NaN();
    if (kept > 0) {
        MeanSum sum(kept);
        for (std::ptrdiff_t i = trim; i < trim + kept; ++i)
            sum.add(s(i));
        average = sum.mean(kept);
    }

    return {sorted.front(), sorted.back(), average, median, moXAo5};
}

float MeanOf(const TimeList &times)
{
    double sum = 0.0;
    std::size_t count = 0;
    for (const float t : times) {
        if (std::isnan(t))
            continue;
        sum += static_cast<double>(t);
        ++count;
    }
    return count == 0 ? std::numeric_limits<float>::quiet_NaN()
                      : static_cast<float>(sum / static_cast<double>(count));
}

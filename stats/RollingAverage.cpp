// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/RollingAverage.h"

#include "stats/FloatSort.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Counts and sums of the times in the window, indexed by the rank of each
// distinct time, so that the sum of the k fastest is one descent of the tree.
class RankTree
{
public:
    // `distinct` holds every time the window will hold, ascending, once each.
    explicit RankTree(TimeList distinct)
        : keys(std::move(distinct))
        , counts(keys.size() + 1, 0)
        , sums(keys.size() + 1, 0.0)
        , top(keys.empty() ? 0 : std::bit_floor(keys.size()))
    {}

    void add(std::size_t rank, int sign)
    {
        const double value = static_cast<double>(keys[rank]) * sign;
        for (std::size_t i = rank + 1; i < counts.size(); i += i & (~i + 1)) {
            counts[i] += sign;
            sums[i] += value;
        }
    }

    // The sum of the k fastest times held, k at most the number held.
    double fastestSum(int k) const
    {
        if (k <= 0)
            return 0.0;
        std::size_t pos = 0;
        int count = 0;
        double sum = 0.0;
        for (std::size_t step = top; step > 0; step >>= 1) {
            const std::size_t next = pos + step;
            if (next < counts.size() && count + counts[next] < k) {
                pos = next;
                count += counts[next];
                sum += sums[next];
            }
        }
        // `pos` is now the rank of the time that holds the k-th place.
        return sum + static_cast<double>(k - count) * static_cast<double>(keys[pos]);
    }

private:
    TimeList keys;
    std::vector<int> counts;
    std::vector<double> sums;
    std::size_t top;
};

// Whether every sum the tree forms is exact in double: every time is a whole
// multiple of the finest last bit among them, so every partial sum is too, and
// stays exact while it is below 2^52 of that bit (with room to spare for the
// rounding of the bound itself).
bool SumsAreExact(const TimeList &times, int size)
{
    double finest = std::numeric_limits<double>::infinity();
    double total = 0.0;
    float largest = 0.0f;
    for (const float t : times) {
        if (!std::isfinite(t))
            return false;
        if (t == 0.0f)
            continue;
        int exponent = 0;
        std::frexp(t, &exponent);
        finest = std::min(finest, std::ldexp(1.0, exponent - std::numeric_limits<float>::digits));
        total += std::fabs(static_cast<double>(t));
        largest = std::max(largest, std::fabs(t));
    }
    const double bound = std::ldexp(finest, 52);
    return total <= bound && static_cast<double>(largest) * size <= bound;
}

// The mean of the kept places [trim, size − trim) of one window, formed the
// way the tree forms it but from a sorted copy: for lists whose sums are not
// exact in any order.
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
        TimeList valid;
        valid.reserve(times.size());
        std::copy_if(times.begin(), times.end(), std::back_inserter(valid),
                     [](float t) { return !std::isnan(t); });
        const auto window = static_cast<std::size_t>(size);
        if (SumsAreExact(valid, size)) {
            TimeList keys = valid;
            SortAscending(keys);
            keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
            constexpr std::size_t kDnfRank = std::numeric_limits<std::size_t>::max();
            std::vector<std::size_t> ranks(times.size(), kDnfRank);
            for (std::size_t i = 0; i < times.size(); ++i) {
                if (!isDnf(times[i]))
                    ranks[i] = static_cast<std::size_t>(
                        std::lower_bound(keys.begin(), keys.end(), times[i]) - keys.begin());
            }
            RankTree tree(std::move(keys));
            int dnfs = 0;
            const auto enter = [&](std::size_t i, int sign) {
                if (ranks[i] == kDnfRank)
                    dnfs += sign;
                else
                    tree.add(ranks[i], sign);
            };
            for (std::size_t i = 0; i + 1 < window; ++i)
                enter(i, 1);
            const double kept = static_cast<double>(size - 2 * trim);
            for (std::size_t last = window - 1; last < times.size(); ++last) {
                enter(last, 1);
                if (dnfs > trim) {
                    result.values.push_back(kNaN);
                } else {
                    const double sum = tree.fastestSum(size - trim) - tree.fastestSum(trim);
                    result.values.push_back(static_cast<float>(sum / kept));
                }
                enter(last + 1 - window, -1);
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

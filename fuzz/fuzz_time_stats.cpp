// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// Feeds arbitrary float lists (NaN, infinities, denormals, +-FLT_MAX, lists
// grown to a hundred thousand entries) through the statistics and the curve
// path, and checks what each promises: the length of every result, finite
// figures for finite inputs wherever the arithmetic cannot overflow, the fast
// density giving the plain loop's floats on every input (also lists long
// enough for its threads), and NaN entries changing nothing where they are
// documented to be left out.

#include "chart/CurvePath.h"
#include "fuzz/FuzzBytes.h"
#include "stats/BoxPlot.h"
#include "stats/Density.h"
#include "stats/DensityWorkSplit.h"
#include "stats/SummaryStats.h"
#include "stats/TimeRange.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// The density costs count x times exponentials, so its share of the list
// stays moderate (yet enough for the kernel to split its grid between
// threads); the sorts and sums get the long lists.
constexpr std::size_t kMaxDensityTimes = 1024;
// Up to this many terms the whole grid is compared with the plain loop;
// beyond, a sample of grid points.
constexpr std::size_t kMaxReferenceTerms = std::size_t{1} << 16;
constexpr std::size_t kSampledPoints = 48;
// Lists this long are located in chunks and their grid shared out, as on a
// machine with idle cores; fewer points are compared, the loop being long.
constexpr std::size_t kThreadedTimes = 32768;
constexpr std::size_t kThreadedSampledPoints = 12;
constexpr int kMaxDensityCount = 512;
// Past 2048 entries the statistics switch to a radix sort; the usual cap
// reaches well beyond that.
const std::size_t kMaxListLength = GrowthCap(std::size_t{1} << 13, std::size_t{1} << 17);

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Values a byte can stand for in the list mode that decodes one byte per time;
// bytes past the table give plausible solve times of 0 to 48 s.
constexpr std::array<float, 24> kSpecial{0.0f,
                                         -0.0f,
                                         1.0f,
                                         -1.0f,
                                         FLT_MAX,
                                         -FLT_MAX,
                                         FLT_MIN,
                                         -FLT_MIN,
                                         std::numeric_limits<float>::denorm_min(),
                                         -std::numeric_limits<float>::denorm_min(),
                                         kInf,
                                         -kInf,
                                         kNaN,
                                         -kNaN,
                                         1e30f,
                                         -1e30f,
                                         1e-30f,
                                         16777216.0f,
                                         16777217.0f,
                                         1e19f,
                                         1e20f,
                                         3.4e38f,
                                         12.34f,
                                         0.1f};

// The list under test, for the report of a broken invariant.
const TimeList *current = nullptr;

[[noreturn]] void Fail(const char *what, std::size_t n)
{
    std::fprintf(stderr, "statistics invariant broken: %s (list of %zu)\n", what, n);
    if (current != nullptr) {
        for (std::size_t i = 0; i < std::min<std::size_t>(current->size(), 40); ++i)
            std::fprintf(stderr, "%s%.9g", i ? ", " : "", double((*current)[i]));
        std::fputc('\n', stderr);
    }
    std::abort();
}

bool AllFinite(const TimeList &v)
{
    return std::all_of(v.begin(), v.end(), [](float x) { return std::isfinite(x); });
}

bool SameBits(const TimeList &a, const TimeList &b)
{
    return a.size() == b.size()
        && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
}

TimeList WithoutNaN(TimeList v)
{
    std::erase_if(v, [](float x) { return std::isnan(x); });
    return v;
}

double SumOfMagnitudes(const TimeList &v)
{
    double s = 0;
    for (const float x : v)
        s += std::fabs(double(x));
    return s;
}

double SumOfSquares(const TimeList &v)
{
    double s = 0;
    for (const float x : v)
        s += double(x) * double(x);
    return s;
}

// The same float bit for bit, any two NaNs alike.
bool SameSample(float a, float b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return SameBits({a}, {b});
}

// Sample i of the estimate the plain way, as the reference loop forms it.
float PlainSample(const TimeList &times, float width, float lower, float upper, int count,
                  std::size_t i)
{
    // The loop's own early exits: no curve for these widths.
    if (std::isnan(width) || width == 0.0f || times.empty())
        return 0.0f;
    const double n = static_cast<double>(times.size());
    const double h = (static_cast<double>(width) * 1.0592238410488122) * std::pow(n, -0.2);
    const double x =
        (static_cast<double>(i) / static_cast<double>(count)) * static_cast<double>(upper - lower)
        + static_cast<double>(lower);
    double s = 0.0;
    for (const float t : times) {
        const double u = (static_cast<double>(t) - x) / h;
        s += std::exp((u * -0.5) * u) * 0.3989422804014327;
    }
    return static_cast<float>(s / n);
}

float BoundChoice(int choice, float sentinel, float fromInput, float typical)
{
    switch (choice) {
    case 0:
        return sentinel;
    case 1:
        return fromInput;
    case 2:
        return typical;
    default:
        return 0.0f;
    }
}

void CompareWithPlainLoop(const TimeList &times, float width, float lower, float upper, int count,
                          const TimeList &fast, std::size_t sampledPoints)
{
    const bool whole = times.size() * fast.size() <= kMaxReferenceTerms;
    const TimeList reference = whole ? GetKernelDensityReference(times, width, lower, upper, count)
                                     : TimeList(fast.size(), 0.0f);
    const std::size_t stride = whole ? 1 : std::max<std::size_t>(1, fast.size() / sampledPoints);
    for (std::size_t i = 0; i < fast.size(); i += stride) {
        const float expected =
            whole ? reference[i] : PlainSample(times, width, lower, upper, count, i);
        if (!SameSample(fast[i], expected)) {
            std::fprintf(stderr,
                         "sample %zu: %.9g vs reference %.9g (width %.9g, %.9g..%.9g, count %d)\n",
                         i, double(fast[i]), double(expected), double(width), double(lower),
                         double(upper), count);
            Fail("the fast density differs from the reference loop", times.size());
        }
    }
}

// The kernel width as GetDensity forms it: single precision, list order.
float DensityWidth(const TimeList &times, float widthFactor)
{
    const float n = static_cast<float>(times.size());
    float sum = 0.0f;
    for (const float t : times)
        sum += t;
    const float mean = sum / n;
    float squares = 0.0f;
    for (const float t : times)
        squares += (t - mean) * (t - mean);
    return (std::sqrt(squares / n) * widthFactor) * 0.5f;
}

// A list long enough for the threaded path, made from the input's times,
// on a grid inside, beyond or short of it (reaching 0 s and negative times),
// with the work split forced several ways.
void CheckThreadedDensity(const TimeList &few, std::uint8_t shape, float widthFactor,
                          std::size_t extra)
{
    TimeList times(kThreadedTimes + extra % kThreadedTimes);
    for (std::size_t k = 0; k < times.size(); ++k) {
        const float t = few[k % few.size()];
        // Repeats spread a little, so cells fill unevenly.
        times[k] = t * (1.0f + static_cast<float>(k / few.size() % 7) * 1e-3f);
    }
    current = &times;
    const auto [low, high] = std::minmax_element(times.begin(), times.end());
    const float lowest = *low;
    const float spread = *high - lowest;
    const TimeRange chart = SharedTimeRange(times, {}, 1 + (shape >> 3) * 31 % 1000);
    float lower = chart.lower;
    float upper = chart.upper;
    switch (shape & 7) {
    case 0: // inside
        lower = lowest + 0.4f * spread;
        upper = lowest + 0.45f * spread;
        break;
    case 1: // beyond
        lower = *high + 0.1f * spread;
        upper = *high + 3.0f * spread;
        break;
    case 2: // short of the data, through 0 s
        lower = lowest - 3.0f * spread - 2.0f;
        upper = lowest - 0.05f * spread;
        break;
    case 3: // downward
        std::swap(lower, upper);
        break;
    default:
        break;
    }
    const int count = 256;
    const float width = DensityWidth(times, widthFactor);
    CompareWithPlainLoop(times, width, lower, upper, count,
                         GetDensity(times, count, lower, upper, widthFactor),
                         kThreadedSampledPoints);
    // The split forced on, equal times summed apart or weighted, wide windows
    // walked by the recurrence or every term by its exp.
    const DensitySplit split{2 + std::size_t{shape & 3u}, 2 + std::size_t{(shape >> 2) & 3u}, false,
                             (shape & 16u) != 0 ? EqualTimes::Weighted : EqualTimes::Apart,
                             (shape & 32u) == 0};
    CompareWithPlainLoop(times, width, lower, upper, count,
                         GetKernelDensitySplit(times, width, lower, upper, count, split),
                         kThreadedSampledPoints);
}

void CheckDensity(const TimeList &times, int count, float lower, float upper, float widthFactor,
                  float width)
{
    current = &times;
    const TimeList samples = GetDensity(times, count, lower, upper, widthFactor);
    if (samples.size() != static_cast<std::size_t>(count))
        Fail("GetDensity: not count samples", times.size());

    // Every sample is a mean of standard normal heights, never above 1/sqrt(2 pi).
    const float lo = lower == FLT_MAX ? *std::min_element(times.begin(), times.end()) : lower;
    const float hi = upper == -FLT_MAX ? *std::max_element(times.begin(), times.end()) : upper;
    const bool finiteInput = AllFinite(times) && std::isfinite(lower) && std::isfinite(upper)
        && std::isfinite(widthFactor) && std::isfinite(hi - lo);
    if (finiteInput) {
        for (const float s : samples) {
            if (!std::isfinite(s) || s < 0.0f || s > 0.39894229f)
                Fail("GetDensity: a sample of finite input outside [0, 1/sqrt(2 pi)]",
                     times.size());
        }
    }

    // The windowed, vectorised, threaded kernel against the plain loop, for a
    // width of the input's own choosing: the same float on every input.
    const TimeList fast = GetKernelDensity(times, width, lower, upper, count);
    if (fast.size() != static_cast<std::size_t>(count))
        Fail("GetKernelDensity: not count samples", times.size());
    CompareWithPlainLoop(times, width, lower, upper, count, fast, kSampledPoints);
}

void CheckPath(const TimeList &times, float lower, float upper, float widthFactor, int plotWidth,
               int plotHeight, int margin)
{
    current = &times;
    TimeList samples{1.0f, 2.0f, 3.0f}; // replaced, whatever was there
    const QPainterPath path =
        GetPath(times, lower, upper, widthFactor, plotWidth, plotHeight, margin, &samples);
    if (samples.size() != 256)
        Fail("GetPath: not 256 samples out", times.size());
    if (path != GetPath(times, lower, upper, widthFactor, plotWidth, plotHeight, margin, nullptr))
        Fail("GetPath: a null samplesOut changed the path", times.size());
    // Equal neighbours collapse into one point (a plot of zero width), so
    // only the upper bound on the points is firm.
    if (path.elementCount() < 1 || path.elementCount() > 258 || !path.elementAt(0).isMoveTo())
        Fail("GetPath: not a move and at most 257 lines", times.size());
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!std::isfinite(e.x) || !std::isfinite(e.y))
            Fail("GetPath: a point that is not finite", times.size());
    }

    const bool finiteInput = !times.empty() && AllFinite(times) && std::isfinite(lower)
        && std::isfinite(upper) && std::isfinite(upper - lower) && std::isfinite(widthFactor);
    if (!finiteInput)
        return;
    // Either a flat estimate (every sample 0 / 0) or a peak of exactly 1.
    if (std::all_of(samples.begin(), samples.end(), [](float s) { return std::isnan(s); })) {
        if (path.elementCount() > 2)
            Fail("GetPath: a flat estimate left more than its two base points", times.size());
        return;
    }
    float peak = 0.0f;
    for (const float s : samples) {
        if (!(s >= 0.0f && s <= 1.0f))
            Fail("GetPath: a scaled sample outside [0, 1]", times.size());
        peak = std::max(peak, s);
    }
    if (peak != 1.0f)
        Fail("GetPath: the scaled peak is not 1", times.size());
    // Samples in [0, 1] keep the curve inside the plot area, moved by the margin.
    const double left = 2.0 * margin + std::min(0, plotWidth);
    const double right = 2.0 * margin + std::max(0, plotWidth);
    const double top = 4.0 * margin + std::min(0, plotHeight);
    const double bottom = 4.0 * margin + std::max(0, plotHeight);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.x < left - 1e-3 || e.x > right + 1e-3 || e.y < top - 1e-3 || e.y > bottom + 1e-3)
            Fail("GetPath: a point outside the plot area", times.size());
    }
}

// The five figures as they are defined, computed the plain way (std::sort,
// the same single-precision sums in the same order) with the two documented
// choices: NaN entries left out first, NaN for an Average the trim leaves no
// time for and for the MoXAo5 of a list without a block of five.
// The fast sort must not change a single figure.
TimeList ReferenceStats(TimeList t)
{
    t = WithoutNaN(std::move(t));
    const std::size_t n = t.size();
    if (n == 0)
        return TimeList(5, 0.0f);
    const float none = std::numeric_limits<float>::quiet_NaN();
    if (n == 1)
        return {t[0], t[0], t[0], t[0], none};
    // Short sums in float, long ones in double, the mean rounded to float.
    const auto mean = [](const TimeList &terms) {
        const auto count = static_cast<std::ptrdiff_t>(terms.size());
        if (count <= kFloatSumTerms) {
            float sum = 0.0f;
            for (const float x : terms)
                sum += x;
            return sum / static_cast<float>(count);
        }
        double sum = 0.0;
        for (const float x : terms)
            sum += double(x);
        return static_cast<float>(sum / static_cast<double>(count));
    };
    TimeList ao5s;
    for (std::size_t start = 0; start + 5 <= n; start += 5) {
        std::array<float, 5> b{};
        std::copy_n(t.begin() + static_cast<std::ptrdiff_t>(start), 5, b.begin());
        std::sort(b.begin(), b.end());
        ao5s.push_back(((b[1] + b[2]) + b[3]) / 3.0f);
    }
    const float moXAo5 = ao5s.empty() ? none : mean(ao5s);
    std::sort(t.begin(), t.end());
    const float median = n % 2 == 1
        ? t[n / 2]
        : static_cast<float>(static_cast<double>(t[n / 2 - 1] + t[n / 2]) * 0.5);
    const std::size_t trim = std::max<std::size_t>(1, n / 20);
    float average = std::numeric_limits<float>::quiet_NaN();
    if (n > 3 * trim) {
        average = mean(TimeList(t.begin() + static_cast<std::ptrdiff_t>(trim),
                                t.end() - static_cast<std::ptrdiff_t>(2 * trim)));
    }
    return {t.front(), t.back(), average, median, moXAo5};
}

bool SameFigure(float a, float b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

void CheckStats(const TimeList &times)
{
    current = &times;
    const SummaryFigures named = GetStats(times);
    const TimeList figures{named.best, named.worst, named.average, named.median, named.moXAo5};
    const TimeList kept = WithoutNaN(times);
    const SummaryFigures again = GetStats(kept);
    if (!SameBits(figures, {again.best, again.worst, again.average, again.median, again.moXAo5}))
        Fail("GetStats: a NaN entry changed the figures", times.size());
    const TimeList reference = ReferenceStats(times);
    for (std::size_t i = 0; i < 5; ++i) {
        if (!SameFigure(figures[i], reference[i])) {
            std::fprintf(stderr, "figure %zu: %.9g, computed the plain way %.9g\n", i,
                         double(figures[i]), double(reference[i]));
            Fail("GetStats differs from the figures computed the plain way", times.size());
        }
    }
    if (!AllFinite(kept))
        return;

    const std::size_t n = kept.size();
    if (n == 0) {
        if (figures != TimeList(5, 0.0f))
            Fail("GetStats: an empty list is not five zeros", n);
        return;
    }
    const auto [lowest, highest] = std::minmax_element(kept.begin(), kept.end());
    const float best = figures[0];
    const float worst = figures[1];
    const float average = figures[2];
    const float median = figures[3];
    const float moXAo5 = figures[4];
    if (best != *lowest || worst != *highest)
        Fail("GetStats: Best and Worst are not the extremes", n);
    if (n < 5 && !std::isnan(moXAo5))
        Fail("GetStats: MoXAo5 without a complete block of five", n);
    if (n == 1) {
        if (SameBits({average, median}, {kept.front(), kept.front()}))
            return;
        Fail("GetStats: one time does not give itself as Average and Median", n);
    }
    if ((n == 2 || n == 3) && !std::isnan(average))
        Fail("GetStats: two or three times give an Average that is a number", n);

    // Past here the sums must not overflow for the figures to be finite.
    if (SumOfMagnitudes(kept) > double(FLT_MAX) / 4)
        return;
    if (!std::isfinite(median) || (n >= 5 && !std::isfinite(moXAo5))
        || (n > 3 && !std::isfinite(average)))
        Fail("GetStats: a figure of finite times is not finite", n);
    if (!(best <= median && median <= worst))
        Fail("GetStats: the Median lies outside Best..Worst", n);
    // Float sums of up to 2^17 terms drift by at most n ulps of the largest time.
    const double slack =
        double(n) * 1.2e-7 * std::max(std::fabs(double(best)), std::fabs(double(worst))) + 1e-37;
    const auto within = [&](float f) {
        return double(f) >= double(best) - slack && double(f) <= double(worst) + slack;
    };
    if ((n > 3 && !within(average)) || (n >= 5 && !within(moXAo5)))
        Fail("GetStats: an average lies outside Best..Worst", n);
}

void CheckBoxPlot(const TimeList &times)
{
    current = &times;
    const TimeList figures = GetBoxPlot(times);
    if (figures.size() != 7)
        Fail("GetBoxPlot: not seven figures", times.size());
    const TimeList kept = WithoutNaN(times);
    // A single entry is returned as it is, NaN or not; otherwise NaNs are left out.
    if (times.size() > 1 && kept.size() != 1 && !SameBits(figures, GetBoxPlot(kept)))
        Fail("GetBoxPlot: a NaN entry changed the figures", times.size());
    if (kept.empty() || !AllFinite(kept))
        return;
    if (SumOfMagnitudes(kept) > double(FLT_MAX) / 4 || SumOfSquares(kept) > double(FLT_MAX) / 8)
        return;
    if (!AllFinite(figures))
        Fail("GetBoxPlot: a figure of finite times is not finite", times.size());
    for (std::size_t i = 0; i < 4; ++i) {
        if (figures[i] < figures[i + 1])
            Fail("GetBoxPlot: the five figures do not run from largest to smallest", times.size());
    }
    if (figures[6] < 0.0f)
        Fail("GetBoxPlot: a negative standard deviation", times.size());
}

void CheckSmooth(const TimeList &values, int window)
{
    current = &values;
    const TimeList averaged = smooth(values, window);
    if (averaged.size() != values.size())
        Fail("smooth: not one output per value", values.size());
    if (values.empty())
        return;
    if (window < 1) {
        if (!SameBits(averaged, values))
            Fail("smooth: a window below 1 changed the values", values.size());
        return;
    }
    // 0 + -0 is +0, so the first output equals the first value only as a number.
    if (!(averaged[0] == values[0] || (std::isnan(averaged[0]) && std::isnan(values[0]))))
        Fail("smooth: the first output is not the first value", values.size());
    if (AllFinite(values) && SumOfMagnitudes(values) <= double(FLT_MAX) / 4 && !AllFinite(averaged))
        Fail("smooth: finite values gave an output that is not finite", values.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzBytes in(data, size);
    const std::uint8_t mode = in.byte();
    const int count = static_cast<int>(in.value<std::uint16_t>() % (kMaxDensityCount + 1));
    const float boundA = in.value<float>();
    const float boundB = in.value<float>();
    // Half the inputs take the factor the Detail slider gives, half any float.
    const std::uint16_t detail = in.value<std::uint16_t>();
    const float rawFactor = in.value<float>();
    const float widthFactor =
        (mode & 0x10) ? rawFactor : 2 * (1.0f - static_cast<float>(detail % 1000) / 1000.0f);
    const float width = in.value<float>();
    const int window = in.value<std::int32_t>();
    const int plotWidth = in.value<std::int16_t>();
    const int plotHeight = in.value<std::int16_t>();
    // A signed byte on purpose: negative margins are fuzzed too.
    const int margin = static_cast<std::int8_t>(in.byte()); // NOLINT(bugprone-signed-char-misuse)
    const std::uint8_t growth = in.byte();

    TimeList times;
    if (mode & 0x20) {
        while (in.remaining() > 0) {
            const std::uint8_t b = in.byte();
            times.push_back(b < kSpecial.size() ? kSpecial[b]
                                                : static_cast<float>(b - kSpecial.size()) * 0.2f);
        }
    } else {
        while (in.remaining() > 0)
            times.push_back(in.value<float>());
    }

    const float lower = BoundChoice(mode & 3, FLT_MAX, boundA, 9.0f);
    const float upper = BoundChoice((mode >> 2) & 3, -FLT_MAX, boundB, 15.0f);
    TimeList few(times.begin(),
                 times.begin()
                     + static_cast<std::ptrdiff_t>(std::min(times.size(), kMaxDensityTimes)));
    if (!few.empty())
        CheckDensity(few, count, lower, upper, widthFactor, width);
    if (growth >= 240 && growth < 250 && !few.empty())
        CheckThreadedDensity(few, static_cast<std::uint8_t>(count & 0xff), widthFactor, detail);
    CheckPath(few, lower, upper, widthFactor, plotWidth, plotHeight, margin);

    // Long lists: the input repeated, up to 2^17 entries in the seed pass, for
    // the sorts and sums.
    if (growth >= 250 && !times.empty()) {
        const std::size_t target = std::min(kMaxListLength, times.size() << (3 * (growth - 250)));
        TimeList grown;
        grown.reserve(target);
        while (grown.size() < target)
            grown.push_back(times[grown.size() % times.size()]);
        times = std::move(grown);
    }
    CheckStats(times);
    CheckBoxPlot(times);
    CheckSmooth(times, window);
    return 0;
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/Density.h"
#include "stats/DensityKernel.h"
#include "stats/DensityRounding.h"
#include "stats/DensityWorkSplit.h"
#include "stats/TimeRange.h"

#include <QtTest>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <utility>
#include <vector>

// The fast estimate against the straightforward loop it replaces: on data
// the way the chart feeds it, bounds and widths as the sliders produce them;
// on long lists that take the threaded path, on grids inside, beside and
// short of the data; and on the inputs the windows cannot take.

namespace {

struct Case
{
    TimeList times;
    float width = 0.0f;
    float lower = 0.0f;
    float upper = 0.0f;
    int count = 0;
};

// Half the population standard deviation times the Detail slider's factor;
// a list without spread gets a made-up width, since the kernel takes any.
float ChartWidth(const TimeList &times, int detail)
{
    double mean = 0.0;
    for (const float t : times)
        mean += double(t);
    mean /= static_cast<double>(times.size());
    double squares = 0.0;
    for (const float t : times)
        squares += (double(t) - mean) * (double(t) - mean);
    auto sigma = static_cast<float>(std::sqrt(squares / static_cast<double>(times.size())));
    if (sigma == 0.0f)
        sigma = 0.8f;
    return sigma * WidthFactor(detail) * 0.5f;
}

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The estimate's own choice, and splits forced on whatever the machine's
// load: chunks of located times merged, the grid shared out, equal times
// summed apart or once with their count whatever the list repeats.
// One forms every sample the way doubtful roundings are settled, the last
// every term by its exp.
constexpr DensitySplit kSplits[] = {
    {0, 0, false, EqualTimes::Sampled},  {0, 0, false, EqualTimes::Weighted},
    {2, 2, false, EqualTimes::Apart},    {5, 3, false, EqualTimes::Weighted},
    {8, 4, false, EqualTimes::Sampled},  {3, 2, true, EqualTimes::Apart},
    {2, 3, false, EqualTimes::Weighted}, {0, 0, false, EqualTimes::Sampled, false},
};

// The same float, bit for bit; any two NaNs count as the same.
bool SameSample(float a, float b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    std::uint32_t x;
    std::uint32_t y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

// Empty when the samples are the same, else how many differ and the first.
QString FirstDifference(const TimeList &fast, const TimeList &reference)
{
    if (fast.size() != reference.size())
        return QStringLiteral("%1 samples, not %2").arg(fast.size()).arg(reference.size());
    int differing = 0;
    QString first;
    for (std::size_t i = 0; i < fast.size(); ++i) {
        if (SameSample(fast[i], reference[i]))
            continue;
        if (differing++ == 0) {
            first = QStringLiteral("sample %1: %2 vs %3")
                        .arg(i)
                        .arg(fast[i], 0, 'g', 9)
                        .arg(reference[i], 0, 'g', 9);
        }
    }
    return differing == 0 ? QString()
                          : QStringLiteral("%1 differ, first %2").arg(differing).arg(first);
}

class Generator
{
public:
    explicit Generator(unsigned seed)
        : rng(seed)
    {}

    int uniform(int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); }

    TimeList solves(std::size_t n, float median, float spread)
    {
        std::lognormal_distribution<float> solve(std::log(median), spread);
        TimeList times(n);
        for (float &t : times)
            t = solve(rng);
        return times;
    }

    // Times rounded to hundredths and drawn from a handful of values, as a
    // timer with coarse resolution or a pasted list of repeats gives them.
    TimeList clustered(std::size_t n)
    {
        const TimeList values = solves(static_cast<std::size_t>(uniform(1, 5)), 11.0f, 0.2f);
        TimeList times(n);
        for (float &t : times)
            t = std::round(values[static_cast<std::size_t>(
                               uniform(0, static_cast<int>(values.size()) - 1))]
                           * 100.0f)
                / 100.0f;
        return times;
    }

    Case next(int kind)
    {
        static constexpr std::size_t kSizes[] = {1, 2, 3, 5, 12, 40, 100, 300, 1000, 2500};
        const std::size_t n = kSizes[uniform(0, static_cast<int>(std::size(kSizes)) - 1)];
        TimeList times;
        switch (kind) {
        case 0: // an ordinary session
            times = solves(n, 12.0f, 0.17f);
            break;
        case 1: // clusters of equal times
            times = clustered(n);
            break;
        case 2: // a far outlier: a forgotten stop of the timer
            times = solves(n, 9.0f, 0.15f);
            times[static_cast<std::size_t>(uniform(0, static_cast<int>(n) - 1))] = 1300.0f;
            break;
        case 3: // negative times, around and below zero
            times = solves(n, 3.0f, 0.5f);
            for (float &t : times)
                t -= 4.0f;
            break;
        default: // a wide spread, from a few seconds to minutes
            times = solves(n, 30.0f, 1.0f);
            break;
        }
        Case c;
        c.times = std::move(times);
        const int detail = uniform(0, 9) == 0 ? 999 : uniform(0, 999);
        c.width = ChartWidth(c.times, detail);
        const TimeRange range =
            SharedTimeRange(c.times, {}, uniform(0, 3) == 0 ? uniform(1, 1000) : 1000);
        c.lower = range.lower;
        c.upper = range.upper;
        c.count = 256;
        return c;
    }

private:
    std::mt19937 rng;
};

// Every split of kSplits against the literal loop on a 256-point grid.
void MatchesReferenceOnEverySplit(const TimeList &times, float width, float lower, float upper)
{
    const TimeList reference = GetKernelDensityReference(times, width, lower, upper, 256);
    for (const DensitySplit split : kSplits) {
        const TimeList fast = GetKernelDensitySplit(times, width, lower, upper, 256, split);
        const QString difference = FirstDifference(fast, reference);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("split %1/%2: %3")
                                .arg(split.locators)
                                .arg(split.parts)
                                .arg(difference)));
    }
}

} // namespace

class TstDensityFast : public QObject
{
    Q_OBJECT

private slots:
    void matchesReference();
    void unusualGrids_data();
    void unusualGrids();
    void timesOnGridPoints();
    void longListsMatchReference_data();
    void longListsMatchReference();
    void threadedPathHunt();
    void degenerateInputs_data();
    void degenerateInputs();
    void overflowingSpread();
    void settledRounding_data();
    void settledRounding();
    void windowedSumsWithinTheirBound_data();
    void windowedSumsWithinTheirBound();
};

void TstDensityFast::matchesReference()
{
    Generator generator(7);
    for (int set = 0; set < 400; ++set) {
        const Case c = generator.next(set % 5);
        const TimeList fast = GetKernelDensity(c.times, c.width, c.lower, c.upper, c.count);
        const TimeList reference =
            GetKernelDensityReference(c.times, c.width, c.lower, c.upper, c.count);
        const QString difference = FirstDifference(fast, reference);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("set %1 (n %2, width %3, %4..%5): %6")
                                .arg(set)
                                .arg(c.times.size())
                                .arg(c.width)
                                .arg(c.lower)
                                .arg(c.upper)
                                .arg(difference)));
    }
}

void TstDensityFast::unusualGrids_data()
{
    QTest::addColumn<float>("lower");
    QTest::addColumn<float>("upper");
    QTest::addColumn<int>("count");

    QTest::newRow("downward") << 20.0f << 6.0f << 256;
    QTest::newRow("one point") << 11.5f << 14.0f << 1;
    QTest::newRow("odd count") << 6.0f << 20.0f << 7;
    QTest::newRow("fine grid") << 6.0f << 20.0f << 3001;
    QTest::newRow("range inside the data") << 11.0f << 12.0f << 256;
    QTest::newRow("range beside the data") << 40.0f << 90.0f << 256;
    QTest::newRow("empty range") << 12.0f << 12.0f << 64;
    QTest::newRow("huge range") << -1e30f << 1e30f << 256;
}

void TstDensityFast::unusualGrids()
{
    QFETCH(float, lower);
    QFETCH(float, upper);
    QFETCH(int, count);
    Generator generator(11);
    const TimeList times = generator.solves(700, 12.0f, 0.17f);
    for (const float width : {2.0f, 0.4f, 0.004f}) {
        const TimeList fast = GetKernelDensity(times, width, lower, upper, count);
        const TimeList reference = GetKernelDensityReference(times, width, lower, upper, count);
        QCOMPARE(fast.size(), reference.size());
        for (std::size_t i = 0; i < fast.size(); ++i)
            QVERIFY2(SameSample(fast[i], reference[i]), qPrintable(QString::number(i)));
    }
}

void TstDensityFast::timesOnGridPoints()
{
    // Whole seconds on a grid of whole seconds: every time sits exactly on a
    // point and on the border of two cells, where a window that is off by
    // one shows at once.
    TimeList times;
    for (int t = 100; t <= 156; ++t) {
        for (int repeat = 0; repeat <= t % 3; ++repeat)
            times.push_back(static_cast<float>(t));
    }
    for (const float width : {40.0f, 1.0f, 0.3f, 0.05f, 0.001f}) {
        const TimeList fast = GetKernelDensity(times, width, 0.0f, 256.0f, 256);
        const TimeList reference = GetKernelDensityReference(times, width, 0.0f, 256.0f, 256);
        for (std::size_t i = 0; i < fast.size(); ++i) {
            QVERIFY2(SameSample(fast[i], reference[i]),
                     qPrintable(QStringLiteral("width %1 sample %2").arg(width).arg(i)));
        }
    }
}

void TstDensityFast::longListsMatchReference_data()
{
    QTest::addColumn<TimeList>("times");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("lower");
    QTest::addColumn<float>("upper");

    // Lists long enough to be located in chunks, on grids that leave some
    // cells empty: a chunk's empty cell must not look like a time.
    const auto even = [](std::size_t n, float from, float to, bool shuffled) {
        TimeList times(n);
        for (std::size_t j = 0; j < n; ++j)
            times[j] = from + (to - from) * static_cast<float>(j) / static_cast<float>(n - 1);
        if (shuffled)
            std::shuffle(times.begin(), times.end(), std::mt19937(static_cast<unsigned>(n)));
        return times;
    };
    for (const bool shuffled : {false, true}) {
        const TimeList slow = even(63121, 5.0f, 60.0f, shuffled);
        const TimeList fast = even(40000, 0.3f, 1.2f, shuffled);
        const char *order = shuffled ? "shuffled" : "in order";
        for (const int detail : {0, 500, 900, 999}) {
            QTest::addRow("grid short of the data, %s, detail %d", order, detail)
                << slow << ChartWidth(slow, detail) << 1.32f << 2.48f;
            QTest::addRow("grid from 0 s, %s, detail %d", order, detail)
                << fast << ChartWidth(fast, detail) << 0.0f << 2.0f;
        }
    }
}

void TstDensityFast::longListsMatchReference()
{
    QFETCH(TimeList, times);
    QFETCH(float, width);
    QFETCH(float, lower);
    QFETCH(float, upper);
    MatchesReferenceOnEverySplit(times, width, lower, upper);
}

void TstDensityFast::threadedPathHunt()
{
    // Random long lists of several shapes, every Detail, and grids placed
    // where empty cells, times off the grid and negative times are common.
    Generator generator(17);
    const std::size_t literalBefore = LiteralSumsFormed();
    for (int round = 0; round < 16; ++round) {
        const auto n = static_cast<std::size_t>(generator.uniform(32768, 200000));
        TimeList times;
        switch (round % 4) {
        case 0:
            times = generator.solves(n, 12.0f, 0.17f);
            break;
        case 1: // hundredths of a second, many repeats
            times = generator.clustered(n);
            break;
        case 2: // two sessions far apart
            times = generator.solves(n, 9.0f, 0.1f);
            for (std::size_t j = 0; j < n; j += 3)
                times[j] *= 6.0f;
            break;
        default: // around and below 0 s
            times = generator.solves(n, 2.0f, 0.6f);
            for (float &t : times)
                t -= 2.5f;
            break;
        }
        const int detail = round % 6 == 0 ? 999 : generator.uniform(0, 999);
        const float width = ChartWidth(times, detail);
        const TimeRange chart = SharedTimeRange(times, {}, 1000);
        const float lowest = *std::min_element(times.begin(), times.end());
        const float highest = *std::max_element(times.begin(), times.end());
        const float spread = highest - lowest;
        float lower = chart.lower;
        float upper = chart.upper;
        switch (generator.uniform(0, 4)) {
        case 0: // inside the data
            lower = lowest + 0.3f * spread;
            upper = lowest + 0.4f * spread;
            break;
        case 1: // beyond it
            lower = highest + 0.05f * spread;
            upper = highest + 2.0f * spread;
            break;
        case 2: // short of it, reaching 0 s and negative times
            lower = lowest - 2.0f * spread - 1.0f;
            upper = lowest - 0.02f * spread;
            break;
        case 3: // the slow end cut by trim
            lower = chart.lower;
            upper = SharedTimeRange(times, {}, generator.uniform(1, 400)).upper;
            break;
        default:
            break;
        }
        const TimeList reference = GetKernelDensityReference(times, width, lower, upper, 256);
        const DensitySplit split = kSplits[static_cast<std::size_t>(round) % std::size(kSplits)];
        const TimeList fast = GetKernelDensitySplit(times, width, lower, upper, 256, split);
        const QString difference = FirstDifference(fast, reference);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("round %1 (n %2, detail %3, grid %4..%5, split %6/%7): "
                                           "%8")
                                .arg(round)
                                .arg(n)
                                .arg(detail)
                                .arg(lower)
                                .arg(upper)
                                .arg(split.locators)
                                .arg(split.parts)
                                .arg(difference)));
    }
    qInfo("%zu samples took the literal sum", LiteralSumsFormed() - literalBefore);
}

void TstDensityFast::degenerateInputs_data()
{
    QTest::addColumn<TimeList>("times");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("lower");
    QTest::addColumn<float>("upper");

    Generator generator(23);
    const TimeList session = generator.solves(5000, 12.0f, 0.17f);
    TimeList withInfinities = session;
    withInfinities[17] = kInf;
    withInfinities[4000] = -kInf;
    TimeList withPlusInfinity = session;
    withPlusInfinity[99] = kInf;
    TimeList withNaN = session;
    withNaN[2500] = kNaN;
    TimeList huge = session;
    for (float &t : huge)
        t *= 1e28f;
    TimeList tiny = session;
    for (float &t : tiny)
        t *= 1e-30f;

    QTest::newRow("infinite width") << session << kInf << 6.0f << 20.0f;
    QTest::newRow("negative infinite width") << session << -kInf << 6.0f << 20.0f;
    QTest::newRow("infinite width, infinite times") << withInfinities << kInf << 6.0f << 20.0f;
    QTest::newRow("infinite width, infinite span") << session << kInf << -FLT_MAX << FLT_MAX;
    QTest::newRow("infinite width, zero span") << session << kInf << 12.0f << 12.0f;
    QTest::newRow("NaN time") << withNaN << 0.5f << 6.0f << 20.0f;
    QTest::newRow("NaN time, infinite width") << withNaN << kInf << 6.0f << 20.0f;
    QTest::newRow("infinite times") << withInfinities << 0.5f << 6.0f << 20.0f;
    QTest::newRow("only infinite times") << TimeList{kInf, -kInf, kInf} << 0.5f << 6.0f << 20.0f;
    QTest::newRow("infinite span") << session << 0.5f << -FLT_MAX << FLT_MAX;
    QTest::newRow("infinite span, infinite times") << withInfinities << 0.5f << -FLT_MAX << FLT_MAX;
    QTest::newRow("infinite span, downward, +inf time")
        << withPlusInfinity << 0.5f << FLT_MAX << -FLT_MAX;
    QTest::newRow("infinite upper bound") << withPlusInfinity << 0.5f << 6.0f << kInf;
    QTest::newRow("infinite lower bound") << session << 0.5f << -kInf << 20.0f;
    QTest::newRow("NaN bound") << session << 0.5f << 6.0f << kNaN;
    QTest::newRow("zero span") << session << 0.5f << 12.0f << 12.0f;
    QTest::newRow("zero span, infinite times") << withInfinities << 0.5f << 12.0f << 12.0f;
    QTest::newRow("subnormal width") << session << 1e-44f << 6.0f << 20.0f;
    QTest::newRow("width near FLT_MAX") << session << 3e38f << 6.0f << 20.0f;
    QTest::newRow("huge values") << huge << 2e27f << 6e28f << 2e29f;
    QTest::newRow("tiny values") << tiny << 2e-31f << 6e-30f << 2e-29f;
    QTest::newRow("tiny values, grid from 0 s") << tiny << 2e-31f << 0.0f << 2.0f;
}

void TstDensityFast::degenerateInputs()
{
    QFETCH(TimeList, times);
    QFETCH(float, width);
    QFETCH(float, lower);
    QFETCH(float, upper);
    MatchesReferenceOnEverySplit(times, width, lower, upper);
}

void TstDensityFast::overflowingSpread()
{
    // One wild entry: the float variance overflows, so the width is infinite
    // and every term is the same; the sum of those still has to be the
    // literal loop's, rounding by rounding.
    TimeList times(100000, 12.34f);
    times[31337] = 1e20f;
    const TimeRange range = SharedTimeRange(times, {}, 1000);
    const TimeList samples = GetDensity(times, 256, range.lower, range.upper, 1.0f);
    const TimeList reference =
        GetKernelDensityReference(times, kInf, range.lower, range.upper, 256);
    QCOMPARE(FirstDifference(samples, reference), QString());
    QVERIFY(samples.front() > 0.39f);
}

void TstDensityFast::settledRounding_data()
{
    QTest::addColumn<double>("sum");
    QTest::addColumn<double>("bound");
    QTest::addColumn<bool>("settled");

    // With n = 3: sums around 3 x (1 + 2^-24), halfway between two floats.
    const double midway = 3.0 * (1.0 + 0x1p-24);
    QTest::newRow("far from a boundary") << 3.0 << 3.0 * 0x1p-30 << true;
    QTest::newRow("exact sum beside a boundary") << std::nextafter(midway, 0.0) << 0.0 << true;
    QTest::newRow("bound across a boundary") << midway - 3.0 * 0x1p-40 << 3.0 * 0x1p-39 << false;
    QTest::newRow("bound short of a boundary") << midway - 3.0 * 0x1p-38 << 3.0 * 0x1p-40 << true;
    QTest::newRow("zero sum, tiny bound") << 0.0 << 1e-300 << true;
    QTest::newRow("zero sum, bound to the least float") << 0.0 << 3.0 * 1e-45 << false;
}

void TstDensityFast::settledRounding()
{
    QFETCH(double, sum);
    QFETCH(double, bound);
    QFETCH(bool, settled);
    QCOMPARE(SampleIsSettled(sum, bound, 3.0), settled);
}

void TstDensityFast::windowedSumsWithinTheirBound_data()
{
    QTest::addColumn<TimeList>("times");
    QTest::addColumn<int>("detail");
    QTest::addColumn<float>("lower");
    QTest::addColumn<float>("upper");
    QTest::addColumn<int>("count");
    // Whether the recurrence must walk here on every vector width: it walks
    // only windows of several vectors, so a narrow kernel's windows may be
    // too short for 8-lane vectors (AVX-512) that 4-lane ones still walk.
    QTest::addColumn<bool>("walks");

    // Where the recurrence walks the windows (wide kernels on times inside
    // the grid) and where its error is largest: times far from zero against
    // a narrow kernel, a long tail, a grid walked downward, a count that
    // leaves a part vector; and the weighted sums of repeated times.
    Generator generator(23);
    const TimeList session = generator.solves(100000, 12.0f, 0.17f);
    const TimeList tail = generator.solves(20000, 14.0f, 0.6f);
    const TimeList bigCubes = generator.solves(20000, 400.0f, 0.08f);
    const TimeList repeats = generator.clustered(30000);
    for (const int detail : {0, 300, 500, 700, 850})
        QTest::addRow("session, detail %d", detail)
            << session << detail << 8.0f << 20.0f << 256 << (detail <= 700);
    QTest::newRow("long tail") << tail << 500 << 2.0f << 88.0f << 822 << true;
    QTest::newRow("downward") << tail << 400 << 60.0f << 5.0f << 256 << true;
    QTest::newRow("minutes, narrow kernel") << bigCubes << 850 << 330.0f << 480.0f << 1000 << true;
    QTest::newRow("repeated times") << repeats << 500 << 8.0f << 16.0f << 256 << true;
    QTest::newRow("odd count") << tail << 500 << 3.0f << 40.0f << 37 << true;
}

void TstDensityFast::windowedSumsWithinTheirBound()
{
    // The bound that decides which samples are settled, held to the sums of
    // the literal loop itself: a bound that is too tight would let a sample
    // round the other way, but only rarely, so no comparison of samples
    // would be sure to see it.
    QFETCH(TimeList, times);
    QFETCH(int, detail);
    QFETCH(float, lower);
    QFETCH(float, upper);
    QFETCH(int, count);
    QFETCH(bool, walks);
    const float width = ChartWidth(times, detail);
    std::vector<double> bounds[2];
    for (const bool recurrence : {true, false}) {
        std::vector<std::pair<double, double>> sums;
        DensitySplit split;
        split.recurrence = recurrence;
        split.windowedSums = &sums;
        GetKernelDensitySplit(times, width, lower, upper, count, split);
        QCOMPARE(sums.size(), static_cast<std::size_t>(count));

        const double n = static_cast<double>(times.size());
        const double h = (static_cast<double>(width) * kRuleOfThumb) * std::pow(n, -0.2);
        const double span = static_cast<double>(upper - lower);
        double worst = 0.0;
        for (std::size_t i = 0; i < sums.size(); ++i) {
            const double x = (static_cast<double>(i) / static_cast<double>(count)) * span
                + static_cast<double>(lower);
            double literal = 0.0;
            for (const float t : times) {
                const double u = (static_cast<double>(t) - x) / h;
                literal += std::exp((u * -0.5) * u) * kInvSqrt2Pi;
            }
            const auto [sum, bound] = sums[i];
            const double off = std::fabs(literal - sum);
            QVERIFY2(off <= bound,
                     qPrintable(QStringLiteral("point %1: %2 off, bound %3")
                                    .arg(i)
                                    .arg(off, 0, 'g', 6)
                                    .arg(bound, 0, 'g', 6)));
            if (bound > 0.0)
                worst = std::max(worst, off / bound);
            bounds[recurrence ? 1 : 0].push_back(bound);
        }
        qInfo("%s: at most %.3g of the bound", recurrence ? "recurrence" : "exp", worst);
    }
    // The recurrence's own error widens the bound, so it did walk here.
    if (walks)
        QVERIFY(bounds[1] != bounds[0]);
}

QTEST_GUILESS_MAIN(TstDensityFast)
#include "tst_density_fast.moc"

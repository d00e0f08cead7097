// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/Density.h"

#include "UlpDistance.h"

#include <QtTest>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

// The fast estimate against the straightforward loop it replaces, on data
// the way the chart feeds it: bounds and widths as the sliders produce them.
// Every sample must match to within one float ulp; a differing sample can
// only come from the vector exp's rounding or a negligible term left out,
// so differences must stay rare.

namespace {

struct Case
{
    TimeList times;
    float width = 0.0f;
    float lower = 0.0f;
    float upper = 0.0f;
    int count = 0;
};

// The painter's range: whole seconds, cut at the slow end by trim, never
// ending below 0.
void ChartRange(const TimeList &times, int trim, float &lower, float &upper)
{
    float smallest = FLT_MAX;
    float largest = 0.0f;
    for (const float t : times) {
        smallest = std::min(smallest, t);
        largest = std::max(largest, t);
    }
    lower = std::floor(smallest);
    upper = std::ceil(static_cast<float>(trim) / 1000.0f * (largest - smallest) + smallest);
}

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
    const float factor = 2.0f * (1.0f - static_cast<float>(detail) / 1000.0f);
    return sigma * factor * 0.5f;
}

class Generator
{
public:
    explicit Generator(unsigned seed)
        : rng_(seed)
    {}

    int Uniform(int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng_); }

    TimeList Solves(std::size_t n, float median, float spread)
    {
        std::lognormal_distribution<float> solve(std::log(median), spread);
        TimeList times(n);
        for (float &t : times)
            t = solve(rng_);
        return times;
    }

    // Times rounded to hundredths and drawn from a handful of values, as a
    // timer with coarse resolution or a pasted list of repeats gives them.
    TimeList Clustered(std::size_t n)
    {
        const TimeList values = Solves(static_cast<std::size_t>(Uniform(1, 5)), 11.0f, 0.2f);
        TimeList times(n);
        for (float &t : times)
            t = std::round(values[static_cast<std::size_t>(
                               Uniform(0, static_cast<int>(values.size()) - 1))]
                           * 100.0f)
                / 100.0f;
        return times;
    }

    Case Next(int kind)
    {
        static constexpr std::size_t kSizes[] = {1, 2, 3, 5, 12, 40, 100, 300, 1000, 2500};
        const std::size_t n = kSizes[Uniform(0, static_cast<int>(std::size(kSizes)) - 1)];
        TimeList times;
        switch (kind) {
        case 0: // an ordinary session
            times = Solves(n, 12.0f, 0.17f);
            break;
        case 1: // clusters of equal times
            times = Clustered(n);
            break;
        case 2: // a far outlier: a forgotten stop of the timer
            times = Solves(n, 9.0f, 0.15f);
            times[static_cast<std::size_t>(Uniform(0, static_cast<int>(n) - 1))] = 1300.0f;
            break;
        case 3: // negative times, around and below zero
            times = Solves(n, 3.0f, 0.5f);
            for (float &t : times)
                t -= 4.0f;
            break;
        default: // a wide spread, from a few seconds to minutes
            times = Solves(n, 30.0f, 1.0f);
            break;
        }
        Case c;
        c.times = std::move(times);
        const int detail = Uniform(0, 9) == 0 ? 999 : Uniform(0, 999);
        c.width = ChartWidth(c.times, detail);
        ChartRange(c.times, Uniform(0, 3) == 0 ? Uniform(1, 1000) : 1000, c.lower, c.upper);
        c.count = 256;
        return c;
    }

private:
    std::mt19937 rng_;
};

} // namespace

class TstDensityFast : public QObject
{
    Q_OBJECT

private slots:
    void matchesReference();
    void unusualGrids_data();
    void unusualGrids();
    void timesOnGridPoints();
};

void TstDensityFast::matchesReference()
{
    Generator generator(7);
    std::int64_t compared = 0;
    std::int64_t differing = 0;
    std::int64_t worst = 0;
    for (int set = 0; set < 400; ++set) {
        const Case c = generator.Next(set % 5);
        const TimeList fast = GetKernelDensity(c.times, c.width, c.lower, c.upper, c.count);
        const TimeList reference =
            GetKernelDensityReference(c.times, c.width, c.lower, c.upper, c.count);
        QCOMPARE(fast.size(), reference.size());
        for (std::size_t i = 0; i < fast.size(); ++i) {
            const std::int64_t ulps = UlpDistance(fast[i], reference[i]);
            worst = std::max(worst, ulps);
            differing += ulps != 0;
            ++compared;
            QVERIFY2(
                ulps <= 1,
                qPrintable(QStringLiteral("set %1 (n %2, width %3, %4..%5) sample %6: %7 vs %8")
                               .arg(set)
                               .arg(c.times.size())
                               .arg(c.width)
                               .arg(c.lower)
                               .arg(c.upper)
                               .arg(i)
                               .arg(fast[i], 0, 'g', 9)
                               .arg(reference[i], 0, 'g', 9)));
        }
    }
    qInfo("%lld samples compared, %lld differ (by at most %lld ulp)",
          static_cast<long long>(compared), static_cast<long long>(differing),
          static_cast<long long>(worst));
    QVERIFY2(differing * 10000 <= compared, "differences are not rare");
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
    const TimeList times = generator.Solves(700, 12.0f, 0.17f);
    for (const float width : {2.0f, 0.4f, 0.004f}) {
        const TimeList fast = GetKernelDensity(times, width, lower, upper, count);
        const TimeList reference = GetKernelDensityReference(times, width, lower, upper, count);
        QCOMPARE(fast.size(), reference.size());
        for (std::size_t i = 0; i < fast.size(); ++i)
            QVERIFY2(UlpDistance(fast[i], reference[i]) <= 1, qPrintable(QString::number(i)));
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
            QVERIFY2(UlpDistance(fast[i], reference[i]) <= 1,
                     qPrintable(QStringLiteral("width %1 sample %2").arg(width).arg(i)));
        }
    }
}

QTEST_GUILESS_MAIN(TstDensityFast)
#include "tst_density_fast.moc"

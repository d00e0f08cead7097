// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "stats/Density.h"

#include "UlpDistance.h"

#include <QtTest>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace {

// These feed the noCurve rows, where a time or factor that is not finite must give a flat list of
// zeros.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The estimate written out independently, in extended precision and with the
// normal density in its textbook form, so a slip in the production formula
// (a wrong constant, a missing step, a different grid) cannot cancel out.
float Independent(const TimeList &times, float width, long double x)
{
    const long double n = times.size();
    // The bandwidth shrinks with the fifth root of n: width 2 and two times give h = 2 x 1.0592 /
    // 1.1487, about 1.8442.
    const long double h =
        static_cast<long double>(width) * std::pow(4.0L / 3.0L, 0.2L) / std::pow(n, 0.2L);
    const long double pi = 3.141592653589793238462643383279502884L;
    long double sum = 0;
    for (const float t : times) {
        const long double u = (t - x) / h;
        sum += std::exp(-u * u / 2) / std::sqrt(2 * pi);
    }
    // The sum is divided by n but not by h, so a sample cannot exceed 1/sqrt(2 pi), about 0.399.
    // Rounding to float happens once, here.
    return static_cast<float>(sum / n);
}

// Lists the samples for a failure message; nine significant digits tell any two different floats
// apart.
QByteArray Describe(const TimeList &samples)
{
    QByteArray out = "{";
    for (const float s : samples)
        out += ' ' + QByteArray::number(s, 'g', 9);
    return out + " }";
}

} // namespace

class TstDensity : public QObject
{
    Q_OBJECT

private slots:
    void workedExample();
    void sentinelGridEnds();
    void noCurve_data();
    void noCurve();
    void sampleCount_data();
    void sampleCount();
    void negativeFactorMatchesItsMagnitude();
    void downwardGrid();
    void matchesIndependentEvaluation();
};

void TstDensity::workedExample()
{
    // sigma = 2 and width = 2 exactly; the grid is 10, 11, 12, 13.
    const TimeList times{10.0f, 14.0f};
    // FLT_MAX and -FLT_MAX stand for the smallest and largest time, so the step is (14 - 10) / 4 =
    // 1.
    const TimeList samples = GetDensity(times, 4, FLT_MAX, -FLT_MAX, 2.0f);
    QCOMPARE(samples.size(), std::size_t{4});

    // Traced at 10: the terms are 0.39894 and, with u = 4 / 1.8442 = 2.169, 0.03797; half their
    // sum is 0.21845.
    const float approx[] = {0.21845f, 0.22532f, 0.22158f, 0.22532f};
    for (std::size_t i = 0; i < 4; ++i) {
        QVERIFY2(std::fabs(samples[i] - approx[i]) < 5e-6f, Describe(samples));
        QVERIFY2(UlpDistance(samples[i], Independent(times, 2.0f, 10.0L + i)) <= 1,
                 Describe(samples));
    }
    // Symmetric data: 11 and 13 lie at the same distances from the two times.
    QCOMPARE(samples[1], samples[3]);
    // GetDensity adds nothing of its own beyond width and bounds.
    QCOMPARE(samples, GetKernelDensity(times, 2.0f, 10.0f, 14.0f, 4));
}

// The times are unsorted, so the bounds have to come from a search for the smallest and largest,
// not from the ends of the list.
void TstDensity::sentinelGridEnds()
{
    // Smallest 10, largest 14: the four grid points are 10, 11, 12, 13, and
    // hi is never sampled.
    const TimeList times{12.5f, 10.0f, 11.0f, 14.0f, 12.0f};
    const float factor = 1.3f;
    const TimeList samples = GetDensity(times, 4, FLT_MAX, -FLT_MAX, factor);
    QCOMPARE(samples, GetDensity(times, 4, 10.0f, 14.0f, factor));

    // A one-sample grid sits exactly on its lower bound.
    QCOMPARE(samples.front(), GetDensity(times, 1, 10.0f, 99.0f, factor).front());
    // The last of four points is 10 + 3/4 x 4 = 13. A grid that reached its upper bound would
    // match the sample at 14 instead, which the next check rules out.
    QCOMPARE(samples.back(), GetDensity(times, 1, 13.0f, 99.0f, factor).front());
    QVERIFY(samples.back() != GetDensity(times, 1, 14.0f, 99.0f, factor).front());

    // Only the exact sentinel stands for the data's own bound.
    const float almostMax = std::nextafter(FLT_MAX, 0.0f);
    // Taken literally, the grid falls from about 3.4e38 in steps of a quarter, so even its last
    // point, near 8.5e37, is too far from the times for any term above zero.
    const TimeList literal = GetDensity(times, 4, almostMax, 14.0f, factor);
    QCOMPARE(literal, TimeList(4, 0.0f));
}

// Rows without a usable width: fewer than two distinct times have no spread, a factor of 0 or -0
// cancels it, and a NaN or infinity among the inputs leaves no finite deviation to scale.
void TstDensity::noCurve_data()
{
    QTest::addColumn<TimeList>("times");
    QTest::addColumn<float>("factor");

    QTest::newRow("empty") << TimeList{} << 1.0f;
    QTest::newRow("one time") << TimeList{12.34f} << 1.0f;
    QTest::newRow("two equal times") << TimeList{9.5f, 9.5f} << 1.0f;
    QTest::newRow("factor 0") << TimeList{10.0f, 14.0f, 11.0f} << 0.0f;
    QTest::newRow("factor -0") << TimeList{10.0f, 14.0f, 11.0f} << -0.0f;
    QTest::newRow("NaN factor") << TimeList{10.0f, 14.0f, 11.0f} << kNaN;
    QTest::newRow("NaN time") << TimeList{10.0f, kNaN, 14.0f} << 1.0f;
    QTest::newRow("infinite time") << TimeList{10.0f, 14.0f, kInf} << 1.0f;
    QTest::newRow("negative infinite time") << TimeList{-kInf, 10.0f, 14.0f} << 1.0f;
}

void TstDensity::noCurve()
{
    QFETCH(TimeList, times);
    QFETCH(float, factor);
    // The result keeps its full length and holds zeros, and explicit bounds must not change that.
    const TimeList zeros(256, 0.0f);
    QCOMPARE(GetDensity(times, 256, FLT_MAX, -FLT_MAX, factor), zeros);
    QCOMPARE(GetDensity(times, 256, 0.0f, 30.0f, factor), zeros);
}

void TstDensity::sampleCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("negative") << -5 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("odd") << 257 << 257;
}

void TstDensity::sampleCount()
{
    QFETCH(int, count);
    QFETCH(int, expected);
    const TimeList times{10.0f, 14.0f, 11.5f};
    // QCOMPARE needs both sides of one type, so the expected count is cast; the rows keep it at 0
    // or above, even for a count of -5.
    const auto size = static_cast<std::size_t>(expected);
    QCOMPARE(GetDensity(times, count, FLT_MAX, -FLT_MAX, 1.0f).size(), size);
    QCOMPARE(GetDensity({}, count, FLT_MAX, -FLT_MAX, 1.0f).size(), size);
    QCOMPARE(GetKernelDensity(times, 1.0f, 10.0f, 14.0f, count).size(), size);
    QCOMPARE(GetKernelDensityReference(times, 1.0f, 10.0f, 14.0f, count).size(), size);
}

// The bandwidth enters the kernel only through u squared, so its sign cancels.
void TstDensity::negativeFactorMatchesItsMagnitude()
{
    const TimeList times{11.2f, 9.8f, 13.1f, 10.4f, 17.9f, 12.0f};
    const TimeList positive = GetDensity(times, 256, 8.0f, 20.0f, 0.7f);
    // Without this check two lists of zeros would pass as equal.
    QVERIFY(positive != TimeList(256, 0.0f));
    QCOMPARE(GetDensity(times, 256, 8.0f, 20.0f, -0.7f), positive);
}

void TstDensity::downwardGrid()
{
    // Asymmetric data, so a grid run the wrong way shows.
    const TimeList times{10.0f, 11.0f, 14.0f};
    const float width = 1.5f;
    const TimeList samples = GetKernelDensity(times, width, 14.0f, 10.0f, 4);
    for (std::size_t i = 0; i < 4; ++i) {
        // i turns into long double before the subtraction, so the points are 14, 13, 12 and 11
        // with no unsigned wrap.
        QVERIFY2(UlpDistance(samples[i], Independent(times, width, 14.0L - i)) <= 1,
                 Describe(samples));
    }
    QVERIFY(samples[0] < samples[3]);
}

void TstDensity::matchesIndependentEvaluation()
{
    std::mt19937 rng(20240611);
    std::lognormal_distribution<float> solve(std::log(12.0f), 0.18f);
    std::uniform_real_distribution<float> widths(0.05f, 3.0f);
    int compared = 0;
    for (int set = 0; set < 4; ++set) {
        TimeList times(300);
        for (float &t : times)
            t = solve(rng);
        const float width = widths(rng);
        const float lo = 7.5f;
        const float hi = 21.0f;
        const int count = 256;
        const TimeList fast = GetKernelDensity(times, width, lo, hi, count);
        const TimeList reference = GetKernelDensityReference(times, width, lo, hi, count);
        for (int i = 0; i < count; ++i) {
            // The grid point in extended precision: i = 128 gives 128 / 256 x 13.5 + 7.5 = 14.25.
            const long double x = static_cast<long double>(i) / count * (hi - lo) + lo;
            const float expected = Independent(times, width, x);
            const auto k = static_cast<std::size_t>(i);
            for (const float sample : {fast[k], reference[k]}) {
                QVERIFY2(UlpDistance(sample, expected) <= 1,
                         qPrintable(QStringLiteral("set %1 sample %2: %3 vs %4")
                                        .arg(set)
                                        .arg(i)
                                        .arg(sample, 0, 'g', 9)
                                        .arg(expected, 0, 'g', 9)));
            }
            ++compared;
        }
    }
    // QVERIFY2 returns on the first miss, so reaching 1024 shows that the loops ran over every
    // sample of all four sets.
    QCOMPARE(compared, 4 * 256);
}

QTEST_GUILESS_MAIN(TstDensity)
#include "tst_density.moc"

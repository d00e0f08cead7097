// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include <QtTest>

#include "stats/BoxPlot.h"
#include "stats/TimeRange.h"
#include "stats/TrimFit.h"

#include "FigureCompare.h"

#include <climits>
#include <cmath>
#include <limits>
#include <random>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Mean and σ of the worked examples are only exact to the last bit or two;
// everything else is a picked time or the half of a float sum.
bool CloseFigure(float actual, float expected)
{
    if (std::isnan(expected) || std::isnan(actual))
        return std::isnan(expected) && std::isnan(actual);
    if (actual == expected)
        return true;
    return std::abs(actual - expected) <= 1e-6f * std::max(std::abs(actual), std::abs(expected));
}

// `count` solves from `fastest` up to `slowest` (never reaching it), skewed
// to the slow side by `skew` as solve times are, in hundredths; spread by the
// golden ratio, so no random numbers make them differ between libraries.
TimeList Session(int count, double fastest, double slowest, double skew)
{
    TimeList times;
    for (int i = 0; i < count; ++i) {
        const double u = std::fmod(0.5 + i * 0.6180339887498949, 1.0);
        const double t = fastest + (slowest - fastest) * std::pow(u, skew);
        times.push_back(static_cast<float>(std::floor(t * 100.0) / 100.0));
    }
    return times;
}

TimeList With(TimeList times, std::initializer_list<float> more)
{
    times.insert(times.end(), more);
    return times;
}

} // namespace

class TstBoxplot : public QObject
{
    Q_OBJECT

private slots:
    void boxPlot_data();
    void boxPlot();
    void meanDividesEachTimeFirst();
    void largeListsWithNonFiniteTimes();
    void smooth_data();
    void smooth();
    void fitTrim_data();
    void fitTrim();
};

void TstBoxplot::boxPlot_data()
{
    QTest::addColumn<TimeList>("times");
    // largest, upper quartile, median, lower quartile, smallest, mean, σ
    QTest::addColumn<TimeList>("expected");

    const TimeList zeros(7, 0.0f);
    QTest::newRow("empty") << TimeList{} << zeros;
    QTest::newRow("three NaNs") << TimeList{kNaN, kNaN, kNaN} << zeros;
    QTest::newRow("single time") << TimeList{7} << TimeList{7, 7, 7, 7, 7, 7, 0};
    // A single entry is returned as it is, even when it is no number.
    QTest::newRow("single NaN") << TimeList{kNaN}
                                << TimeList{kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, 0};
    QTest::newRow("single infinite")
        << TimeList{kInf} << TimeList{kInf, kInf, kInf, kInf, kInf, kInf, 0};
    QTest::newRow("NaN, 5, NaN") << TimeList{kNaN, 5, kNaN} << TimeList{5, 5, 5, 5, 5, 5, 0};
    QTest::newRow("two equal") << TimeList{8.25f, 8.25f}
                               << TimeList{8.25f, 8.25f, 8.25f, 8.25f, 8.25f, 8.25f, 0};
    QTest::newRow("all equal") << TimeList{5, 5, 5, 5, 5} << TimeList{5, 5, 5, 5, 5, 5, 0};
    QTest::newRow("2 and 6") << TimeList{2, 6} << TimeList{6, 6, 4, 2, 2, 4, 2};
    // NaNs count neither in m nor in the kept list.
    QTest::newRow("2 and 6 among NaNs")
        << TimeList{kNaN, 2, kNaN, 6} << TimeList{6, 6, 4, 2, 2, 4, 2};
    QTest::newRow("1..7") << TimeList{1, 2, 3, 4, 5, 6, 7} << TimeList{7, 5, 4, 2, 1, 4, 2};
    // Odd count: the upper quartile comes from s[2] and s[3].
    QTest::newRow("3, 1, 2, 5, 4")
        << TimeList{3, 1, 2, 5, 4} << TimeList{5, 3.5f, 3, 1.5f, 1, 3, std::sqrt(2.0f)};

    // Quartile positions of the remaining small counts, on shuffled 1..k.
    QTest::newRow("k = 3") << TimeList{2, 3, 1}
                           << TimeList{3, 3, 2, 1, 1, 2, std::sqrt(2.0f / 3.0f)};
    QTest::newRow("k = 4") << TimeList{4, 1, 3, 2}
                           << TimeList{4, 3.5f, 2.5f, 1.5f, 1, 2.5f, std::sqrt(1.25f)};
    QTest::newRow("k = 6") << TimeList{6, 1, 5, 2, 4, 3}
                           << TimeList{6, 5, 3.5f, 2, 1, 3.5f, std::sqrt(35.0f / 12.0f)};
    QTest::newRow("k = 8") << TimeList{8, 1, 7, 2, 6, 3, 5, 4}
                           << TimeList{8, 6.5f, 4.5f, 2.5f, 1, 4.5f, std::sqrt(63.0f / 12.0f)};
    QTest::newRow("k = 9") << TimeList{9, 1, 8, 2, 7, 3, 6, 4, 5}
                           << TimeList{9, 6.5f, 5, 2.5f, 1, 5, std::sqrt(80.0f / 12.0f)};

    // Mean 11, σ 3: the 20 lies exactly 3σ above and is dropped, but still
    // counts towards mean and σ.
    QTest::newRow("nine 10s and a 20")
        << TimeList{10, 10, 10, 10, 20, 10, 10, 10, 10, 10} << TimeList{10, 10, 10, 10, 10, 11, 3};
    // Only slow outliers go: the 10 lies 3σ below the mean and stays.
    QTest::newRow("nine 20s and a 10")
        << TimeList{20, 20, 20, 10, 20, 20, 20, 20, 20, 20} << TimeList{20, 20, 20, 20, 10, 19, 3};
    QTest::newRow("slow time within 3σ stays")
        << TimeList{10, 10, 20}
        << TimeList{20, 20, 10, 10, 10, 40.0f / 3.0f, std::sqrt(200.0f / 9.0f)};

    // An infinite time makes σ NaN, and then nothing passes the trim.
    QTest::newRow("infinite time") << TimeList{1, 2, kInf} << zeros;
    QTest::newRow("negative infinite time") << TimeList{-kInf, 1, 2} << zeros;
    QTest::newRow("both infinities") << TimeList{kInf, 1, -kInf, 2} << zeros;
}

void TstBoxplot::boxPlot()
{
    QFETCH(TimeList, times);
    QFETCH(TimeList, expected);
    CompareFigures(GetBoxPlot(times), expected, CloseFigure);
}

void TstBoxplot::meanDividesEachTimeFirst()
{
    // 10.21 / 3 + 11.42 / 3 + 10.16 / 3 in float; dividing the sum ends one
    // unit higher (0x1.5317e6p+3).
    QCOMPARE(GetBoxPlot(TimeList{10.21f, 11.42f, 10.16f})[5], 0x1.5317e4p+3f);
}

void TstBoxplot::largeListsWithNonFiniteTimes()
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> centis(700, 2000);
    TimeList finite;
    for (int i = 0; i < 100000; ++i)
        finite.push_back(static_cast<float>(centis(rng)) / 100.0f);

    TimeList withNaN;
    for (std::size_t i = 0; i < finite.size(); ++i) {
        if (i % 17 == 0)
            withNaN.push_back(kNaN);
        withNaN.push_back(finite[i]);
    }
    const TimeList figures = GetBoxPlot(finite);
    QVERIFY(figures[4] >= 7.0f && figures[0] <= 20.0f);
    CompareFigures(GetBoxPlot(withNaN), figures);

    TimeList withInf = withNaN;
    withInf[withInf.size() / 2] = kInf;
    CompareFigures(GetBoxPlot(withInf), TimeList(7, 0.0f));
}

void TstBoxplot::smooth_data()
{
    QTest::addColumn<TimeList>("values");
    QTest::addColumn<int>("window");
    QTest::addColumn<TimeList>("expected");

    const TimeList fiveValues{1, 2, 3, 4, 5};
    QTest::newRow("window 1") << fiveValues << 1 << fiveValues;
    QTest::newRow("window 2") << fiveValues << 2 << TimeList{1, 1.5f, 2.5f, 3.5f, 4.5f};
    QTest::newRow("window 3") << fiveValues << 3 << TimeList{1, 1.5f, 2, 3, 4};
    QTest::newRow("window as long as the list") << fiveValues << 5 << TimeList{1, 1.5f, 2, 2.5f, 3};
    QTest::newRow("window 9") << fiveValues << 9 << TimeList{1, 1.5f, 2, 2.5f, 3};
    QTest::newRow("largest window") << fiveValues << INT_MAX << TimeList{1, 1.5f, 2, 2.5f, 3};
    QTest::newRow("empty, window 1") << TimeList{} << 1 << TimeList{};
    QTest::newRow("empty, window 4") << TimeList{} << 4 << TimeList{};
    QTest::newRow("empty, window 0") << TimeList{} << 0 << TimeList{};

    // A window below 1 leaves the values as they are.
    QTest::newRow("window 0") << fiveValues << 0 << fiveValues;
    QTest::newRow("window -3") << fiveValues << -3 << fiveValues;
    QTest::newRow("smallest window") << fiveValues << INT_MIN << fiveValues;

    // The running sum is carried: 1e8 swallows the first 1, and subtracting
    // 1e8 leaves 0, where a fresh sum of the window would give 1.
    QTest::newRow("carried sum rounds") << TimeList{1e8f, 1, 1, 1} << 1 << TimeList{1e8f, 0, 0, 0};
    // Once in the carried sum, a NaN never leaves it.
    QTest::newRow("NaN stays in the sum")
        << TimeList{1, kNaN, 2, 3, 4} << 2 << TimeList{1, kNaN, kNaN, kNaN, kNaN};
}

void TstBoxplot::smooth()
{
    QFETCH(TimeList, values);
    QFETCH(int, window);
    QFETCH(TimeList, expected);
    CompareFigures(::smooth(values, window), expected);
}

void TstBoxplot::fitTrim_data()
{
    QTest::addColumn<TimeList>("mainTimes");
    QTest::addColumn<TimeList>("secondTimes");
    // The axis's end after the fit; 0: the trim is left as it is.
    QTest::addColumn<float>("upper");

    // A 3x3 session of 9 to 88 s, median near 17 s: the bulk ends below 26 s.
    const TimeList threeByThree = With(Session(2000, 9.0, 26.0, 1.1), {55.2f, 61.07f, 88.0f});
    QTest::newRow("3x3 session, slow outliers") << threeByThree << TimeList{} << 26.0f;
    QTest::newRow("the same as the background") << TimeList{} << threeByThree << 26.0f;
    // Blindfolded: one attempt of 1,918 s among 95 to 237.41 s.
    QTest::newRow("blindfolded, one far attempt")
        << With(Session(60, 95.0, 237.0, 1.2), {237.41f, 1918.0f}) << TimeList{} << 238.0f;
    QTest::newRow("no outlier: the whole axis")
        << Session(500, 10.0, 14.0, 1.0) << TimeList{} << 14.0f;
    QTest::newRow("one solve") << TimeList{12.34f} << TimeList{} << 13.0f;
    QTest::newRow("equal times") << TimeList(40, 9.5f) << TimeList{9.5f} << 10.0f;
    // Each set's bulk counts on its own: over both lists at once, the
    // foreground's 45 s would lie within three sigma and stay in view.
    QTest::newRow("two sets far apart")
        << With(Session(300, 8.0, 12.0, 1.0), {45.0f}) << Session(200, 30.0, 40.0, 1.0) << 40.0f;
    QTest::newRow("two sets, the background's outlier")
        << Session(300, 8.0, 12.0, 1.0) << With(Session(200, 11.0, 16.0, 1.0), {140.0f}) << 16.0f;
    // A single trim step spans 5 s here: the axis ends at the first step past
    // the bulk, never short of it.
    QTest::newRow("a step of several seconds")
        << With(Session(100, 1.0, 2.0, 1.0), {5000.0f}) << TimeList{} << 6.0f;
    // NaNs take no part, as in the box plot; a list that gives no figure
    // leaves the fit to the other.
    QTest::newRow("NaN among the times")
        << With(Session(200, 10.0, 13.0, 1.0), {kNaN, 90.0f, kNaN}) << TimeList{kNaN} << 13.0f;
    QTest::newRow("nothing to fit to") << TimeList{} << TimeList{kNaN, kNaN} << 0.0f;
    QTest::newRow("no times") << TimeList{} << TimeList{} << 0.0f;
}

void TstBoxplot::fitTrim()
{
    QFETCH(TimeList, mainTimes);
    QFETCH(TimeList, secondTimes);
    QFETCH(float, upper);

    const std::optional<int> trim = FitTrim(mainTimes, secondTimes);
    if (upper == 0.0f) {
        QVERIFY(!trim);
        return;
    }
    QVERIFY(trim);
    QVERIFY(*trim >= 1 && *trim <= kTrimWholeAxis);
    QCOMPARE(SharedTimeRange(mainTimes, secondTimes, *trim).upper, upper);
    // The least such trim, and the whole axis where it already fits.
    if (SharedTimeRange(mainTimes, secondTimes, kTrimWholeAxis).upper == upper)
        QCOMPARE(*trim, kTrimWholeAxis);
    else if (*trim > 1)
        QVERIFY(SharedTimeRange(mainTimes, secondTimes, *trim - 1).upper < upper);
}

QTEST_GUILESS_MAIN(TstBoxplot)
#include "tst_boxplot.moc"

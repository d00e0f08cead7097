// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include <QtTest>

#include "stats/FloatSort.h"
#include "stats/SummaryStats.h"

#include "FigureCompare.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// 1, 2, ..., n in that order.
TimeList Ramp(int n)
{
    TimeList times;
    for (int i = 1; i <= n; ++i)
        times.push_back(static_cast<float>(i));
    return times;
}

// Times as a csTimer session would hold them: 7 to 20 seconds, two decimals,
// with repeats.
TimeList RandomTimes(int n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> centis(700, 2000);
    TimeList times;
    for (int i = 0; i < n; ++i)
        times.push_back(static_cast<float>(centis(rng)) / 100.0f);
    return times;
}

} // namespace

class TstStats : public QObject
{
    Q_OBJECT

private slots:
    void sortAscendingMatchesStdSort_data();
    void sortAscendingMatchesStdSort();
    void figures_data();
    void figures();
    void trimCountSteps_data();
    void trimCountSteps();
    void reorderingChangesOnlyMoXAo5_data();
    void reorderingChangesOnlyMoXAo5();
    void moXAo5FollowsPasteOrder();
    void largeListsWithNonFiniteTimes();
    void longSumsMatchLongDouble_data();
    void longSumsMatchLongDouble();
};

void TstStats::figures_data()
{
    QTest::addColumn<TimeList>("times");
    // Best, Worst, Average, Median, MoXAo5
    QTest::addColumn<TimeList>("expected");

    // Without a complete block of five there is no MoXAo5.
    QTest::newRow("empty") << TimeList{} << TimeList{0, 0, 0, 0, 0};
    QTest::newRow("one time") << TimeList{7.5f} << TimeList{7.5f, 7.5f, 7.5f, 7.5f, kNaN};
    // The median of two is their mean, whichever came first; the trim leaves
    // nothing to average, as with three.
    QTest::newRow("two, slow one first")
        << TimeList{12.5f, 10.5f} << TimeList{10.5f, 12.5f, kNaN, 11.5f, kNaN};
    QTest::newRow("two, fast one first")
        << TimeList{10.5f, 12.5f} << TimeList{10.5f, 12.5f, kNaN, 11.5f, kNaN};
    QTest::newRow("two equal") << TimeList{9.0f, 9.0f} << TimeList{9.0f, 9.0f, kNaN, 9.0f, kNaN};
    // Summed in float before halving, like every even median.
    QTest::newRow("two that overflow their sum")
        << TimeList{3e38f, 3e38f} << TimeList{3e38f, 3e38f, kNaN, kInf, kNaN};
    // The trim takes one fastest and two slowest: nothing is left to average.
    QTest::newRow("three") << TimeList{3, 1, 2} << TimeList{1, 3, kNaN, 2, kNaN};
    // Only the second fastest survives the trim.
    QTest::newRow("four") << TimeList{4, 1, 3, 2} << TimeList{1, 4, 2, 2.5f, kNaN};
    QTest::newRow("five, one block") << TimeList{5, 1, 4, 2, 3} << TimeList{1, 5, 2.5f, 3, 3};
    // Blocks 1-5 and 6-10 give 3 and 8; 11 and 12 complete no block.
    QTest::newRow("1..12") << Ramp(12) << TimeList{1, 12, 6, 6.5f, 5.5f};
    QTest::newRow("1..40, trim two") << Ramp(40) << TimeList{1, 40, 19.5f, 20.5f, 20.5f};

    // Kept times 9.39, 9.42 and 10.92 summed ascending in single precision;
    // a double sum or the opposite order ends one unit lower.
    QTest::newRow("trimmed sum in float, ascending")
        << TimeList{12.43f, 9.39f, 9.42f, 9.09f, 12.71f, 10.92f}
        << TimeList{9.09f, 12.71f, 0x1.3d1ebap+3f, 0x1.4570a4p+3f, 0x1.4d3a08p+3f};
    // Middle three 11.13, 11.59, 12.58 as (b1 + b2) + b3; b1 + (b2 + b3) is
    // one unit lower.
    QTest::newRow("block AO5 summed left to right")
        << TimeList{12.58f, 10.0f, 11.13f, 13.0f, 11.59f}
        << TimeList{10.0f, 13.0f, 0x1.6b852p+3f, 11.59f, 0x1.78888ap+3f};
    // The middle pair is added in single precision before halving, so it
    // overflows where a double sum would not.
    QTest::newRow("middle pair summed in float")
        << TimeList{3e38f, 3e38f, 3e38f, 3e38f} << TimeList{3e38f, 3e38f, 3e38f, kInf, kNaN};

    // NaN times are dropped first; the rest keep their paste order, and the
    // short-list rules count what remains.
    QTest::newRow("NaN, 5, NaN") << TimeList{kNaN, 5, kNaN} << TimeList{5, 5, 5, 5, kNaN};
    QTest::newRow("only NaN") << TimeList{kNaN, kNaN, kNaN, kNaN} << TimeList{0, 0, 0, 0, 0};
    QTest::newRow("two around a NaN")
        << TimeList{12.5f, kNaN, 10.5f} << TimeList{10.5f, 12.5f, kNaN, 11.5f, kNaN};
    QTest::newRow("NaN first, two after")
        << TimeList{kNaN, 10.5f, 12.5f} << TimeList{10.5f, 12.5f, kNaN, 11.5f, kNaN};
    QTest::newRow("NaN inside the only block")
        << TimeList{5, kNaN, 1, 4, 2, 3} << TimeList{1, 5, 2.5f, 3, 3};
    QTest::newRow("NaN leaves three") << TimeList{3, kNaN, 1, 2} << TimeList{1, 3, kNaN, 2, kNaN};

    // Infinite times sort like any other.
    QTest::newRow("one infinite in a block")
        << TimeList{kInf, 1, 2, 3, 4, 5} << TimeList{1, kInf, 3, 3.5f, 3};
    QTest::newRow("both infinities")
        << TimeList{-kInf, 1, kInf, 2, 3, kInf} << TimeList{-kInf, kInf, 2, 2.5f, 2};
    QTest::newRow("two infinite") << TimeList{kInf, kInf} << TimeList{kInf, kInf, kNaN, kInf, kNaN};
    QTest::newRow("negative infinity fastest")
        << TimeList{1, -kInf, 2, 3} << TimeList{-kInf, 3, 1, 1.5f, kNaN};
}

void TstStats::figures()
{
    QFETCH(TimeList, times);
    QFETCH(TimeList, expected);
    CompareFigures(FigureList(GetStats(times)), expected);
}

void TstStats::trimCountSteps_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("trim");

    QTest::newRow("20") << 20 << 1;
    QTest::newRow("39") << 39 << 1;
    QTest::newRow("40") << 40 << 2;
    QTest::newRow("59") << 59 << 2;
    QTest::newRow("60") << 60 << 3;
    QTest::newRow("79") << 79 << 3;
    QTest::newRow("80") << 80 << 4;
    QTest::newRow("100") << 100 << 5;
    QTest::newRow("1000") << 1000 << 50;
}

void TstStats::trimCountSteps()
{
    QFETCH(int, count);
    QFETCH(int, trim);

    // Of 1..n the times trim + 1 up to n - 2 trim remain; every other trim
    // count gives a different mean. All sums here are exact in float.
    const float expected = static_cast<float>(count - trim + 1) / 2.0f;
    QCOMPARE(GetStats(Ramp(count)).average, expected);
}

void TstStats::reorderingChangesOnlyMoXAo5_data()
{
    QTest::addColumn<TimeList>("times");

    QTest::newRow("3") << RandomTimes(3, 1);
    QTest::newRow("4") << RandomTimes(4, 2);
    QTest::newRow("5") << RandomTimes(5, 3);
    QTest::newRow("12") << RandomTimes(12, 4);
    QTest::newRow("40") << RandomTimes(40, 5);
    QTest::newRow("101") << RandomTimes(101, 6);
    QTest::newRow("5000, many repeats") << RandomTimes(5000, 7);
    QTest::newRow("with infinities") << TimeList{9.5f, kInf, 8.25f, -kInf, 11, 10, 12.75f};
}

void TstStats::reorderingChangesOnlyMoXAo5()
{
    QFETCH(TimeList, times);
    const SummaryFigures reference = GetStats(times);

    std::mt19937 rng(42);
    TimeList shuffled = times;
    for (int round = 0; round < 5; ++round) {
        std::shuffle(shuffled.begin(), shuffled.end(), rng);
        SummaryFigures figures = GetStats(shuffled);
        figures.moXAo5 = reference.moXAo5;
        CompareFigures(FigureList(figures), FigureList(reference));
    }
    std::reverse(shuffled.begin(), shuffled.end());
    SummaryFigures figures = GetStats(shuffled);
    figures.moXAo5 = reference.moXAo5;
    CompareFigures(FigureList(figures), FigureList(reference));
}

void TstStats::moXAo5FollowsPasteOrder()
{
    // Sorted, the blocks give 3 and 8; with 10 pasted fifth they give 3 and 7.
    QCOMPARE(GetStats(Ramp(10)).moXAo5, 5.5f);
    QCOMPARE(GetStats(TimeList{1, 2, 3, 4, 10, 5, 6, 7, 8, 9}).moXAo5, 5.0f);
}

void TstStats::largeListsWithNonFiniteTimes()
{
    // Long sessions sprinkled with NaN and infinite times must neither crash
    // nor let a NaN reach Best or Worst.
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> pick(0, 99);
    for (const int n : {10, 1000, 200000}) {
        TimeList times = RandomTimes(n, static_cast<unsigned>(n));
        for (float &t : times) {
            const int p = pick(rng);
            if (p < 5)
                t = kNaN;
            else if (p == 5)
                t = kInf;
            else if (p == 6)
                t = -kInf;
        }
        TimeList finite;
        std::copy_if(times.begin(), times.end(), std::back_inserter(finite),
                     [](float t) { return !std::isnan(t); });

        QVERIFY(!finite.empty());

        const SummaryFigures figures = GetStats(times);
        QCOMPARE(figures.best, *std::min_element(finite.begin(), finite.end()));
        QCOMPARE(figures.worst, *std::max_element(finite.begin(), finite.end()));
        CompareFigures(FigureList(figures), FigureList(GetStats(finite)));
    }
}

void TstStats::longSumsMatchLongDouble_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("constant");
    // A float total of 100,000 solves of 11.60 averaged 11.61; of millions,
    // figures far from any time of the list.
    QTest::newRow("100,000 of 11.60") << 100'000 << true;
    QTest::newRow("3,000,000 of 11.60") << 3'000'000 << true;
    QTest::newRow("10,000,000 long-tailed") << 10'000'000 << false;
}

// Average and MoXAo5 of long lists are the long-double means rounded to
// float, give or take that rounding.
void TstStats::longSumsMatchLongDouble()
{
    QFETCH(int, count);
    QFETCH(bool, constant);
    TimeList times(static_cast<std::size_t>(count), 11.6f);
    if (!constant) {
        // A session's shape: most solves near 12 s, a long slow tail.
        std::mt19937 rng(21);
        std::lognormal_distribution<float> spread(2.45f, 0.25f);
        for (float &t : times)
            t = std::round(spread(rng) * 100.0f) / 100.0f;
    }
    const SummaryFigures figures = GetStats(times);

    const auto near = [](float actual, long double reference) {
        const auto rounded = static_cast<float>(reference);
        return actual == rounded || actual == std::nextafter(rounded, 0.0f)
            || actual == std::nextafter(rounded, 1e30f);
    };
    long double blockSum = 0;
    for (std::size_t start = 0; start + 5 <= times.size(); start += 5) {
        std::array<float, 5> block{};
        std::copy_n(times.begin() + static_cast<std::ptrdiff_t>(start), 5, block.begin());
        std::sort(block.begin(), block.end());
        blockSum += ((block[1] + block[2]) + block[3]) / 3.0f;
    }
    const long double moXAo5 = blockSum / static_cast<long double>(times.size() / 5);
    QVERIFY2(near(figures.moXAo5, moXAo5),
             qPrintable(QStringLiteral("MoXAo5 %1, long double %2")
                            .arg(double(figures.moXAo5), 0, 'g', 9)
                            .arg(double(moXAo5), 0, 'g', 9)));

    std::sort(times.begin(), times.end());
    const std::size_t trim = times.size() / 20;
    long double sum = 0;
    for (std::size_t i = trim; i < times.size() - 2 * trim; ++i)
        sum += times[i];
    const long double average = sum / static_cast<long double>(times.size() - 3 * trim);
    QVERIFY2(near(figures.average, average),
             qPrintable(QStringLiteral("Average %1, long double %2")
                            .arg(double(figures.average), 0, 'g', 9)
                            .arg(double(average), 0, 'g', 9)));
}

void TstStats::sortAscendingMatchesStdSort_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("signedValues");
    // Both sides of the switch from comparison to radix sorting.
    for (const int count : {0, 1, 7, 2047, 2048, 5000, 200000}) {
        QTest::addRow("%d times", count) << count << false;
        QTest::addRow("%d signed values", count) << count << true;
    }
}

void TstStats::sortAscendingMatchesStdSort()
{
    QFETCH(int, count);
    QFETCH(bool, signedValues);
    std::mt19937 generator(unsigned(count) * 2 + signedValues);
    std::lognormal_distribution<float> times(2.5f, 0.3f);
    std::uniform_int_distribution<int> pick(0, 99);
    TimeList values;
    const float special[] = {0.0f,
                             -0.0f,
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::denorm_min(),
                             std::numeric_limits<float>::max(),
                             -std::numeric_limits<float>::max(),
                             12.34f};
    for (int i = 0; i < count; ++i) {
        const int roll = pick(generator);
        float value = roll < 8 ? special[roll] : times(generator);
        if (signedValues && roll % 2 == 1)
            value = -value;
        values.push_back(value);
    }

    TimeList expected = values;
    std::sort(expected.begin(), expected.end());
    SortAscending(values);
    QCOMPARE(values.size(), expected.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Equal values may differ only in the sign of a zero.
        if (values[i] != expected[i])
            QFAIL(qPrintable(QStringLiteral("index %1: %2 instead of %3")
                                 .arg(i)
                                 .arg(double(values[i]))
                                 .arg(double(expected[i]))));
    }
    QVERIFY(std::is_sorted(values.begin(), values.end()));
}

QTEST_GUILESS_MAIN(TstStats)
#include "tst_stats.moc"

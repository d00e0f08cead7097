// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include <QtTest>

#include "stats/RollingAverage.h"

#include "AttemptFixtures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

// Tests rolling averages over windows of solves, where the fastest and slowest few are dropped and
// a DNF ranks as slowest. Expected results come from two sources: values written out in a table,
// and DirectAverages, which sorts each window afresh and serves as the yardstick for random and
// extreme lists. CompareValues then matches the two window by window without any tolerance.
// CheckConsistent covers the results that follow from the values, the valid ones and the DNF
// count.
Q_DECLARE_METATYPE(ShownFigure)
Q_DECLARE_METATYPE(AttemptList)

namespace {

// Stands for a DNF in lists of bare values, both for a single attempt and for a whole window.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Every window sorted on its own, DNFs last: the definition, written out.
TimeList DirectAverages(const AttemptList &attempts, int size, int trim)
{
    TimeList values;
    // The size is added to the start instead of being subtracted from the count, which is unsigned
    // and would wrap for a short list. With fewer attempts than the window holds, the loop never
    // runs and the result is empty.
    for (std::size_t first = 0; first + static_cast<std::size_t>(size) <= attempts.size();
         ++first) {
        TimeList times;
        int dnfs = 0;
        for (std::size_t i = first; i < first + static_cast<std::size_t>(size); ++i) {
            if (attempts[i].dnf || std::isnan(attempts[i].seconds))
                ++dnfs;
            else
                times.push_back(attempts[i].seconds);
        }
        // Up to `trim` DNFs fall among the dropped slowest. One more would have to be averaged in,
        // so the whole window becomes a DNF.
        if (dnfs > trim) {
            values.push_back(kNaN);
            continue;
        }
        // Sorting picks the times to drop and also fixes the order of addition, from fastest to
        // slowest, on which the rounding of the sum can depend.
        std::sort(times.begin(), times.end());
        double sum = 0.0;
        // DNFs are not in `times`, but at most `trim` of them get this far, so at least size -
        // trim times exist and the index stays in range. For 10 11 12 13 and a DNF with trim 1, k
        // runs from 1 to 3 and the mean is 12.
        for (int k = trim; k < size - trim; ++k)
            sum += static_cast<double>(times[static_cast<std::size_t>(k)]);
        values.push_back(static_cast<float>(sum / (size - 2 * trim)));
    }
    return values;
}

TimeList Values(const QString &text)
{
    // An empty text gives an empty list, which is how the rows say that no window fits. Nine
    // significant digits are enough to name one float exactly, so "11.3333333" equals the computed
    // 34 / 3 once both are floats.
    TimeList values;
    for (const QString &token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        values.push_back(token == QLatin1String("DNF") ? kNaN : token.toFloat());
    return values;
}

// Names the first window that differs, with both values to nine digits.
void CompareValues(const TimeList &actual, const TimeList &expected)
{
    // The sizes come first because the loop indexes both lists. A failure returns from this helper
    // only; the caller goes on with its next check.
    QCOMPARE(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // NaN is unequal to itself, so two DNF windows need their own test. Zeros of different
        // sign pass as equal.
        const bool same =
            actual[i] == expected[i] || (std::isnan(actual[i]) && std::isnan(expected[i]));
        if (!same) {
            QFAIL(qPrintable(QStringLiteral("window %1: %2, expected %3")
                                 .arg(i)
                                 .arg(double(actual[i]), 0, 'g', 9)
                                 .arg(double(expected[i]), 0, 'g', 9)));
        }
    }
}

// The other results follow from `values`; checked for every case.
void CheckConsistent(const RollingFigures &rolling)
{
    // The count is of DNF windows, not of DNF attempts: for mo3 over 10 11 DNF 12 13 14 one
    // attempt spoils three windows, so dnfCount is 3 and `valid` holds just 13.
    TimeList valid;
    int dnfs = 0;
    for (const float v : rolling.values) {
        if (std::isnan(v))
            ++dnfs;
        else
            valid.push_back(v);
    }
    QCOMPARE(rolling.dnfCount, dnfs);
    CompareValues(rolling.valid, valid);
}

AttemptList RandomSession(std::size_t n, double dnfRate, unsigned seed, bool centiseconds)
{
    std::mt19937 rng(seed);
    // The median is 12 seconds, with more room on the slow side than on the fast one. The drawn
    // times may differ between standard libraries, which does no harm because both computations
    // get the same list.
    std::lognormal_distribution<float> solve(std::log(12.0f), 0.2f);
    std::bernoulli_distribution dnf(dnfRate);
    std::bernoulli_distribution plusTwo(0.05);
    AttemptList attempts(n);
    for (Attempt &a : attempts) {
        a.seconds = solve(rng);
        if (centiseconds)
            a.seconds = std::round(a.seconds * 100.0f) / 100.0f;
        // The penalty is added after the rounding. Each attempt draws its time, then the penalty,
        // then the DNF, and another order would change the sessions a seed gives.
        a.plusTwo = plusTwo(rng);
        if (a.plusTwo)
            a.seconds += 2.0f;
        // A DNF keeps the time drawn for it, so an average that overlooked the flag would take in
        // an ordinary-looking number.
        a.dnf = dnf(rng);
    }
    return attempts;
}

} // namespace

// The slots go from the window sizes and hand-written cases to random lists, then to values picked
// to upset a sum or a sort.
class TstRollingAverage : public QObject
{
    Q_OBJECT

private slots:
    void windowsAndTrims_data();
    void windowsAndTrims();
    void averages_data();
    void averages();
    void randomSessionsMatchDirectComputation_data();
    void randomSessionsMatchDirectComputation();
    void signedTiesAndZerosMatchDirectComputation();
    void widelySpreadTimesMatchDirectComputation();
    void parseFigureNames();
};

void TstRollingAverage::windowsAndTrims_data()
{
    // The trim applies to each end, so an average rests on size - 2 * trim times: 3 for ao5, 10
    // for ao12, 44 for ao50 and 90 for ao100.
    QTest::addColumn<ShownFigure>("figure");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("trim");
    QTest::newRow("single") << ShownFigure::Single << 1 << 0;
    QTest::newRow("mo3") << ShownFigure::Mo3 << 3 << 0;
    QTest::newRow("ao5") << ShownFigure::Ao5 << 5 << 1;
    QTest::newRow("ao12") << ShownFigure::Ao12 << 12 << 1;
    QTest::newRow("ao50") << ShownFigure::Ao50 << 50 << 3;
    QTest::newRow("ao100") << ShownFigure::Ao100 << 100 << 5;
}

void TstRollingAverage::windowsAndTrims()
{
    QFETCH(ShownFigure, figure);
    QFETCH(int, size);
    QFETCH(int, trim);
    QCOMPARE(WindowSize(figure), size);
    QCOMPARE(TrimCount(figure), trim);
}

void TstRollingAverage::averages_data()
{
    QTest::addColumn<AttemptList>("attempts");
    QTest::addColumn<ShownFigure>("figure");
    QTest::addColumn<QString>("expected"); // every window's value in order

    // A DNF counts as one even with a time in brackets, and "12+" is already the time with its
    // penalty, so it stays 12.
    QTest::newRow("single: DNFs in place")
        << Attempts("DNF 10.5 DNF(9.87) 12+") << ShownFigure::Single << "DNF 10.5 DNF 12";
    QTest::newRow("mo3 plain") << Attempts("10 11 13 12") << ShownFigure::Mo3 << "11.3333333 12";
    QTest::newRow("mo3: one DNF makes it a DNF")
        << Attempts("10 11 DNF 12 13 14") << ShownFigure::Mo3 << "DNF DNF DNF 13";
    QTest::newRow("mo3: fewer attempts than three") << Attempts("10 11") << ShownFigure::Mo3 << "";
    QTest::newRow("ao5: DNF at the start is the dropped slowest")
        << Attempts("DNF 10 11 12 13 14") << ShownFigure::Ao5 << "12 12";
    QTest::newRow("ao5: DNF at the end")
        << Attempts("10 11 12 13 14 DNF") << ShownFigure::Ao5 << "12 13";
    // The first two windows hold both DNFs. The third has one, dropped as slowest along with 11,
    // which leaves 12, 13 and 14 with a mean of 13.
    QTest::newRow("ao5: two DNFs in one window")
        << Attempts("10 DNF 11 DNF 12 13 14 15") << ShownFigure::Ao5 << "DNF DNF 13 14";
    QTest::newRow("ao5: +2 counts with its penalty")
        << Attempts("10 12+ 11 13 9") << ShownFigure::Ao5 << "11";
    QTest::newRow("ao5: +2 is the dropped slowest")
        << Attempts("10 11 12 9 16+") << ShownFigure::Ao5 << "11";
    // Only one of the equal times goes at each end: 10, 10 and 12 remain, and 32 / 3 is
    // 10.6666667.
    QTest::newRow("ao5: ties at both ends")
        << Attempts("10 10 10 12 12") << ShownFigure::Ao5 << "10.6666667";
    QTest::newRow("ao5: four attempts") << Attempts("10 11 12 13") << ShownFigure::Ao5 << "";
    QTest::newRow("ao12: drops one each end") << Ramp(13) << ShownFigure::Ao12 << "6.5 7.5";
    QTest::newRow("ao12: one DNF counts as slowest") << Ramp(12, {0}) << ShownFigure::Ao12 << "7.5";
    QTest::newRow("ao12: two DNFs") << Ramp(12, {3, 8}) << ShownFigure::Ao12 << "DNF";
    QTest::newRow("ao12: eleven attempts") << Ramp(11) << ShownFigure::Ao12 << "";
    // The times left are 4 to 50. The fastest three go, the DNFs fill the slow end, and 7 to 50
    // average 28.5.
    QTest::newRow("ao50: three DNFs are dropped")
        << Ramp(50, {0, 1, 2}) << ShownFigure::Ao50 << "28.5";
    QTest::newRow("ao50: four DNFs") << Ramp(50, {0, 1, 2, 49}) << ShownFigure::Ao50 << "DNF";
    // 6..100 valid: 6..10 dropped as fastest, the DNFs as slowest, 11..100 kept.
    QTest::newRow("ao100: five DNFs") << Ramp(100, {0, 1, 2, 3, 4}) << ShownFigure::Ao100 << "55.5";
    QTest::newRow("ao100: six DNFs, more than it drops")
        << Ramp(101, {10, 20, 30, 40, 50, 60}) << ShownFigure::Ao100 << "DNF DNF";
    // The first window has six DNFs. The next loses the one at position 0 and drops 2 to 6 as
    // fastest; 7 to 101 without the five DNFs add up to 4925, and 4925 / 90 is 54.7222222.
    QTest::newRow("ao100: the sixth DNF leaves the window")
        << Ramp(102, {0, 20, 30, 40, 50, 60}) << ShownFigure::Ao100 << "DNF 54.7222222 55.7777778";
    QTest::newRow("ao100: 99 attempts") << Ramp(99) << ShownFigure::Ao100 << "";
}

void TstRollingAverage::averages()
{
    QFETCH(AttemptList, attempts);
    QFETCH(ShownFigure, figure);
    QFETCH(QString, expected);

    const RollingFigures rolling = GetRollingFigures(attempts, figure);
    CompareValues(rolling.values, Values(expected));
    CheckConsistent(rolling);
    // Single values are checked against the table alone.
    if (figure != ShownFigure::Single) {
        CompareValues(rolling.values,
                      DirectAverages(attempts, WindowSize(figure), TrimCount(figure)));
    }
}

void TstRollingAverage::randomSessionsMatchDirectComputation_data()
{
    QTest::addColumn<double>("dnfRate");
    QTest::addColumn<bool>("centiseconds");
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("timer's hundredths, few DNFs") << 0.03 << true << 1u;
    QTest::newRow("timer's hundredths, many DNFs") << 0.2 << true << 2u;
    QTest::newRow("full float times") << 0.05 << false << 3u;
    // At this rate most windows are DNFs, so valid ones turn up seldom and between long stretches
    // without a value.
    QTest::newRow("mostly DNFs") << 0.7 << false << 4u;
}

void TstRollingAverage::randomSessionsMatchDirectComputation()
{
    QFETCH(double, dnfRate);
    QFETCH(bool, centiseconds);
    QFETCH(unsigned, seed);
    // The lengths close to 100 give ao100 no window, one and two; 0 and 1 are too short for any
    // figure tested here.
    for (const std::size_t n : {0u, 1u, 7u, 99u, 100u, 101u, 250u, 3001u}) {
        const AttemptList attempts =
            RandomSession(n, dnfRate, seed + static_cast<unsigned>(n), centiseconds);
        for (const ShownFigure figure : kShownFigures) {
            if (figure == ShownFigure::Single)
                continue;
            const RollingFigures rolling = GetRollingFigures(attempts, figure);
            CompareValues(rolling.values,
                          DirectAverages(attempts, WindowSize(figure), TrimCount(figure)));
            CheckConsistent(rolling);
        }
        // Windows and trims the figures do not use: no trim, a long one, and
        // the most a window can drop.
        for (const auto &[size, trim] : {std::pair{2, 0}, {7, 3}, {20, 1}, {33, 16}}) {
            // {7, 3} and {33, 16} keep a single time, the median. Twice the trim must stay below
            // the size, or nothing is left to average.
            const RollingFigures rolling = GetRollingAverage(attempts, size, trim);
            CompareValues(rolling.values, DirectAverages(attempts, size, trim));
        }
    }
}

// Ties, zeros of both signs and negative times, within the range where the
// sums stay exact: the quick path must agree with sorting every window.
void TstRollingAverage::signedTiesAndZerosMatchDirectComputation()
{
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> steps(-40, 40);
    std::uniform_int_distribution<int> kind(0, 9);
    AttemptList attempts(2000);
    // About one attempt in ten is a DNF, one a negative zero and one 2^20. The others are quarter
    // steps from -10 to 10, only 81 different values, so ties are frequent. Sums of such numbers
    // are exact in double, whatever the order of adding.
    for (Attempt &a : attempts) {
        switch (kind(rng)) {
        case 0:
            a.dnf = true;
            break;
        case 1:
            a.seconds = -0.0f;
            break;
        case 2:
            a.seconds = 1048576.0f; // 2^20, with quarter-second steps elsewhere
            break;
        default:
            a.seconds = static_cast<float>(steps(rng)) / 4.0f;
        }
    }
    for (const ShownFigure figure : kShownFigures) {
        if (figure == ShownFigure::Single)
            continue;
        CompareValues(GetRollingFigures(attempts, figure).values,
                      DirectAverages(attempts, WindowSize(figure), TrimCount(figure)));
    }
    for (const auto &[size, trim] : {std::pair{9, 4}, {64, 10}})
        CompareValues(GetRollingAverage(attempts, size, trim).values,
                      DirectAverages(attempts, size, trim));
}

// Times whose sums are not exact in double: the result must still be the
// ascending sum of each window.
void TstRollingAverage::widelySpreadTimesMatchDirectComputation()
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    AttemptList attempts = RandomSession(400, 0.05, 7, false);
    // Near 3e9 neighbouring doubles are about 4.8e-7 apart, so adding 1e-7 to it changes nothing.
    // A sum that adds 3e9 and later takes it away again would not get such small parts back.
    attempts[10].seconds = 1e-6f;
    attempts[30].seconds = 3e9f;
    attempts[31].seconds = 1e-7f;
    // Copied after the edits above, so this list has the same extreme times plus the infinity.
    // Taking infinity out of a running sum gives NaN, which would read as a DNF in windows that no
    // longer contain it.
    AttemptList infinite = attempts;
    infinite[200].seconds = kInf;
    for (const AttemptList *list : {&attempts, &infinite}) {
        for (const ShownFigure figure : kShownFigures) {
            if (figure == ShownFigure::Single)
                continue;
            CompareValues(GetRollingFigures(*list, figure).values,
                          DirectAverages(*list, WindowSize(figure), TrimCount(figure)));
        }
    }
}

void TstRollingAverage::parseFigureNames()
{
    // Each name must lead back to its own figure, so two figures sharing a name would fail here.
    // Case matters, unlike in grouping rules, where "Week" is accepted.
    for (const ShownFigure figure : kShownFigures)
        QCOMPARE(ParseShownFigure(FigureName(figure)), std::optional(figure));
    QCOMPARE(ParseShownFigure("ao7"), std::nullopt);
    QCOMPARE(ParseShownFigure("AO5"), std::nullopt);
    QCOMPARE(ParseShownFigure(""), std::nullopt);
}

QTEST_APPLESS_MAIN(TstRollingAverage)
#include "tst_rollingaverage.moc"

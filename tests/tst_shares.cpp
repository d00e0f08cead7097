// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/ChartData.h"
#include "chart/ChartLayout.h"
#include "chart/ChartState.h"
#include "chart/FigureFormat.h"
#include "chart/HoverReadout.h"
#include "chart/LabelPlacement.h"
#include "chart/TargetLine.h"
#include "chart/TextLayout.h"
#include "stats/SolveShares.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace {

// The plain definition both ways of counting must agree with.
std::size_t DirectCount(const TimeList &times, float seconds)
{
    // A comparison with NaN is false, so a NaN time is not counted and a NaN limit counts nothing.
    // That is the behaviour nanIsNoSolve expects of the faster ways too.
    return static_cast<std::size_t>(
        std::count_if(times.begin(), times.end(), [seconds](float t) { return t <= seconds; }));
}

const QRectF kBounds(9, 9, 782, 382); // the inside of an 800 x 400 card

// The time axis of an 800 px wide chart from 10 to 14 s.
const TimeScale kScale{10.0f, 14.0f, 760};

} // namespace

// Checks the path from a pointer or target to the text beside it: the time at an x, its snapping
// to hundredths, the count of solves at or below it, the formatted share, and the place of the
// label. Counting is held against DirectCount, while texts and positions are held against literals
// worked out by hand. The tests share constants but no state, so they can run in any order.
class TstShares : public QObject
{
    Q_OBJECT

private slots:
    void sharesMatchDirectCount_data();
    void sharesMatchDirectCount();
    void sharesOfLargeSessionMatchDirectCount();
    void nanIsNoSolve();
    void formatShare_data();
    void formatShare();
    void readoutTimeKeepsAShortForm_data();
    void readoutTimeKeepsAShortForm();
    void snapMatchesShownTime_data();
    void snapMatchesShownTime();
    void timeToXRoundTrips();
    void zeroSpanSitsAtLeftEnd();
    void labelPlacement_data();
    void labelPlacement();
    void readoutOnlyOverPlot_data();
    void readoutOnlyOverPlot();
    void targetOffAxis_data();
    void targetOffAxis();
    void targetStreakRows();
};

void TstShares::sharesMatchDirectCount_data()
{
    QTest::addColumn<TimeList>("times");
    QTest::addColumn<float>("seconds");
    QTest::addColumn<int>("expected");

    // Pasted as text, so each time is the float nearest its decimal.
    const TimeList session{12.34f, 10.01f, 11.11f, 10.01f, 9.87f, 15.2f, 10.01f, 13.0f};
    QTest::newRow("below fastest") << session << 9.86f << 0;
    QTest::newRow("far below") << session << -100.0f << 0;
    QTest::newRow("on fastest") << session << 9.87f << 1;
    QTest::newRow("on a tie of three") << session << 10.01f << 4;
    // One float step below 10.01 loses all three tied solves at once and leaves just 9.87.
    QTest::newRow("just under the tie") << session << std::nextafter(10.01f, 0.0f) << 1;
    QTest::newRow("between solves") << session << 12.0f << 5;
    QTest::newRow("on a whole second") << session << 13.0f << 7;
    QTest::newRow("on slowest") << session << 15.2f << 8;
    QTest::newRow("above slowest") << session << 60.0f << 8;
    QTest::newRow("infinity") << session << std::numeric_limits<float>::infinity() << 8;
    QTest::newRow("one solve, on it") << TimeList{8.5f} << 8.5f << 1;
    QTest::newRow("all equal, below") << TimeList{7.0f, 7.0f, 7.0f} << 6.99f << 0;
    QTest::newRow("all equal, on") << TimeList{7.0f, 7.0f, 7.0f} << 7.0f << 3;
    // Negative zero equals zero, so both zeros count along with -3.
    QTest::newRow("negative and zero") << TimeList{-3.0f, -0.0f, 0.0f, 2.0f} << 0.0f << 3;
    QTest::newRow("no solves") << TimeList{} << 10.0f << 0;
}

void TstShares::sharesMatchDirectCount()
{
    QFETCH(TimeList, times);
    QFETCH(float, seconds);
    QFETCH(int, expected);

    // ShareAtOrBelow gets a sorted list, while CountAtOrBelow below takes the times in the order
    // they came. Both must give the same count and the same total.
    const SolveShare share = ShareAtOrBelow(SortedSolves(times), seconds);
    QCOMPARE(share.atOrBelow, DirectCount(times, seconds));
    QCOMPARE(share.atOrBelow, std::size_t(expected));
    QCOMPARE(share.total, times.size());
    QCOMPARE(CountAtOrBelow(times, seconds), share);
}

void TstShares::sharesOfLargeSessionMatchDirectCount()
{
    // Long enough for the radix sort; hundredths give many ties.
    std::mt19937 rng(15);
    // Whole hundredths from 7.00 to 25.00 s are 1801 different times, so 20,000 solves repeat one
    // about eleven times on average.
    std::uniform_int_distribution<int> hundredths(700, 2500);
    TimeList times(20000);
    for (float &t : times)
        t = static_cast<float>(hundredths(rng)) / 100.0f;
    const TimeList sorted = SortedSolves(times);
    // The first and last probes lie just outside the range of times, where the count has to be
    // none and all 20,000.
    for (const float probe : {6.99f, 7.0f, 10.0f, 12.34f, 18.5f, 25.0f, 25.01f}) {
        const float seconds = static_cast<float>(std::round(double(probe) * 100.0) / 100.0);
        QCOMPARE(ShareAtOrBelow(sorted, seconds).atOrBelow, DirectCount(times, seconds));
    }
}

void TstShares::nanIsNoSolve()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const TimeList sorted = SortedSolves({11.0f, nan, 9.0f, nan, 10.0f});
    QCOMPARE(sorted, (TimeList{9.0f, 10.0f, 11.0f}));
    // NaNs are gone from the total as well: two of three solves, not two of five.
    QCOMPARE(ShareAtOrBelow(sorted, 10.0f), (SolveShare{2, 3}));
    QCOMPARE(ShareAtOrBelow(sorted, nan), (SolveShare{0, 3}));
    QCOMPARE(CountAtOrBelow({11.0f, nan, 9.0f, nan, 10.0f}, 10.0f), (SolveShare{2, 3}));
    QCOMPARE(CountAtOrBelow({11.0f, nan, 9.0f}, nan), (SolveShare{0, 2}));
    // An empty share divides nothing by nothing; its fraction is defined as 0 instead of NaN.
    QCOMPARE(SolveShare{}.fraction(), 0.0);
}

void TstShares::formatShare_data()
{
    QTest::addColumn<int>("atOrBelow");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("text");

    QTest::newRow("issue example") << 1480 << 2345 << "63.1 % (1,480 of 2,345 attempts)";
    QTest::newRow("none") << 0 << 12 << "0.0 % (0 of 12 attempts)";
    QTest::newRow("all") << 12 << 12 << "100.0 % (12 of 12 attempts)";
    // 99.999 % would round to 100.0 %, which is kept for a share that is complete. The next row
    // does the same at the other end, where 0.001 % must not read as 0.0 %.
    QTest::newRow("all but one of many")
        << 99999 << 100000 << "99.9 % (99,999 of 100,000 attempts)";
    QTest::newRow("one of many") << 1 << 100000 << "0.1 % (1 of 100,000 attempts)";
    QTest::newRow("millions") << 1234567 << 2000000 << "61.7 % (1,234,567 of 2,000,000 attempts)";
}

void TstShares::formatShare()
{
    QFETCH(int, atOrBelow);
    QFETCH(int, total);
    QFETCH(QString, text);
    // The chart's figures never follow the locale.
    QLocale::setDefault(QLocale(QLocale::German));
    const QString formatted = FormatShare({std::size_t(atOrBelow), std::size_t(total)});
    // The default locale belongs to the whole process. It is put back before the comparison
    // because a failing QCOMPARE returns from the function at once, and later tests would then run
    // in German.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(formatted, text);
}

void TstShares::snapMatchesShownTime_data()
{
    QTest::addColumn<double>("pointer");
    QTest::addColumn<QString>("shown");
    QTest::newRow("rounds down") << 10.004 << "10.00 s";
    QTest::newRow("rounds up") << 10.006 << "10.01 s";
    // Rounding gives a negative zero here, which must not show as "-0.00 s".
    QTest::newRow("negative zero") << -0.001 << "0.00 s";
    QTest::newRow("negative") << -4.256 << "-4.26 s";
}

void TstShares::readoutTimeKeepsAShortForm_data()
{
    QTest::addColumn<float>("seconds");
    QTest::addColumn<QString>("shown");
    QTest::newRow("an hour") << 3600.0f << "3600.00 s";
    // Floats of this size are 1/16 s apart, so the stored value is 999999.9375 and prints as .94.
    // From a million on, the short form takes over.
    QTest::newRow("just below a million") << 999999.94f << "999999.94 s";
    QTest::newRow("a million") << 1e6f << "1.00e+06 s";
    QTest::newRow("10^30") << 1e30f << "1.00e+30 s";
    QTest::newRow("largest float") << 3.4028235e38f << "3.40e+38 s";
    QTest::newRow("far below zero") << -2e7f << "-2.00e+07 s";
}

void TstShares::readoutTimeKeepsAShortForm()
{
    QFETCH(float, seconds);
    QFETCH(QString, shown);
    QCOMPARE(FormatReadoutTime(seconds, TimeFormat::Seconds), shown);
}

void TstShares::snapMatchesShownTime()
{
    QFETCH(double, pointer);
    QFETCH(QString, shown);
    const float snapped = SnapToHundredths(pointer);
    QCOMPARE(FormatReadoutTime(snapped, TimeFormat::Seconds), shown);
    // A solve pasted as the time shown counts as at or below it.
    const float pasted = QStringView(shown).chopped(2).toFloat();
    QCOMPARE(ShareAtOrBelow({pasted}, snapped).atOrBelow, std::size_t(1));
}

void TstShares::timeToXRoundTrips()
{
    // The axis starts at x = 20 and spreads 4 s over 760 px, which is 190 px a second: 12 s lies
    // at 20 + 380 = 400, and x = 590 is 570 px in, or 13 s.
    QCOMPARE(kScale.xOf(10.0), 20.0f);
    QCOMPARE(kScale.xOf(12.0), 400.0f);
    QCOMPARE(kScale.xOf(14.0), 780.0f);
    QCOMPARE(kScale.timeAt(590.0), 13.0);
    for (const double x : {20.0, 123.5, 400.0, 779.0})
        QVERIFY(std::abs(double(kScale.xOf(kScale.timeAt(x))) - x) < 1e-3);
}

void TstShares::zeroSpanSitsAtLeftEnd()
{
    // With both ends at 12 s there is no span to divide by, so any time maps to the left end and
    // any x back to 12 s. A width of zero, tested last, must also give a finite time.
    const TimeScale scale{12.0f, 12.0f, 760};
    QCOMPARE(scale.xOf(12.0), 20.0f);
    QCOMPARE(scale.xOf(30.0), 20.0f);
    QCOMPARE(scale.timeAt(500.0), 12.0);
    QVERIFY(std::isfinite(TimeScale{3.0f, 5.0f, 0}.timeAt(30.0)));
}

void TstShares::labelPlacement_data()
{
    QTest::addColumn<double>("guideX");
    QTest::addColumn<double>("centerY");
    QTest::addColumn<QRectF>("box");

    // The label stands 8 px from the guide and is centred on centerY: a guide at 400 gives a left
    // edge of 408, and 200 less half the height gives a top of 175.
    const QSizeF size(150, 50);
    QTest::newRow("middle, right of guide") << 400.0 << 200.0 << QRectF(QPointF(408, 175), size);
    QTest::newRow("left edge stays right") << 20.0 << 200.0 << QRectF(QPointF(28, 175), size);
    // The bounds end at x = 791. A guide at 633 puts the label's right edge at 641 + 150 = 791,
    // which still fits. One pixel further it flips to the left, at 634 - 8 - 150 = 476.
    QTest::newRow("just fits on the right") << 633.0 << 200.0 << QRectF(QPointF(641, 175), size);
    QTest::newRow("flips near right edge") << 634.0 << 200.0 << QRectF(QPointF(476, 175), size);
    QTest::newRow("right edge flips") << 780.0 << 200.0 << QRectF(QPointF(622, 175), size);
    QTest::newRow("held under the top") << 400.0 << 10.0 << QRectF(QPointF(408, 9), size);
    // The bounds end at y = 391, so a label 50 high is held at 341.
    QTest::newRow("held over the bottom") << 400.0 << 395.0 << QRectF(QPointF(408, 341), size);
}

void TstShares::labelPlacement()
{
    QFETCH(double, guideX);
    QFETCH(double, centerY);
    QFETCH(QRectF, box);
    const QRectF placed = PlaceLabel(QSizeF(150, 50), guideX, centerY, kBounds);
    QCOMPARE(placed, box);
    QVERIFY(kBounds.contains(placed));
    // The label never covers the guide.
    QVERIFY(placed.right() < guideX || placed.left() > guideX);
}

void TstShares::readoutOnlyOverPlot_data()
{
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<bool>("shown");
    QTest::newRow("middle") << QPointF(400, 200) << true;
    // The plot's edges belong to it: 20 and 780 give a readout, 19 and 781 do not.
    QTest::newRow("plot's left end") << QPointF(20, 200) << true;
    QTest::newRow("plot's right end") << QPointF(780, 200) << true;
    QTest::newRow("on the baseline") << QPointF(400, 370) << true;
    QTest::newRow("left of plot") << QPointF(19, 200) << false;
    QTest::newRow("right of plot") << QPointF(781, 200) << false;
    QTest::newRow("above the curves") << QPointF(400, 39) << false;
    QTest::newRow("on the tick labels") << QPointF(400, 380) << false;
}

void TstShares::readoutOnlyOverPlot()
{
    QFETCH(QPointF, pointer);
    QFETCH(bool, shown);
    const TimeList main{13.4f, 10.2f, 11.7f};
    const ChartData data = Derive(main, {}, 500, 1000);
    // The pointer rows assume this axis from 10 to 14 s, so the range is checked before the layout
    // is used.
    QCOMPARE(data.range.lower, 10.0f);
    QCOMPARE(data.range.upper, 14.0f);
    const ChartLayout layout =
        LayOut(data, ChartView{}, {800, 400}, ChartFonts::fromBase(QGuiApplication::font()));
    const auto readout = ReadoutAt(layout, data, pointer);
    QCOMPARE(readout.has_value(), shown);
    if (!readout)
        return;
    QCOMPARE(readout->x, pointer.x());
    QCOMPARE(readout->sets.size(), std::size_t(1)); // the empty set has no row
    QCOMPARE(readout->sets[0].set, ChartSet::Main);
    // Counted at the time the readout itself reports, which may differ slightly from the pointer's
    // own because of snapping.
    QCOMPARE(readout->sets[0].share,
             (SolveShare{DirectCount(main, readout->seconds), main.size()}));
}

void TstShares::targetOffAxis_data()
{
    QTest::addColumn<float>("seconds");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("head");
    QTest::newRow("on the axis") << 12.0f << 400.0 << "Target 12.00 s";
    QTest::newRow("on the upper end") << 14.0f << 780.0 << "Target 14.00 s";
    // -1 stands for no line at all: off the axis the target is told by the label alone, whose
    // arrow points to the side where it lies.
    QTest::newRow("below the axis") << 8.5f << -1.0 << "← Target 8.50 s";
    QTest::newRow("above the axis") << 20.0f << -1.0 << "Target 20.00 s →";
}

void TstShares::targetOffAxis()
{
    QFETCH(float, seconds);
    QFETCH(double, x);
    QFETCH(QString, head);
    const std::optional<double> lineX = TargetLineX(kScale, seconds);
    QCOMPARE(lineX.value_or(-1.0), x);
    // Without streaks the label has two rows, the target and the set's share. The share is passed
    // in, so it does not depend on the target's time.
    const auto rows = TargetRows(kScale, seconds, {{ChartSet::Main, {1, 3}, std::nullopt}});
    QCOMPARE(rows.size(), std::size_t(2));
    QCOMPARE(rows[0].text, head);
    QCOMPARE(rows[1].text, QStringLiteral("33.3 % (1 of 3 attempts)"));
}

void TstShares::targetStreakRows()
{
    // Each set's streaks follow its own share; the compact label drops them.
    const std::vector<SetShare> sets{{ChartSet::Main, {1, 3}, TargetStreaks{1400, 3}},
                                     {ChartSet::Second, {2, 4}, std::nullopt}};
    const auto rows = TargetRows(kScale, 10.0f, sets);
    // The rows are the target, the foreground's share, its streaks, and the background's share.
    // The background has no streaks to add, so its share comes last.
    QCOMPARE(rows.size(), std::size_t(4));
    QCOMPARE(rows[1].set, std::optional(ChartSet::Main));
    QCOMPARE(rows[2].text, QStringLiteral("Streak 1,400 · now 3"));
    QCOMPARE(rows[2].set, std::optional(ChartSet::Main));
    QCOMPARE(rows[3].set, std::optional(ChartSet::Second));
    // The last argument asks for the compact label, which loses the streak row and so moves the
    // background's share up to index 2.
    const auto compact = TargetRows(kScale, 10.0f, sets, true);
    QCOMPARE(compact.size(), std::size_t(3));
    QCOMPARE(compact[2].set, std::optional(ChartSet::Second));
}

// The application object is needed here too, since the layout test takes its fonts from
// QGuiApplication.
QTEST_MAIN(TstShares)
#include "tst_shares.moc"

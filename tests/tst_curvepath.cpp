// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/CurvePath.h"
#include "stats/Density.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPlotWidth = 510;
constexpr int kPlotHeight = 300;
constexpr int kMargin = 10;

// Two times 2 s apart around 128 with a wide kernel: a single peak exactly on
// grid point 128 of the range 0..256, the two neighbours equal below it.
const TimeList kPeakAt128{127.0f, 129.0f};
constexpr float kWideFactor = 4.0f;

QPainterPath PeakPath(TimeList *samplesOut)
{
    return GetPath(kPeakAt128, 0.0f, 256.0f, kWideFactor, kPlotWidth, kPlotHeight, kMargin,
                   samplesOut);
}

void VerifyBaseOnly(const QPainterPath &path)
{
    QCOMPARE(path.elementCount(), 2);
    QVERIFY(path.elementAt(0).isMoveTo());
    QVERIFY(path.elementAt(1).isLineTo());
    QCOMPARE(QPointF(path.elementAt(0)), QPointF(2 * kMargin, kPlotHeight + 4 * kMargin));
    QCOMPARE(QPointF(path.elementAt(1)),
             QPointF(kPlotWidth + 2 * kMargin, kPlotHeight + 4 * kMargin));
}

} // namespace

class TstCurvepath : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void peakTouchesTheTop();
    void followsTheScaledSamples();
    void flatInputCollapsesToTheBase_data();
    void flatInputCollapsesToTheBase();
    void samplesOutIsOptional();
    void marginMovesThePath();
};

void TstCurvepath::init()
{
    // Non-finite points must be left out before Qt sees them: debug builds of
    // Qt warn on every one, on every paint.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TstCurvepath::peakTouchesTheTop()
{
    TimeList samples;
    const QPainterPath path = PeakPath(&samples);

    QCOMPARE(samples.size(), std::size_t{256});
    QCOMPARE(*std::max_element(samples.begin(), samples.end()), 1.0f);
    QCOMPARE(samples[128], 1.0f);
    QVERIFY(samples[127] < 1.0f);
    QCOMPARE(samples[127], samples[129]);

    // Samples 0 and 255 are 0 here, so their points coincide with the two base
    // corners and QPainterPath merges each pair: the move is followed directly
    // by sample 1, and sample 255 is the last element.
    QCOMPARE(path.elementCount(), 256);
    QCOMPARE(QPointF(path.elementAt(128)), QPointF(276.0, 40.0));
    QCOMPARE(QPointF(path.elementAt(255)), QPointF(kPlotWidth + 20.0, kPlotHeight + 40.0));
}

void TstCurvepath::followsTheScaledSamples()
{
    const TimeList times{11.2f, 9.8f, 13.1f, 10.4f, 17.9f, 12.0f, 12.2f, 11.7f};
    const float lower = 8.0f;
    const float upper = 20.0f;
    TimeList samples;
    const QPainterPath path =
        GetPath(times, lower, upper, 0.6f, kPlotWidth, kPlotHeight, kMargin, &samples);

    // Scaled in single precision by the peak of the density's own samples.
    TimeList density = GetDensity(times, 256, lower, upper, 0.6f);
    const float peak = *std::max_element(density.begin(), density.end());
    for (float &s : density)
        s /= peak;
    QCOMPARE(samples, density);

    QCOMPARE(path.elementCount(), 258);
    QVERIFY(path.elementAt(0).isMoveTo());
    for (int i = 1; i < path.elementCount(); ++i)
        QVERIFY(path.elementAt(i).isLineTo());
    QCOMPARE(QPointF(path.elementAt(0)), QPointF(20.0, kPlotHeight + 40.0));
    // Sample 255 lands on the right edge: the divisor is 255, not 256.
    QCOMPARE(path.elementAt(256).x, kPlotWidth + 20.0);
    QCOMPARE(QPointF(path.elementAt(257)), QPointF(kPlotWidth + 20.0, kPlotHeight + 40.0));

    for (int i = 0; i < 256; ++i) {
        const float y =
            (1.0f - samples[static_cast<std::size_t>(i)]) * static_cast<float>(kPlotHeight);
        QCOMPARE(path.elementAt(i + 1).y, static_cast<double>(y) + 40.0);
    }
    // The bottom edge is left for the fill to close.
    QVERIFY(path.elementAt(0).x != path.elementAt(257).x);
}

void TstCurvepath::flatInputCollapsesToTheBase_data()
{
    QTest::addColumn<TimeList>("times");
    QTest::newRow("no times") << TimeList{};
    QTest::newRow("one time") << TimeList{12.0f};
    QTest::newRow("equal times") << TimeList{12.0f, 12.0f, 12.0f};
}

void TstCurvepath::flatInputCollapsesToTheBase()
{
    QFETCH(TimeList, times);
    TimeList samples{1.0f, 2.0f};
    const QPainterPath path =
        GetPath(times, 8.0f, 20.0f, 1.0f, kPlotWidth, kPlotHeight, kMargin, &samples);

    // Every density sample is 0, so scaling by the zero peak yields NaN.
    QCOMPARE(samples.size(), std::size_t{256});
    QVERIFY(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isnan(s); }));
    VerifyBaseOnly(path);
}

void TstCurvepath::samplesOutIsOptional()
{
    TimeList samples;
    const QPainterPath withSamples = PeakPath(&samples);
    const QPainterPath without = PeakPath(nullptr);
    QCOMPARE(without, withSamples);
    QCOMPARE(without.elementCount(), 256);
    VerifyBaseOnly(GetPath({}, 8.0f, 20.0f, 1.0f, kPlotWidth, kPlotHeight, kMargin, nullptr));
}

void TstCurvepath::marginMovesThePath()
{
    const QPainterPath none =
        GetPath(kPeakAt128, 0.0f, 256.0f, kWideFactor, kPlotWidth, kPlotHeight, 0, nullptr);
    const QPainterPath moved =
        GetPath(kPeakAt128, 0.0f, 256.0f, kWideFactor, kPlotWidth, kPlotHeight, 7, nullptr);
    QCOMPARE(moved.elementCount(), none.elementCount());
    QCOMPARE(QPointF(none.elementAt(0)), QPointF(0.0, kPlotHeight));
    for (int i = 0; i < none.elementCount(); ++i)
        QCOMPARE(QPointF(moved.elementAt(i)), QPointF(none.elementAt(i)) + QPointF(14.0, 28.0));
}

QTEST_GUILESS_MAIN(TstCurvepath)
#include "tst_curvepath.moc"

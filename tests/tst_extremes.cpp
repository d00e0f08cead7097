// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// Charts of states no sensible paste produces, painted to the end: a million
// times, times of 1e30 s, NaN and infinities, one pixel or a hundred million
// of them. Each paint must finish (ctest's timeout catches a hang) and leave a
// chart behind; the sanitizer build runs the same cases for memory and
// undefined-behaviour faults.

#include "chart/ChartPainter.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

const QColor kMainColor(0x66, 0xCC, 0xFF);
// kMainColor at half opacity over the white card.
const QColor kMainFill(0xB2, 0xE5, 0xFF);

TimeList Solves(std::size_t count, unsigned seed)
{
    std::mt19937 rng(seed);
    std::lognormal_distribution<float> solve(std::log(12.0f), 0.15f);
    TimeList times(count);
    for (float &t : times)
        t = solve(rng);
    return times;
}

ChartState State(TimeList mainTimes, TimeList secondTimes = {})
{
    ChartState state;
    state.mainTimes = std::move(mainTimes);
    state.secondTimes = std::move(secondTimes);
    state.mainColor = kMainColor;
    state.secondColor = QColor(0xFF, 0x82, 0x00);
    state.title = QStringLiteral("Extremes");
    return state;
}

ChartState WithControls(ChartState state, int detail, int trim, bool bothQuartiles)
{
    state.detail = detail;
    state.trim = trim;
    state.showSecondQuartiles = bothQuartiles;
    return state;
}

bool Near(QRgb pixel, const QColor &color, int tolerance)
{
    return std::abs(qRed(pixel) - color.red()) <= tolerance
        && std::abs(qGreen(pixel) - color.green()) <= tolerance
        && std::abs(qBlue(pixel) - color.blue()) <= tolerance && qAlpha(pixel) == 255;
}

// Pixels of the foreground curve inside the plot area, clear of the card's
// border (which has the same colour as the outline).
int CurvePixels(const QImage &image)
{
    int found = 0;
    const int step = image.width() > 2000 ? 7 : 1; // a sample of the huge images
    for (int y = 45; y < image.height() - 35; y += step) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 25; x < image.width() - 25; x += step) {
            if (Near(line[x], kMainFill, 3) || Near(line[x], kMainColor, 0))
                ++found;
        }
    }
    return found;
}

} // namespace

Q_DECLARE_METATYPE(ChartState)

class TstExtremes : public QObject
{
    Q_OBJECT

private slots:
    void paintsToTheEnd_data();
    void paintsToTheEnd();
};

void TstExtremes::paintsToTheEnd_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<ChartState>("state");
    QTest::addColumn<bool>("curve"); // a foreground curve must show

    const QSize usual(800, 400);
    const TimeList solves = Solves(200, 7);

    QTest::newRow("a million times")
        << usual << State(Solves(1'000'000, 1), Solves(1000, 2)) << true;
    QTest::newRow("a million equal times") << usual << State(TimeList(1'000'000, 12.0f)) << false;
    QTest::newRow("times of 1e30 s") << usual << State({1e30f, 2e30f, 3.5e30f}, solves) << false;
    QTest::newRow("1e30 s among solves") << usual << State({12.3f, 13.1f, 11.8f, 1e30f}) << false;
    QTest::newRow("largest floats both ways")
        << usual << State({FLT_MAX, -FLT_MAX, 12.0f}, {FLT_MAX, FLT_MAX}) << false;
    QTest::newRow("negative and zero times")
        << usual << State({-5.0f, -3.0f, -0.0f, 0.0f, -1.5f, -4.2f}, {0.0f, 0.0f, 1.0f}) << true;
    QTest::newRow("only zeros") << usual << State({0.0f, 0.0f, 0.0f}, {-0.0f}) << false;
    QTest::newRow("all equal, whole seconds") << usual << State(TimeList(100, 12.0f)) << false;
    QTest::newRow("all equal, between seconds")
        << usual << State(TimeList(100, 12.5f), TimeList(3, 12.5f)) << false;
    QTest::newRow("denormal times") << usual << State({1e-45f, 3e-45f, 1e-40f, FLT_MIN}) << false;
    QTest::newRow("1 x 1 viewport") << QSize(1, 1) << State(solves, solves) << false;
    QTest::newRow("plot area of zero size") << QSize(40, 70) << State(solves, solves) << false;
    QTest::newRow("10000 x 10000 viewport") << QSize(10000, 10000) << State(solves, solves) << true;
    QTest::newRow("detail 999, one outlier") << usual
                                             << WithControls(State(
                                                                 [&] {
                                                                     TimeList t = solves;
                                                                     t.push_back(600.0f);
                                                                     return t;
                                                                 }(),
                                                                 solves),
                                                             999, 1000, true)
                                             << false;
    QTest::newRow("detail 999, trim 1, one outlier")
        << usual << WithControls(State({11.0f, 12.0f, 12.5f, 13.0f, 1e6f}), 999, 1, true) << false;
    QTest::newRow("detail 0, trim 1")
        << usual << WithControls(State(solves, solves), 0, 1, true) << true;
    QTest::newRow("NaN among times")
        << usual << State({kNaN, 12.0f, 13.0f, 14.5f, kNaN}, {11.0f, kNaN}) << false;
    QTest::newRow("only NaN") << usual << State({kNaN, kNaN}, {kNaN}) << false;
    QTest::newRow("infinities among times")
        << usual << State({kInf, 12.0f, 13.0f}, {-kInf, 10.0f, 11.0f}) << false;
    QTest::newRow("NaN and infinities only") << usual << State({kNaN, kInf, -kInf}) << false;
    QTest::newRow("a title of 20000 characters") << usual << [&] {
        ChartState state = State(solves);
        state.title = QString(20000, QLatin1Char('w'));
        return state;
    }() << true;
}

void TstExtremes::paintsToTheEnd()
{
    QFETCH(QSize, size);
    QFETCH(ChartState, state);
    QFETCH(bool, curve);

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!image.isNull());
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintChart(painter, state);
    QVERIFY(painter.isActive());
    QVERIFY(painter.end());

    // The card is always drawn first; its left border proves the paint began
    // on the right device. In tiny charts the axis and texts cover it.
    if (size.width() >= 200 && size.height() >= 200)
        QCOMPARE(image.pixelColor(5, size.height() / 2), kMainColor);
    if (curve)
        QVERIFY2(CurvePixels(image) > 0, "no pixel of the foreground curve");
}

QTEST_MAIN(TstExtremes)
#include "tst_extremes.moc"

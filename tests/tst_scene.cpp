// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/ChartPainter.h"
#include "chart/ChartScene.h"
#include "chart/HoverReadout.h"
#include "stats/RollingAverage.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <random>

namespace {

const QSize kScreen(640, 370);

TimeList Session(std::size_t n, double mean, unsigned seed)
{
    std::lognormal_distribution<double> solve(std::log(mean), 0.15);
    std::mt19937 rng(seed);
    TimeList times(n);
    for (float &t : times)
        t = static_cast<float>(std::round(solve(rng) * 100.0) / 100.0);
    return times;
}

// A scene as the window keeps it: two sets, a title, a target, on a screen
// of kScreen at `ratio`.
void SetUp(ChartScene &scene)
{
    scene.setTimes(ChartSet::Main, Session(400, 12.0, 1));
    scene.setTimes(ChartSet::Second, Session(300, 14.0, 2));
    scene.setTitle(QStringLiteral("Session"));
    scene.setTargetTime(12.5f);
    scene.setShowQuartiles(ChartSet::Second, true);
    scene.setSize(kScreen);
}

QImage Blank(QSize size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// The screen: the scene's kept chart on an image of its size and ratio.
QImage Screen(ChartScene &scene, QSize size, qreal ratio)
{
    QImage image = Blank(size, ratio);
    {
        QPainter painter(&image);
        scene.paint(painter);
    }
    return image;
}

// The same chart derived, laid out and drawn from nothing.
QImage Fresh(const ChartScene &scene, QSize size, qreal ratio, const QFont &base)
{
    QImage image = Blank(size, ratio);
    {
        QPainter painter(&image);
        // An image with a ratio shows its painter the device pixels.
        painter.setViewport(QRect(QPoint(0, 0), size));
        painter.setWindow(QRect(QPoint(0, 0), size));
        painter.setFont(base);
        PaintChart(painter, scene.state());
    }
    return image;
}

enum class Change {
    MainTimes,
    Detail,
    Trim,
    Quartiles,
    Stats,
    Title,
    Target,
    NoTarget,
    Colour,
    Size,
    Ratio,
    Font,
    SameDetail,
    Figure,
    SameFigure,
};

// A session as a timer keeps it: DNFs in place (two in a row once, so that
// an ao5 is a DNF), +2s included.
AttemptList Attempts(std::size_t n, double mean, unsigned seed)
{
    const TimeList times = Session(n, mean, seed);
    AttemptList attempts(n);
    for (std::size_t i = 0; i < n; ++i) {
        attempts[i].seconds = times[i];
        attempts[i].dnf = i % 37 == 5 || i == 6 || i == n - 1;
        attempts[i].plusTwo = i % 23 == 4;
        if (attempts[i].plusTwo)
            attempts[i].seconds += 2.0f;
    }
    return attempts;
}

} // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(ShownFigure)

class TstScene : public QObject
{
    Q_OBJECT

private slots:
    void changeRebuildsOnlyWhatItInvalidates_data();
    void changeRebuildsOnlyWhatItInvalidates();
    void renderLeavesTheScreenUntouched();
    void readoutNeedsAPaintedChart();
    void targetRuleAppliesToEveryWayIn();
    void figureDescribesTheChosenAverage_data();
    void figureDescribesTheChosenAverage();
};

void TstScene::figureDescribesTheChosenAverage_data()
{
    QTest::addColumn<ShownFigure>("figure");
    QTest::addColumn<QString>("bestRow");
    QTest::addColumn<QString>("countWord");
    QTest::newRow("single") << ShownFigure::Single << "Best: "
                            << ")";
    QTest::newRow("mo3") << ShownFigure::Mo3 << "Best mo3: "
                         << " mo3)";
    QTest::newRow("ao5") << ShownFigure::Ao5 << "Best ao5: "
                         << " ao5)";
    QTest::newRow("ao100") << ShownFigure::Ao100 << "Best ao100: "
                           << " ao100)";
}

void TstScene::figureDescribesTheChosenAverage()
{
    QFETCH(ShownFigure, figure);
    QFETCH(QString, bestRow);
    QFETCH(QString, countWord);
    const AttemptList main = Attempts(600, 12.0, 5);
    const AttemptList second = Attempts(450, 13.0, 6);
    ChartScene scene;
    scene.setAttempts(ChartSet::Main, main);
    scene.setAttempts(ChartSet::Second, second);
    scene.setTargetTime(12.5f);
    scene.setSize(kScreen);
    scene.setShownFigure(figure);

    const RollingFigures mainFigures = GetRollingFigures(main, figure);
    QCOMPARE(scene.times(ChartSet::Main), mainFigures.valid);
    QCOMPARE(scene.times(ChartSet::Second), GetRollingFigures(second, figure).valid);
    QCOMPARE(scene.view().mainDnfFigures, figure == ShownFigure::Single ? 0 : mainFigures.dnfCount);
    if (figure == ShownFigure::Ao5)
        QVERIFY(mainFigures.dnfCount > 0);

    Screen(scene, kScreen, 1.0);
    const ChartLayout *layout = scene.layout();
    QVERIFY(layout);
    QCOMPARE(layout->stats.size(), std::size_t(2));
    for (const StatsBlock &block : layout->stats) {
        QVERIFY2(block.rows.constFirst().startsWith(bestRow), qPrintable(block.rows.join('|')));
        // The DNF averages are counted where no single is.
        QCOMPARE(block.rows.size(), figure == ShownFigure::Single ? 5 : 6);
    }
    const std::optional<HoverReadout> readout = scene.readoutAt(QPointF(layout->plot.center()));
    QVERIFY(readout);
    QVERIFY2(readout->rows.at(1).text.endsWith(countWord), qPrintable(readout->rows.at(1).text));
    QVERIFY(layout->target);
    QVERIFY(!layout->gaveWay.targetCompact);
    QVERIFY(layout->target->rows.at(1).text.endsWith(countWord));

    // Back to singles: exactly the singles of a set loaded as times.
    scene.setShownFigure(ShownFigure::Single);
    QCOMPARE(scene.times(ChartSet::Main), ValidTimes(main));
}

void TstScene::changeRebuildsOnlyWhatItInvalidates_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("derives");
    QTest::addColumn<int>("layouts");
    QTest::addColumn<int>("targetLayouts");
    QTest::addColumn<int>("layerDraws");
    QTest::addColumn<int>("fontDerives");
    QTest::newRow("foreground times") << Change::MainTimes << 1 << 1 << 0 << 2 << 0;
    QTest::newRow("Detail") << Change::Detail << 1 << 1 << 0 << 2 << 0;
    QTest::newRow("Trim") << Change::Trim << 1 << 1 << 0 << 2 << 0;
    QTest::newRow("quartiles") << Change::Quartiles << 0 << 1 << 0 << 0 << 0;
    QTest::newRow("statistics") << Change::Stats << 0 << 1 << 0 << 0 << 0;
    QTest::newRow("title") << Change::Title << 0 << 0 << 1 << 0 << 0;
    QTest::newRow("target") << Change::Target << 0 << 0 << 1 << 0 << 0;
    QTest::newRow("target that is none") << Change::NoTarget << 0 << 0 << 1 << 0 << 0;
    QTest::newRow("colour") << Change::Colour << 0 << 0 << 0 << 1 << 0;
    QTest::newRow("size") << Change::Size << 0 << 1 << 0 << 2 << 0;
    QTest::newRow("pixel ratio") << Change::Ratio << 0 << 0 << 0 << 2 << 0;
    QTest::newRow("base font") << Change::Font << 0 << 1 << 0 << 0 << 1;
    QTest::newRow("Detail as it was") << Change::SameDetail << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("shown figure") << Change::Figure << 1 << 1 << 0 << 2 << 0;
    QTest::newRow("figure as it was") << Change::SameFigure << 0 << 0 << 0 << 0 << 0;
}

void TstScene::changeRebuildsOnlyWhatItInvalidates()
{
    QFETCH(Change, change);
    ChartScene scene;
    SetUp(scene);
    QSize size = kScreen;
    qreal ratio = 1.0;
    QFont base;
    Screen(scene, size, ratio);
    const ChartScene::Work before = scene.work();

    switch (change) {
    case Change::MainTimes:
        scene.setTimes(ChartSet::Main, Session(500, 11.0, 3));
        break;
    case Change::Detail:
        scene.setDetail(930);
        break;
    case Change::Trim:
        scene.setTrim(600);
        break;
    case Change::Quartiles:
        scene.setShowQuartiles(ChartSet::Main, false);
        break;
    case Change::Stats:
        scene.setShowStats(false);
        break;
    case Change::Title:
        scene.setTitle(QStringLiteral("Session äß"));
        break;
    case Change::Target:
        scene.setTargetTime(14.0f);
        break;
    case Change::NoTarget:
        scene.setTargetTime(-1.0f);
        break;
    case Change::Colour:
        scene.setColor(ChartSet::Second, Qt::darkGreen);
        break;
    case Change::Size:
        size = QSize(500, 300);
        scene.setSize(size);
        break;
    case Change::Ratio:
        ratio = 2.0;
        scene.setDevicePixelRatio(ratio);
        break;
    case Change::Font:
        base.setItalic(true);
        scene.setBaseFont(base);
        break;
    case Change::SameDetail:
        scene.setDetail(scene.detail());
        break;
    case Change::Figure:
        scene.setShownFigure(ShownFigure::Ao12);
        break;
    case Change::SameFigure:
        scene.setShownFigure(ShownFigure::Single);
        break;
    }
    const QImage shown = Screen(scene, size, ratio);
    const ChartScene::Work after = scene.work();
    QTEST(after.derives - before.derives, "derives");
    QTEST(after.layouts - before.layouts, "layouts");
    QTEST(after.targetLayouts - before.targetLayouts, "targetLayouts");
    QTEST(after.layerDraws - before.layerDraws, "layerDraws");
    QTEST(after.fontDerives - before.fontDerives, "fontDerives");
    // What was kept never shows a stale chart.
    QCOMPARE(shown, Fresh(scene, size, ratio, base));

    // A paint with nothing changed rebuilds nothing at all.
    Screen(scene, size, ratio);
    const ChartScene::Work again = scene.work();
    QCOMPARE(again.layouts, after.layouts);
    QCOMPARE(again.targetLayouts, after.targetLayouts);
    QCOMPARE(again.layerDraws, after.layerDraws);
}

void TstScene::renderLeavesTheScreenUntouched()
{
    ChartScene scene;
    SetUp(scene);
    const QImage shown = Screen(scene, kScreen, 1.0);
    const ChartScene::Work before = scene.work();

    // Exports at the screen's size, twice its resolution and another size,
    // and a paint of the kept chart onto a device of another ratio.
    const QImage once = scene.render(kScreen, 1.0);
    const QImage twice = scene.render(kScreen, 2.0);
    const QImage other = scene.render(QSize(1200, 500), 1.0);
    Screen(scene, kScreen, 2.0);

    const ChartScene::Work after = scene.work();
    QCOMPARE(after.layouts, before.layouts);
    QCOMPARE(after.targetLayouts, before.targetLayouts);
    QCOMPARE(after.layerDraws, before.layerDraws);
    QCOMPARE(after.derives, before.derives);
    QCOMPARE(Screen(scene, kScreen, 1.0), shown);
    QCOMPARE(scene.work().layerDraws, before.layerDraws);

    // The exports are the chart drawn from nothing.
    QCOMPARE(once, Fresh(scene, kScreen, 1.0, QFont()));
    QImage fresh2x = Fresh(scene, kScreen, 2.0, QFont());
    fresh2x.setDevicePixelRatio(1.0);
    QCOMPARE(twice, fresh2x);
    QCOMPARE(other, Fresh(scene, QSize(1200, 500), 1.0, QFont()));
}

void TstScene::readoutNeedsAPaintedChart()
{
    ChartScene scene;
    SetUp(scene);
    const QPointF inPlot(300, 200);
    QVERIFY(!scene.readoutAt(inPlot));
    Screen(scene, kScreen, 1.0);
    const std::optional<HoverReadout> readout = scene.readoutAt(inPlot);
    QVERIFY(readout);
    QCOMPARE(readout->rows.size(), std::size_t(3));
    // Laid out: inside the card, beside the guide.
    QVERIFY(scene.layout()->card.contains(readout->labelBox));
    QVERIFY(readout->labelBox.left() > inPlot.x() || readout->labelBox.right() < inPlot.x());
    // A change of what the chart shows takes the readout away until the
    // next paint, rather than reading a stale layout.
    scene.setDetail(100);
    QVERIFY(!scene.readoutAt(inPlot));
}

void TstScene::targetRuleAppliesToEveryWayIn()
{
    ChartScene scene;
    for (const float none : {0.0f, -3.0f, std::nanf(""), INFINITY}) {
        scene.setTargetTime(12.0f);
        scene.setTargetTime(none);
        QVERIFY2(!scene.view().targetTime, qPrintable(QString::number(double(none))));
        ChartState state;
        state.targetTime = none;
        scene.setState(state);
        QVERIFY(!scene.view().targetTime);
    }
    scene.setTargetTime(0.01f);
    QCOMPARE(scene.view().targetTime, std::optional<float>(0.01f));
}

QTEST_MAIN(TstScene)
#include "tst_scene.moc"

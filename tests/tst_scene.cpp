// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "AttemptFixtures.h"

#include "chart/ChartPainter.h"
#include "chart/ChartScene.h"
#include "chart/HoverReadout.h"
#include "stats/RollingAverage.h"
#include "stats/SolveWindow.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <optional>
#include <random>

namespace {

// Size in logical pixels that the tests paint at unless they set another. Blank multiplies it by
// the ratio, so at ratio 2 the image holds 1280 x 740 device pixels.
const QSize kScreen(640, 370);

// Draws n times whose median is `mean`, since the logarithm of the median is what the distribution
// takes as its centre. The fixed seed repeats the same list within one build, but the standard
// leaves the distribution's algorithm to the library, so compare results with each other and not
// with literal times.
TimeList Session(std::size_t n, double mean, unsigned seed)
{
    // A lognormal time is always above zero. With 0.15 as the spread, about two thirds of the
    // draws around 12 s fall between 10.3 and 13.9 s.
    std::lognormal_distribution<double> solve(std::log(mean), 0.15);
    std::mt19937 rng(seed);
    TimeList times(n);
    // Rounding to hundredths happens in double, before the narrowing to float, so a time is the
    // float a timer's two decimals would give.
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
    // Turned on for the background here; the quartiles row of the rebuild test turns the
    // foreground's off instead and expects a new layout from that.
    scene.setShowQuartiles(ChartSet::Second, true);
    scene.setSize(kScreen);
}

// Makes an image of `size` logical pixels that a painter can address in those units: 500 x 300 at
// ratio 2 is 1000 x 600 device pixels.
QImage Blank(QSize size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage has uninitialised memory. Without the fill, pixels that the chart leaves alone
    // would differ at random between two images that the tests compare.
    image.fill(Qt::transparent);
    return image;
}

// The screen: the scene's kept chart on an image of its size and ratio.
QImage Screen(ChartScene &scene, QSize size, qreal ratio)
{
    QImage image = Blank(size, ratio);
    {
        // The inner block ends the painter before the image leaves the function, because a painter
        // must not outlive or still be active on the device it draws to.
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
        // Window and viewport are the same rectangle, so the view transform changes nothing and
        // the image's ratio alone scales logical to device pixels.
        painter.setWindow(QRect(QPoint(0, 0), size));
        // PaintChart gets just the painter and the state, so the base font has to travel on the
        // painter. It must equal the scene's own base font for the two images to match.
        painter.setFont(base);
        PaintChart(painter, scene.state());
    }
    return image;
}

// What a row of the rebuild test does to an already painted scene. The switch in that test turns a
// value into one call, and the row holds the counts expected from it. SameDetail and SameFigure
// set what is already set, so they expect no work. A new value needs both a case and a row.
enum class Change {
    MainTimes,
    Detail,
    Trim,
    Quartiles,
    Stats,
    Title,
    NoTitle,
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
        // Solves 5 and 6 (counted from 0) are both DNFs. An ao5 drops its best and worst, so it
        // survives one DNF but not two: the four windows ending at 6 to 9 become DNFs. The last
        // solve is a DNF too, so the list also ends on one.
        attempts[i].dnf = i % 37 == 5 || i == 6 || i == n - 1;
        attempts[i].plusTwo = i % 23 == 4;
        if (attempts[i].plusTwo)
            attempts[i].seconds += 2.0f;
    }
    return attempts;
}

} // namespace

// The test table stores its cells as QVariants, which need the type declared. The macro has to
// stand at global scope, outside the unnamed namespace that holds Change, and before the first
// column of that type.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(ShownFigure)

class TstScene : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared. A slot ending in _data is not a test
    // itself: it fills the table that the slot of the same name reads row by row with QFETCH.
    void changeRebuildsOnlyWhatItInvalidates_data();
    void changeRebuildsOnlyWhatItInvalidates();
    void renderLeavesTheScreenUntouched();
    void readoutNeedsAPaintedChart();
    void targetRuleAppliesToEveryWayIn();
    void figureDescribesTheChosenAverage_data();
    void figureDescribesTheChosenAverage();
    void captionSaysWhatIsShown_data();
    void captionSaysWhatIsShown();
    void comparisonSplitsTheSetAsRead();
    void comparisonThatLeavesAPartEmptyIsRefused_data();
    void comparisonThatLeavesAPartEmptyIsRefused();
};

namespace {

// Turns a day number counted from 1970-01-01 into milliseconds. Day 19825 begins at
// 1,712,880,000,000.
constexpr std::int64_t kDayMs = 86'400'000;

// 240 solves around 12 s with DNFs and +2s, three phases each, one a day
// from 2024-04-12 (day 19825) to 2024-12-07; `dated` false leaves them undated.
AttemptList Session240(bool dated = true)
{
    AttemptList attempts;
    for (int i = 0; i < 240; ++i) {
        Attempt attempt;
        // Times cycle through 17 steps from 10.00 to 14.00 s. Quarters of a second are exact in
        // float, so sums and differences of them carry no rounding.
        attempt.seconds = 10.0f + float(i % 17) * 0.25f;
        attempt.dnf = i % 23 == 5;
        attempt.plusTwo = i % 31 == 7;
        // The extra 3,600,000 ms puts the solve one hour into its day, off the boundary between
        // two days. The day count is widened to 64 bits before it is multiplied, as the product
        // does not fit in 32.
        if (dated)
            attempt.date = (19825 + std::int64_t(i)) * kDayMs + 3'600'000;
        // The three phases add up to the solve: solve 3 takes 10.75 s and is split into 2, 6.75
        // and 2.
        attempt.phases = {2.0f, attempt.seconds - 4.0f, 2.0f};
        attempts.push_back(attempt);
    }
    return attempts;
}

SolveBound Number(int n)
{
    return {SolveBound::Kind::Number, n};
}

// The parsed day is dereferenced at once, so `text` must be a date that ParseDay accepts, such as
// 2024-05-01.
SolveBound Day(const char *text)
{
    return {SolveBound::Kind::Day, *ParseDay(text)};
}

// Flattens the caption into strings a table row can spell out. A line that belongs to one set gets
// its set in brackets; a line without one, such as "ao5", stays bare.
QStringList CaptionTexts(const ChartView &view)
{
    QStringList texts;
    for (const CaptionLine &line : view.caption)
        texts << line.text
                + (line.set ? line.set == ChartSet::Main ? QStringLiteral(" [main]")
                                                         : QStringLiteral(" [second]")
                            : QString());
    return texts;
}

} // namespace

void TstScene::captionSaysWhatIsShown_data()
{
    QTest::addColumn<QString>("view"); // what is chosen, as the rows below read it
    QTest::addColumn<QStringList>("caption"); // a line's set in brackets
    QTest::newRow("all singles") << "all" << QStringList{};
    // Choosing the total as the phase is expected to read like choosing no phase, hence no
    // caption.
    QTest::newRow("all singles of a phase's total") << "total" << QStringList{};
    QTest::newRow("last N") << "last 100" << QStringList{"Last 100 solves"};
    QTest::newRow("range") << "solves 11-60" << QStringList{"Solves 11–60"};
    QTest::newRow("from a solve") << "from 200" << QStringList{"From solve 200"};
    QTest::newRow("dates") << "dates" << QStringList{"2024-05-01 to 2024-06-30"};
    QTest::newRow("phase") << "phase 2" << QStringList{"Phase 2"};
    QTest::newRow("ao5") << "ao5" << QStringList{"ao5"};
    QTest::newRow("combined") << "last 100 phase 2 ao5"
                              << QStringList{"Last 100 solves · Phase 2 · ao5"};
    QTest::newRow("halves") << "halves"
                            << QStringList{"Newer: solves 121–240 [main]",
                                           "Older: solves 1–120 [second]"};
    // The older part is as long as the newer one: 141 to 240 is set against the 100 solves before
    // it, and solves 1 to 40 are in neither.
    QTest::newRow("last against before")
        << "last:100"
        << QStringList{"Newer: solves 141–240 [main]", "Older: solves 41–140 [second]"};
    // The last solve is from 2024-12-07, so the newer part covers seven days of December while the
    // older one has the whole of November.
    QTest::newRow("month against before")
        << "month"
        << QStringList{"Newer: 2024-12-01 to 2024-12-07 [main]",
                       "Older: 2024-11-01 to 2024-11-30 [second]"};
    // The figure holds for both parts, so it comes first and names no set.
    QTest::newRow("halves of ao5s")
        << "halves ao5"
        << QStringList{"ao5", "Newer: solves 121–240 [main]", "Older: solves 1–120 [second]"};
}

void TstScene::captionSaysWhatIsShown()
{
    QFETCH(QString, view);
    QFETCH(QStringList, caption);
    ChartScene scene;
    scene.setAttempts(ChartSet::Main, Session240());
    FigureChoice choice;
    // The row's text works as a small language: a phrase found in it sets one field, and "last 100
    // phase 2 ao5" sets three. The blank after "last" matters, since it keeps the comparison
    // "last:100" from being read as a choice of solves.
    if (view.startsWith(QLatin1String("last ")))
        choice.last = 100;
    if (view == QLatin1String("solves 11-60")) {
        choice.from = Number(11);
        choice.to = Number(60);
    }
    if (view == QLatin1String("from 200"))
        choice.from = Number(200);
    if (view == QLatin1String("dates")) {
        choice.from = Day("2024-05-01");
        choice.to = Day("2024-06-30");
    }
    if (view.contains(QLatin1String("phase 2")))
        choice.phase = "2";
    if (view == QLatin1String("total"))
        choice.phase = "total";
    if (view.endsWith(QLatin1String("ao5")))
        choice.figure = ShownFigure::Ao5;
    scene.setFigureChoice(choice);
    // The first word alone can name a comparison, so "halves ao5" compares by halves. Words such
    // as "all" or "dates" are expected to parse to nothing and leave the scene uncompared. The
    // figure is chosen before this, so the comparison is made with it in force.
    const QString comparison = view.section(u' ', 0, 0);
    if (const std::optional<CompareSpec> how = ParseCompareSpec(comparison.toStdString()))
        QVERIFY(scene.compare(*how, 0).parts);
    QCOMPARE(CaptionTexts(scene.view()), caption);
    // What the scene hands on to every paint and export.
    QCOMPARE(scene.state().caption, scene.view().caption);

    // A new set in front ends what named the foreground's part; the
    // background keeps its own.
    scene.setAttempts(ChartSet::Main, Ramp(30));
    // For "halves" the line of solves 121–240 has to go, while the one of solves 1–120 may stay.
    // Lines without a set pass as well.
    for (const CaptionLine &line : scene.view().caption)
        QVERIFY(line.set != ChartSet::Main);
}

// Compares by halves, then by the last 100, then by halves again on the same scene. The scene must
// keep the list it was given apart from the parts it shows, or the second split would start from
// 120 solves.
void TstScene::comparisonSplitsTheSetAsRead()
{
    const AttemptList read = Session240();
    ChartScene scene;
    scene.setAttempts(ChartSet::Main, read);
    scene.setAttempts(ChartSet::Second, Ramp(50));
    QVERIFY(scene.compare({CompareSpec::Kind::Halves, 0}, 0).parts);
    QCOMPARE(scene.attempts(ChartSet::Main).size(), std::size_t(120));
    // A comparison while one is shown splits the 240 solves read, not the
    // 120 in front, and numbers the parts as the set does.
    const CheckedComparison again = scene.compare({CompareSpec::Kind::Last, 100}, 0);
    QVERIFY(again.parts);
    // Numbers count from 1 in the whole set: the last 100 of 240 begin at 141, and the 100 before
    // them at 41.
    QCOMPARE(again.parts->newer.firstNumber, 141);
    QCOMPARE(again.parts->older.firstNumber, 41);
    // The same split made directly on the list, without a scene, serves as the reference for both
    // parts.
    const SolveComparison expected = *CompareSolves(read, {CompareSpec::Kind::Last, 100});
    QCOMPARE(scene.times(ChartSet::Main), ValidTimes(expected.newer.attempts));
    QCOMPARE(scene.times(ChartSet::Second), ValidTimes(expected.older.attempts));
    QCOMPARE(scene.readAttempts().size(), read.size());
    // Halves again give the first split back.
    QVERIFY(scene.compare({CompareSpec::Kind::Halves, 0}, 0).parts);
    QCOMPARE(scene.attempts(ChartSet::Main).size(), std::size_t(120));
    QCOMPARE(scene.attempts(ChartSet::Second).size(), std::size_t(120));
}

void TstScene::comparisonThatLeavesAPartEmptyIsRefused_data()
{
    QTest::addColumn<int>("solves");
    QTest::addColumn<bool>("dated");
    QTest::addColumn<QString>("comparison");
    // The problem travels as an int because CompareProblem has no metatype declaration here; the
    // test casts it back.
    QTest::addColumn<int>("problem"); // CompareProblem
    QTest::newRow("halves of one") << 1 << true << "halves" << int(CompareProblem::TooFewSolves);
    QTest::newRow("last 1000 of 200")
        << 200 << true << "last:1000" << int(CompareProblem::TooFewSolves);
    // The newer part would take all 100 solves and leave none for the older one.
    QTest::newRow("last 100 of 100")
        << 100 << true << "last:100" << int(CompareProblem::TooFewSolves);
    QTest::newRow("month undated") << 240 << false << "month" << int(CompareProblem::NoDates);
    // Nineteen days from 2024-04-12 end on 2024-04-30, so the newest month has solves and March
    // has none.
    QTest::newRow("month alone") << 19 << true << "month" << int(CompareProblem::EmptyMonthBefore);
}

void TstScene::comparisonThatLeavesAPartEmptyIsRefused()
{
    QFETCH(int, solves);
    QFETCH(bool, dated);
    QFETCH(QString, comparison);
    QFETCH(int, problem);
    AttemptList main = Session240(dated);
    // Days 19825 on: nineteen solves all lie in April 2024.
    main.resize(std::size_t(solves));
    const AttemptList second = Ramp(40);
    ChartScene scene;
    scene.setAttempts(ChartSet::Main, main);
    scene.setAttempts(ChartSet::Second, second);
    const CompareSpec how = *ParseCompareSpec(comparison.toStdString());
    // The question and the attempt must agree: compareProblem names the reason beforehand, and
    // compare then refuses with the same one and changes nothing.
    QCOMPARE(scene.compareProblem(how, 0), std::optional<CompareProblem>(CompareProblem(problem)));
    const CheckedComparison checked = scene.compare(how, 0);
    QVERIFY(!checked.parts);
    QCOMPARE(checked.problem, std::optional<CompareProblem>(CompareProblem(problem)));
    // Both sets stay as they were.
    QCOMPARE(scene.attempts(ChartSet::Main).size(), main.size());
    QCOMPARE(scene.times(ChartSet::Second), ValidTimes(second));
    QVERIFY(scene.view().caption.empty());
    // One more solve than a part needs is enough.
    if (how.kind != CompareSpec::Kind::Month) {
        scene.setAttempts(ChartSet::Main, Session240());
        // With 240 solves, halves and last:100 are possible and both sides are false. last:1000
        // still lacks solves, so both sides are true.
        QCOMPARE(scene.compareProblem(how, 0).has_value(), SolvesNeeded(how) > Session240().size());
    }
}

void TstScene::figureDescribesTheChosenAverage_data()
{
    QTest::addColumn<ShownFigure>("figure");
    // The expected start of a statistics block's first row and the expected end of a count row.
    // For singles the latter is just the closing bracket.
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
    // Room for both blocks of six rows above the curves.
    const QSize roomy(960, 720);
    scene.setSize(roomy);
    scene.setShownFigure(figure);

    // Computed from the attempts without the scene, as the reference for what the scene shows.
    const RollingFigures mainFigures = GetRollingFigures(main, figure);
    QCOMPARE(scene.times(ChartSet::Main), mainFigures.valid);
    QCOMPARE(scene.times(ChartSet::Second), GetRollingFigures(second, figure).valid);
    QCOMPARE(scene.view().mainDnfFigures, mainFigures.dnfCount);
    // Guards the fixture: with no DNF among the ao5s, the count compared above would be a bare
    // zero. The neighbouring DNFs at 5 and 6 provide some.
    if (figure == ShownFigure::Ao5)
        QVERIFY(mainFigures.dnfCount > 0);

    // Painted for its side effect. The layout and the readout come from the last paint, so both
    // are asked for after it, and before the figure changes again.
    Screen(scene, roomy, 1.0);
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
    // A label shortened for lack of room could drop its wording, so the size must be large enough
    // for the full one.
    QVERIFY(!layout->gaveWay.targetCompact);
    QVERIFY(layout->target->rows.at(1).text.endsWith(countWord));

    // Back to singles: exactly the singles of a set loaded as times.
    scene.setShownFigure(ShownFigure::Single);
    QCOMPARE(scene.times(ChartSet::Main), ValidTimes(main));
}

void TstScene::changeRebuildsOnlyWhatItInvalidates_data()
{
    QTest::addColumn<Change>("change");
    // This column and the four after it hold how far a counter of the scene's work may rise from
    // the change to the end of the next paint.
    QTest::addColumn<int>("derives");
    QTest::addColumn<int>("layouts");
    QTest::addColumn<int>("targetLayouts");
    QTest::addColumn<int>("layerDraws");
    QTest::addColumn<int>("fontDerives");
    // New times in one set redraw both layers, as the two curves share one axis range. A new
    // colour below redraws just one.
    QTest::newRow("foreground times") << Change::MainTimes << 1 << 1 << 0 << 2 << 0;
    QTest::newRow("Detail") << Change::Detail << 1 << 1 << 0 << 2 << 0;
    QTest::newRow("Trim") << Change::Trim << 1 << 1 << 0 << 2 << 0;
    QTest::newRow("quartiles") << Change::Quartiles << 0 << 1 << 0 << 0 << 0;
    QTest::newRow("statistics") << Change::Stats << 0 << 1 << 0 << 0 << 0;
    QTest::newRow("title") << Change::Title << 0 << 0 << 1 << 0 << 0;
    // The title's band goes, and the curves rise into it: drawn again.
    QTest::newRow("title removed") << Change::NoTitle << 0 << 0 << 1 << 2 << 0;
    QTest::newRow("target") << Change::Target << 0 << 0 << 1 << 0 << 0;
    QTest::newRow("target that is none") << Change::NoTarget << 0 << 0 << 1 << 0 << 0;
    QTest::newRow("colour") << Change::Colour << 0 << 0 << 0 << 1 << 0;
    QTest::newRow("size") << Change::Size << 0 << 1 << 0 << 2 << 0;
    // The layout is in logical pixels and survives another ratio, but the layers are made of
    // device pixels and have to be drawn again.
    QTest::newRow("pixel ratio") << Change::Ratio << 0 << 0 << 0 << 2 << 0;
    // Text is laid out anew with the new fonts, while the curves' layers are kept.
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
    // The first paint builds everything the scene keeps. Reading the counters after it leaves that
    // work out of the differences below.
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
    case Change::NoTitle:
        scene.setTitle(QString());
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
        // The scene has to be told the ratio as well as the image: painting on a device of another
        // ratio alone leaves its kept layers as they are, which the render test relies on.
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
        // SetUp chooses no figure, so singles are what is shown already.
        scene.setShownFigure(ShownFigure::Single);
        break;
    }
    const QImage shown = Screen(scene, size, ratio);
    const ChartScene::Work after = scene.work();
    QTEST(after.derives - before.derives, "derives");
    QTEST(after.layouts - before.layouts, "layouts");
    QTEST(after.targetLayouts - before.targetLayouts, "targetLayouts");
    QTEST(after.layerDraws - before.layerDraws, "layerDraws");
    // Matching counts alone would also pass if too little were rebuilt, so the image is compared
    // next with one drawn from nothing at the same size, ratio and font.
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
    // The image is thrown away; what counts is that this paint leaves the kept layers alone
    // although the device has twice the pixels.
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
    // Changes how the image is interpreted, not its pixels, so the export is compared as a plain
    // image of 1280 x 740.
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
    // One row for the time under the pointer and one for each of the two sets.
    QCOMPARE(readout->rows.size(), std::size_t(3));
    // Laid out: inside the card, beside the guide.
    QVERIFY(scene.layout()->card.contains(readout->labelBox));
    // The label lies wholly to one side of x = 300, so it never hides the guide it describes.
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
        // A valid target goes in first, so the test shows that the bad value clears it and not
        // merely that none was set.
        scene.setTargetTime(12.0f);
        scene.setTargetTime(none);
        QVERIFY2(!scene.view().targetTime, qPrintable(QString::number(double(none))));
        ChartState state;
        // The raw value is written into the state here, past setTargetTime, so setState has to
        // apply the same rule itself.
        state.targetTime = none;
        scene.setState(state);
        QVERIFY(!scene.view().targetTime);
    }
    // The smallest time a timer can show is still a target: the bound is zero itself, which is
    // excluded.
    scene.setTargetTime(0.01f);
    QCOMPARE(scene.view().targetTime, std::optional<float>(0.01f));
}

// Creates the application object that fonts and text painting need. The moc output is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstScene)
#include "tst_scene.moc"

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include <QtTest>

#include "chart/ChartStyle.h"
#include "chart/ProgressChart.h"
#include "chart/ProgressLayout.h"
#include "chart/ProgressPainter.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <random>

// Checks the layout and painting of a chart that stacks one ridge per group of solves. Session
// makes reproducible groups, Chart joins one or two such sets, and LayOut turns a chart and a size
// into panels, texts and the list of steps by which the layout gave way. The tests hold that list
// against what the layout really shows, over many sizes, and finally paint a chart into an image
// and count its coloured pixels.
Q_DECLARE_METATYPE(ProgressGiveWay)

namespace {

// The chart area at its least size, in a window at its least size, at its
// first size, and on full screens.
constexpr QSize kChartMinimum(250, 150);
// legible() demands more of the two full-screen sizes by comparing with these constants, so a new
// large size has to be added to its conditions as well.
constexpr QSize kWindowMinimum(250, 264);
constexpr QSize kDefaultChart(624, 370);
constexpr QSize kFullHd(1920, 1080);
constexpr QSize kFourK(3840, 2160);

// `groups` months of a cuber getting faster, log-normal with a slow tail; the
// third group holds only three solves.
ProgressSet Session(ChartSet set, int groups, double start, TimeRange range, unsigned seed)
{
    // A fixed seed repeats the same times on each run with the same standard library; another
    // library may draw different ones from lognormal_distribution.
    std::mt19937 random(seed);
    std::vector<ProgressGroupValues> values;
    TimeList whole;
    for (int g = 0; g < groups; ++g) {
        // Each group's median is 1.5 percent below the one before: from 22.0, group 11 is at about
        // 18.6.
        const double median = start * std::pow(0.985, g);
        std::lognormal_distribution<double> times(std::log(median), 0.18);
        ProgressGroupValues group;
        // Integer division gives twelve groups in a row the same name, so names are not unique;
        // groups are told apart by index.
        group.name = QStringLiteral("Sep %1").arg(2023 + g / 12);
        // Sizes run from 40 to 239 apart from the small third group: g = 1 gives 77, and g = 6
        // gives 40 + 222 % 200 = 62. A set with fewer than three groups has no small one.
        const int count = g == 2 ? 3 : 40 + (g * 37) % 200;
        for (int i = 0; i < count; ++i)
            group.values.push_back(static_cast<float>(std::round(times(random) * 100.0) / 100.0));
        // Has to come before the move below, which leaves group.values in an unspecified state.
        whole.insert(whole.end(), group.values.begin(), group.values.end());
        values.push_back(std::move(group));
    }
    return MakeProgressSet(set, whole, values, range, 500);
}

ProgressChart Chart(int groups, int sets)
{
    ProgressChart chart;
    chart.range = {8.0f, 45.0f};
    chart.sets.push_back(Session(ChartSet::Main, groups, 22.0, chart.range, 1));
    // The second set is shorter, so the panels differ in their number of rows: 12 groups give 9
    // and 120 give 81. With 2 groups it still gets 2.
    if (sets == 2)
        chart.sets.push_back(Session(ChartSet::Second, groups * 2 / 3 + 1, 30.0, chart.range, 2));
    return chart;
}

ProgressLayout LayOut(const ProgressChart &chart, QSize size)
{
    QFont base;
    return LayoutProgressFor(chart, size, base, nullptr);
}

// Where each shown ridge's peak stands.
std::vector<QPointF> Peaks(const ProgressChart &chart, const ProgressLayout &layout)
{
    std::vector<QPointF> peaks;
    for (const auto &panel : layout.panels) {
        const ProgressSet &set = chart.sets[static_cast<std::size_t>(panel.set)];
        for (const auto &row : panel.rows) {
            const TimeList &samples = set.ridges[static_cast<std::size_t>(row.ridge)].samples;
            if (samples.empty())
                continue;
            // Samples are spread evenly over the plot's width, so the index of the highest one
            // gives x: sample 50 of 101 stands in the middle. It takes at least two samples, or
            // the division is by zero.
            const auto top = std::max_element(samples.begin(), samples.end()) - samples.begin();
            const double x = panel.plot.left()
                + static_cast<double>(top) / static_cast<double>(samples.size() - 1)
                    * panel.plot.width();
            // Takes the highest sample to reach the full ridge height above its baseline.
            peaks.emplace_back(x, row.baseline - panel.ridgeHeight);
        }
    }
    return peaks;
}

} // namespace

class TstProgressChart : public QObject
{
    Q_OBJECT

private slots:
    void legible_data();
    void legible();
    void givesWayInOrder();
    void smallGroupsCounted();
    void paints();
};

void TstProgressChart::legible_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("sets");
    const std::pair<const char *, QSize> sizes[] = {{"least chart", kChartMinimum},
                                                    {"least window", kWindowMinimum},
                                                    {"default", kDefaultChart},
                                                    {"1920x1080", kFullHd},
                                                    {"3840x2160", kFourK}};
    for (const auto &[name, size] : sizes) {
        // Five sizes, four group counts and one or two sets make 40 rows. Two groups leave out the
        // small third one, and 120 force the layout to give way on small charts.
        for (const int groups : {2, 12, 25, 120}) {
            for (const int sets : {1, 2})
                QTest::addRow("%s, %d groups, %d set(s)", name, groups, sets)
                    << size << groups << sets;
        }
    }
}

// No two texts overlap, all stay inside, no text stands on a ridge's peak,
// and whatever is not shown is in the record of what gave way.
void TstProgressChart::legible()
{
    QFETCH(QSize, size);
    QFETCH(int, groups);
    QFETCH(int, sets);
    const ProgressChart chart = Chart(groups, sets);
    const ProgressLayout layout = LayOut(chart, size);
    const std::vector<QRectF> boxes = layout.textBoxes();
    const QRectF room(QPointF(0, 0), QSizeF(size));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        QVERIFY2(room.contains(boxes[i]), qPrintable(QStringLiteral("text %1 outside").arg(i)));
        // Each pair is checked once. Boxes that merely share an edge pass, since
        // QRectF::intersects does not count touching as overlap.
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            QVERIFY2(!boxes[i].intersects(boxes[j]),
                     qPrintable(QStringLiteral("texts %1 and %2 overlap").arg(i).arg(j)));
    }
    for (const QPointF &peak : Peaks(chart, layout)) {
        QVERIFY(room.contains(peak));
        // The box is widened by the outline's width on each side, because the drawn line is
        // thicker than the point computed for the peak.
        for (const QRectF &box : boxes)
            QVERIFY2(!box.adjusted(-kRidgeOutlineWidth, -kRidgeOutlineWidth, kRidgeOutlineWidth,
                                   kRidgeOutlineWidth)
                          .contains(peak),
                     "a text hides a peak");
    }
    const auto gave = [&](ProgressGiveWay step) {
        return std::find(layout.gaveWay.begin(), layout.gaveWay.end(), step)
            != layout.gaveWay.end();
    };
    // At this last stage the note replaces the chart, so there are no panels, rows or ticks for
    // the checks below.
    if (gave(ProgressGiveWay::Note)) {
        QVERIFY(layout.panels.empty());
        QVERIFY(!layout.notes.empty());
        return;
    }
    QCOMPARE(static_cast<int>(layout.panels.size()), sets);
    for (const auto &panel : layout.panels) {
        const int count =
            static_cast<int>(chart.sets[static_cast<std::size_t>(panel.set)].ridges.size());
        const int shown = static_cast<int>(panel.rows.size());
        // Rounded up for odd counts: 9 ridges leave 5, and 12 leave 6. The newest being kept, the
        // one next to it is the first to go.
        QCOMPARE(shown, gave(ProgressGiveWay::EverySecondGroup) ? (count + 1) / 2 : count);
        // The newest group is always there and labelled when any is.
        QCOMPARE(panel.rows.back().ridge, count - 1);
        const auto labelled = std::count_if(panel.rows.begin(), panel.rows.end(),
                                            [](const RidgeRow &row) { return row.label; });
        // One way only: a missing label has to be on record.
        if (labelled < shown)
            QVERIFY(gave(ProgressGiveWay::FewerLabels));
        if (labelled > 0)
            QVERIFY(panel.rows.back().label.has_value());
        QVERIFY(panel.ticks.size() >= 2);
    }
    // A full screen has the room for every ridge, and for every label up to
    // 25 groups; 120 groups at 4K keep a label on every second one at least.
    if (size == kFourK || size == kFullHd)
        QVERIFY(!gave(ProgressGiveWay::EverySecondGroup));
    if (size == kFourK || (size == kFullHd && groups <= 25))
        QVERIFY(!gave(ProgressGiveWay::CountsLeftOut));
    if (size == kFourK && groups > 25) {
        for (const auto &panel : layout.panels) {
            // Looks at neighbouring rows in pairs, so two unlabelled rows in succession fail while
            // a strict alternation passes.
            for (std::size_t r = 0; r + 1 < panel.rows.size(); ++r)
                QVERIFY(panel.rows[r].label || panel.rows[r + 1].label);
        }
    } else if (size == kFourK || (size == kFullHd && groups <= 25)) {
        QVERIFY2(layout.gaveWay.empty(), "gave way on a large screen");
    }
}

void TstProgressChart::givesWayInOrder()
{
    // Shrinking the height lets labels go first, then every second ridge,
    // then the ridges themselves for a note; never the other way round.
    const ProgressChart chart = Chart(120, 1);
    int lastStage = -1;
    std::vector<ProgressGiveWay> seen;
    for (int height = 1400; height >= 60; height -= 20) {
        const ProgressLayout layout = LayOut(chart, QSize(800, height));
        // The enum's order is the order of giving way, so a sorted list ends with the furthest
        // step, and that step's value serves as the stage. Reordering the enumerators would change
        // what this test checks.
        QVERIFY(std::is_sorted(layout.gaveWay.begin(), layout.gaveWay.end()));
        const int stage = layout.gaveWay.empty() ? -1 : static_cast<int>(layout.gaveWay.back());
        // Staying at a stage is fine; falling back to an earlier one as the height shrinks is not.
        QVERIFY2(stage >= lastStage, qPrintable(QStringLiteral("at height %1").arg(height)));
        lastStage = stage;
        for (const auto step : layout.gaveWay) {
            if (std::find(seen.begin(), seen.end(), step) == seen.end())
                seen.push_back(step);
        }
    }
    // CountsLeftOut must not turn up at this width of 800, as the list has to match exactly.
    const std::vector<ProgressGiveWay> expected{
        ProgressGiveWay::FewerLabels, ProgressGiveWay::EverySecondGroup, ProgressGiveWay::Note};
    QCOMPARE(seen, expected);
}

void TstProgressChart::smallGroupsCounted()
{
    const ProgressChart chart = Chart(12, 2);
    QCOMPARE(chart.sets[0].smallGroups, 1);
    // Three solves are too few for a curve, so the samples are empty, but the times themselves are
    // kept with the ridge.
    QVERIFY(chart.sets[0].ridges[2].samples.empty());
    QCOMPARE(chart.sets[0].ridges[2].times.size(), std::size_t{3});
    const ProgressLayout layout = LayOut(chart, kDefaultChart);
    QVERIFY(std::any_of(layout.notes.begin(), layout.notes.end(), [](const ProgressText &note) {
        // Each set has one small group, its third, and the note adds them up over both sets.
        return note.text.startsWith(QStringLiteral("2 groups"));
    }));
}

void TstProgressChart::paints()
{
    // Each set's ridges are in its colour; the note of what gave way is drawn.
    ChartView view;
    view.mainColor = QColor(0x20, 0x60, 0xd0);
    view.secondColor = QColor(0xd0, 0x50, 0x20);
    QImage image(kDefaultChart, QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        PaintProgress(painter, Chart(12, 2), view, image.size());
    }
    int blueish = 0;
    int reddish = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Grey, black and white have equal channels and count for neither colour. The full
            // colours differ by 176 between red and blue, so over black a pixel needs a little
            // more than a third of the colour to pass 60.
            blueish += c.blue() > c.red() + 60 ? 1 : 0;
            reddish += c.red() > c.blue() + 60 ? 1 : 0;
        }
    }
    QVERIFY(blueish > 1000);
    QVERIFY(reddish > 1000);
    if (qEnvironmentVariableIsSet("TAMBERLUNE_PROGRESS_PNG"))
        image.save(qEnvironmentVariable("TAMBERLUNE_PROGRESS_PNG"));
}

// Needs the full macro with an application object, since laying out and painting text use fonts.
QTEST_MAIN(TstProgressChart)
#include "tst_progresschart.moc"

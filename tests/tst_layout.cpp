// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// Every text of the chart readable: on real sessions and at every size from
// the window's least to 4K, no two texts overlap, no line runs through a
// text, quartile labels stand on their lines, and whatever gave way is
// listed in the layout.

#include "chart/ChartData.h"
#include "chart/ChartLayout.h"
#include "chart/ChartState.h"
#include "chart/TextGeometry.h"
#include "chart/TextLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QtTest>

#include <cmath>
#include <random>

namespace {

// The chart area of the window at its least size and at its first size.
constexpr QSize kWindowMinimum(250, 264);
constexpr QSize kDefaultWindow(624, 370);
constexpr QSize kFourK(3840, 2160);

TimeList LogNormal(unsigned seed, int count, double median, double spread)
{
    std::mt19937 random(seed);
    std::lognormal_distribution<double> times(std::log(median), spread);
    TimeList list;
    for (int i = 0; i < count; ++i)
        list.push_back(static_cast<float>(times(random)));
    return list;
}

// A 3x3 session as a csTimer backup holds it: 8,655 solves, most of them
// 11 to 16 s, a long tail of slow ones, on an axis from 9 to 88 s.
TimeList LongTailedSession()
{
    std::mt19937 random(8655);
    std::lognormal_distribution<double> usual(std::log(13.0), 0.13);
    std::uniform_real_distribution<double> slow(18.0, 88.0);
    std::uniform_real_distribution<double> pick(0.0, 1.0);
    TimeList list;
    for (int i = 0; i < 8655; ++i)
        list.push_back(
            static_cast<float>(std::max(9.0, pick(random) < 0.97 ? usual(random) : slow(random))));
    list[0] = 9.0f;
    list[1] = 88.0f;
    return list;
}

ChartState Chart(TimeList mainTimes, TimeList secondTimes, bool mainQuartiles, bool secondQuartiles,
                 std::optional<float> target, QString title)
{
    ChartState state;
    state.mainTimes = std::move(mainTimes);
    state.secondTimes = std::move(secondTimes);
    state.mainColor = QColor(QStringLiteral("#66CCFF"));
    state.secondColor = QColor(QStringLiteral("#FF8200"));
    state.showMainQuartiles = mainQuartiles;
    state.showSecondQuartiles = secondQuartiles;
    state.targetTime = target;
    state.title = std::move(title);
    return state;
}

QString Name(ChartText kind)
{
    switch (kind) {
    case ChartText::Title:
        return QStringLiteral("title");
    case ChartText::Caption:
        return QStringLiteral("caption");
    case ChartText::Stats:
        return QStringLiteral("panel");
    case ChartText::QuartileLabel:
        return QStringLiteral("quartile label");
    case ChartText::TargetLabel:
        return QStringLiteral("target label");
    case ChartText::TickLabel:
        return QStringLiteral("tick label");
    }
    return {};
}

QString Describe(const QRectF &box)
{
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(box.x(), 0, 'f', 1)
        .arg(box.y(), 0, 'f', 1)
        .arg(box.width(), 0, 'f', 1)
        .arg(box.height(), 0, 'f', 1);
}

bool Crosses(const QLineF &line, const QRectF &box)
{
    return line.x1() > box.left() && line.x1() < box.right()
        && std::max(line.y1(), line.y2()) > box.top()
        && std::min(line.y1(), line.y2()) < box.bottom();
}

bool Listed(const std::vector<ChartSet> &sets, ChartSet set)
{
    return std::find(sets.begin(), sets.end(), set) != sets.end();
}

} // namespace

class TstLayout : public QObject
{
    Q_OBJECT

private slots:
    void textsKeepApart_data();
    void textsKeepApart();
    void closeQuartilesStaggerOnTheirLines();
    void roomyChartsGiveNothingWay();
    void staggerRows_data();
    void staggerRows();
    void piecesAround();
};

void TstLayout::textsKeepApart_data()
{
    QTest::addColumn<ChartState>("chart");
    QTest::addColumn<QSize>("size");

    const TimeList longTail = LongTailedSession();
    const TimeList fourByFour = LogNormal(4, 120, 48.0, 0.08);
    const TimeList threeByThree = LogNormal(3, 300, 14.0, 0.12);
    struct Case
    {
        const char *name;
        ChartState chart;
    };
    // The 4x4 set's peak lies at the right end, under the panel; the target
    // at 14 s stands on the 3x3 set's peak.
    const std::vector<Case> charts{
        {"long-tailed session",
         Chart(longTail, {}, true, false, std::nullopt, QStringLiteral("3x3 session"))},
        {"two sets far apart, both sets' markers",
         Chart(fourByFour, threeByThree, true, true, std::nullopt, QStringLiteral("4x4 and 3x3"))},
        {"peak under the panel",
         Chart(threeByThree, fourByFour, true, false, std::nullopt,
               QStringLiteral("4x4 beside 3x3"))},
        {"target at a peak",
         Chart(threeByThree, fourByFour, true, true, 14.0f, QStringLiteral("3x3 session"))},
        {"long-tailed session, target, both sets",
         Chart(longTail, threeByThree, true, true, 13.0f, QStringLiteral("Sub-15 goal"))},
    };
    for (const Case &chart : charts) {
        for (const QSize size : {kWindowMinimum, kDefaultWindow, kFourK, QSize(620, 360)}) {
            QTest::addRow("%s, %dx%d", chart.name, size.width(), size.height())
                << chart.chart << size;
        }
    }
}

void TstLayout::textsKeepApart()
{
    QFETCH(ChartState, chart);
    QFETCH(QSize, size);
    const ChartData data = Derive(chart);
    const ChartFonts fonts = ChartFonts::fromBase(QFont());
    const ChartLayout layout = LayOut(data, chart, size, fonts);
    const std::vector<TextBox> texts = TextBoxesOf(layout);

    // No two text boxes intersect.
    for (std::size_t a = 0; a < texts.size(); ++a) {
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            QVERIFY2(!texts[a].box.intersects(texts[b].box),
                     qPrintable(Name(texts[a].kind) + Describe(texts[a].box)
                                + QStringLiteral(" and ") + Name(texts[b].kind)
                                + Describe(texts[b].box)));
        }
    }
    // No marker or target line crosses a text box.
    std::vector<QLineF> lines;
    for (const std::optional<CurveShape> *shape : {&layout.main, &layout.second}) {
        if (!*shape)
            continue;
        QCOMPARE((*shape)->markerPieces.size(), (*shape)->markers.size());
        for (const auto &pieces : (*shape)->markerPieces) {
            for (const QLine &piece : pieces)
                lines.emplace_back(piece);
        }
    }
    if (layout.target)
        lines.insert(lines.end(), layout.target->linePieces.begin(),
                     layout.target->linePieces.end());
    for (const QLineF &line : lines) {
        for (const TextBox &text : texts)
            QVERIFY2(!Crosses(line, text.box),
                     qPrintable(QStringLiteral("line at x %1 through the ").arg(line.x1())
                                + Name(text.kind) + Describe(text.box)));
    }

    // Every quartile label lies within the plot's span, on its stagger row,
    // and on its line: centred on it, or only where it had to move, still
    // across it.
    const double gap = kQuartileLabelGapChars
        * QFontMetricsF(fonts.quartileFont).horizontalAdvance(QLatin1Char('0'));
    for (const std::optional<CurveShape> *shape : {&layout.main, &layout.second}) {
        if (!*shape || (*shape)->markers.empty())
            continue;
        const CurveShape &curve = **shape;
        if (curve.labels.empty() || Listed(layout.gaveWay.quartileLabelsLeftOut, curve.set)) {
            // Left out: and listed as such.
            QVERIFY(Listed(layout.gaveWay.quartileLabelsLeftOut, curve.set));
            continue;
        }
        QCOMPARE(curve.labels.size(), curve.markers.size());
        for (std::size_t k = 0; k < curve.labels.size(); ++k) {
            const QuartileLabel &label = curve.labels[k];
            const double x = curve.markers[k].x1();
            QVERIFY2(label.box.left() >= layout.plot.left() - 1e-9
                         && label.box.right() <= layout.plot.right() + 1 + 1e-9,
                     qPrintable(label.text + Describe(label.box)));
            QVERIFY(label.row >= 0 && label.row < int(curve.rowCentres.size()));
            QCOMPARE(label.box.center().y(), curve.rowCentres[std::size_t(label.row)]);
            QVERIFY2(x >= label.box.left() && x <= label.box.right(),
                     qPrintable(label.text + QStringLiteral(" off its line")));
            const bool atEdge = label.box.left() <= layout.plot.left() + 1e-9
                || label.box.right() >= layout.plot.right() + 1 - 1e-9;
            if (!atEdge && std::abs(label.box.center().x() - x) > 1e-9) {
                // Moved sideways: only beside a label of its row it would touch.
                bool neighbour = false;
                for (const QuartileLabel &other : curve.labels) {
                    if (&other != &label && other.row == label.row
                        && std::abs(other.box.center().x() - label.box.center().x())
                            <= (other.box.width() + label.box.width()) / 2 + gap + 1e-6)
                        neighbour = true;
                }
                QVERIFY2(neighbour, qPrintable(label.text + QStringLiteral(" moved for nothing")));
            }
            // Apart from every other label of its row by at least the gap.
            for (const QuartileLabel &other : curve.labels) {
                if (&other == &label || other.row != label.row)
                    continue;
                const double apart = std::max(other.box.left() - label.box.right(),
                                              label.box.left() - other.box.right());
                QVERIFY2(apart >= gap - 1e-6,
                         qPrintable(label.text + QStringLiteral(" touches ") + other.text));
            }
            // Its line stops above it.
            const auto &pieces = curve.markerPieces[k];
            if (!pieces.empty())
                QVERIFY(pieces.back().y2() < label.box.top());
        }
    }
    // Background rows above the foreground's.
    if (layout.main && layout.second && !layout.main->rowCentres.empty()
        && !layout.second->rowCentres.empty())
        QVERIFY(layout.second->rowCentres.front() < layout.main->rowCentres.back());

    // What gave way is listed.
    if (chart.showStats) {
        const bool hasPanel = !layout.stats.empty();
        QCOMPARE(layout.gaveWay.statsLeftOut, !hasPanel);
        for (const StatsBlock &block : layout.stats)
            QCOMPARE(int(block.rows.size()),
                     SummaryFigures::kCount - layout.gaveWay.statsRowsLeftOut);
    }
    if (chart.targetTime) {
        QVERIFY(layout.target);
        QCOMPARE(layout.target->labelBox.isEmpty(), layout.gaveWay.targetLabelLeftOut);
        QCOMPARE(layout.target->compact, layout.gaveWay.targetCompact);
    }
    QCOMPARE(layout.title.endsWith(QChar(0x2026)), layout.gaveWay.titleShortened);

    // The texts stay inside the card.
    for (const TextBox &text : texts) {
        if (text.kind == ChartText::TickLabel)
            continue;
        QVERIFY2(text.box.left() >= layout.card.left() && text.box.right() <= layout.card.right(),
                 qPrintable(Name(text.kind) + Describe(text.box)));
    }
}

void TstLayout::closeQuartilesStaggerOnTheirLines()
{
    // The real session's quartiles lie within 5 s of an 80 s axis: in the
    // window they stagger, each label centred on its own line.
    const ChartState chart =
        Chart(LongTailedSession(), {}, true, false, std::nullopt, QStringLiteral("3x3"));
    const ChartLayout layout =
        LayOut(Derive(chart), chart, kDefaultWindow, ChartFonts::fromBase(QFont()));
    QVERIFY(layout.main);
    const CurveShape &curve = *layout.main;
    QCOMPARE(curve.labels.size(), std::size_t(3));
    QVERIFY(curve.rowCentres.size() > 1);
    // The lowest row stays at the described height, or above it just clear
    // of the tick labels.
    QVERIFY(curve.rowCentres.front() <= double(kDefaultWindow.height() - kQuartileLabelRise));
    QVERIFY(curve.rowCentres.front() >= double(kDefaultWindow.height() - kQuartileLabelRise) - 20);
    for (std::size_t k = 1; k < curve.labels.size(); ++k)
        QVERIFY(curve.labels[k].box.center().x() > curve.labels[k - 1].box.center().x());
    QVERIFY(!layout.gaveWay.any());
}

void TstLayout::roomyChartsGiveNothingWay()
{
    // In the window, with the foreground's markers; at 4K with both sets'.
    for (const QSize size : {kDefaultWindow, kFourK}) {
        const ChartState chart = Chart(LogNormal(3, 300, 14.0, 0.12), LogNormal(4, 120, 48.0, 0.08),
                                       true, size == kFourK, 12.0f, QStringLiteral("3x3 session"));
        const ChartLayout layout =
            LayOut(Derive(chart), chart, size, ChartFonts::fromBase(QFont()));
        const GaveWay &gave = layout.gaveWay;
        QVERIFY2(!gave.any(),
                 qPrintable(QStringLiteral("%1: compact %2, rows %3, labels %4, target %5")
                                .arg(size.width())
                                .arg(gave.targetCompact)
                                .arg(gave.statsRowsLeftOut)
                                .arg(gave.quartileLabelsLeftOut.size())
                                .arg(gave.targetLabelLeftOut)));
        QCOMPARE(layout.stats.size(), std::size_t(2));
        QCOMPARE(layout.stats[0].rows.size(), SummaryFigures::kCount);
        QVERIFY(!layout.target->labelBox.isEmpty());
    }
}

void TstLayout::staggerRows_data()
{
    QTest::addColumn<QList<double>>("centres");
    QTest::addColumn<int>("maxRows");
    QTest::addColumn<QList<int>>("rows"); // empty: cannot stay centred
    // Labels 20 wide, 4 apart at least, in [0, 200].
    QTest::newRow("apart, one row") << QList<double>{30, 60, 90} << 3 << QList<int>{0, 0, 0};
    QTest::newRow("middle one up") << QList<double>{50, 62, 74} << 3 << QList<int>{0, 1, 0};
    QTest::newRow("all close") << QList<double>{50, 55, 60} << 3 << QList<int>{0, 1, 2};
    QTest::newRow("too few rows") << QList<double>{50, 55, 60} << 2 << QList<int>{};
    QTest::newRow("at the edge moves inside") << QList<double>{0, 40} << 1 << QList<int>{0, 0};
}

void TstLayout::staggerRows()
{
    QFETCH(QList<double>, centres);
    QFETCH(int, maxRows);
    QFETCH(QList<int>, rows);
    const auto found = StaggerRows(std::vector<double>(centres.begin(), centres.end()),
                                   std::vector<double>(std::size_t(centres.size()), 20.0), 4.0, 0.0,
                                   200.0, maxRows);
    if (rows.isEmpty()) {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    QCOMPARE(QList<int>(found->begin(), found->end()), rows);
}

void TstLayout::piecesAround()
{
    const std::vector<QRectF> texts{QRectF(0, 20, 10, 10), QRectF(0, 60, 10, 10),
                                    QRectF(20, 0, 10, 100)};
    const std::vector<QLine> pieces = PiecesAround(QLine(5, 0, 5, 100), texts, 2.0);
    QCOMPARE(pieces.size(), std::size_t(3));
    QCOMPARE(pieces[0], QLine(5, 0, 5, 18));
    QCOMPARE(pieces[1], QLine(5, 32, 5, 58));
    QCOMPARE(pieces[2], QLine(5, 72, 5, 100));
    // A line inside a text draws nothing.
    QVERIFY(PiecesAround(QLineF(25, 10, 25, 90), texts, 2.0).empty());
}

QTEST_MAIN(TstLayout)
#include "tst_layout.moc"

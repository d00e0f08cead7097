// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// Every text of the chart readable: on real sessions and at every size from
// the window's least to 4K, no two texts overlap, no line runs through a
// text, quartile labels stand on their lines, and whatever gave way is
// listed in the layout.

#include "chart/ChartData.h"
#include "chart/ChartLayout.h"
#include "chart/ChartState.h"
#include "chart/HoverReadout.h"
#include "chart/TextGeometry.h"
#include "chart/TextLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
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

// A session's singles: log-normal about `median`, and a slow tail of one
// solve in 25 up to three times as slow.
TimeList Session(unsigned seed, int count, double median)
{
    std::mt19937 random(seed);
    std::lognormal_distribution<double> usual(std::log(median), 0.12);
    std::uniform_real_distribution<double> slow(1.3, 3.0);
    std::uniform_real_distribution<double> pick(0.0, 1.0);
    TimeList list;
    for (int i = 0; i < count; ++i) {
        const double t = usual(random);
        list.push_back(static_cast<float>(pick(random) < 0.04 ? t * slow(random) : t));
    }
    return list;
}

// Each five consecutive solves' mean without the best and the worst.
TimeList Ao5s(const TimeList &singles)
{
    TimeList averages;
    for (std::size_t i = 0; i + 5 <= singles.size(); ++i) {
        std::array<float, 5> window{};
        std::copy_n(singles.begin() + std::ptrdiff_t(i), 5, window.begin());
        std::sort(window.begin(), window.end());
        averages.push_back((window[1] + window[2] + window[3]) / 3.0f);
    }
    return averages;
}

// The outline's y at `x`, between its points; none off its ends.
std::optional<double> OutlineAt(const std::vector<QPointF> &outline, double x)
{
    for (std::size_t k = 1; k < outline.size(); ++k) {
        const QPointF &a = outline[k - 1];
        const QPointF &b = outline[k];
        if (x >= a.x() && x <= b.x())
            return b.x() > a.x() ? a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()) : a.y();
    }
    return std::nullopt;
}

} // namespace

class TstLayout : public QObject
{
    Q_OBJECT

private slots:
    void dataStaysInView_data();
    void dataStaysInView();
    void captionTakesTheBand();
    void bandMovesOnlyWithTheTitlesPresence();
    void readoutKeepsOffTheCurves();
    void textsKeepApart_data();
    void textsKeepApart();
    void closeQuartilesStaggerOnTheirLines();
    void roomyChartsGiveNothingWay();
    void staggerRows_data();
    void staggerRows();
    void piecesAround();
};

void TstLayout::dataStaysInView_data()
{
    QTest::addColumn<ChartState>("chart");
    QTest::addColumn<QSize>("size");

    const TimeList singles = Session(21, 1000, 14.0);
    struct Case
    {
        const char *name;
        ChartState chart;
    };
    ChartState apart =
        Chart(singles, Session(22, 1000, 15.8), true, true, 15.0f, QStringLiteral("Two sessions"));
    ChartState ao5s =
        Chart(Ao5s(singles), singles, true, true, 15.0f, QStringLiteral("ao5s against singles"));
    ao5s.figure = ShownFigure::Ao5;
    ChartState spike = Chart(Session(23, 500, 17.0), {}, true, false, std::nullopt,
                             QStringLiteral("One slow attempt"));
    spike.mainTimes[0] = 340.0f; // 20 times the median
    const std::vector<Case> charts{
        {"sessions 1.8 s apart", apart},
        {"ao5s against singles", ao5s},
        {"two sets far apart",
         Chart(LogNormal(4, 300, 48.0, 0.08), LogNormal(3, 300, 14.0, 0.12), true, true,
               std::nullopt, QStringLiteral("4x4 and 3x3"))},
        {"long-tailed session",
         Chart(LongTailedSession(), {}, true, false, std::nullopt, QStringLiteral("3x3 session"))},
        {"slowest 20 times the median", spike},
    };
    for (const Case &chart : charts) {
        for (const QSize size : {kWindowMinimum, kDefaultWindow, QSize(1920, 1080), kFourK}) {
            QTest::addRow("%s, %dx%d", chart.name, size.width(), size.height())
                << chart.chart << size;
        }
    }
}

void TstLayout::dataStaysInView()
{
    QFETCH(ChartState, chart);
    QFETCH(QSize, size);
    const ChartLayout layout = LayOut(Derive(chart), chart, size, ChartFonts::fromBase(QFont()));
    std::vector<TextBox> texts;
    for (const TextBox &text : TextBoxesOf(layout)) {
        if (text.kind != ChartText::TickLabel)
            texts.push_back(text);
    }
    const double reach = kCurveOutlineReach;
    const double baselineY = layout.baseline.y1();
    for (const std::optional<CurveShape> *shape : {&layout.main, &layout.second}) {
        if (!*shape)
            continue;
        const CurveShape &curve = **shape;
        const char *set = curve.set == ChartSet::Main ? "foreground" : "background";
        // No text over the peak.
        const QPointF peak =
            *std::min_element(curve.outline.begin(), curve.outline.end(),
                              [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
        for (const TextBox &text : texts) {
            QVERIFY2(!text.box.adjusted(-reach, -reach, reach, reach).contains(peak),
                     qPrintable(Name(text.kind) + Describe(text.box) + QStringLiteral(" over the ")
                                + QLatin1String(set) + QStringLiteral(" peak")));
        }
        // Where the outline runs clear of the baseline, at most 3 % of its
        // columns lie under a boxed text (the quartile labels stand on halos,
        // which the export's pixels are checked for).
        int shown = 0;
        int hidden = 0;
        for (int x = layout.plot.left(); x <= layout.plot.right(); ++x) {
            const std::optional<double> y = OutlineAt(curve.outline, x);
            if (!y || *y > baselineY - kBaselineWidth / 2 - reach)
                continue;
            ++shown;
            if (std::any_of(texts.begin(), texts.end(), [&](const TextBox &text) {
                    return text.kind != ChartText::QuartileLabel && x >= text.box.left()
                        && x <= text.box.right() && *y + reach >= text.box.top()
                        && *y - reach <= text.box.bottom();
                }))
                ++hidden;
        }
        QVERIFY(shown > 0);
        QVERIFY2(hidden <= 0.03 * shown,
                 qPrintable(QStringLiteral("%1 of %2 columns of the %3 outline under texts")
                                .arg(hidden)
                                .arg(shown)
                                .arg(QLatin1String(set))));
        // Every marker shows: from the curve down, and where its own label
        // stands on it, a piece above the label.
        const bool labelled = QuartileLabelsShown(*shape, layout.gaveWay);
        for (std::size_t k = 0; k < curve.markers.size(); ++k) {
            const std::vector<QLine> &pieces = curve.markerPieces[k];
            QVERIFY2(!pieces.empty(), set);
            QCOMPARE(pieces.front().y1(), curve.markers[k].y1());
            // A label across its line leaves a piece above it; one above the
            // curve's point leaves the line whole.
            if (labelled) {
                const QRectF &own = curve.labels[k].box;
                if (own.bottom() + kTextClearance > pieces.front().y1())
                    QVERIFY(own.top() - pieces.front().y1()
                            >= kMarkerShownLength + kTextClearance - 1);
                else
                    QCOMPARE(pieces.front().y2() >= curve.markers[k].y2() - 1, pieces.size() == 1);
            }
        }
    }
    // Whatever is missing gave way, and is listed.
    const GaveWay &gave = layout.gaveWay;
    if (chart.showStats) {
        QCOMPARE(gave.statsLeftOut, layout.stats.empty());
        for (const StatsBlock &block : layout.stats)
            QCOMPARE(int(block.rows.size()),
                     (FigureOf(block.set, chart) == ShownFigure::Single ? 5 : 6)
                         - gave.statsRowsLeftOut);
    }
    for (const std::optional<CurveShape> *shape : {&layout.main, &layout.second}) {
        const bool wanted = *shape && !(*shape)->markers.empty();
        if (wanted && !QuartileLabelsShown(*shape, gave))
            QVERIFY(Listed(gave.quartileLabelsLeftOut, (*shape)->set));
    }
    if (chart.targetTime)
        QCOMPARE(layout.target->labelBox.isEmpty(), gave.targetLabelLeftOut);
    // Roomy charts give nothing way.
    if (size.width() >= 1920)
        QVERIFY2(!gave.any(),
                 qPrintable(QStringLiteral("rows %1, labels %2, target %3")
                                .arg(gave.statsRowsLeftOut)
                                .arg(gave.quartileLabelsLeftOut.size())
                                .arg(gave.targetLabelLeftOut)));
}

void TstLayout::captionTakesTheBand()
{
    const ChartFonts fonts = ChartFonts::fromBase(QFont());
    ChartState chart = Chart(Session(31, 400, 14.0), Session(32, 400, 15.0), true, false,
                             std::nullopt, QStringLiteral("Comparison"));
    const ChartData data = Derive(chart);
    const ChartLayout plain = LayOut(data, chart, kDefaultWindow, fonts);
    // An empty caption changes nothing.
    chart.caption = {};
    QCOMPARE(LayOut(data, chart, kDefaultWindow, fonts).plot, plain.plot);

    chart.caption = {{QStringLiteral("Last 100 solves"), std::nullopt},
                     {QStringLiteral("Newer: solves 121–240"), ChartSet::Second}};
    for (const bool titled : {true, false}) {
        chart.title = titled ? QStringLiteral("Comparison") : QString();
        const ChartLayout layout = LayOut(data, chart, kDefaultWindow, fonts);
        QCOMPARE(layout.captionBoxes.size(), std::size_t(2));
        QCOMPARE(layout.captionBoxes[1].set, std::optional<ChartSet>(ChartSet::Second));
        double above = titled ? layout.titleBox.bottom() : 0.0;
        for (const CaptionBox &line : layout.captionBoxes) {
            // Under the title, line after line, and above the curves.
            QVERIFY(line.box.top() >= above - 1e-6);
            above = line.box.bottom();
            QVERIFY(line.box.bottom() + kCurveOutlineReach <= layout.plot.top());
        }
        const auto boxes = TextBoxesOf(layout);
        QCOMPARE(std::count_if(boxes.begin(), boxes.end(),
                               [](const TextBox &t) { return t.kind == ChartText::Caption; }),
                 2);
        QVERIFY(layout.plot.top() > plain.plot.top() - (titled ? 0 : 60));
        QVERIFY(!layout.gaveWay.captionShortened);
    }
    // Too long for the smallest card: shortened, and listed.
    chart.caption = {{QString(QStringLiteral("Newer: solves 121–240 of 3x3 phases ")).repeated(2),
                      ChartSet::Main}};
    const ChartLayout small = LayOut(data, chart, kWindowMinimum, fonts);
    QVERIFY(small.captionBoxes.front().text.endsWith(QChar(0x2026)));
    QVERIFY(small.gaveWay.captionShortened);
    QVERIFY(small.captionBoxes.front().box.right() <= small.card.right());
}

void TstLayout::bandMovesOnlyWithTheTitlesPresence()
{
    const ChartFonts fonts = ChartFonts::fromBase(QFont());
    ChartState chart = Chart(Session(41, 600, 14.0), {}, true, false, std::nullopt, QString());
    chart.showStats = false;
    const ChartData data = Derive(chart);
    // Without any text the plot is as described: from y = 40 to H - 30.
    chart.showMainQuartiles = false;
    const ChartLayout bare = LayOut(data, chart, kDefaultWindow, fonts);
    QCOMPARE(bare.plot, QRect(20, 40, kDefaultWindow.width() - 40, kDefaultWindow.height() - 70));
    QCOMPARE(bare.bandFoot, 0.0);

    // A title key relays the texts alone while the band keeps its height...
    ChartLayout layout = bare;
    chart.title = QStringLiteral("S");
    LayOutTexts(layout, data, chart, fonts);
    const QRect titled = layout.plot;
    QVERIFY(titled.top() > 40);
    QVERIFY(layout.main->outline.front().y() <= titled.top() + titled.height() + 1e-6);
    chart.title = QStringLiteral("Sub-15");
    const QPainterPath path = layout.main->path;
    LayOutTexts(layout, data, chart, fonts);
    QCOMPARE(layout.plot, titled);
    QCOMPARE(layout.main->path, path);
    // ...and is what a layout from scratch gives.
    const ChartLayout fresh = LayOut(data, chart, kDefaultWindow, fonts);
    QCOMPARE(layout.plot, fresh.plot);
    QCOMPARE(layout.main->path, fresh.main->path);
    QCOMPARE(layout.titleBox, fresh.titleBox);
    // Without the title the curves rise to y = 40 again.
    chart.title.clear();
    LayOutTexts(layout, data, chart, fonts);
    QCOMPARE(layout.plot, bare.plot);
    QCOMPARE(layout.main->path, bare.main->path);
}

void TstLayout::readoutKeepsOffTheCurves()
{
    const ChartState chart =
        Chart(LongTailedSession(), {}, true, false, std::nullopt, QStringLiteral("3x3"));
    const ChartData data = Derive(chart);
    const ChartLayout layout = LayOut(data, chart, kDefaultWindow, ChartFonts::fromBase(QFont()));
    // Low on the tail, where the label beside the pointer would sink into
    // the curve and the axis: just above them instead.
    const double x = double(layout.scale->xOf(60.0));
    const double low = layout.baseline.y1() - 5.0;
    std::optional<HoverReadout> readout = ReadoutAt(layout, data, QPointF(x, low));
    QVERIFY(readout);
    LayOutReadoutLabel(*readout, layout);
    QVERIFY(AboveCurves(readout->labelBox, layout));
    QVERIFY(readout->labelBox.bottom() > layout.baseline.y1() - 40.0);
    // High above the curves it stays at the pointer.
    readout = ReadoutAt(layout, data, QPointF(x, layout.plot.center().y()));
    QVERIFY(readout);
    LayOutReadoutLabel(*readout, layout);
    QCOMPARE(readout->labelBox.center().y(), layout.plot.center().y());
}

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
            // Its line shows above it, from the curve down, unless the label
            // stands above the curve's point.
            const auto &pieces = curve.markerPieces[k];
            QVERIFY(!pieces.empty());
            QVERIFY(pieces.front().y2() < label.box.top()
                    || label.box.bottom() < pieces.front().y1());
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
        // In the window the panel's two blocks may drop rows rather than
        // cover the background's peak at the slow end, and the target's label
        // its counts ("of 300 attempts") rather than cover the foreground's.
        QVERIFY2(size == kFourK ? !gave.any()
                                : gave.quartileLabelsLeftOut.empty() && !gave.targetLabelLeftOut
                         && !gave.statsLeftOut,
                 qPrintable(QStringLiteral("%1: compact %2, rows %3, labels %4, target %5")
                                .arg(size.width())
                                .arg(gave.targetCompact)
                                .arg(gave.statsRowsLeftOut)
                                .arg(gave.quartileLabelsLeftOut.size())
                                .arg(gave.targetLabelLeftOut)));
        QCOMPARE(layout.stats.size(), std::size_t(2));
        QCOMPARE(layout.stats[0].rows.size(), SummaryFigures::kCount - gave.statsRowsLeftOut);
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

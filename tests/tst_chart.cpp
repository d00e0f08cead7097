// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "RecordingDevice.h"

#include "chart/ChartData.h"
#include "chart/ChartLayout.h"
#include "chart/ChartPainter.h"
#include "chart/ChartStyle.h"
#include "chart/CurveLayers.h"
#include "chart/FigureFormat.h"
#include "chart/QuartileMarkers.h"
#include "chart/RasterLayer.h"
#include "chart/StatsPanel.h"
#include "chart/TextColor.h"
#include "chart/TextLayout.h"
#include "chart/TimeAxis.h"
#include "stats/SessionDetails.h"
#include "stats/SummaryStats.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QtTest>

#include <cmath>
#include <limits>
#include <random>
#include <tuple>
#include <vector>

namespace {

// Builds the state the tests start from. The colours are fixed because later checks depend on
// them: the foreground blue has more blue than red, the background orange has full red and no
// blue. What is not set here, such as trim, detail and the check boxes, keeps the default of
// ChartState, so a test that depends on one of those sets it itself.
ChartState MakeState(TimeList mainTimes, TimeList secondTimes = {})
{
    ChartState state;
    state.mainTimes = std::move(mainTimes);
    state.secondTimes = std::move(secondTimes);
    state.mainColor = QColor(QStringLiteral("#66CCFF"));
    state.secondColor = QColor(QStringLiteral("#FF8200"));
    state.title = QStringLiteral("Chart Title");
    return state;
}

// Paints the chart onto a device that notes the paths, lines and texts it is given, so tests can
// check positions, pens and fonts instead of pixels. With the standard size of 800 by 400 the plot
// runs from x = 20 to 780 and the baseline lies at y = 370, numbers that many checks below spell
// out.
RecordingDevice::Record Record(const ChartState &state, QSize size = {800, 400})
{
    RecordingDevice device(size);
    QPainter painter(&device);
    PaintChart(painter, state);
    // The painter has to let go of the device before its record is read.
    painter.end();
    return device.record();
}

// The counterpart of Record for checks on pixels: it shows what ends up on top after blending,
// which a list of drawing calls cannot.
QImage Render(const ChartState &state, QSize size = {800, 400})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Starting from transparent lets a test tell places the
    // chart left alone from places it painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintChart(painter, state);
    painter.end();
    return image;
}

// The short vertical 1 px solid lines across the baseline.
QList<int> TickXs(const RecordingDevice::Record &record, int height)
{
    // A tick reaches 2 px to either side of the baseline, which lies 30 px above the bottom: at a
    // height of 400 it runs from y = 368 to 372. The pen style and width keep the dashed quartile
    // markers, the 3 px baseline and the 4 px keys out of the result.
    QList<int> xs;
    for (const auto &l : record.lines) {
        if (l.pen.style() == Qt::SolidLine && l.pen.widthF() == 1.0 && l.line.x1() == l.line.x2()
            && l.line.y1() == height - 32 && l.line.y2() == height - 28)
            xs << int(l.line.x1());
    }
    return xs;
}

// Tells the kinds of text apart by font alone: 12 pt bold is a tick label, 12 pt regular a row of
// the statistics panel, 20 pt regular a quartile label and 25 pt bold the title. If one of these
// fonts changes, the callers' numbers must follow. The pointers lead into the record, so it has to
// outlive the list.
QList<const RecordingDevice::Text *> TextsIn(const RecordingDevice::Record &record, int pointSize,
                                             bool bold)
{
    QList<const RecordingDevice::Text *> texts;
    for (const auto &t : record.texts) {
        // White copies around a text are its halo, not a text of their own.
        if (t.font.pointSize() == pointSize && t.font.bold() == bold && t.pen.color() != Qt::white)
            texts << &t;
    }
    return texts;
}

// Returns copies of the strings in drawing order, so unlike TextsIn it may be called on a
// temporary record.
QStringList TickLabels(const RecordingDevice::Record &record)
{
    QStringList labels;
    for (const auto *t : TextsIn(record, 12, true))
        labels << t->text;
    return labels;
}

// The panel's rows from top to bottom, the foreground's block before the background's where both
// are drawn. The strings are copies and do not depend on the record's lifetime.
QStringList StatsTexts(const RecordingDevice::Record &record)
{
    QStringList rows;
    for (const auto *t : TextsIn(record, 12, false))
        rows << t->text;
    return rows;
}

// The quartile markers are told from ticks, baseline and keys by their dashed pen. The result
// points into the record: keep that in a named variable while the list is used.
QList<const RecordingDevice::Line *> DashedLines(const RecordingDevice::Record &record)
{
    QList<const RecordingDevice::Line *> lines;
    for (const auto &l : record.lines) {
        if (l.pen.style() == Qt::DashLine)
            lines << &l;
    }
    return lines;
}

// A data set whose curve is flat near the top with the given quartiles.
DerivedSet SetWithQuartiles(const QList<int> &quartiles)
{
    // Skips the real derivation, so a test can put markers on sample indices that would be hard to
    // reach with real times. At most three indices are taken, and -1 stands for a quartile that
    // was not found, as in FindQuartiles.
    DerivedSet set;
    set.samples = TimeList(256, 0.9f);
    for (qsizetype m = 0; m < quartiles.size() && m < 3; ++m)
        set.quartiles[static_cast<std::size_t>(m)] = quartiles[m];
    set.figures = {9.0f, 14.0f, 11.0f, 11.5f, 11.2f};
    return set;
}

ChartLayout LayOutSets(const QList<int> &mainQuartiles, const QList<int> &secondQuartiles,
                       QSize size)
{
    // Lays out hand-made sets without painting. On the range of 10 to 14 s and a plot of 760 px a
    // sample is 760 / 256, about 2.97 px wide, so index 64 lies at x = 20 + 190 = 210 and index
    // 128 at 400.
    ChartData data;
    data.range = {10.0f, 14.0f};
    data.main = SetWithQuartiles(mainQuartiles);
    ChartView view;
    // The panel would lower the flat curves and with them the room the
    // labels have on their lines.
    view.showStats = false;
    // An empty list means no background set at all, so layout.second stays without a value and its
    // markers stay switched off.
    if (!secondQuartiles.isEmpty()) {
        data.second = SetWithQuartiles(secondQuartiles);
        view.showSecondQuartiles = true;
    }
    return LayOut(data, view, size, ChartFonts::fromBase(QFont()));
}

// Compares the three colour channels one by one and leaves alpha out. The tolerance absorbs the
// rounding of antialiased and premultiplied drawing, where an exact comparison could miss by a
// level or two.
bool Near(QColor a, QColor b, int tolerance = 8)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

// Qt Test runs a test once for each row that the slot of the same name ending in _data has added.
// Most tests look at the finished drawing through Record or Render; those on label places, tick
// steps, text formats and curve layers call the chart's functions directly. A failing QVERIFY or
// QCOMPARE leaves the function it stands in, so later lines may rely on counts checked before
// them.
class TstChart : public QObject
{
    Q_OBJECT

private slots:
    void setColoursReadAsText_data();
    void setColoursReadAsText();
    void cardBorderFollowsMainColor_data();
    void cardBorderFollowsMainColor();
    void emptyChartShowsCardAndTitleOnly();
    void titleIsUpperCased();
    void workedAxis_data();
    void workedAxis();
    void negativeTimesKeepZeroOnAxis();
    void flatSetsDrawASpike_data();
    void flatSetsDrawASpike();
    void allTimesOnOneWholeSecond();
    void quartileMarkerStandsOnItsSample();
    void quartileBoxesChooseTheSets();
    void quartileLabelsStandOnTheirLines_data();
    void quartileLabelsStandOnTheirLines();
    void placeInRow_data();
    void placeInRow();
    void timeScaleMapsBothWays();
    void statsBlocksCarryTheirSetsKey_data();
    void statsBlocksCarryTheirSetsKey();
    void findQuartiles_data();
    void findQuartiles();
    void backgroundIsDrawnUnderForeground();
    void statsPanelBlocks_data();
    void statsPanelBlocks();
    void statsPanelHiddenWhenUnchecked();
    void statsRowsFormatFigures();
    void countsGroupedByLanguage_data();
    void countsGroupedByLanguage();
    void timesInEachFormat_data();
    void timesInEachFormat();
    void tickTimesInEachFormat();
    void averagesFifthRowIsTheirMean();
    void clockTicksFitTheirPlaces_data();
    void clockTicksFitTheirPlaces();
    void statsPanelStaysInsideCard();
    void wideRangesThinTicks_data();
    void wideRangesThinTicks();
    void tickSeconds_data();
    void tickSeconds();
    void layeredCurvesLookLikeDirectOnes_data();
    void layeredCurvesLookLikeDirectOnes();
    void curveLayerIsOneDrawing_data();
    void curveLayerIsOneDrawing();
};

// Crosses nine fonts with ten colours, 90 rows in all. WCAG AA asks for a contrast of 4.5 to 1,
// but only 3 to 1 for large text, meaning 18 pt and up, or 14 pt and up when bold. The sizes
// therefore come in pairs on either side of a limit: 18 and 17, bold 14 and 13.
void TstChart::setColoursReadAsText_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<double>("ratio"); // what WCAG AA asks of the font

    const ChartFonts fonts = ChartFonts::fromBase(QFont());
    const auto font = [](int points, QFont::Weight weight) {
        QFont f(QStringLiteral("Helvetica"));
        f.setPointSize(points);
        f.setWeight(weight);
        return f;
    };
    // A font set in pixels reports a point size of -1, so its size class has to be worked out from
    // the pixels. At 96 dots per inch 24 px are 18 pt, the least size of large text, and 23 px
    // fall just short.
    QFont pixels24;
    pixels24.setPixelSize(24);
    QFont pixels23;
    pixels23.setPixelSize(23);
    const std::vector<std::tuple<const char *, QFont, double>> sizes{
        {"readout 12 pt", fonts.statsFont, 4.5},
        // 20 pt is large, but a hairline weight does not read as large text.
        {"quartile labels 20 pt thin", fonts.quartileFont, 4.5},
        {"20 pt", font(20, QFont::Normal), 3.0},
        {"18 pt", font(18, QFont::Normal), 3.0},
        {"17 pt", font(17, QFont::Normal), 4.5},
        {"14 pt bold", font(14, QFont::Bold), 3.0},
        {"13 pt bold", font(13, QFont::Bold), 4.5},
        {"24 px", pixels24, 3.0},
        {"23 px", pixels23, 4.5},
    };
    // Covers colours that must be darkened, colours that may stay, and one that depends on the
    // font: mid grey reaches about 3.9 to 1 on white, which is enough for large text but not for
    // small. White, grey and black have no hue and so take the last check of the test.
    const std::vector<std::pair<const char *, QColor>> colours{
        {"default foreground", DefaultMainColor()},
        {"default background", DefaultSecondColor()},
        {"yellow", QColor(0xff, 0xff, 0x00)},
        {"near white", QColor(0xfa, 0xfa, 0xf0)},
        {"white", QColor(Qt::white)},
        {"pure green", QColor(0x00, 0xff, 0x00)},
        {"light pink", QColor(0xff, 0xb6, 0xc1)},
        {"mid grey", QColor(0x80, 0x80, 0x80)},
        {"dark blue", QColor(0x1f, 0x3a, 0x93)},
        {"black", QColor(Qt::black)},
    };
    for (const auto &[size, f, ratio] : sizes) {
        for (const auto &[name, colour] : colours)
            QTest::addRow("%s, %s", name, size) << colour << f << ratio;
    }
}

void TstChart::setColoursReadAsText()
{
    QFETCH(QColor, color);
    QFETCH(QFont, font);
    QFETCH(double, ratio);

    // Checks first that the font falls into the expected size class, since a wrong class would
    // make the contrast checks below measure against the wrong target.
    QCOMPARE(RequiredContrast(font), ratio);
    const QColor shade = ReadableOnWhite(color, font);
    const double reached = ContrastRatio(shade, Qt::white);
    QVERIFY2(reached >= ratio,
             qPrintable(QStringLiteral("%1 reaches %2").arg(shade.name()).arg(reached)));
    QCOMPARE(shade.alpha(), 255);
    // A colour that already reaches the ratio must come back unchanged, so the user's choice is
    // not darkened without need. The checks after this branch hold only for colours that really
    // were darkened.
    if (ContrastRatio(color, Qt::white) >= ratio) {
        QCOMPARE(shade, color); // dark enough already
        return;
    }
    // Darkened only as far as needed: a channel step lighter would not do.
    QVERIFY2(reached < ratio * 1.04,
             qPrintable(QStringLiteral("%1 reaches %2").arg(shade.name()).arg(reached)));
    QVERIFY(RelativeLuminance(shade) < RelativeLuminance(color));
    // The hue stays (within a few degrees, where the shade has a hue at all).
    if (color.hsvSaturationF() > 0.3f) {
        // Hue is a circle from 0 to 1, so the distance is taken the shorter way round: hues of
        // 0.99 and 0.01 differ by 0.98 directly but by 0.02 across the end. The limit of 0.03 is
        // just under 11 degrees. Light pink, with a saturation of about 0.29, stays below the
        // threshold above and skips this check.
        const float turn = std::abs(shade.hsvHueF() - color.hsvHueF());
        QVERIFY2(std::min(turn, 1.0f - turn) < 0.03f,
                 qPrintable(QStringLiteral("%1 from %2").arg(shade.name(), color.name())));
    }
    // A colour without a hue gets none.
    if (color.hsvSaturation() == 0)
        QVERIFY(shade.red() == shade.green() && shade.green() == shade.blue());
}

// Two quite different colours show that the border takes the colour from the state and not a
// constant that happens to match the default.
void TstChart::cardBorderFollowsMainColor_data()
{
    QTest::addColumn<QColor>("mainColor");
    QTest::newRow("default blue") << QColor(QStringLiteral("#66CCFF"));
    QTest::newRow("red") << QColor(Qt::red);
}

void TstChart::cardBorderFollowsMainColor()
{
    QFETCH(QColor, mainColor);
    // Without times there is no curve, axis or panel, so the sampled pixels show nothing but the
    // card. A border 4 px wide around x = 5 covers x = 3 to 7, which is where the limit of 7 in
    // the label and key tests comes from.
    ChartState state = MakeState({});
    state.mainColor = mainColor;
    const QImage image = Render(state);
    // The 4 px border is centred on x = 5; the card inside is white and the
    // corner outside it untouched.
    QVERIFY(Near(image.pixelColor(5, 200), mainColor));
    QCOMPARE(image.pixelColor(400, 300), QColor(Qt::white));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
}

void TstChart::emptyChartShowsCardAndTitleOnly()
{
    ChartState state = MakeState({});
    // The panel is asked for on purpose: its rows, keys and backdrop must be missing because there
    // are no times, not because the box is unchecked.
    state.showStats = true;
    const auto record = Record(state);
    QCOMPARE(record.paths.size(), std::size_t(2)); // the card and the title's backdrop
    QVERIFY(record.lines.empty());
    QCOMPARE(record.texts.size(), std::size_t(1));
    QCOMPARE(record.texts[0].text, QStringLiteral("CHART TITLE"));
}

void TstChart::titleIsUpperCased()
{
    // Any set of times would do here. The title is found by its font of 25 pt bold, and its
    // baseline lies one font height below the top, so the check follows whatever font the platform
    // provides instead of a fixed number.
    ChartState state = MakeState({10.2f, 11.7f, 13.4f});
    state.title = QStringLiteral("sub-10 avg");
    const auto record = Record(state);
    const auto titles = TextsIn(record, 25, true);
    QCOMPARE(titles.size(), 1);
    QCOMPARE(titles[0]->text, QStringLiteral("SUB-10 AVG"));
    QCOMPARE(titles[0]->baseline.x(), 10.0);
    QCOMPARE(titles[0]->baseline.y(), double(QFontMetrics(titles[0]->font).height()));
    QCOMPARE(titles[0]->pen.widthF(), 3.0);
}

void TstChart::workedAxis_data()
{
    // The times 10.2 to 13.4 s widen to whole seconds, 10 to 14, so one second takes 760 / 4 = 190
    // px and 11 s lies at 20 + 190 = 210. A smaller trim ends the axis earlier and stretches what
    // is left: 380 px a second up to 12 s, and 760 px up to 11 s, where the axis still keeps one
    // whole second.
    QTest::addColumn<int>("trim");
    QTest::addColumn<QList<int>>("xs");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("trim 1000") << 1000 << QList<int>{20, 210, 400, 590, 780}
                               << QStringList{"10", "11", "12", "13", "14"};
    QTest::newRow("trim 500") << 500 << QList<int>{20, 400, 780} << QStringList{"10", "11", "12"};
    QTest::newRow("trim 1") << 1 << QList<int>{20, 780} << QStringList{"10", "11"};
}

void TstChart::workedAxis()
{
    QFETCH(int, trim);
    QFETCH(QList<int>, xs);
    QFETCH(QStringList, labels);
    ChartState state = MakeState({10.2f, 11.7f, 13.4f});
    state.trim = trim;
    state.showStats = false;
    const auto record = Record(state, {800, 400});
    // Both comparisons come before the loop because it uses one index for texts and xs, which
    // needs lists of equal length.
    QCOMPARE(TickXs(record, 400), xs);
    QCOMPARE(TickLabels(record), labels);

    // Each label is centred on its tick, just below the baseline.
    const auto texts = TextsIn(record, 12, true);
    for (int i = 0; i < texts.size(); ++i) {
        // A text is recorded by the left end of its baseline, so half its width has to be added to
        // find the centre. The 1.5 px leave room for rounding the text's position to whole pixels.
        const double width = QFontMetricsF(texts[i]->font).horizontalAdvance(texts[i]->text);
        QVERIFY(std::abs(texts[i]->baseline.x() + width / 2 - xs[i]) < 1.5);
        QVERIFY(texts[i]->baseline.y() > 400 - 30);
    }

    // The 3 px baseline spans the plot.
    bool baseline = false;
    for (const auto &l : record.lines)
        baseline |= l.pen.widthF() == 3.0 && l.line == QLineF(20, 370, 780, 370);
    QVERIFY(baseline);
}

void TstChart::negativeTimesKeepZeroOnAxis()
{
    // With times from -5 to -3 s the axis does not end at the largest time but runs on to 0,
    // giving six ticks instead of three.
    ChartState state = MakeState({-5.0f, -3.0f});
    const auto record = Record(state);
    QCOMPARE(TickLabels(record), (QStringList{"-5", "-4", "-3", "-2", "-1", "0"}));
}

void TstChart::flatSetsDrawASpike_data()
{
    // Times that are all equal have no spread to draw a curve from, so the chart shows an upright
    // line at that time instead. On an axis of one second, 12.25 s lies at 20 + 0.25 * 760 = 210.
    // An x of 0 can stand for no spike, as the plot starts only at x = 20.
    QTest::addColumn<TimeList>("mainTimes");
    QTest::addColumn<TimeList>("secondTimes");
    QTest::addColumn<int>("trim");
    QTest::addColumn<double>("x"); // of the foreground's spike; 0: none

    // 12..13 s on 760 px: 12.5 s lies at 20 + 380.
    QTest::newRow("a single time") << TimeList{12.5f} << TimeList{} << 1000 << 400.0;
    QTest::newRow("equal times") << TimeList(40, 12.25f) << TimeList{} << 1000 << 210.0;
    QTest::newRow("equal times and NaN")
        << TimeList{12.25f, std::numeric_limits<float>::quiet_NaN(), 12.25f} << TimeList{} << 1000
        << 210.0;
    // 10..14 s: 13 s at 20 + 570, beside a background curve.
    QTest::newRow("beside a curve")
        << TimeList{13.0f, 13.0f} << TimeList{10.2f, 11.7f, 13.4f, 12.1f, 11.0f} << 1000 << 590.0;
    // Trim ends the axis at 11 s: the spike at 30 s is cut off as a curve is.
    QTest::newRow("trimmed off the axis")
        << TimeList{30.0f, 30.0f} << TimeList{10.0f, 11.0f, 12.0f} << 1 << 0.0;
    QTest::newRow("a curve draws no spike")
        << TimeList{10.2f, 11.7f, 13.4f} << TimeList{} << 1000 << 0.0;
}

void TstChart::flatSetsDrawASpike()
{
    QFETCH(TimeList, mainTimes);
    QFETCH(TimeList, secondTimes);
    QFETCH(int, trim);
    QFETCH(double, x);

    ChartState state = MakeState(mainTimes, secondTimes);
    state.trim = trim;
    // The foreground's quartiles are switched on so that the missing dashed lines at the end are
    // due to the spike and not to an unchecked box.
    state.showMainQuartiles = true;
    state.showStats = false;
    state.title.clear();
    const auto record = Record(state);
    // The outline in the foreground's colour: its upright segments.
    QList<QLineF> upright;
    for (const auto &path : record.paths) {
        // Leaves the outline of the foreground's curve and whatever shares its pen. The card's
        // border has the foreground's colour too, which is why the length is tested as well: a
        // spike runs from y = 370 up to 40, exactly 330 px.
        if (path.pen.widthF() != kCurveOutlineWidth || path.pen.color() != state.mainColor)
            continue;
        const QList<QPolygonF> parts = path.path.toSubpathPolygons();
        for (const QPolygonF &part : parts) {
            // Starts at 1 because each step looks at the segment from the point before; parts with
            // fewer than two points have no segment and are passed over.
            for (qsizetype i = 1; i < part.size(); ++i) {
                // Of the plot's full height: the card's border is upright too.
                if (part[i - 1].x() == part[i].x()
                    && std::abs(part[i - 1].y() - part[i].y()) == 400.0 - 30 - 40)
                    upright << QLineF(part[i - 1], part[i]);
            }
        }
    }
    // The value is a marker written as 0.0 in the rows and never computed, so comparing it exactly
    // is fine.
    if (x == 0.0) {
        QVERIFY(upright.isEmpty());
        return;
    }
    // From the baseline up to the height every curve peaks at; a spike has
    // no area, so its quartiles are not drawn.
    QCOMPARE(upright.size(), 1);
    QCOMPARE(upright.front().x1(), x);
    // Sorted by y because the segment may have been drawn in either direction. On the painter's
    // axis y grows downwards, so the larger value is the baseline.
    QCOMPARE(std::max(upright.front().y1(), upright.front().y2()), 400.0 - 30);
    QCOMPARE(std::min(upright.front().y1(), upright.front().y2()), 40.0);
    if (secondTimes.empty())
        QVERIFY(DashedLines(record).isEmpty());
}

void TstChart::allTimesOnOneWholeSecond()
{
    // Lower and upper end of the axis are both 12, so a position worked out by dividing through
    // the range would divide by zero. The chart has to show one tick at the plot's left end
    // instead.
    const auto record = Record(MakeState({12.0f, 12.0f}));
    QCOMPARE(TickXs(record, 400), QList<int>{20});
    QCOMPARE(TickLabels(record), QStringList{"12"});
}

void TstChart::quartileMarkerStandsOnItsSample()
{
    // Symmetric about 12 s on a 10..14 s axis: half the area is reached at the
    // middle sample, 128 of 256.
    ChartState state = MakeState({10.5f, 12.0f, 13.5f});
    state.showStats = false;
    const auto record = Record(state, {800, 400});
    const auto dashed = DashedLines(record);
    // Three lines for three quartiles also tells that no marker was split around a text, so index
    // 1 below is the whole median line.
    QCOMPARE(dashed.size(), 3);
    const QLineF median = dashed[1]->line;
    QCOMPARE(median.x1(), 400.0);
    QCOMPARE(median.x2(), 400.0);
    QVERIFY(median.y1() < median.y2());

    // The line stops just above its label, which stands on it.
    const QuartileLabel label = LayOutSets({64, 128, 192}, {}, {800, 400}).main->labels[1];
    QVERIFY(median.y2() < label.box.top());
    QVERIFY(median.y2() >= label.box.top() - kTextClearance - 1);

    const auto labels = TextsIn(record, 20, false);
    QCOMPARE(labels.size(), 3);
    QCOMPARE(labels[1]->text, QStringLiteral("50%"));
    // Centred on its line.
    const double width = QFontMetricsF(labels[1]->font).horizontalAdvance(labels[1]->text);
    QVERIFY(std::abs(labels[1]->baseline.x() + width / 2 - 400) < 1.5);
}

void TstChart::quartileBoxesChooseTheSets()
{
    // A marker may be drawn in pieces where texts cross it: counted by its x.
    const auto markers = [](const ChartState &state) {
        // Pieces of one marker share their x, so the set holds one entry for each marker. This
        // works because the times below give six different places; markers of the two sets on one
        // spot would count once.
        QSet<double> xs;
        // Kept in a variable because DashedLines returns pointers into it.
        const RecordingDevice::Record record = Record(state);
        for (const RecordingDevice::Line *line : DashedLines(record))
            xs.insert(line->line.x1());
        return xs.size();
    };
    // Walks through the four combinations of the two check boxes on one state, so each step
    // changes a single box and the count shows which set reacted.
    ChartState state = MakeState({10.5f, 12.0f, 13.5f}, {10.0f, 11.0f, 14.5f});
    QCOMPARE(markers(state), 3); // defaults: foreground only
    state.showMainQuartiles = false;
    QCOMPARE(markers(state), 0);
    state.showSecondQuartiles = true;
    QCOMPARE(markers(state), 3);
    state.showMainQuartiles = true;
    QCOMPARE(markers(state), 6);
}

void TstChart::quartileLabelsStandOnTheirLines_data()
{
    // Labels are far wider than a sample, so quartiles at 126, 128 and 130, about 6 px apart,
    // cannot all be centred on their lines and must move aside. Other rows push against the card's
    // edges or squeeze six labels into 150 px. There the labels need only stay inside the card and
    // clear of each other, hence centred is false.
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("mainQuartiles");
    QTest::addColumn<QList<int>>("secondQuartiles"); // empty: no background markers
    QTest::addColumn<bool>("centred"); // every label centred on its line
    QTest::newRow("one set") << 800 << QList<int>{64, 128, 192} << QList<int>{} << true;
    QTest::newRow("two sets") << 800 << QList<int>{64, 128, 192} << QList<int>{70, 130, 200}
                              << true;
    QTest::newRow("close quartiles") << 800 << QList<int>{126, 128, 130} << QList<int>{} << false;
    QTest::newRow("one index serves all")
        << 800 << QList<int>{128, 128, 128} << QList<int>{} << false;
    QTest::newRow("left card edge") << 800 << QList<int>{0, 1, 3} << QList<int>{0, 2, 4} << false;
    QTest::newRow("right card edge")
        << 800 << QList<int>{250, 253, 255} << QList<int>{251, 254, 255} << false;
    QTest::newRow("150 px") << 150 << QList<int>{90, 128, 160} << QList<int>{100, 128, 150}
                            << false;
    QTest::newRow("a marker not found") << 800 << QList<int>{64, -1, -1} << QList<int>{} << true;
}

void TstChart::quartileLabelsStandOnTheirLines()
{
    QFETCH(int, width);
    QFETCH(QList<int>, mainQuartiles);
    QFETCH(QList<int>, secondQuartiles);
    QFETCH(bool, centred);
    const QSize size(width, 400);
    const ChartLayout layout = LayOutSets(mainQuartiles, secondQuartiles, size);

    std::vector<QRectF> boxes;
    // The foreground always has a value here, as LayOutSets sets it, but the background has one
    // only when its list was not empty. The null pointer lets one loop serve both cases.
    for (const auto *shape : {&*layout.main, layout.second ? &*layout.second : nullptr}) {
        if (shape == nullptr)
            continue;
        // Label k belongs to marker k, and the loop below uses one index for both. A quartile of
        // -1 gives neither a marker nor a label, so the lists may be shorter than three.
        QCOMPARE(shape->labels.size(), shape->markers.size());
        for (std::size_t k = 0; k < shape->labels.size(); ++k) {
            const QRectF box = shape->labels[k].box;
            // Inside the card, clear of its border.
            QVERIFY2(box.left() >= 7 && box.right() <= width - 7,
                     qPrintable(shape->labels[k].text));
            if (centred)
                QCOMPARE(box.center().x(), double(shape->markers[k].x1()));
            boxes.push_back(box);
        }
    }
    // No two labels overlap, of either set.
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes.size(); ++b)
            QVERIFY2(!boxes[a].intersects(boxes[b]),
                     qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
    }
    // The foreground's labels keep the described height, or lie just above
    // the tick labels where their font would reach them; the background's
    // lie above them.
    const double lowest = layout.main->rowCentres.front();
    QVERIFY(lowest <= 400.0 - 45);
    for (const TickMark &tick : layout.ticks)
        QVERIFY(lowest + layout.main->labels.front().box.height() / 2 + kTextClearance
                <= tick.textBox.top() + 1e-9);
    if (layout.second) {
        // Starts at the viewport's height, below any label, so the first label lowers it. The
        // background's boxes may touch this line but not reach under it.
        double foregroundTop = 400;
        for (const auto &label : layout.main->labels)
            foregroundTop = std::min(foregroundTop, label.box.top());
        for (const auto &label : layout.second->labels)
            QVERIFY(label.box.bottom() <= foregroundTop);
    }
}

void TstChart::placeInRow_data()
{
    // Boxes that would come too close are joined into a cluster, placed so that its members move
    // as little as possible on average. Centres 40 and 50 want their left ends at 30 and 40; with
    // 24 px from one box to the next the first start would be 30 or 16, and the mean of those is
    // 23.
    QTest::addColumn<QList<double>>("centres");
    QTest::addColumn<QList<double>>("lefts");
    // Boxes 20 wide, 4 apart at least, in [0, 100].
    QTest::newRow("apart stay") << QList<double>{20, 50, 80} << QList<double>{10, 40, 70};
    // The pair is 44 px wide with its gap, and starting at 23 it is centred on 45, midway between
    // the two wishes.
    QTest::newRow("two touching move half each") << QList<double>{40, 50} << QList<double>{23, 47};
    QTest::newRow("three on one spot") << QList<double>{50, 50, 50} << QList<double>{16, 40, 64};
    QTest::newRow("pushed off the left edge") << QList<double>{0, 5} << QList<double>{0, 24};
    // The boxes keep the order in which they are given, even though the first one asks for a place
    // further right. The row is 44 px wide and is pushed back to start at 56, so that it ends at
    // 100.
    QTest::newRow("pushed off the right edge") << QList<double>{100, 99} << QList<double>{56, 80};
    QTest::newRow("a cluster meets its neighbour")
        << QList<double>{23, 44, 47} << QList<double>{4, 28, 52};
}

void TstChart::placeInRow()
{
    QFETCH(QList<double>, centres);
    QFETCH(QList<double>, lefts);
    // The arguments after the centres are the widths, the least gap and the two ends of the row.
    // The rows of data use QList, which Qt Test can print, while the function takes and returns
    // std::vector.
    const std::vector<double> found = PlaceInRow(
        std::vector<double>(centres.begin(), centres.end()),
        std::vector<double>(static_cast<std::size_t>(centres.size()), 20.0), 4.0, 0.0, 100.0);
    QCOMPARE(QList<double>(found.begin(), found.end()), lefts);
}

void TstChart::timeScaleMapsBothWays()
{
    // The scale runs from x = 20 over the given plot width: 12 s is half of 10 to 14 s and so lies
    // at 20 + 380. Going there and back must give the same time, as 10.5 s at x = 115 shows.
    const TimeScale scale{10.0f, 14.0f, 760};
    QCOMPARE(scale.xOf(12.0), 400.0f);
    QCOMPARE(scale.timeAt(400.0), 12.0);
    QCOMPARE(scale.timeAt(scale.xOf(10.5)), 10.5);
    // One whole second: everything at the plot's left end, and back to it.
    const TimeScale single{12.0f, 12.0f, 760};
    QCOMPARE(single.xOf(12.0), 20.0f);
    QCOMPARE(single.timeAt(300.0), 12.0);
    // A plot without width has no pixels to divide the range by; the answer is the lower end and
    // not an infinite or undefined time.
    QCOMPARE((TimeScale{10.0f, 14.0f, 0}).timeAt(20.0), 10.0);
}

void TstChart::statsBlocksCarryTheirSetsKey_data()
{
    QTest::addColumn<TimeList>("mainTimes");
    QTest::addColumn<TimeList>("secondTimes");
    QTest::addColumn<QStringList>("keyColors");
    const TimeList times{9.5f, 9.0f, 10.0f, 11.0f, 8.0f};
    // The names are in lower case because QColor::name() returns them so, and the test compares
    // strings.
    QTest::newRow("foreground only") << times << TimeList{} << QStringList{"#66ccff"};
    QTest::newRow("background only") << TimeList{} << times << QStringList{"#ff8200"};
    QTest::newRow("both") << times << times << QStringList{"#66ccff", "#ff8200"};
    QTest::newRow("wide figures") << TimeList{123456.78f, 123999.0f} << TimeList{1.0f}
                                  << QStringList{"#66ccff", "#ff8200"};
}

void TstChart::statsBlocksCarryTheirSetsKey()
{
    QFETCH(TimeList, mainTimes);
    QFETCH(TimeList, secondTimes);
    QFETCH(QStringList, keyColors);
    // The quartile labels keep their default here, so in the row with wide figures the panel has
    // to share the room with them and may drop rows.
    const auto record = Record(MakeState(mainTimes, secondTimes));
    const auto rows = TextsIn(record, 12, false);
    QList<const RecordingDevice::Line *> keys;
    for (const auto &l : record.lines) {
        // Lines of 4 px that run straight down are the panel's colour keys. The card's border is
        // as wide but is recorded as a path, so it does not turn up here.
        if (l.pen.widthF() == 4.0 && l.line.x1() == l.line.x2())
            keys << &l;
    }
    QCOMPARE(keys.size(), keyColors.size());
    const double rowX = rows[0]->baseline.x();
    // Where figures run into the quartile labels, the panel gives way row by row.
    const qsizetype perBlock = rows.size() / keys.size();
    QVERIFY(perBlock >= 1 && perBlock <= 5);
    for (int b = 0; b < keys.size(); ++b) {
        QCOMPARE(keys[b]->pen.color().name(), keyColors[b]);
        // Before its block's rows, spanning them, inside the card.
        const QLineF key = keys[b]->line;
        // The recorded x is the middle of a 4 px line, so 2 px are added or taken off to reach its
        // edges: the right one must clear the rows, the left one the card's border, which ends at
        // x = 7.
        QVERIFY(key.x1() + 2 < rowX);
        QVERIFY(key.x1() - 2 >= 7);
        QVERIFY(key.y1() < rows[qsizetype(b) * perBlock]->baseline.y());
        QCOMPARE(key.y2(), rows[qsizetype(b) * perBlock + perBlock - 1]->baseline.y());
    }
    for (const auto *row : rows) {
        const double end =
            row->baseline.x() + QFontMetricsF(row->font).horizontalAdvance(row->text);
        QVERIFY2(end <= 800 - 12 + 0.5, qPrintable(row->text));
    }
}

void TstChart::findQuartiles_data()
{
    // A quartile is the first index at which the running sum reaches its share of the total. Four
    // equal samples sum to 4, so 1, 2 and 3 are reached at indices 0, 1 and 2. When the total is
    // zero, the first sample already reaches every share; when it is NaN, no comparison holds and
    // the quartiles stay at -1.
    QTest::addColumn<TimeList>("samples");
    QTest::addColumn<QList<int>>("markers");
    QTest::newRow("empty") << TimeList{} << QList<int>{-1, -1, -1};
    QTest::newRow("uniform") << TimeList{1, 1, 1, 1} << QList<int>{0, 1, 2};
    QTest::newRow("one spike serves all") << TimeList{0, 0, 1, 0} << QList<int>{2, 2, 2};
    QTest::newRow("not a number") << TimeList{NAN, NAN} << QList<int>{-1, -1, -1};
    QTest::newRow("all zero") << TimeList{0, 0, 0} << QList<int>{0, 0, 0};
}

void TstChart::findQuartiles()
{
    QFETCH(TimeList, samples);
    QFETCH(QList<int>, markers);
    const auto found = FindQuartiles(samples);
    QCOMPARE((QList<int>{found[0], found[1], found[2]}), markers);
}

void TstChart::backgroundIsDrawnUnderForeground()
{
    // Both sets get the same times, so their curves cover each other exactly and the drawing order
    // alone decides which colour shows.
    const TimeList times{10.5f, 11.0f, 11.2f, 12.0f, 13.5f};
    ChartState state = MakeState(times, times);
    state.showMainQuartiles = false;
    const auto record = Record(state);
    // Card, then background fill and outline, then foreground fill and
    // outline; the title's and the panel's backdrops last.
    QCOMPARE(record.paths.size(), std::size_t(7));
    QCOMPARE(record.paths[1].brush.color(), state.secondColor);
    QCOMPARE(record.paths[1].opacity, 0.5);
    QCOMPARE(record.paths[2].pen.color(), state.secondColor);
    QCOMPARE(record.paths[2].pen.widthF(), 4.0);
    QCOMPARE(record.paths[3].brush.color(), state.mainColor);
    QCOMPARE(record.paths[4].pen.color(), state.mainColor);

    // Where both curves coincide the pixels show the foreground colour on top.
    const QImage image = Render(state);
    // Lies 10 px above the baseline in the middle of the plot, inside both fills. Orange drawn
    // last at half opacity would leave red at least as strong as blue, so more blue than red
    // proves that the foreground came last.
    const QColor inside = image.pixelColor(400, 360);
    QVERIFY2(inside.blue() > inside.red(), qPrintable(inside.name()));
}

void TstChart::statsPanelBlocks_data()
{
    QTest::addColumn<TimeList>("mainTimes");
    QTest::addColumn<TimeList>("secondTimes");
    QTest::addColumn<QStringList>("rows");
    // The sorted times are 8, 9, 9.5, 10 and 11. Their median is 9.5, and so is the mean of the
    // middle three, which is what MoXAo5 shows for five times. Two times are too few for an
    // average or an average of five, so those rows hold a dash while the block keeps its five
    // rows.
    const TimeList fast{9.5f, 9.0f, 10.0f, 11.0f, 8.0f};
    const TimeList slow{20.0f, 22.0f};
    const QStringList fastRows{"Best: 8.00", "Worst: 11.00", "Average: 9.25", "Median: 9.50",
                               "MoXAo5: 9.50"};
    const QStringList slowRows{"Best: 20.00", "Worst: 22.00", "Average: -", "Median: 21.00",
                               "MoXAo5: -"};
    QTest::newRow("foreground only") << fast << TimeList{} << fastRows;
    QTest::newRow("background only") << TimeList{} << slow << slowRows;
    QTest::newRow("both") << fast << slow << fastRows + slowRows;
}

void TstChart::statsPanelBlocks()
{
    QFETCH(TimeList, mainTimes);
    QFETCH(TimeList, secondTimes);
    QFETCH(QStringList, rows);
    const auto record = Record(MakeState(mainTimes, secondTimes));
    QCOMPARE(StatsTexts(record), rows);

    const auto texts = TextsIn(record, 12, false);
    // The row distance is taken from the font that was really used, as its height differs between
    // platforms.
    const int h = QFontMetrics(texts[0]->font).height();
    for (int k = 0; k < texts.size(); ++k) {
        // One empty line separates the two blocks.
        const int line = k < 5 ? k : k + 1;
        // From y = 20, or lower where the curves leave it room.
        QVERIFY(texts[0]->baseline.y() >= 20.0);
        QCOMPARE(texts[k]->baseline.y(), texts[0]->baseline.y() + line * h);
        QCOMPARE(texts[k]->baseline.x(), texts[0]->baseline.x());
        QCOMPARE(texts[k]->pen.color(), QColor(Qt::black));
    }
}

void TstChart::statsPanelHiddenWhenUnchecked()
{
    ChartState state = MakeState({9.0f, 10.0f, 11.0f}, {12.0f});
    state.showStats = false;
    QVERIFY(StatsTexts(Record(state)).isEmpty());
}

void TstChart::statsRowsFormatFigures()
{
    // The figures are given in the order of the rows. NaN and infinity both turn into a dash, but
    // zero is a real figure and is printed as 0.00.
    QCOMPARE(
        StatsRows({SummaryFigures{9.87f, 9.5f, NAN, 9.4f, 0.0f}}),
        (QStringList{"Best: 9.87", "Worst: 9.50", "Average: -", "Median: 9.40", "MoXAo5: 0.00"}));
    QCOMPARE(FormatFigure(INFINITY, TimeFormat::Seconds), QStringLiteral("-"));
}

void TstChart::countsGroupedByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qulonglong>("count");
    QTest::addColumn<QString>("expected");
    // The narrow no-break space groups digits without looking like a decimal mark, and it keeps a
    // number from being split at the end of a line.
    const QString nnbsp = QStringLiteral("\u202f");
    // An empty language name selects the English grouping.
    QTest::newRow("English none") << QString() << 999ULL << QStringLiteral("999");
    QTest::newRow("English thousand") << QString() << 1000ULL << QStringLiteral("1,000");
    QTest::newRow("English millions") << QString() << 12345678ULL << QStringLiteral("12,345,678");
    QTest::newRow("under a thousand") << QStringLiteral("de") << 7ULL << QStringLiteral("7");
    // Where the decimal mark is a comma, neither it nor the point that
    // groups there may group: "1,513" and "1.513" both read as decimals
    // beside the timers' "18.32".
    for (const char *language : {"de", "es", "fr", "it", "pl", "pt_BR", "ru"})
        QTest::newRow(language) << QString::fromLatin1(language) << 1513000ULL
                                << QStringList{"1", "513", "000"}.join(nnbsp);
    for (const char *language : {"ja", "ko", "zh_CN"})
        QTest::newRow(language) << QString::fromLatin1(language) << 3000ULL
                                << QStringLiteral("3,000");
}

void TstChart::countsGroupedByLanguage()
{
    QFETCH(QString, language);
    QFETCH(qulonglong, count);
    QFETCH(QString, expected);
    // The grouping is passed in here, so this result does not depend on the one set for the whole
    // program, which is tested next.
    QCOMPARE(FormatCount(count, CountGroupingOf(language)), expected);
    // The program's grouping, once set, is every count's; the share around
    // the counts keeps its point.
    const CountGrouping before = CurrentCountGrouping();
    SetCountGrouping(CountGroupingOf(language));
    QCOMPARE(FormatCount(count), expected);
    // Equal counts give a share of 100.0 %, which has a decimal point in each language tested.
    // Both numbers in the text are the same, so %1 appears twice and one call to arg() fills both
    // places.
    QCOMPARE(FormatShare(SolveShare{std::size_t(count), std::size_t(count)}),
             QStringLiteral("100.0 % (%1 of %1 attempts)").arg(expected));
    SetCountGrouping(before);
}

void TstChart::timesInEachFormat_data()
{
    QTest::addColumn<float>("seconds");
    // The format travels as an int and is cast back in the test, since a column's type must be one
    // that Qt's meta-type system knows.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("figure"); // the panel's
    QTest::addColumn<QString>("readout"); // the readout's and the target's
    const int seconds = int(TimeFormat::Seconds);
    const int clock = int(TimeFormat::Clock);
    QTest::newRow("seconds") << 76.16f << seconds << "76.16"
                             << "76.16 s";
    QTest::newRow("under a minute") << 59.99f << clock << "59.99"
                                    << "59.99 s";
    // Rounding to hundredths has to come before the choice of form: 59.996 s is less than a minute
    // but rounds to 60.00, and must read 1:00.00 and not 60.00.
    QTest::newRow("a minute once rounded") << 59.996f << clock << "1:00.00"
                                           << "1:00.00";
    QTest::newRow("minutes") << 76.16f << clock << "1:16.16"
                             << "1:16.16";
    QTest::newRow("ten minutes") << 605.5f << clock << "10:05.50"
                                 << "10:05.50";
    QTest::newRow("under an hour") << 3599.99f << clock << "59:59.99"
                                   << "59:59.99";
    QTest::newRow("an hour") << 3600.0f << clock << "1:00:00.00"
                             << "1:00:00.00";
    // 36061.25 s are 10 hours, 1 minute and 1.25 s. Minutes and seconds after the first part are
    // filled up to two digits.
    QTest::newRow("hours") << 36061.25f << clock << "10:01:01.25"
                           << "10:01:01.25";
    // Minutes are used from 60 s upwards only, so a negative time stays in seconds however large
    // it is. Negative zero loses its sign.
    QTest::newRow("negative") << -75.0f << clock << "-75.00"
                              << "-75.00 s";
    QTest::newRow("negative zero") << -0.0f << clock << "0.00"
                                   << "0.00 s";
    QTest::newRow("no figure") << float(NAN) << clock << "-"
                               << "nan s";
}

void TstChart::timesInEachFormat()
{
    QFETCH(float, seconds);
    QFETCH(int, format);
    QFETCH(QString, figure);
    QFETCH(QString, readout);
    const auto timeFormat = static_cast<TimeFormat>(format);
    QCOMPARE(FormatFigure(seconds, timeFormat), figure);
    QCOMPARE(FormatReadoutTime(seconds, timeFormat), readout);
    // The session's details name the same hundredth as the panel.
    if (std::isfinite(seconds) && seconds != 0.0f)
        QCOMPARE(
            QString::fromStdString(FormatDetailTime({DetailTime::Kind::Time, seconds}, timeFormat)),
            figure);
}

void TstChart::tickTimesInEachFormat()
{
    // Whole seconds: the axis' labels never show hundredths.
    QCOMPARE(FormatTickTime(75, TimeFormat::Seconds), QStringLiteral("75"));
    QCOMPARE(FormatTickTime(59, TimeFormat::Clock), QStringLiteral("59"));
    QCOMPARE(FormatTickTime(60, TimeFormat::Clock), QStringLiteral("1:00"));
    QCOMPARE(FormatTickTime(605, TimeFormat::Clock), QStringLiteral("10:05"));
    QCOMPARE(FormatTickTime(3600, TimeFormat::Clock), QStringLiteral("1:00:00"));
    QCOMPARE(FormatTickTime(-60, TimeFormat::Clock), QStringLiteral("-60"));
}

void TstChart::averagesFifthRowIsTheirMean()
{
    // Six ao5 values: MoXAo5 of them would be one block's; the panel gives
    // their plain mean, named as a mean, and singles keep MoXAo5.
    const TimeList values{11.0f, 12.0f, 13.0f, 14.0f, 15.0f, 75.0f};
    const QStringList rows =
        StatsRows(StatsInputOf(values, ShownFigure::Ao5, 2, TimeFormat::Clock));
    // The sixth row gives the number of averages that are DNF, here the 2 passed in. Under Clock
    // the 75 s turn into 1:15.00 while the figures below a minute keep their form.
    QCOMPARE(rows,
             (QStringList{"Best ao5: 11.00", "Worst ao5: 1:15.00", "Average ao5: 13.00",
                          "Median ao5: 13.50", "Mean ao5: 23.33", "DNF ao5: 2"}));
    QCOMPARE(StatsRows(StatsInputOf(values, ShownFigure::Single, 0, TimeFormat::Seconds)).at(4),
             QStringLiteral("MoXAo5: ")
                 + FormatFigure(GetStats(values).moXAo5, TimeFormat::Seconds));

    // The chart's panel prints the same rows for an average.
    ChartState state = MakeState(values);
    state.figure = ShownFigure::Ao5;
    state.mainDnfFigures = 2;
    state.timeFormat = TimeFormat::Clock;
    // The figures must reach the panel through the chart's state as well, with the kind of figure,
    // the DNF count and the time format each handed on.
    QCOMPARE(StatsTexts(Record(state)).mid(0, 6), rows);
}

void TstChart::clockTicksFitTheirPlaces_data()
{
    QTest::addColumn<TimeList>("times");
    QTest::addColumn<int>("width");
    // Seconds into minutes, minutes into an hour, at the window's least width.
    QTest::newRow("4x4") << TimeList{48.0f, 61.5f, 70.2f, 95.0f, 130.4f} << 800;
    QTest::newRow("narrow") << TimeList{48.0f, 61.5f, 70.2f, 95.0f, 130.4f} << 320;
    QTest::newRow("blindfolded") << TimeList{300.0f, 1900.0f, 3500.0f, 4100.0f} << 800;
}

void TstChart::clockTicksFitTheirPlaces()
{
    QFETCH(TimeList, times);
    QFETCH(int, width);
    ChartState state = MakeState(times);
    state.showStats = false;
    const QSize size(width, 400);
    // Derived once for both layouts: the time format changes only how the labels read and how much
    // room they take, not the data. Any difference between the layouts is then due to the format.
    const ChartData data = Derive(state);
    const ChartLayout seconds = LayOut(data, state, size, ChartFonts::fromBase(QFont()));
    state.timeFormat = TimeFormat::Clock;
    const ChartLayout clock = LayOut(data, state, size, ChartFonts::fromBase(QFont()));
    QVERIFY(clock.ticks.size() >= 2);
    // Clock labels are wider than plain seconds from a minute on, so the axis may need a longer
    // step, but never a shorter one.
    QVERIFY(clock.ticks.size() <= seconds.ticks.size());
    // Reads a label back into seconds, multiplying by 60 at each colon: 1:05 gives 1 and then 1 *
    // 60 + 5 = 65, and 1:00:00 gives 3600. Labels without a colon come out as they are.
    const auto secondsOf = [](const QString &label) {
        double total = 0;
        for (const QString &part : label.split(u':'))
            total = total * 60 + part.toDouble();
        return total;
    };
    double step = 0;
    for (std::size_t k = 0; k < clock.ticks.size(); ++k) {
        const TickMark &tick = clock.ticks[k];
        // m:ss from a minute on, whole seconds below it.
        QVERIFY2(tick.label.contains(u':') == (secondsOf(tick.label) >= 60),
                 qPrintable(tick.label));
        // Each label names the whole second its tick stands at.
        QCOMPARE(tick.x,
                 TickX(secondsOf(tick.label), data.range.lower, data.range.upper, width - 40));
        if (k == 0)
            continue;
        // A step of the series, the same all along, and labels apart.
        const double gap = secondsOf(tick.label) - secondsOf(clock.ticks[k - 1].label);
        QVERIFY(step == 0 || gap == step);
        step = gap;
        QVERIFY2(clock.ticks[k - 1].textBox.right() < tick.textBox.left(), qPrintable(tick.label));
    }
    // Ticks stand on multiples of their step, so a step of 30 s gives 1:00 and 1:30 and not 0:50
    // and 1:20.
    QVERIFY(std::fmod(secondsOf(clock.ticks.front().label), step) == 0);
}

void TstChart::statsPanelStaysInsideCard()
{
    // Short rows keep the described place...
    QCOMPARE(StatsPanelX(800, 60), 700);
    // ...wide ones move left so that they end inside the border.
    QCOMPARE(StatsPanelX(800, 128), 800 - 12 - 128);

    // Times above a thousand seconds make the rows wide enough to test the same rule on real text,
    // whose width depends on the font. All rows must start at one x, so the widest decides for the
    // panel.
    const auto record = Record(MakeState({1234.56f, 1300.0f, 1250.0f, 1280.0f, 1299.0f}));
    const auto rows = TextsIn(record, 12, false);
    QCOMPARE(rows.size(), 5);
    for (const auto *row : rows) {
        const double end =
            row->baseline.x() + QFontMetricsF(row->font).horizontalAdvance(row->text);
        QVERIFY2(end <= 800 - 12 + 0.5, qPrintable(row->text));
        QCOMPARE(row->baseline.x(), rows[0]->baseline.x());
    }
}

void TstChart::wideRangesThinTicks_data()
{
    QTest::addColumn<TimeList>("times");
    QTest::addColumn<int>("width");
    QTest::newRow("an hour") << TimeList{0.5f, 3599.0f} << 800;
    QTest::newRow("a day") << TimeList{10.0f, 86400.0f} << 800;
    // From 2^24 on a float can no longer hold each whole number: adding 1 to 16777216 gives the
    // same value again. Counting the axis' seconds in float would never get on, so this row ends
    // only if the steps are worked out otherwise.
    QTest::newRow("past 2^24 s") << TimeList{16777216.0f, 16777300.0f} << 800;
    // Far beyond the range of any integer type, so neither the ticks nor their number may be
    // counted one second at a time.
    QTest::newRow("1e30 s") << TimeList{1.0f, 1e30f} << 800;
    QTest::newRow("narrow viewport") << TimeList{8.0f, 25.0f} << 120;
    // Narrower than the margins on either side, so the plot has no positive width left. There must
    // still be a label, and the count must stay within two.
    QTest::newRow("tiny viewport") << TimeList{8.0f, 25.0f} << 1;
}

void TstChart::wideRangesThinTicks()
{
    QFETCH(TimeList, times);
    QFETCH(int, width);
    const auto record = Record(MakeState(times), {width, 400});
    const auto labels = TextsIn(record, 12, true);
    QVERIFY(!labels.isEmpty());
    // Allows one label for each 10 px, but at least two, so that both ends of a very narrow axis
    // may keep theirs.
    QVERIFY(labels.size() <= std::max(2, width / 10));
    // Neighbouring labels never overlap.
    for (int i = 1; i < labels.size(); ++i) {
        const QFontMetricsF metrics(labels[i]->font);
        const double previousEnd =
            labels[i - 1]->baseline.x() + metrics.horizontalAdvance(labels[i - 1]->text);
        QVERIFY2(previousEnd <= labels[i]->baseline.x(), qPrintable(labels[i]->text));
    }
}

void TstChart::tickSeconds_data()
{
    QTest::addColumn<float>("lower");
    QTest::addColumn<float>("upper");
    QTest::addColumn<int>("plotWidth");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<QList<double>>("ticks");
    // Here a second takes 190 px, well over the spacing of 30, so the step stays at one second.
    QTest::newRow("every second fits")
        << 10.0f << 14.0f << 760 << 30.0 << QList<double>{10, 11, 12, 13, 14};
    // A second takes 15 px, less than the 25 asked for; two seconds take 30 px and fit.
    QTest::newRow("two-second step")
        << 10.0f << 20.0f << 150 << 25.0 << QList<double>{10, 12, 14, 16, 18, 20};
    // Five seconds take about 27.8 px, the first step of the series to reach 25. Ticks stand on
    // multiples of the step, so the first is at 5 and not at the lower end 3.
    QTest::newRow("five on multiples")
        << 3.0f << 21.0f << 100 << 25.0 << QList<double>{5, 10, 15, 20};
    // At about 1.27 px a second, 30 s take 38 px and just miss the spacing of 40, so the step
    // grows to a whole minute.
    QTest::newRow("minutes") << 0.0f << 600.0f << 760 << 40.0
                             << QList<double>{0, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600};
    QTest::newRow("single second") << 12.0f << 12.0f << 760 << 30.0 << QList<double>{12};
    QTest::newRow("upper below lower") << 12.0f << 11.0f << 760 << 30.0 << QList<double>{};
    // With 1.25 px a second the step must be at least 24 s, and no multiple of such a step lies
    // between 101 and 109. The lower end is used then, so that an axis with a valid range is never
    // left without a tick.
    QTest::newRow("no multiple in range") << 101.0f << 109.0f << 10 << 30.0 << QList<double>{101};
    QTest::newRow("not finite") << 0.0f << INFINITY << 760 << 30.0 << QList<double>{};
}

void TstChart::tickSeconds()
{
    QFETCH(float, lower);
    QFETCH(float, upper);
    QFETCH(int, plotWidth);
    QFETCH(double, spacing);
    QFETCH(QList<double>, ticks);
    const auto found = TickSeconds(lower, upper, plotWidth, spacing);
    QCOMPARE(QList<double>(found.begin(), found.end()), ticks);
}

void TstChart::layeredCurvesLookLikeDirectOnes_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("detail");
    // Levels of any one pixel apart at most, or -1 for any, and the share of
    // pixels, in percent, that may stand more than two levels apart.
    QTest::addColumn<int>("worstLevels");
    QTest::addColumn<double>("farPercent");
    QTest::newRow("unscaled") << qreal(1) << QSize(600, 300) << 900 << 2 << 0.0;
    QTest::newRow("twice the pixels") << qreal(2) << QSize(600, 300) << 900 << 2 << 0.0;
    QTest::newRow("one and a half") << qreal(1.5) << QSize(600, 300) << 900 << 2 << 0.0;
    // Large curves are drawn the cheaper way: the same look, with the tips of
    // spikes a pixel or two apart.
    QTest::newRow("large, spiky") << qreal(1) << QSize(1700, 1000) << 990 << -1 << 3.0;
    QTest::newRow("large, spiky, twice the pixels")
        << qreal(2) << QSize(1600, 900) << 990 << -1 << 3.0;
    QTest::newRow("large, one and a half") << qreal(1.5) << QSize(1500, 900) << 700 << -1 << 3.0;
}

void TstChart::layeredCurvesLookLikeDirectOnes()
{
    // An image takes its curves through layers; a picture records them as
    // paths, and replaying it onto an image draws them directly.
    QFETCH(qreal, scale);
    QFETCH(QSize, size);
    QFETCH(int, detail);
    QFETCH(int, worstLevels);
    QFETCH(double, farPercent);
    TimeList fast, slow;
    // The remainders spread the times over a few dozen values without random numbers, so the
    // curves are the same on each platform. Such evenly spaced values give a curve with many
    // spikes at a high detail.
    for (int i = 0; i < 400; ++i) {
        fast.push_back(9.0f + float(i % 37) * 0.11f + float(i % 5) * 0.3f);
        slow.push_back(11.0f + float(i % 41) * 0.17f);
    }
    ChartState state = MakeState(fast, slow);
    state.detail = detail;
    state.showSecondQuartiles = true;

    // Both drawings go through the same scaled painter on the same kind of image, so the only
    // difference between them is the way the curves got there.
    auto paintScaled = [&](const std::function<void(QPainter &)> &paint) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(scale, scale);
        paint(painter);
        return image;
    };
    const QImage layered = paintScaled([&](QPainter &painter) {
        // Makes sure that layers are really in use, at the painter's own scale. Otherwise both
        // images would be drawn directly and the comparison would prove nothing.
        QVERIFY(LayerPixelRatio(painter) == scale);
        PaintChart(painter, state);
    });
    QPicture picture;
    {
        QPainter recorder(&picture);
        // A picture has no size of its own, and PaintChart is told none, so viewport and window
        // give the recorder that of the image. Both charts are then laid out alike.
        recorder.setViewport(QRect(QPoint(0, 0), size));
        recorder.setWindow(QRect(QPoint(0, 0), size));
        QVERIFY(!LayerPixelRatio(recorder));
        PaintChart(recorder, state);
    }
    const QImage direct =
        paintScaled([&](QPainter &painter) { painter.drawPicture(0, 0, picture); });

    int worst = 0;
    int differing = 0;
    int far = 0;
    for (int y = 0; y < layered.height(); ++y) {
        for (int x = 0; x < layered.width(); ++x) {
            const QRgb a = layered.pixel(x, y);
            const QRgb b = direct.pixel(x, y);
            // The distance of two pixels is that of their most different channel, alpha included,
            // so an error in a single channel is not averaged away.
            const int d =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            worst = std::max(worst, d);
            differing += d > 0;
            far += d > 2;
        }
    }
    const int pixels = layered.width() * layered.height();
    // Small charts are held to a strict limit for every pixel. For large ones the limit is -1 and
    // only the share of far pixels counts: 3 percent of 1700 by 1000 pixels are 51,000.
    if (worstLevels >= 0) {
        // Blending a layer rounds once more than drawing directly, nothing else.
        QVERIFY2(worst <= worstLevels,
                 qPrintable(QStringLiteral("%1 levels apart at worst").arg(worst)));
        QVERIFY2(differing < pixels / 10,
                 qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
    }
    QVERIFY2(far <= farPercent / 100 * pixels,
             qPrintable(QStringLiteral("%1 pixels more than two levels apart").arg(far)));
}

void TstChart::curveLayerIsOneDrawing_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("detail");
    // Rounded times, as timers give them, fall on the same hundredths again and again, while
    // unrounded ones hardly ever repeat. The two give curves of different shape at a high detail.
    QTest::addColumn<bool>("rounded");
    QTest::newRow("smooth") << qreal(1) << QSize(822, 392) << 500 << true;
    QTest::newRow("spiky, unrounded") << qreal(1) << QSize(822, 392) << 999 << false;
    QTest::newRow("spiky, to the hundredth") << qreal(1) << QSize(822, 392) << 990 << true;
    QTest::newRow("one and a half") << qreal(1.5) << QSize(600, 300) << 995 << false;
    QTest::newRow("twice the pixels, large") << qreal(2) << QSize(822, 392) << 999 << false;
    QTest::newRow("large") << qreal(1) << QSize(1600, 1000) << 990 << false;
}

void TstChart::curveLayerIsOneDrawing()
{
    // A kept layer, drawn on another thread while the other curve's is, must
    // hold the bytes of drawing its curve alone: any way of drawing layers
    // faster has to keep them, where blending the chart may round.
    QFETCH(qreal, scale);
    QFETCH(QSize, size);
    QFETCH(int, detail);
    QFETCH(bool, rounded);
    // Despite its name, mean is the median of the drawn times, as a lognormal distribution has its
    // median at the exponent of its first parameter; the mean for 12 is about 12.15. Libraries may
    // draw different numbers from one seed, which does no harm here because both drawings compared
    // use the same list.
    const auto session = [rounded](double mean, unsigned seed) {
        std::lognormal_distribution<double> solve(std::log(mean), 0.16);
        std::mt19937_64 rng(seed);
        TimeList times(20000);
        for (float &t : times) {
            const double seconds = solve(rng);
            t = static_cast<float>(rounded ? std::round(seconds * 100.0) / 100.0 : seconds);
        }
        return times;
    };
    ChartState state = MakeState(session(12.0, 1), session(14.0, 2));
    state.detail = detail;
    const ChartLayout layout = LayOut(Derive(state), state, size, ChartFonts::fromBase(QFont()));
    // The image has size times scale pixels and a matching pixel ratio, so in the painter's
    // coordinates it is still as large as the layout. It is not filled, since the test never looks
    // at its pixels, only at the layers.
    QImage target(size * scale, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(scale);
    QPainter painter(&target);
    CurveLayers layers;
    QVERIFY(layers.prepare(painter, layout, state.mainColor, state.secondColor));
    // Both curves must have been drawn anew; a layer that was skipped would leave nothing to
    // compare.
    QCOMPARE(layers.drawnCount(), 2);
    for (const std::optional<CurveShape> *shape : {&layout.main, &layout.second}) {
        QVERIFY(shape->has_value());
        const RasterLayer *layer = layers.layerOf(**shape);
        QVERIFY(layer != nullptr);
        const QColor color = (*shape)->set == ChartSet::Main ? state.mainColor : state.secondColor;
        const QPainterPath &path = (*shape)->path;
        // The outline is drawn around the path and reaches beyond its bounding box. Without the
        // added margin the reference would be cut off at the edges, and its origin and size would
        // not match the kept layer's.
        const QRectF bounds = path.boundingRect().adjusted(-kCurveOutlineReach, -kCurveOutlineReach,
                                                           kCurveOutlineReach, kCurveOutlineReach);
        // Draws the curve by itself in one go on this thread, as the reference. Antialiasing has
        // to be set here because a fresh painter on an image starts without it, and the bytes
        // would differ along each edge.
        const std::optional<RasterLayer> whole =
            RenderLayer(bounds, QSizeF(size), scale, [&](QPainter &p) {
                p.setRenderHint(QPainter::Antialiasing, true);
                DrawCurvePath(p, path, color);
            });
        QVERIFY(whole.has_value());
        // The origin is compared before the pixels: equal images put at different places would
        // still shift the curve in the chart.
        QCOMPARE(layer->origin, whole->origin);
        QCOMPARE(layer->image.devicePixelRatio(), scale);
        QVERIFY(layer->image == whole->image);
    }
}

// Fonts and text drawing need a QGuiApplication, which this macro sets up before the tests run.
QTEST_MAIN(TstChart)
#include "tst_chart.moc"

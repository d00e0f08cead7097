// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/ChartLayout.h"

#include "chart/ChartData.h"
#include "chart/ChartState.h"
#include "chart/CurvePath.h"
#include "chart/FigureFormat.h"
#include "chart/StatsPanel.h"
#include "chart/TextGeometry.h"
#include "chart/TimeAxis.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

std::vector<TickMark> LayOutTicks(const TimeScale &scale, TimeFormat format, int baselineY,
                                  const QFontMetrics &metrics, const QFontMetricsF &textMetrics)
{
    std::vector<TickMark> ticks;
    if (!(scale.upper >= scale.lower))
        return ticks;
    // The widest label sets the step. Clock labels are wider than the seconds
    // they stand for, so a clock axis may take a coarser step of the same
    // series, with its ticks on the same multiples.
    const int widestLabel =
        std::max(metrics.horizontalAdvance(FormatTickTime(double(scale.lower), format)),
                 metrics.horizontalAdvance(FormatTickTime(double(scale.upper), format)));
    const float baseY = static_cast<float>(baselineY);
    const int tickTop = static_cast<int>(baseY - kTickReach);
    const int tickBottom = static_cast<int>(baseY + kTickReach);
    const double labelY = double(baseY + kTickLabelDrop);
    constexpr float kHalfBox = static_cast<float>(kTickLabelBoxWidth / 2);
    for (const double t :
         TickSeconds(scale.lower, scale.upper, scale.plotWidth, widestLabel + kTickLabelGap)) {
        TickMark tick;
        tick.x = scale.xOf(t);
        const int x = static_cast<int>(tick.x);
        tick.line = QLine(x, tickTop, x, tickBottom);
        tick.labelBox =
            QRectF(double(tick.x - kHalfBox), labelY, kTickLabelBoxWidth, kTickLabelBoxHeight);
        tick.label = FormatTickTime(t + 0.0, format); // + 0.0 turns -0 into 0
        const QSizeF text(textMetrics.horizontalAdvance(tick.label), textMetrics.height());
        tick.textBox =
            QRectF(tick.labelBox.center() - QPointF(text.width(), text.height()) / 2, text);
        ticks.push_back(std::move(tick));
    }
    return ticks;
}

// Where the marker of sample `q` meets its curve.
QPoint MarkerTop(const DerivedSet &set, int q, const QRect &plot)
{
    const float count = static_cast<float>(set.samples.size());
    const float offset = static_cast<float>(q) / count * static_cast<float>(plot.width());
    const int x = static_cast<int>(static_cast<float>(kPlotLeft) + offset);
    const int y = static_cast<int>((1.0f - set.samples[static_cast<std::size_t>(q)])
                                       * static_cast<float>(plot.height())
                                   + static_cast<float>(plot.top()));
    return {x, y};
}

// How many rows the labels of `widths` need so that each row fits into
// `room`: label k goes to row k % rows, so a row holds every rows-th label.
std::size_t RowsFor(const std::vector<double> &widths, double gap, double room)
{
    // Tries one row, then two, and so on. With three labels 30 wide, a gap of 5 and room for 70,
    // one row needs 100; with two rows, labels 0 and 2 need 65 and label 1 needs 30, so the result
    // is 2. At one label per row the search ends without a check, even if a label is wider than
    // the room.
    std::size_t rows = 1;
    for (; rows < widths.size(); ++rows) {
        bool fits = true;
        for (std::size_t row = 0; row < rows && fits; ++row) {
            // Starting at minus one gap makes n labels count n - 1 gaps.
            double width = -gap;
            for (std::size_t k = row; k < widths.size(); k += rows)
                width += widths[k] + gap;
            fits = width <= room;
        }
        if (fits)
            break;
    }
    return rows;
}

// What the quartile labels of one chart share: their rows' height and the
// room they may take.
struct LabelRoom
{
    double height = 0.0; // of a label, and the distance between two rows
    double gap = 0.0; // between two labels of a row
    double left = 0.0; // the plot's horizontal span
    double right = 0.0;
    double lowestCentre = 0.0; // of the lowest row
    double ceiling = 0.0; // no label reaches above it

    // How many rows fit from the row at `firstCentre` upwards.
    int rowsFrom(double firstCentre) const
    {
        if (height <= 0.0)
            return 0;
        const double room = firstCentre - height / 2 - ceiling;
        return room < 0.0 ? 0 : static_cast<int>(std::floor(room / height + 1e-9)) + 1;
    }
};

// The marker lines of one curve and their labels, in the order 25, 50, 75 %,
// on rows upwards from the one centred at `firstCentre`: centred on their
// lines on as many rows as that takes (at most `maxRows`), else moved apart
// sideways on the rows there are. Returns the number of rows taken; the
// labels stay empty when they do not fit at all.
int LayOutMarkers(CurveShape &shape, const DerivedSet &set, QSize size, const QRect &plot,
                  double firstCentre, const LabelRoom &room, const QFontMetricsF &metrics,
                  const std::vector<QPointF> &keepClear)
{
    const std::array<QString, 3> texts{
        QCoreApplication::translate("TimesDistributionDialog", "25%"),
        QCoreApplication::translate("TimesDistributionDialog", "50%"),
        QCoreApplication::translate("TimesDistributionDialog", "75%")};
    std::vector<double> centres;
    std::vector<double> widths;
    std::vector<QString> shown;
    for (std::size_t m = 0; m < set.quartiles.size(); ++m) {
        const int q = set.quartiles[m];
        if (q == -1)
            continue;
        const QPoint top = MarkerTop(set, q, plot);
        const int x = top.x();
        shape.markers.emplace_back(top, QPoint(x, size.height() - kPlotBottomInset));
        centres.push_back(x);
        widths.push_back(metrics.horizontalAdvance(texts[m]));
        shown.push_back(texts[m]);
    }
    const int maxRows = room.rowsFrom(firstCentre);
    if (shown.empty() || maxRows <= 0)
        return 0;

    // A label across its line leaves a visible piece of it above, between
    // the curve and the label; one above the curve's point leaves it whole.
    const auto leavesLine = [&](std::size_t k, int row) {
        const double top = firstCentre - double(row) * room.height - room.height / 2;
        const double curve = double(shape.markers[k].y1());
        if (top - kTextClearance - curve < kMarkerShownLength
            && top + room.height + kTextClearance > curve)
            return true;
        // Nor does it hide where another marker meets its curve.
        const QRectF box(centres[k] - widths[k] / 2 - kTextClearance, top - kTextClearance,
                         widths[k] + 2 * kTextClearance, room.height + 2 * kTextClearance);
        return std::any_of(keepClear.begin(), keepClear.end(), [&](const QPointF &point) {
            return point.x() != centres[k] && box.contains(point);
        });
    };

    std::vector<double> lefts(shown.size());
    std::vector<int> rows(shown.size(), 0);
    if (const auto staggered =
            StaggerRows(centres, widths, room.gap, room.left, room.right, maxRows,
                        [&](std::size_t k, int row) { return !leavesLine(k, row); })) {
        rows = *staggered;
        for (std::size_t k = 0; k < shown.size(); ++k)
            lefts[k] = std::clamp(centres[k] - widths[k] / 2, room.left, room.right - widths[k]);
    } else {
        // Moved sideways: every row there is (up to one per label), label k
        // on row k % rows, each row's labels by the least that keeps them apart.
        const std::size_t rowCount =
            std::max(std::min(shown.size(), static_cast<std::size_t>(maxRows)),
                     RowsFor(widths, room.gap, room.right - room.left));
        if (rowCount > static_cast<std::size_t>(maxRows))
            return 0;
        for (std::size_t row = 0; row < rowCount; ++row) {
            std::vector<std::size_t> members;
            std::vector<double> rowCentres;
            std::vector<double> rowWidths;
            for (std::size_t k = row; k < shown.size(); k += rowCount) {
                members.push_back(k);
                rowCentres.push_back(centres[k]);
                rowWidths.push_back(widths[k]);
            }
            const std::vector<double> placed =
                PlaceInRow(rowCentres, rowWidths, room.gap, room.left, room.right);
            for (std::size_t i = 0; i < members.size(); ++i) {
                lefts[members[i]] = placed[i];
                rows[members[i]] = static_cast<int>(row);
            }
        }
        // Too narrow for them, or moved so far that a label no longer
        // stands on its line, which would mislead more than no label.
        for (std::size_t k = 0; k < shown.size(); ++k) {
            if (lefts[k] + widths[k] > room.right + 1e-6 || centres[k] < lefts[k]
                || centres[k] > lefts[k] + widths[k] || leavesLine(k, rows[k]))
                return 0;
        }
    }
    const int taken = *std::max_element(rows.begin(), rows.end()) + 1;
    for (int row = 0; row < taken; ++row)
        shape.rowCentres.push_back(firstCentre - double(row) * room.height);
    shape.labels.resize(shown.size());
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const double centreY = shape.rowCentres[static_cast<std::size_t>(rows[k])];
        shape.labels[k] = {QRectF(lefts[k], centreY - room.height / 2, widths[k], room.height),
                           shown[k], rows[k]};
    }
    return taken;
}

// The outline's points in pixels, as CurvePathOf places them on `plot`.
std::vector<QPointF> OutlineOf(const TimeList &samples, const QRect &plot)
{
    std::vector<QPointF> points;
    points.reserve(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float x = static_cast<float>(i) / 255.0f * static_cast<float>(plot.width());
        const float y = (1.0f - samples[i]) * static_cast<float>(plot.height());
        if (std::isfinite(x) && std::isfinite(y))
            points.emplace_back(double(plot.left()) + double(x), double(plot.top()) + double(y));
    }
    return points;
}

// The highest sample of `samples` in the columns from `left` to `right`
// (widened to the samples around them) on a plot `plotWidth` wide.
float HighestIn(const TimeList &samples, double left, double right, int plotWidth)
{
    float highest = 0.0f;
    const double step = double(plotWidth) / 255.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = double(kPlotLeft) + double(i) * step;
        if (x >= left - step && x <= right + step && std::isfinite(samples[i]))
            highest = std::max(highest, samples[i]);
    }
    return highest;
}

struct PanelPlace
{
    std::optional<int> x; // none: the described place
    double top = kStatsTop;
    int plotTop = kPlotTop;
};

// Where the panel goes: at its described place at the top right unless the
// curves run high there, else where along the plot's top they run lowest;
// the plot is made lower, by at most a third, where the curves still reach
// the panel there.
PanelPlace ChoosePanelPlace(const ChartData &data, const ChartView &view, const ChartLayout &layout,
                            const ChartFonts &fonts, const QPaintDevice *device)
{
    PanelPlace chosen;
    chosen.plotTop = layout.plot.top();
    const QFontMetrics metrics = MetricsOf(fonts.statsFont, device);
    const QFontMetricsF metricsF = MetricsFOf(fonts.statsFont, device);
    const PanelText text = PanelTextOf(data, view, metrics, metricsF);
    int rows = 0;
    for (const StatsBlock &block : text.blocks)
        rows = std::max(rows, static_cast<int>(block.rows.size()));
    if (rows == 0)
        return chosen;
    const int width = layout.size.width();
    const double baselineY = double(layout.baseline.y1());
    const QRectF described =
        StatsBoxOf(LayOutStats(text, width, rows, kStatsTop, metrics), text, metricsF);
    const int describedX = static_cast<int>(std::lround(described.left()));
    // With a band the places left of the described one stand below it,
    // whatever the title's length.
    const double bandTop = layout.bandFoot > 0.0
        ? layout.bandFoot - kCurveOutlineReach + metricsF.ascent()
        : double(kStatsTop);
    // As AboveCurves measures: the outline's reach and the clearance aside.
    const double reach = kCurveOutlineReach + kTextClearance;
    const auto neededTop = [&](const QRectF &box) {
        float highest = 0.0f;
        for (const std::optional<DerivedSet> *set : {&data.main, &data.second}) {
            if (*set)
                highest = std::max(highest,
                                   HighestIn((*set)->samples, box.left() - reach,
                                             box.right() + reach, layout.plot.width()));
        }
        if (!(highest > 0.0f))
            return double(layout.plot.top());
        const double clear = box.bottom() + kTextClearance + kCurveOutlineReach;
        return std::max(double(layout.plot.top()),
                        baselineY - (baselineY - clear) / double(highest));
    };
    double best = neededTop(described);
    const double step = std::max(1.0, double(layout.plot.width()) / 16.0);
    const QRectF free = layout.card.adjusted(kCardBorderWidth, 0, -kCardBorderWidth, 0);
    for (int k = 1;; ++k) {
        const int left = describedX - static_cast<int>(std::lround(double(k) * step));
        if (double(left) < free.left())
            break;
        QRectF box = described;
        box.moveLeft(double(left));
        box.moveTop(bandTop - metricsF.ascent());
        const double needed = neededTop(box);
        // Only a clearly better place moves the panel from where it is described.
        if (needed + 0.5 < best) {
            best = needed;
            chosen.x = left;
            chosen.top = bandTop;
        }
    }
    // Lower only where that makes room for the whole panel: where it cannot,
    // the panel gives way and the curves keep their height.
    const double lowest = double(layout.plot.top()) + (baselineY - layout.plot.top()) / 3.0;
    // A pixel more than needed: the outline's points are placed in floats.
    if (best <= lowest)
        chosen.plotTop = static_cast<int>(std::ceil(best)) + (best > layout.plot.top() ? 1 : 0);
    return chosen;
}

} // namespace

float TimeScale::xOf(double seconds) const
{
    return TickX(seconds, lower, upper, plotWidth);
}

double TimeScale::timeAt(double x) const
{
    // Widened before subtracting, so the span is not rounded to float.
    const double span = double(upper) - double(lower);
    // The negated test also catches a NaN span, and the width check prevents a division by zero.
    if (!(span > 0) || plotWidth <= 0)
        return double(lower);
    // With a range of 10 to 20 and a plot 500 wide, 250 pixels right of the plot's left edge gives
    // 15. x is not clamped, so a point outside the plot gives a time outside the range.
    return double(lower) + (x - kPlotLeft) / plotWidth * span;
}

// Works through the boxes once from left to right, merging each with the runs before it until
// nothing overlaps, then spreads the runs out into one left edge per box. `widths` must be as long
// as `centres`.
std::vector<double> PlaceInRow(const std::vector<double> &centres,
                               const std::vector<double> &widths, double gap, double left,
                               double right)
{
    // Pool adjacent violators: boxes that would overlap form a run placed
    // side by side, at the mean of the places its members ask for.
    struct Run
    {
        std::size_t first;
        std::size_t count;
        double width; // gaps included
        double wantedSum; // of each member's wish for the run's left edge
        double left;
    };
    const auto settle = [&](Run &run) {
        // The maximum keeps the upper bound from falling below `left`, which std::clamp does not
        // allow; a run too wide for the room thus starts at `left`.
        const double highest = std::max(left, right - run.width);
        run.left = std::clamp(run.wantedSum / double(run.count), left, highest);
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        Run run{i, 1, widths[i], centres[i] - widths[i] / 2, 0.0};
        settle(run);
        // A loop, since a merged run may move left and touch the run before it. Two boxes 20 wide
        // centred at 50 and 60 with a gap of 4 want left edges 40 and 50; 40 + 20 + 4 exceeds 50,
        // so they merge.
        while (!runs.empty() && runs.back().left + runs.back().width + gap > run.left) {
            Run &before = runs.back();
            // The joining boxes sit this far right of the merged run's edge, so each one's wish
            // for that edge shrinks by it. In the example the sum is 40 + 50 - 24 = 66 and the
            // edge 33, giving 33 and 57: each box moves by 7.
            const double shift = before.width + gap;
            before.wantedSum += run.wantedSum - double(run.count) * shift;
            before.count += run.count;
            before.width += gap + run.width;
            settle(before);
            // Copied before the pop, which ends the life of the element `before` refers to.
            run = before;
            runs.pop_back();
        }
        runs.push_back(run);
    }
    std::vector<double> lefts;
    lefts.reserve(centres.size());
    for (const Run &run : runs) {
        double x = run.left;
        for (std::size_t i = run.first; i < run.first + run.count; ++i) {
            lefts.push_back(x);
            x += widths[i] + gap;
        }
    }
    return lefts;
}

QString ShownTitle(const QString &title)
{
    return title.toUpper();
}

ChartLayout LayOutPlot(const ChartData &data, const ChartView &view, QSize size,
                       const ChartFonts &fonts, const QPaintDevice *device)
{
    const int width = size.width();
    const int height = size.height();
    ChartLayout layout;
    layout.size = size;
    layout.fonts = fonts;
    layout.card = QRectF(kCardInset, kCardInset, width - 2 * kCardInset, height - 2 * kCardInset);
    const int plotWidth = width - kPlotLeft - kPlotRightInset;
    const int baselineY = height - kPlotBottomInset;
    const QFontMetricsF titleMetrics = MetricsFOf(fonts.titleFont, device);
    layout.titleBaseline = QPointF(kTitleX, double(MetricsOf(fonts.titleFont, device).height()));
    layout.bandFoot = BandFootOf(view, fonts, device);
    layout.labelCeiling = std::max(
        layout.titleBaseline.y() + titleMetrics.descent() + kTextClearance, layout.bandFoot);
    // The curves peak at the band's foot, below the title and caption.
    int plotTop = std::max(kPlotTop, static_cast<int>(std::ceil(layout.bandFoot)));
    layout.plot = QRect(kPlotLeft, plotTop, plotWidth, baselineY - plotTop);
    if (data.empty())
        return layout;

    layout.scale = TimeScale{data.range.lower, data.range.upper, plotWidth};
    layout.baseline = QLine(kPlotLeft, baselineY, width - kPlotRightInset, baselineY);
    layout.ticks =
        LayOutTicks(*layout.scale, view.timeFormat, baselineY, MetricsOf(fonts.tickFont, device),
                    MetricsFOf(fonts.tickFont, device));
    if (view.showStats) {
        const PanelPlace place = ChoosePanelPlace(data, view, layout, fonts, device);
        layout.statsX = place.x;
        layout.statsTop = place.top;
        plotTop = place.plotTop;
        layout.plot = QRect(kPlotLeft, plotTop, plotWidth, baselineY - plotTop);
    }
    const int plotHeight = layout.plot.height();

    const QFontMetricsF labelMetrics = MetricsFOf(fonts.quartileFont, device);
    LabelRoom room;
    room.height = labelMetrics.height();
    room.gap = kQuartileLabelGapChars * labelMetrics.horizontalAdvance(QLatin1Char('0'));
    room.left = kPlotLeft;
    room.right = width - kPlotRightInset;
    // Both curves peak at the plot's top: no label reaches it.
    room.ceiling =
        std::max(layout.labelCeiling, double(plotTop) + kCurveOutlineReach + kTextClearance);
    // The lowest row keeps clear of the tick labels.
    const double tickTop = double(baselineY) + double(kTickLabelDrop) + kTickLabelBoxHeight / 2
        - MetricsFOf(fonts.tickFont, device).height() / 2;
    room.lowestCentre =
        std::min(double(height - kQuartileLabelRise), tickTop - kTextClearance - room.height / 2);

    const bool mainMarkers = data.main && view.showMainQuartiles;
    const bool secondMarkers = data.second && view.showSecondQuartiles;
    // Where every shown marker meets its curve, for no label to hide.
    std::vector<QPointF> markerTops;
    for (const auto &[derived, shown] :
         {std::pair{&data.main, mainMarkers}, std::pair{&data.second, secondMarkers}}) {
        if (!shown)
            continue;
        for (const int q : (*derived)->quartiles) {
            if (q != -1)
                markerTops.emplace_back(MarkerTop(**derived, q, layout.plot));
        }
    }
    int mainRows = 0;
    auto shapeOf = [&](ChartSet set, const DerivedSet &derived, bool markers, double firstCentre) {
        CurveShape shape;
        shape.set = set;
        shape.path = CurvePathOf(derived.samples, plotWidth, plotHeight, kCurveMargin);
        if (plotTop != kPlotTop)
            shape.path.translate(0.0, double(plotTop - kPlotTop));
        shape.outline = OutlineOf(derived.samples, layout.plot);
        if (const std::optional<float> spike = SpikeTime(derived)) {
            // Equal times have no spread to draw: a line of the curve's full
            // height at their time, filled and outlined as a curve would be.
            const double x = double(layout.scale->xOf(double(*spike)));
            if (x >= kPlotLeft && x <= double(kPlotLeft + plotWidth)) {
                shape.path.moveTo(x, double(baselineY));
                shape.path.lineTo(x, double(plotTop));
            }
        }
        shape.keyed = mainMarkers && secondMarkers;
        if (markers) {
            const int rows = LayOutMarkers(shape, derived, size, layout.plot, firstCentre, room,
                                           labelMetrics, markerTops);
            if (set == ChartSet::Main)
                mainRows = rows;
        }
        return shape;
    };
    if (data.main)
        layout.main = shapeOf(ChartSet::Main, *data.main, mainMarkers, room.lowestCentre);
    if (data.second) {
        // With both sets' labels the background's take the rows above.
        const double firstCentre = room.lowestCentre - double(mainRows) * room.height;
        layout.second = shapeOf(ChartSet::Second, *data.second, secondMarkers, firstCentre);
    }
    return layout;
}

double BandFootOf(const ChartView &view, const ChartFonts &fonts, const QPaintDevice *device)
{
    const std::vector<double> baselines = CaptionBaselines(view, fonts, device);
    if (!baselines.empty())
        return baselines.back() + MetricsFOf(fonts.statsFont, device).descent() + kTextClearance
            + kCurveOutlineReach;
    if (view.title.isEmpty())
        return 0.0;
    return double(MetricsOf(fonts.titleFont, device).height())
        + MetricsFOf(fonts.titleFont, device).descent() + kTextClearance + kCurveOutlineReach;
}

std::vector<double> CaptionBaselines(const ChartView &view, const ChartFonts &fonts,
                                     const QPaintDevice *device)
{
    std::vector<double> baselines;
    if (view.caption.empty())
        return baselines;
    const QFontMetricsF metrics = MetricsFOf(fonts.statsFont, device);
    // Under the title's descent, or where the panel's first row stands.
    double y = view.title.isEmpty() ? double(kStatsTop)
                                    : double(MetricsOf(fonts.titleFont, device).height())
            + MetricsFOf(fonts.titleFont, device).descent() + metrics.ascent();
    for (std::size_t k = 0; k < view.caption.size(); ++k) {
        baselines.push_back(y);
        y += metrics.height();
    }
    return baselines;
}

bool AboveCurves(const QRectF &box, const ChartLayout &layout)
{
    if (box.isEmpty())
        return true;
    const double reach = kCurveOutlineReach + kTextClearance;
    const double lowest = box.bottom() + reach;
    for (const std::optional<CurveShape> *shape : {&layout.second, &layout.main}) {
        if (!*shape)
            continue;
        const std::vector<QPointF> &outline = (*shape)->outline;
        for (std::size_t k = 0; k < outline.size(); ++k) {
            // A segment that reaches into the box's columns counts at both ends.
            const double from = k == 0 ? outline[k].x() : outline[k - 1].x();
            const double to = k + 1 == outline.size() ? outline[k].x() : outline[k + 1].x();
            if (to < box.left() - reach || from > box.right() + reach)
                continue;
            if (outline[k].y() < lowest)
                return false;
        }
    }
    return true;
}

bool QuartileLabelsShown(const std::optional<CurveShape> &shape, const GaveWay &gaveWay)
{
    return shape && !shape->labels.empty()
        && std::find(gaveWay.quartileLabelsLeftOut.begin(), gaveWay.quartileLabelsLeftOut.end(),
                     shape->set)
        == gaveWay.quartileLabelsLeftOut.end();
}

std::vector<TextBox> TextBoxesOf(const ChartLayout &layout)
{
    std::vector<TextBox> texts;
    if (!layout.titleBox.isEmpty())
        texts.push_back({ChartText::Title, layout.titleBox});
    for (const CaptionBox &line : layout.captionBoxes)
        texts.push_back({ChartText::Caption, line.box});
    if (!layout.statsBox.isEmpty())
        texts.push_back({ChartText::Stats, layout.statsBox});
    for (const std::optional<CurveShape> *shape : {&layout.second, &layout.main}) {
        if (!QuartileLabelsShown(*shape, layout.gaveWay))
            continue;
        for (const QuartileLabel &label : (*shape)->labels)
            texts.push_back({ChartText::QuartileLabel, label.box});
    }
    if (layout.target && !layout.target->labelBox.isEmpty())
        texts.push_back({ChartText::TargetLabel, layout.target->labelBox});
    for (const TickMark &tick : layout.ticks)
        texts.push_back({ChartText::TickLabel, tick.textBox});
    return texts;
}

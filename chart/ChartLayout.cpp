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

// How many rows the labels of `widths` need so that each row fits into
// `room`: label k goes to row k % rows, so a row holds every rows-th label.
std::size_t RowsFor(const std::vector<double> &widths, double gap, double room)
{
    std::size_t rows = 1;
    for (; rows < widths.size(); ++rows) {
        bool fits = true;
        for (std::size_t row = 0; row < rows && fits; ++row) {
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
int LayOutMarkers(CurveShape &shape, const DerivedSet &set, QSize size, int plotWidth,
                  int plotHeight, double firstCentre, const LabelRoom &room,
                  const QFontMetricsF &metrics)
{
    const std::array<QString, 3> texts{
        QCoreApplication::translate("TimesDistributionDialog", "25%"),
        QCoreApplication::translate("TimesDistributionDialog", "50%"),
        QCoreApplication::translate("TimesDistributionDialog", "75%")};
    const float count = static_cast<float>(set.samples.size());
    std::vector<double> centres;
    std::vector<double> widths;
    std::vector<QString> shown;
    for (std::size_t m = 0; m < set.quartiles.size(); ++m) {
        const int q = set.quartiles[m];
        if (q == -1)
            continue;
        const float offset = static_cast<float>(q) / count * static_cast<float>(plotWidth);
        const int x = static_cast<int>(static_cast<float>(kPlotLeft) + offset);
        const int y = static_cast<int>((1.0f - set.samples[static_cast<std::size_t>(q)])
                                           * static_cast<float>(plotHeight)
                                       + static_cast<float>(kPlotTop));
        shape.markers.emplace_back(x, y, x, size.height() - kPlotBottomInset);
        centres.push_back(x);
        widths.push_back(metrics.horizontalAdvance(texts[m]));
        shown.push_back(texts[m]);
    }
    const int maxRows = room.rowsFrom(firstCentre);
    if (shown.empty() || maxRows <= 0)
        return 0;

    std::vector<double> lefts(shown.size());
    std::vector<int> rows(shown.size(), 0);
    if (const auto staggered =
            StaggerRows(centres, widths, room.gap, room.left, room.right, maxRows)) {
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
                || centres[k] > lefts[k] + widths[k])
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

} // namespace

float TimeScale::xOf(double seconds) const
{
    return TickX(seconds, lower, upper, plotWidth);
}

double TimeScale::timeAt(double x) const
{
    const double span = double(upper) - double(lower);
    if (!(span > 0) || plotWidth <= 0)
        return double(lower);
    return double(lower) + (x - kPlotLeft) / plotWidth * span;
}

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
        const double highest = std::max(left, right - run.width);
        run.left = std::clamp(run.wantedSum / double(run.count), left, highest);
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        Run run{i, 1, widths[i], centres[i] - widths[i] / 2, 0.0};
        settle(run);
        while (!runs.empty() && runs.back().left + runs.back().width + gap > run.left) {
            Run &before = runs.back();
            const double shift = before.width + gap;
            before.wantedSum += run.wantedSum - double(run.count) * shift;
            before.count += run.count;
            before.width += gap + run.width;
            settle(before);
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
    const int plotHeight = height - kPlotTop - kPlotBottomInset;
    layout.plot = QRect(kPlotLeft, kPlotTop, plotWidth, plotHeight);
    const QFontMetricsF titleMetrics = MetricsFOf(fonts.titleFont, device);
    layout.titleBaseline = QPointF(kTitleX, double(MetricsOf(fonts.titleFont, device).height()));
    layout.labelCeiling = layout.titleBaseline.y() + titleMetrics.descent() + kTextClearance;
    if (data.empty())
        return layout;

    const int baselineY = height - kPlotBottomInset;
    layout.scale = TimeScale{data.range.lower, data.range.upper, plotWidth};
    layout.baseline = QLine(kPlotLeft, baselineY, width - kPlotRightInset, baselineY);
    layout.ticks =
        LayOutTicks(*layout.scale, view.timeFormat, baselineY, MetricsOf(fonts.tickFont, device),
                    MetricsFOf(fonts.tickFont, device));

    const QFontMetricsF labelMetrics = MetricsFOf(fonts.quartileFont, device);
    LabelRoom room;
    room.height = labelMetrics.height();
    room.gap = kQuartileLabelGapChars * labelMetrics.horizontalAdvance(QLatin1Char('0'));
    room.left = kPlotLeft;
    room.right = width - kPlotRightInset;
    room.ceiling = layout.labelCeiling;
    // The lowest row keeps clear of the tick labels.
    const double tickTop = double(baselineY) + double(kTickLabelDrop) + kTickLabelBoxHeight / 2
        - MetricsFOf(fonts.tickFont, device).height() / 2;
    room.lowestCentre =
        std::min(double(height - kQuartileLabelRise), tickTop - kTextClearance - room.height / 2);

    const bool mainMarkers = data.main && view.showMainQuartiles;
    const bool secondMarkers = data.second && view.showSecondQuartiles;
    int mainRows = 0;
    auto shapeOf = [&](ChartSet set, const DerivedSet &derived, bool markers, double firstCentre) {
        CurveShape shape;
        shape.set = set;
        shape.path = CurvePathOf(derived.samples, plotWidth, plotHeight, kCurveMargin);
        shape.keyed = mainMarkers && secondMarkers;
        if (markers) {
            const int rows = LayOutMarkers(shape, derived, size, plotWidth, plotHeight, firstCentre,
                                           room, labelMetrics);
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

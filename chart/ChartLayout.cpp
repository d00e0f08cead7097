// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/ChartLayout.h"

#include "chart/ChartData.h"
#include "chart/ChartState.h"
#include "chart/CurvePath.h"
#include "chart/StatsPanel.h"
#include "chart/TimeAxis.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <array>

namespace {

QString TickLabel(double seconds)
{
    return QString::number(seconds, 'f', 0);
}

std::vector<TickMark> LayOutTicks(const TimeScale &scale, int baselineY,
                                  const QFontMetrics &metrics)
{
    std::vector<TickMark> ticks;
    if (!(scale.upper >= scale.lower))
        return ticks;
    const int widestLabel = std::max(metrics.horizontalAdvance(TickLabel(double(scale.lower))),
                                     metrics.horizontalAdvance(TickLabel(double(scale.upper))));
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
        tick.label = TickLabel(t + 0.0); // + 0.0 turns -0 into 0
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

// The marker lines of one curve and their labels, in the order 25, 50, 75 %,
// the labels on the row centred at `centreY` and, where the card is too
// narrow for one row, on rows above it. Returns the number of label rows.
std::size_t LayOutMarkers(CurveShape &shape, const DerivedSet &set, QSize size, int plotWidth,
                          int plotHeight, double centreY, const QFontMetricsF &metrics)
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
    if (shown.empty())
        return 0;

    const double left = kQuartileLabelInset;
    const double right = size.width() - kQuartileLabelInset;
    const std::size_t rows = RowsFor(widths, kQuartileLabelGap, right - left);
    const double height = metrics.height();
    shape.labels.resize(shown.size());
    for (std::size_t row = 0; row < rows; ++row) {
        std::vector<std::size_t> members;
        std::vector<double> rowCentres;
        std::vector<double> rowWidths;
        for (std::size_t k = row; k < shown.size(); k += rows) {
            members.push_back(k);
            rowCentres.push_back(centres[k]);
            rowWidths.push_back(widths[k]);
        }
        const std::vector<double> lefts =
            PlaceInRow(rowCentres, rowWidths, kQuartileLabelGap, left, right);
        const double rowCentreY = centreY - double(row) * height;
        for (std::size_t i = 0; i < members.size(); ++i) {
            const std::size_t k = members[i];
            shape.labels[k] = {QRectF(lefts[i], rowCentreY - height / 2, widths[k], height),
                               shown[k]};
        }
    }
    return rows;
}

std::vector<StatsBlock> LayOutStats(const ChartData &data, int width, const QFontMetrics &metrics)
{
    std::vector<StatsBlock> blocks;
    // The foreground figures first; the background block follows when both
    // lists hold times, or stands alone when only it does.
    if (data.main)
        blocks.push_back({ChartSet::Main, StatsRows(data.main->figures), {}, {}});
    if (data.second)
        blocks.push_back({ChartSet::Second, StatsRows(data.second->figures), {}, {}});
    int widest = 0;
    for (const StatsBlock &block : blocks) {
        for (const QString &row : block.rows)
            widest = std::max(widest, metrics.horizontalAdvance(row));
    }

    const int roomX = StatsPanelX(width, kStatsKeyRoom + widest);
    const double rowX = roomX + kStatsKeyRoom;
    const double keyX = roomX + kStatsKeyWidth / 2;
    const int lineHeight = metrics.height();
    int y = kStatsTop;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (b > 0)
            y += lineHeight; // an empty line between blocks
        StatsBlock &block = blocks[b];
        for (qsizetype k = 0; k < block.rows.size(); ++k) {
            block.baselines.emplace_back(rowX, y);
            y += lineHeight;
        }
        block.key = QLineF(keyX, block.baselines.front().y() - metrics.capHeight(), keyX,
                           block.baselines.back().y());
    }
    return blocks;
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

ChartLayout LayOut(const ChartData &data, const ChartView &view, QSize size,
                   const ChartFonts &fonts, const QPaintDevice *device)
{
    const int W = size.width();
    const int H = size.height();
    ChartLayout layout;
    layout.size = size;
    layout.fonts = fonts;
    layout.title = ShownTitle(view.title);
    layout.card = QRectF(kCardInset, kCardInset, W - 2 * kCardInset, H - 2 * kCardInset);
    const int plotWidth = W - kPlotLeft - kPlotRightInset;
    const int plotHeight = H - kPlotTop - kPlotBottomInset;
    layout.plot = QRect(kPlotLeft, kPlotTop, plotWidth, plotHeight);
    layout.titleBaseline = QPointF(kTitleX, double(MetricsOf(fonts.titleFont, device).height()));
    if (data.empty())
        return layout;

    const int baselineY = H - kPlotBottomInset;
    layout.scale = TimeScale{data.range.lower, data.range.upper, plotWidth};
    layout.baseline = QLine(kPlotLeft, baselineY, W - kPlotRightInset, baselineY);
    layout.ticks = LayOutTicks(*layout.scale, baselineY, MetricsOf(fonts.tickFont, device));

    const QFontMetricsF labelMetrics = MetricsFOf(fonts.quartileFont, device);
    const double labelCentreY = H - kQuartileLabelRise;
    const bool mainMarkers = data.main && view.showMainQuartiles;
    const bool secondMarkers = data.second && view.showSecondQuartiles;
    std::size_t mainRows = 0;
    auto shapeOf = [&](ChartSet set, const DerivedSet &derived, bool markers, double centreY) {
        CurveShape shape;
        shape.set = set;
        shape.path = CurvePathOf(derived.samples, plotWidth, plotHeight, kCurveMargin);
        if (markers) {
            const std::size_t rows =
                LayOutMarkers(shape, derived, size, plotWidth, plotHeight, centreY, labelMetrics);
            if (set == ChartSet::Main)
                mainRows = rows;
        }
        return shape;
    };
    if (data.main)
        layout.main = shapeOf(ChartSet::Main, *data.main, mainMarkers, labelCentreY);
    if (data.second) {
        // With both sets' labels the background's take the rows above.
        const double centreY = labelCentreY - double(mainRows) * labelMetrics.height();
        layout.second = shapeOf(ChartSet::Second, *data.second, secondMarkers, centreY);
    }

    if (view.showStats)
        layout.stats = LayOutStats(data, W, MetricsOf(fonts.statsFont, device));
    return layout;
}

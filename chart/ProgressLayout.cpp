// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/ProgressLayout.h"

#include "chart/ChartStyle.h"
#include "chart/FigureFormat.h"
#include "chart/TimeAxis.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Works out where the title, notes, ridges, labels and ticks of a progress chart go, without
// painting. LayoutProgress stacks the title and notes downwards from the top, fixes the time axis
// from the bottom and shares the height between them among the ridges. When room runs short it
// gives up the counts in the labels, then the labels, then every second group, and at last puts a
// note in place of the panels, recording each step in gaveWay. The helpers measure labels, pick
// rows and space the baselines; ProgressPanel::xOf and ProgressLayout::textBoxes answer questions
// about the result.
QString CountedName(const ProgressRidge &ridge)
{
    //: A ridge's label on the progress chart: the group, then its solves.
    return QCoreApplication::translate("TimesDistributionDialog", "%1 · %2")
        .arg(ridge.name, FormatCount(static_cast<std::size_t>(ridge.count)));
}

// Rounded up, so that a gutter of this width holds each label in full. A set without ridges gives
// 0.
double WidestLabel(const ProgressSet &set, const QFontMetricsF &metrics, bool counts)
{
    double widest = 0.0;
    for (const auto &ridge : set.ridges)
        widest =
            std::max(widest, metrics.horizontalAdvance(counts ? CountedName(ridge) : ridge.name));
    return std::ceil(widest);
}

// The rows that keep a ridge, newest always, counted from the bottom.
std::vector<int> ShownRidges(int count, int stride)
{
    // Ridges are stored oldest first, so the walk starts at the last index. With a stride of 2, 7
    // ridges give 0, 2, 4, 6 and 6 ridges give 1, 3, 5.
    std::vector<int> shown;
    for (int r = count - 1; r >= 0; r -= stride)
        shown.push_back(r);
    std::reverse(shown.begin(), shown.end());
    return shown;
}

// Baselines for `rows` ridges in [top, bottom]: the top ridge's peak and a
// label standing on the top baseline both stay inside.
double PitchFor(int rows, double top, double bottom, double labelHeight)
{
    const double height = bottom - top;
    // A single row has no gap to share out, so its ridge gets the height less one label. This also
    // keeps the divisions below away from rows - 1 = 0.
    if (rows <= 1)
        return std::max(height - labelHeight, 0.0) / kRidgeRise;
    // The gaps between the baselines and the rise of the top ridge fill the height together. If
    // the rise were 2, 5 rows in 300 px would get 300 / (4 + 2) = 50 px each, with 100 px for the
    // top ridge.
    double pitch = height / (rows - 1 + kRidgeRise);
    // Where the top ridge is lower than a label, the label sets the room above the first baseline
    // and the gaps share the rest.
    if (pitch * kRidgeRise < labelHeight)
        pitch = (height - labelHeight) / (rows - 1);
    return pitch;
}

} // namespace

// Maps a time to a pixel in a straight line: with a range of 10 to 20 s and a plot 400 px wide
// starting at 100, 15 s lands on 300.
double ProgressPanel::xOf(double seconds, const TimeRange &range) const
{
    const double span = static_cast<double>(range.upper) - static_cast<double>(range.lower);
    // Written as a negation so that a NaN span takes this way out too, along with an empty or
    // reversed range.
    if (!(span > 0.0))
        return plot.left();
    return plot.left() + (seconds - static_cast<double>(range.lower)) / span * plot.width();
}

std::vector<QRectF> ProgressLayout::textBoxes() const
{
    std::vector<QRectF> boxes;
    if (title)
        boxes.push_back(title->box);
    for (const auto &note : notes)
        boxes.push_back(note.box);
    for (const auto &panel : panels) {
        for (const auto &row : panel.rows) {
            // Rows have no box when the labels were thinned out or dropped.
            if (row.label)
                boxes.push_back(*row.label);
        }
        for (const auto &tick : panel.ticks)
            boxes.push_back(tick.box);
    }
    return boxes;
}

ProgressLayout LayoutProgress(const ProgressChart &chart, QSize size,
                              const QFontMetricsF &labelMetrics, const QFontMetricsF &tickMetrics,
                              const QFontMetricsF &titleMetrics)
{
    ProgressLayout layout;
    const QRectF room(kRidgeMargin, kRidgeMargin, size.width() - 2 * kRidgeMargin,
                      size.height() - 2 * kRidgeMargin);
    // The running top edge of the free room: the title and each note push it down, and the ridges
    // start where it ends up.
    double top = room.top();
    if (!chart.title.isEmpty()) {
        const QString text = chart.title.toUpper();
        // Only the box is held to the room's width; the text is stored whole.
        const QRectF box(room.left(), top,
                         std::min(titleMetrics.horizontalAdvance(text), room.width()),
                         titleMetrics.height());
        layout.title = ProgressText{text, box};
        top = box.bottom() + kRidgeLabelSpacing;
    }
    const double lineHeight = std::ceil(labelMetrics.height());
    // Moves top, so a note added after a pitch was worked out makes that pitch out of date.
    auto addNote = [&](const QString &text) {
        const QRectF box(room.left(), top,
                         std::min(labelMetrics.horizontalAdvance(text), room.width()), lineHeight);
        layout.notes.push_back({text, box});
        top = box.bottom() + kRidgeLabelSpacing;
    };
    for (const QString &line : chart.caption)
        addNote(line);
    int smallGroups = 0;
    int largestSet = 0;
    for (const auto &set : chart.sets) {
        smallGroups += set.smallGroups;
        // The largest set decides the pitch for all panels, which keeps their rows level with each
        // other.
        largestSet = std::max(largestSet, static_cast<int>(set.ridges.size()));
    }
    if (smallGroups > 0)
        addNote(QCoreApplication::translate("TimesDistributionDialog",
                                            "%n groups with fewer than 5 solves shown as dots",
                                            nullptr, smallGroups));

    const double tickHeight = std::ceil(tickMetrics.height());
    const double axisY = room.bottom() - tickHeight - kTickLabelGap;
    const int sets = static_cast<int>(chart.sets.size());
    const double panelWidth = sets > 0 ? (room.width() - (sets - 1) * kRidgePanelGap) / sets : 0.0;

    // Labels first: as many as fit one above the other, then without counts,
    // then none; the ridges themselves give way only after that.
    bool counts = true;
    double gutter = 0.0;
    bool labels = true;
    // One gutter for all panels, as wide as the widest label of any set, so that the plots are
    // equally wide.
    for (const auto &set : chart.sets)
        gutter = std::max(gutter, WidestLabel(set, labelMetrics, true));
    if (gutter > panelWidth * kRidgeGutterShare) {
        counts = false;
        layout.gaveWay.push_back(ProgressGiveWay::CountsLeftOut);
        gutter = 0.0;
        for (const auto &set : chart.sets)
            gutter = std::max(gutter, WidestLabel(set, labelMetrics, false));
        // Even the bare names are too wide, so the gutter goes as well and the plots take the full
        // panel width. CountsLeftOut stays recorded beside FewerLabels.
        if (gutter > panelWidth * kRidgeGutterShare) {
            labels = false;
            gutter = 0.0;
            layout.gaveWay.push_back(ProgressGiveWay::FewerLabels);
        }
    }
    const double plotWidth = panelWidth - (labels ? gutter + kRidgeGutterGap : 0.0);
    const double labelRoom = labels ? lineHeight : 0.0;

    int stride = 1;
    double pitch = PitchFor(largestSet, top, axisY, labelRoom);
    // The note goes in before the second PitchFor because it takes height from the ridges.
    // (largestSet + 1) / 2 is the number of rows ShownRidges keeps at a stride of 2: 4 of 7, 3 of
    // 6. A single ridge cannot be thinned.
    if (pitch < kRidgeMinPitch && largestSet > 1) {
        stride = 2;
        layout.gaveWay.push_back(ProgressGiveWay::EverySecondGroup);
        addNote(QCoreApplication::translate("TimesDistributionDialog",
                                            "Every second group shown: enlarge the chart for all"));
        pitch = PitchFor((largestSet + 1) / 2, top, axisY, labelRoom);
    }
    // From here the layout has no panels, only the title and the notes that fit.
    if (sets == 0 || pitch < kRidgeMinPitch || plotWidth < kRidgeMinPlotWidth) {
        layout.gaveWay.push_back(ProgressGiveWay::Note);
        addNote(QCoreApplication::translate("TimesDistributionDialog",
                                            "Too small for %n groups: enlarge the chart", nullptr,
                                            largestSet));
        std::sort(layout.gaveWay.begin(), layout.gaveWay.end());
        // A note that no longer fits leaves the chart blank rather than cut.
        std::erase_if(layout.notes,
                      [&](const ProgressText &note) { return note.box.bottom() > room.bottom(); });
        return layout;
    }
    // Labels need a line and its spacing each: if those make 18 px and the pitch is 10, 18 / 10
    // rounds up to 2 and every second row is labelled.
    const int labelStride = labels
        ? std::max(1, static_cast<int>(std::ceil((lineHeight + kRidgeLabelSpacing) / pitch)))
        : 0;
    // Cannot record FewerLabels twice: once the labels are dropped, labelStride is 0.
    if (labelStride > 1)
        layout.gaveWay.push_back(ProgressGiveWay::FewerLabels);
    // The steps were added as they were decided, where FewerLabels can come before
    // EverySecondGroup; sorting puts them in the order of the enum's values.
    std::sort(layout.gaveWay.begin(), layout.gaveWay.end());

    const double ridgeHeight = pitch * kRidgeRise;
    // Takes the larger of the two heights as PitchFor does, so with two or more rows in the
    // largest set the last baseline falls on the axis.
    const double firstBaseline = top + std::max(ridgeHeight, labelRoom);
    for (int s = 0; s < sets; ++s) {
        const ProgressSet &set = chart.sets[static_cast<std::size_t>(s)];
        ProgressPanel panel;
        panel.set = s;
        const double left = room.left() + s * (panelWidth + kRidgePanelGap);
        // The plot sits at the panel's right end; the gutter and its gap take what is left of it.
        panel.plot = QRectF(left + panelWidth - plotWidth, top, plotWidth, axisY - top);
        panel.ridgeHeight = ridgeHeight;
        panel.axisY = axisY;
        const int count = static_cast<int>(set.ridges.size());
        const std::vector<int> shown = ShownRidges(count, stride);
        // A set with fewer groups than the other keeps the same pitch, its
        // newest group on the same bottom baseline, so rows read across.
        const double offset =
            static_cast<double>(static_cast<int>(ShownRidges(largestSet, stride).size())
                                - static_cast<int>(shown.size()));
        for (std::size_t k = 0; k < shown.size(); ++k) {
            RidgeRow row;
            row.ridge = shown[k];
            // If the largest set shows 5 rows and this one 3, the offset is 2 and the rows take
            // the third to fifth baselines.
            row.baseline = firstBaseline + (offset + static_cast<double>(k)) * pitch;
            const int fromBottom = static_cast<int>(shown.size() - 1 - k);
            // Counted from the bottom, so the newest ridge keeps its label whatever the stride.
            // Testing labels first also avoids a remainder by a labelStride of 0.
            if (labels && fromBottom % labelStride == 0) {
                const ProgressRidge &ridge = set.ridges[static_cast<std::size_t>(row.ridge)];
                row.labelText = counts ? CountedName(ridge) : ridge.name;
                const double width = labelMetrics.horizontalAdvance(row.labelText);
                // Ends at the gutter's right edge and stands on the ridge's baseline.
                row.label =
                    QRectF(left + gutter - width, row.baseline - lineHeight, width, lineHeight);
            }
            panel.rows.push_back(std::move(row));
        }
        // The wider of the two end labels stands in for all ticks when TickSeconds spaces them.
        const double widestTick = std::max(
            tickMetrics.horizontalAdvance(FormatTickTime(chart.range.lower, chart.timeFormat)),
            tickMetrics.horizontalAdvance(FormatTickTime(chart.range.upper, chart.timeFormat)));
        const std::vector<double> ticks =
            TickSeconds(chart.range.lower, chart.range.upper, static_cast<int>(plotWidth),
                        widestTick + kTickLabelGap);
        for (const double seconds : ticks) {
            ProgressTick tick;
            tick.x = panel.xOf(seconds, chart.range);
            tick.text = FormatTickTime(seconds, chart.timeFormat);
            const double width = tickMetrics.horizontalAdvance(tick.text);
            tick.box = QRectF(tick.x - width / 2, axisY + kTickLabelGap / 2.0, width, tickHeight);
            // The ends' labels stay inside the panel, and clear of each other.
            tick.box.moveLeft(std::clamp(tick.box.left(), left, left + panelWidth - width));
            // Checked after the move above, which can bring neighbours together. A tick too close
            // to the last one kept is dropped whole, its mark as well as its text.
            if (!panel.ticks.empty()
                && tick.box.left() < panel.ticks.back().box.right() + kTickLabelGap)
                continue;
            panel.ticks.push_back(tick);
        }
        layout.panels.push_back(std::move(panel));
    }
    return layout;
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/TextLayout.h"

#include "chart/ChartData.h"
#include "chart/ChartState.h"
#include "chart/StatsPanel.h"
#include "chart/TargetLine.h"
#include "chart/TextGeometry.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

// Each block's rows and their widths, measured once for every try of the
// panel: the foreground figures first; the background block follows when
// both lists hold times, or stands alone when only it does.
struct StatsText
{
    std::vector<StatsBlock> blocks; // rows only
    std::vector<std::vector<double>> widths; // of each block's rows
    std::vector<std::vector<int>> wholeWidths; // the same in whole pixels, for the panel's x
};

StatsText StatsTextOf(const ChartData &data, const ChartView &view,
                      const QFontMetrics &wholeMetrics, const QFontMetricsF &metrics)
{
    StatsText text;
    if (data.main)
        text.blocks.push_back({ChartSet::Main,
                               StatsRows({data.main->figures, data.main->mean, view.figure,
                                          view.mainDnfFigures, view.timeFormat}),
                               {},
                               {}});
    if (data.second)
        text.blocks.push_back(
            {ChartSet::Second,
             StatsRows({data.second->figures, data.second->mean, view.secondFigure,
                        view.secondDnfFigures, view.timeFormat}),
             {},
             {}});
    for (const StatsBlock &block : text.blocks) {
        std::vector<double> widths;
        std::vector<int> wholeWidths;
        for (const QString &row : block.rows) {
            widths.push_back(metrics.horizontalAdvance(row));
            wholeWidths.push_back(wholeMetrics.horizontalAdvance(row));
        }
        text.widths.push_back(std::move(widths));
        text.wholeWidths.push_back(std::move(wholeWidths));
    }
    return text;
}

std::vector<StatsBlock> LayOutStats(const StatsText &text, int width, int keptRows, double top,
                                    const QFontMetrics &metrics)
{
    std::vector<StatsBlock> blocks = text.blocks;
    int widest = 0;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        StatsBlock &block = blocks[b];
        block.rows = block.rows.mid(0, keptRows);
        for (qsizetype k = 0; k < block.rows.size(); ++k)
            widest = std::max(widest, text.wholeWidths[b][static_cast<std::size_t>(k)]);
    }

    const int roomX = StatsPanelX(width, kStatsKeyRoom + widest);
    const double rowX = roomX + kStatsKeyRoom;
    const double keyX = roomX + kStatsKeyWidth / 2;
    const int lineHeight = metrics.height();
    double y = top;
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

// The panel's extent: from its keys' left edge to its widest row's end, from
// its first row's ascent to its last row's descent.
QRectF StatsBoxOf(const std::vector<StatsBlock> &blocks, const StatsText &text,
                  const QFontMetricsF &metrics)
{
    if (blocks.empty())
        return {};
    double left = blocks.front().key.x1() - kStatsKeyWidth / 2;
    double right = left;
    const double top = blocks.front().baselines.front().y() - metrics.ascent();
    double bottom = top;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const StatsBlock &block = blocks[b];
        for (qsizetype k = 0; k < block.rows.size(); ++k) {
            const QPointF &baseline = block.baselines[static_cast<std::size_t>(k)];
            right = std::max(right, baseline.x() + text.widths[b][static_cast<std::size_t>(k)]);
            bottom = std::max(bottom, baseline.y() + metrics.descent());
        }
        left = std::min(left, block.key.x1() - kStatsKeyWidth / 2);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// Where any text may go: inside the card's border, above the baseline
// (tick labels apart).
QRectF TextRoom(const ChartLayout &layout)
{
    const qreal inset = kCardBorderWidth;
    QRectF room = layout.card.adjusted(inset, inset, -inset, -inset);
    // A row's ascent may reach over the border at the top: its text does not.
    room.setTop(0.0);
    if (layout.scale)
        room.setBottom(double(layout.baseline.y1()) - kBaselineWidth / 2 - kTextClearance);
    return room;
}

std::vector<QRectF> BoxesOf(const std::vector<TextBox> &texts)
{
    std::vector<QRectF> boxes;
    boxes.reserve(texts.size());
    for (const TextBox &text : texts)
        boxes.push_back(text.box);
    return boxes;
}

// Each marker down to just above its own label (where the label lies on its
// line), broken where another text lies across it; the target's line too.
void CutLines(ChartLayout &layout)
{
    std::vector<QRectF> texts = BoxesOf(TextBoxesOf(layout));
    for (std::optional<CurveShape> *shape : {&layout.second, &layout.main}) {
        if (!*shape)
            continue;
        CurveShape &curve = **shape;
        const bool labelled = QuartileLabelsShown(*shape, layout.gaveWay);
        curve.markerPieces.clear();
        for (std::size_t k = 0; k < curve.markers.size(); ++k) {
            QLine line = curve.markers[k];
            if (labelled) {
                const QRectF &own = curve.labels[k].box;
                if (double(line.x1()) >= own.left() && double(line.x1()) <= own.right())
                    line.setP2(QPoint(line.x1(),
                                      static_cast<int>(std::floor(own.top() - kTextClearance))));
            }
            curve.markerPieces.push_back(line.y2() > line.y1()
                                             ? PiecesAround(line, texts, kTextClearance)
                                             : std::vector<QLine>{});
        }
    }
    if (layout.target && layout.target->line)
        layout.target->linePieces = PiecesAround(*layout.target->line, texts, kTextClearance);
}

} // namespace

ChartLayout LayOut(const ChartData &data, const ChartView &view, QSize size,
                   const ChartFonts &fonts, const QPaintDevice *device)
{
    ChartLayout layout = LayOutPlot(data, view, size, fonts, device);
    LayOutTexts(layout, data, view, fonts, device);
    return layout;
}

void LayOutTexts(ChartLayout &layout, const ChartData &data, const ChartView &view,
                 const ChartFonts &fonts, const QPaintDevice *device)
{
    layout.gaveWay = {};
    layout.stats.clear();
    layout.statsBox = {};
    layout.target.reset();

    // The title, cut at the card's edge.
    const QFontMetricsF titleMetrics = MetricsFOf(fonts.titleFont, device);
    layout.title = ShownTitle(view.title);
    const double titleRoom = layout.card.right() - kCardBorderWidth - layout.titleBaseline.x();
    if (titleMetrics.horizontalAdvance(layout.title) > titleRoom) {
        layout.title = titleMetrics.elidedText(layout.title, Qt::ElideRight, titleRoom);
        layout.gaveWay.titleShortened = true;
    }
    layout.titleBox = layout.title.isEmpty()
        ? QRectF()
        : QRectF(layout.titleBaseline.x(), layout.titleBaseline.y() - titleMetrics.ascent(),
                 titleMetrics.horizontalAdvance(layout.title), titleMetrics.height());
    if (data.empty())
        return;

    // Labels too many for the room gave way already.
    for (const std::optional<CurveShape> *shape : {&layout.second, &layout.main}) {
        if (*shape && !(*shape)->markers.empty() && (*shape)->labels.empty())
            layout.gaveWay.quartileLabelsLeftOut.push_back((*shape)->set);
    }
    const GaveWay fixed = layout.gaveWay;
    const QRectF room = TextRoom(layout);
    const QFontMetrics statsMetrics = MetricsOf(fonts.statsFont, device);
    const QFontMetricsF statsMetricsF = MetricsFOf(fonts.statsFont, device);
    const StatsText statsText =
        view.showStats ? StatsTextOf(data, view, statsMetrics, statsMetricsF) : StatsText{};
    int allRows = 0;
    for (const StatsBlock &block : statsText.blocks)
        allRows = std::max(allRows, static_cast<int>(block.rows.size()));

    // Each try gives way one step further: outermost the quartile labels,
    // then the panel's rows, innermost the target's label.
    std::vector<std::vector<ChartSet>> labelSteps{{}};
    for (const std::optional<CurveShape> *shape : {&layout.second, &layout.main}) {
        if (*shape && !(*shape)->labels.empty()) {
            std::vector<ChartSet> next = labelSteps.back();
            next.push_back((*shape)->set);
            labelSteps.push_back(std::move(next));
        }
    }
    // Lays out the panel with `rows` rows and the quartile labels of the
    // sets of `leftOut` left out; false when the panel would overlap a text.
    const auto arrange = [&](const std::vector<ChartSet> &leftOut, int rows) {
        layout.gaveWay = fixed;
        for (const ChartSet set : leftOut)
            layout.gaveWay.quartileLabelsLeftOut.push_back(set);
        layout.gaveWay.statsRowsLeftOut = view.showStats ? allRows - rows : 0;
        layout.gaveWay.statsLeftOut = view.showStats && rows == 0;
        layout.stats.clear();
        layout.statsBox = {};
        layout.target.reset();
        if (rows == 0)
            return true;
        layout.stats = LayOutStats(statsText, layout.size.width(), rows, kStatsTop, statsMetrics);
        layout.statsBox = StatsBoxOf(layout.stats, statsText, statsMetricsF);
        // Below the title where the title reaches under the panel.
        if (!layout.titleBox.isEmpty()
            && layout.titleBox.right() + kTextClearance > layout.statsBox.left()) {
            const double top = layout.titleBox.bottom() + kTextClearance + statsMetricsF.ascent();
            layout.stats = LayOutStats(statsText, layout.size.width(), rows, top, statsMetrics);
            layout.statsBox = StatsBoxOf(layout.stats, statsText, statsMetricsF);
        }
        std::vector<QRectF> others;
        for (const TextBox &text : TextBoxesOf(layout)) {
            if (text.kind != ChartText::Stats)
                others.push_back(text.box);
        }
        return Inside(layout.statsBox, room) && ClearOf(layout.statsBox, others, kTextClearance);
    };

    const bool wantsTarget = view.targetTime && std::isfinite(*view.targetTime);
    std::optional<std::pair<std::size_t, int>> firstFit;
    for (std::size_t step = 0; step < labelSteps.size(); ++step) {
        for (int rows = allRows; rows >= 0; --rows) {
            if (!arrange(labelSteps[step], rows))
                continue;
            if (!firstFit)
                firstFit = {step, rows};
            if (!wantsTarget) {
                CutLines(layout);
                return;
            }
            for (const bool compact : {false, true}) {
                std::optional<TargetMark> target =
                    LayOutTarget(data, layout, view, fonts, device, compact);
                if (!target || !target->labelBox.isEmpty()) {
                    layout.gaveWay.targetCompact = target && compact;
                    layout.target = std::move(target);
                    CutLines(layout);
                    return;
                }
            }
        }
    }
    // No room for the target's label even with all else given way: the
    // others as they fitted before, and the target's line without its label.
    arrange(labelSteps[firstFit->first], firstFit->second);
    layout.target = LayOutTarget(data, layout, view, fonts, device, true);
    if (layout.target) {
        layout.target->labelBox = {};
        layout.gaveWay.targetLabelLeftOut = true;
    }
    CutLines(layout);
}

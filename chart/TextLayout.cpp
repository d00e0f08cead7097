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

// Each marker from its curve to the baseline and the target's line, broken
// where a text lies across it.
void CutLines(ChartLayout &layout)
{
    std::vector<QRectF> texts = BoxesOf(TextBoxesOf(layout));
    for (std::optional<CurveShape> *shape : {&layout.second, &layout.main}) {
        if (!*shape)
            continue;
        CurveShape &curve = **shape;
        curve.markerPieces.clear();
        for (const QLine &line : curve.markers) {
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
    // A title or caption appearing or going moves the plot's top: only then
    // are the curves laid out again.
    if (BandFootOf(view, fonts, device) != layout.bandFoot)
        layout = LayOutPlot(data, view, layout.size, fonts, device);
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
    layout.captionBoxes.clear();
    const QFontMetricsF captionMetrics = MetricsFOf(fonts.statsFont, device);
    const std::vector<double> captionBaselines = CaptionBaselines(view, fonts, device);
    const double captionRoom = layout.card.right() - kCardBorderWidth - double(kTitleX);
    for (std::size_t k = 0; k < view.caption.size(); ++k) {
        CaptionBox line{
            view.caption[k].text, view.caption[k].set, QPointF(kTitleX, captionBaselines[k]), {}};
        if (captionMetrics.horizontalAdvance(line.text) > captionRoom) {
            line.text = captionMetrics.elidedText(line.text, Qt::ElideRight, captionRoom);
            layout.gaveWay.captionShortened = true;
        }
        if (line.text.isEmpty())
            continue;
        line.box = QRectF(line.baseline.x(), line.baseline.y() - captionMetrics.ascent(),
                          captionMetrics.horizontalAdvance(line.text), captionMetrics.height());
        layout.captionBoxes.push_back(std::move(line));
    }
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
    const PanelText statsText =
        view.showStats ? PanelTextOf(data, view, statsMetrics, statsMetricsF) : PanelText{};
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
        layout.stats = LayOutStats(statsText, layout.size.width(), rows, layout.statsTop,
                                   statsMetrics, layout.statsX);
        layout.statsBox = StatsBoxOf(layout.stats, statsText, statsMetricsF);
        // Below the title and caption where they reach under the panel.
        double bandBottom = 0.0;
        for (const TextBox &text : TextBoxesOf(layout)) {
            if ((text.kind == ChartText::Title || text.kind == ChartText::Caption)
                && text.box.right() + kTextClearance > layout.statsBox.left()
                && text.box.bottom() + kTextClearance > layout.statsBox.top())
                bandBottom = std::max(bandBottom, text.box.bottom());
        }
        if (bandBottom > 0.0) {
            const double top = bandBottom + kTextClearance + statsMetricsF.ascent();
            layout.stats =
                LayOutStats(statsText, layout.size.width(), rows, top, statsMetrics, layout.statsX);
            layout.statsBox = StatsBoxOf(layout.stats, statsText, statsMetricsF);
        }
        std::vector<QRectF> others;
        for (const TextBox &text : TextBoxesOf(layout)) {
            if (text.kind != ChartText::Stats)
                others.push_back(text.box);
        }
        return Inside(layout.statsBox, room) && ClearOf(layout.statsBox, others, kTextClearance)
            && AboveCurves(layout.statsBox, layout);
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
    // Where the curves fill the plot's top, the compact label stands over
    // them on its box rather than go.
    layout.target = LayOutTarget(data, layout, view, fonts, device, true, false);
    if (layout.target && !layout.target->labelBox.isEmpty()) {
        layout.gaveWay.targetCompact = true;
    } else if (layout.target) {
        layout.target->labelBox = {};
        layout.gaveWay.targetCompact = true;
        layout.gaveWay.targetLabelLeftOut = true;
    }
    CutLines(layout);
}

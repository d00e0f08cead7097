// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/ChartPainter.h"

#include "chart/ChartData.h"
#include "chart/ChartLayout.h"
#include "chart/ChartStyle.h"
#include "chart/CurveLayers.h"
#include "chart/TargetLine.h"
#include "chart/TextLayout.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// The border's pen runs along the edge of `layout.card`, so half its width falls inside the card;
// PaintBackdrop() keeps clear of that half.
void PaintCard(QPainter &painter, const ChartLayout &layout, const ChartView &view)
{
    painter.setOpacity(1.0);
    painter.setPen(ChartPen(view.mainColor, kCardBorderWidth));
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.drawRoundedRect(layout.card, kCardRadius, kCardRadius, Qt::AbsoluteSize);
}

// With a null `layer` the path is drawn straight onto the painter. Otherwise the curve is already
// in the layer, which is put down at full opacity.
void PaintCurve(QPainter &painter, const CurveShape &shape, const ChartView &view,
                const RasterLayer *layer)
{
    if (layer != nullptr) {
        painter.setOpacity(1.0);
        layer->drawOn(painter);
    } else {
        DrawCurvePath(painter, shape.path, ColorOf(shape.set, view));
    }
}

// A backdrop of the card's white behind a text, so that curves and lines
// under it do not show through; never over the card's border.
void PaintBackdrop(QPainter &painter, const ChartLayout &layout, const QRectF &text)
{
    // The border is centred on the card's edge, so the part to keep clear of is half its width.
    const qreal border = kCardBorderWidth / 2;
    const QRectF inside = layout.card.adjusted(border, border, -border, -border);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(QColor(255, 255, 255, kBackdropAlpha), Qt::SolidPattern));
    // The padding is added before the clip, so a text close to the card's edge loses some of its
    // padding instead of whitening the border. The pen is left off and the brush white, so callers
    // set their own pen before they write.
    painter.drawRect(
        text.adjusted(-kBackdropPadding, -kBackdropPadding, kBackdropPadding, kBackdropPadding)
            .intersected(inside));
}

void PaintMarkers(QPainter &painter, const CurveShape &shape)
{
    // `markers` only tells whether there is anything to draw; the strokes come from
    // `markerPieces`, which leave gaps where texts cross. Each piece is a line of its own, so its
    // dashes start afresh at its upper or first end.
    if (shape.markers.empty())
        return;
    painter.setOpacity(1.0);
    painter.setPen(ChartPen(Qt::black, kMarkerWidth, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    for (const std::vector<QLine> &pieces : shape.markerPieces) {
        for (const QLine &piece : pieces)
            painter.drawLine(piece);
    }
}

void PaintQuartileLabels(QPainter &painter, const CurveShape &shape, const ChartLayout &layout,
                         const ChartFonts &fonts, const ChartView &view)
{
    // The labels are skipped when the shape has none or when its set is listed among those that
    // gave way. The markers are drawn by PaintMarkers() and do not depend on this.
    const std::vector<ChartSet> &leftOut = layout.gaveWay.quartileLabelsLeftOut;
    if (shape.labels.empty()
        || std::find(leftOut.begin(), leftOut.end(), shape.set) != leftOut.end())
        return;
    painter.setOpacity(1.0);
    // A halo instead of a backdrop, so the fills show between the letters:
    // the text in the card's white around where it is written.
    painter.setFont(fonts.quartileFont);
    painter.setPen(ChartPen(Qt::white, kMarkerWidth));
    // About 1/√2, which keeps the diagonal copies as far out as the straight ones: 0.7071² +
    // 0.7071² ≈ 1. A halo width of 2 would move a diagonal copy by about 1.41 in x and in y.
    constexpr double kDiagonal = 0.7071;
    for (const auto &[dx, dy] : {std::pair{1.0, 0.0},
                                 {-1.0, 0.0},
                                 {0.0, 1.0},
                                 {0.0, -1.0},
                                 {kDiagonal, kDiagonal},
                                 {-kDiagonal, kDiagonal},
                                 {kDiagonal, -kDiagonal},
                                 {-kDiagonal, -kDiagonal}}) {
        // All white copies of all labels are written before the first coloured text below.
        // Finishing one label at a time would let the halo of a close neighbour cover letters
        // already written.
        for (const QuartileLabel &label : shape.labels)
            painter.drawText(label.box.translated(dx * kHaloWidth, dy * kHaloWidth),
                             kCenteredNoClip, label.text);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(ChartPen(shape.keyed
                                ? ReadableOnWhite(ColorOf(shape.set, view), fonts.quartileFont)
                                : QColor(Qt::black),
                            kMarkerWidth));
    painter.setFont(fonts.quartileFont);
    for (const QuartileLabel &label : shape.labels)
        painter.drawText(label.box, kCenteredNoClip, label.text);
}

// Called only when the layout has a time scale. Tick labels are written without clipping, so one
// wider than its `labelBox` still shows in full.
void PaintAxis(QPainter &painter, const ChartLayout &layout, const ChartFonts &fonts)
{
    painter.setOpacity(1.0);
    painter.setPen(ChartPen(Qt::black, kBaselineWidth));
    painter.drawLine(layout.baseline);

    // The baseline has its own pen width; the tick strokes and their labels share this thinner
    // pen.
    painter.setPen(ChartPen(Qt::black, 1.0));
    painter.setFont(fonts.tickFont);
    for (const TickMark &tick : layout.ticks) {
        painter.drawLine(tick.line);
        painter.drawText(tick.labelBox, kCenteredNoClip, tick.label);
    }
}

// Under the title, each line that names a set in the shade its keyed
// quartile labels take.
void PaintCaption(QPainter &painter, const ChartLayout &layout, const ChartFonts &fonts,
                  const ChartView &view)
{
    painter.setOpacity(1.0);
    // The backdrops of all lines come first. Each is padded beyond its line, so one drawn between
    // two texts could cover the foot of the line above.
    for (const CaptionBox &line : layout.captionBoxes)
        PaintBackdrop(painter, layout, line.box);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(fonts.statsFont);
    for (const CaptionBox &line : layout.captionBoxes) {
        painter.setPen(
            ChartPen(line.set ? ReadableOnWhite(ColorOf(*line.set, view)) : QColor(Qt::black),
                     kStatsPenWidth));
        painter.drawText(line.baseline, line.text);
    }
}

void PaintTitle(QPainter &painter, const ChartLayout &layout, const ChartFonts &fonts)
{
    // An empty title has an empty box, which the padding in PaintBackdrop() would still grow into
    // a small white patch.
    if (layout.title.isEmpty())
        return;
    painter.setOpacity(1.0);
    PaintBackdrop(painter, layout, layout.titleBox);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(fonts.titleFont);
    painter.setPen(ChartPen(Qt::black, kTitlePenWidth));
    painter.drawText(layout.titleBaseline, layout.title);
}

void PaintStats(QPainter &painter, const ChartLayout &layout, const ChartFonts &fonts,
                const ChartView &view)
{
    if (layout.stats.empty())
        return;
    painter.setOpacity(1.0);
    PaintBackdrop(painter, layout, layout.statsBox);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(fonts.statsFont);
    for (const StatsBlock &block : layout.stats) {
        // The flat cap ends the key exactly at the ends of `block.key`; a square or round one
        // would add half the pen's width at both.
        painter.setPen(QPen(QBrush(ColorOf(block.set, view), Qt::SolidPattern), kStatsKeyWidth,
                            Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
        painter.drawLine(block.key);
        painter.setPen(ChartPen(Qt::black, kStatsPenWidth));
        // `baselines` runs parallel to `rows` and is indexed without a check, so the layout must
        // supply at least one baseline for each row.
        for (qsizetype k = 0; k < block.rows.size(); ++k)
            painter.drawText(block.baselines[static_cast<std::size_t>(k)], block.rows[k]);
    }
}

} // namespace

// Shapes, texts and fonts come from `layout`, the curves' colours from `view`, so a new colour
// needs another paint but no new layout. The order matters: the backdrops of the title, caption
// and statistics must come after the curves, markers and axis they are meant to cover.
void PaintChart(QPainter &painter, const ChartLayout &layout, const ChartView &view,
                CurveLayers &layers)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    const ChartFonts &fonts = layout.fonts;

    PaintCard(painter, layout, view);
    // Has to run before layerOf() is asked for a curve. When it returns false, both curves are
    // drawn directly as paths.
    const bool layered = layers.prepare(painter, layout, view.mainColor, view.secondColor);
    // The background set goes first, so the main curve lies over it where they overlap.
    for (const std::optional<CurveShape> *shape : {&layout.second, &layout.main}) {
        if (!*shape)
            continue;
        PaintCurve(painter, **shape, view, layered ? layers.layerOf(**shape) : nullptr);
        PaintMarkers(painter, **shape);
    }
    // The labels over both curves, so that neither covers the other's.
    for (const std::optional<CurveShape> *shape : {&layout.second, &layout.main}) {
        if (*shape)
            PaintQuartileLabels(painter, **shape, layout, fonts, view);
    }
    if (layout.scale)
        PaintAxis(painter, layout, fonts);
    if (layout.target)
        PaintTarget(painter, *layout.target, fonts, view);
    PaintTitle(painter, layout, fonts);
    PaintCaption(painter, layout, fonts, view);
    PaintStats(painter, layout, fonts, view);
}

void PaintChart(QPainter &painter, const ChartState &state)
{
    // Read before anything is drawn, because painting changes the painter's font. The caller's
    // font is thus the base of every text, and must be set before this call.
    const ChartFonts fonts = ChartFonts::fromBase(painter.font());
    const ChartData data = Derive(state);
    const ChartLayout layout =
        LayOut(data, state, painter.viewport().size(), fonts, painter.device());
    // Lives for this one call, so nothing drawn into it is reused by a later picture.
    CurveLayers layers;
    PaintChart(painter, layout, state, layers);
}

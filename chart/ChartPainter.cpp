// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/ChartPainter.h"

#include "chart/ChartData.h"
#include "chart/ChartLayout.h"
#include "chart/ChartStyle.h"
#include "chart/CurveLayers.h"
#include "chart/TargetLine.h"

#include <QPainter>

namespace {

void PaintCard(QPainter &painter, const ChartLayout &layout, const ChartView &view)
{
    painter.setOpacity(1.0);
    painter.setPen(ChartPen(view.mainColor, kCardBorderWidth));
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.drawRoundedRect(layout.card, kCardRadius, kCardRadius, Qt::AbsoluteSize);
}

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

void PaintMarkers(QPainter &painter, const CurveShape &shape, const ChartFonts &fonts)
{
    if (shape.markers.empty())
        return;
    painter.setOpacity(1.0);
    painter.setPen(ChartPen(Qt::black, kMarkerWidth, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.setFont(fonts.quartileFont);
    for (const QLine &line : shape.markers)
        painter.drawLine(line);
    for (const QuartileLabel &label : shape.labels)
        painter.drawText(label.box, kCenteredNoClip, label.text);
}

void PaintAxis(QPainter &painter, const ChartLayout &layout, const ChartFonts &fonts)
{
    painter.setOpacity(1.0);
    painter.setPen(ChartPen(Qt::black, kBaselineWidth));
    painter.drawLine(layout.baseline);

    painter.setPen(ChartPen(Qt::black, 1.0));
    painter.setFont(fonts.tickFont);
    for (const TickMark &tick : layout.ticks) {
        painter.drawLine(tick.line);
        painter.drawText(tick.labelBox, kCenteredNoClip, tick.label);
    }
}

void PaintTitle(QPainter &painter, const ChartLayout &layout, const ChartFonts &fonts)
{
    painter.setOpacity(1.0);
    painter.setFont(fonts.titleFont);
    painter.setPen(ChartPen(Qt::black, kTitlePenWidth));
    painter.drawText(layout.titleBaseline, layout.title);
}

void PaintStats(QPainter &painter, const ChartLayout &layout, const ChartFonts &fonts,
                const ChartView &view)
{
    painter.setOpacity(1.0);
    painter.setFont(fonts.statsFont);
    for (const StatsBlock &block : layout.stats) {
        painter.setPen(QPen(QBrush(ColorOf(block.set, view), Qt::SolidPattern), kStatsKeyWidth,
                            Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
        painter.drawLine(block.key);
        painter.setPen(ChartPen(Qt::black, kStatsPenWidth));
        for (qsizetype k = 0; k < block.rows.size(); ++k)
            painter.drawText(block.baselines[static_cast<std::size_t>(k)], block.rows[k]);
    }
}

} // namespace

void PaintChart(QPainter &painter, const ChartLayout &layout, const ChartView &view,
                CurveLayers &layers)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    const ChartFonts &fonts = layout.fonts;

    PaintCard(painter, layout, view);
    const bool layered = layers.prepare(painter, layout, view.mainColor, view.secondColor);
    for (const std::optional<CurveShape> *shape : {&layout.second, &layout.main}) {
        if (!*shape)
            continue;
        PaintCurve(painter, **shape, view, layered ? layers.layerOf(**shape) : nullptr);
        PaintMarkers(painter, **shape, fonts);
    }
    if (layout.scale)
        PaintAxis(painter, layout, fonts);
    if (layout.target)
        PaintTarget(painter, *layout.target, fonts, view);
    PaintTitle(painter, layout, fonts);
    PaintStats(painter, layout, fonts, view);
}

void PaintChart(QPainter &painter, const ChartState &state)
{
    const ChartFonts fonts = ChartFonts::fromBase(painter.font());
    const ChartData data = Derive(state);
    ChartLayout layout = LayOut(data, state, painter.viewport().size(), fonts, painter.device());
    layout.target = LayOutTarget(data, layout, state, fonts, painter.device());
    CurveLayers layers;
    PaintChart(painter, layout, state, layers);
}

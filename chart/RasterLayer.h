// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QImage>
#include <QPointF>

#include <functional>
#include <optional>

class QPainter;

// Part of a chart drawn into an image of its own, so that the drawing can
// happen on a worker thread and the GUI thread only has to blend it in.
struct RasterLayer
{
    QImage image; // premultiplied ARGB, transparent where nothing was drawn
    QPointF origin; // where its top-left corner goes, in painter coordinates

    void drawOn(QPainter &painter) const;
};

// The device pixels per painter unit when drawing through layers gives the
// same picture as drawing directly: a raster target, painted with a uniform
// scale (the device pixel ratio, say) and a whole-pixel offset at most.
// Empty otherwise; vector targets (PDF, SVG, pictures) keep their paths.
std::optional<qreal> LayerPixelRatio(const QPainter &painter);

// Runs `draw` on a layer covering `bounds` (clipped to the viewport), aligned
// to the device pixels of ratio `pixelRatio` so that blending it moves no
// pixel. Thread-safe. Empty when the layer would be empty or too large to be
// worth the memory; the caller then draws directly.
std::optional<RasterLayer> RenderLayer(const QRectF &bounds, const QSizeF &viewport,
                                       qreal pixelRatio,
                                       const std::function<void(QPainter &)> &draw);

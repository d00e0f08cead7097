// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartLayout.h"
#include "chart/RasterLayer.h"

#include <QColor>

#include <array>
#include <optional>

class QPainter;

// The drawn curves of the last paint, kept so that a paint whose curves did
// not change (a title key, a check box, a colour of the other set) only
// blends them. Each layer is checked against the path, colour, size and pixel
// ratio it was drawn for, so a stale one is never shown.
class CurveLayers
{
public:
    // Makes sure each curve of `layout` has a layer for `painter`, drawing
    // the missing ones side by side. False when the painter's target takes no
    // layers (vector devices, rotations): the curves are then drawn directly.
    bool prepare(QPainter &painter, const ChartLayout &layout, const QColor &mainColor,
                 const QColor &secondColor);
    // The layer of `shape` after a successful prepare(); null when it was too
    // large or empty, and the curve has to be drawn directly.
    const RasterLayer *layerOf(const CurveShape &shape) const;

    void clear();
    // How many layers were drawn so far.
    int drawnCount() const { return drawn; }

private:
    struct Entry
    {
        QPainterPath path;
        QColor color;
        QSize viewport;
        qreal pixelRatio = 1;
        std::optional<RasterLayer> layer;
    };
    std::array<std::optional<Entry>, 2> entries; // by ChartSet
    int drawn = 0;
};

// Fills and outlines one curve path the described way: half-opaque fill, then
// a 4 px outline. Sets its own opacity, pen and brush.
void DrawCurvePath(QPainter &painter, const QPainterPath &path, const QColor &color);

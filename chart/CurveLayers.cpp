// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/CurveLayers.h"

#include "stats/WorkerPool.h"

#include <QPainter>

#include <cmath>
#include <functional>
#include <vector>

namespace {

std::size_t IndexOf(ChartSet set)
{
    return set == ChartSet::Main ? 0 : 1;
}

} // namespace

namespace {

void DrawWhole(QPainter &painter, const QPainterPath &path, const QColor &color)
{
    painter.setOpacity(kCurveFillOpacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    painter.drawPath(path);

    painter.setOpacity(1.0);
    painter.setPen(ChartPen(color, kCurveOutlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// Raster fills of a tall, spiky outline cost far more than its length: the
// scan converter runs out of room for the cells of one band and splits it
// again and again. Cut into upright strips, each clipped to whole device
// pixels, every piece stays small, and each pixel is still covered by the
// same edges as in the whole curve, so the picture does not change.
void DrawInStrips(QPainter &painter, const QPainterPath &path, const QColor &color,
                  const QRectF &deviceBounds)
{
    std::vector<QPointF> points;
    points.reserve(static_cast<std::size_t>(path.elementCount()));
    for (int i = 0; i < path.elementCount(); ++i)
        points.emplace_back(path.elementAt(i));
    const qreal baseY = points.front().y();
    // What a cut end of the outline reaches: half the pen, its square cap,
    // a pixel of antialiasing.
    const qreal reach = kCurveOutlineWidth + 1.0;
    const QTransform toDevice = painter.deviceTransform();
    const QTransform toLogical = toDevice.inverted();

    const qreal deviceReach = reach * toDevice.m11();
    const int first = static_cast<int>(std::floor(deviceBounds.left() - deviceReach));
    const int last = static_cast<int>(std::ceil(deviceBounds.right() + deviceReach));
    // Whole device rows too, with room for the outline above the peak and
    // its caps below the baseline.
    const qreal top = std::floor(deviceBounds.top() - 2 * deviceReach);
    const qreal height = std::ceil(deviceBounds.bottom() + 2 * deviceReach) - top;
    for (int x = first; x < last; x += kCurveStripWidth) {
        const QRectF strip = toLogical.mapRect(QRectF(x, top, kCurveStripWidth, height));
        std::size_t from = 0;
        while (from + 1 < points.size() && points[from + 1].x() <= strip.left() - reach)
            ++from;
        std::size_t to = points.size() - 1;
        while (to > from && points[to - 1].x() >= strip.right() + reach)
            --to;
        if (to <= from)
            continue;
        const int count = static_cast<int>(to - from + 1);
        std::vector<QPointF> area;
        area.reserve(static_cast<std::size_t>(count) + 2);
        area.emplace_back(points[from].x(), baseY);
        area.insert(area.end(), points.begin() + static_cast<std::ptrdiff_t>(from),
                    points.begin() + static_cast<std::ptrdiff_t>(to) + 1);
        area.emplace_back(points[to].x(), baseY);

        painter.save();
        painter.setClipRect(strip, Qt::IntersectClip);
        painter.setOpacity(kCurveFillOpacity);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(color, Qt::SolidPattern));
        painter.drawPolygon(area.data(), static_cast<int>(area.size()), Qt::OddEvenFill);
        painter.setOpacity(1.0);
        painter.setPen(ChartPen(color, kCurveOutlineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(points.data() + from, count);
        painter.restore();
    }
}

} // namespace

void DrawCurvePath(QPainter &painter, const QPainterPath &path, const QColor &color)
{
    const std::optional<qreal> pixelRatio = LayerPixelRatio(painter);
    if (pixelRatio && path.elementCount() > 2) {
        const QRectF deviceBounds = painter.deviceTransform().mapRect(path.boundingRect());
        if (deviceBounds.width() * deviceBounds.height() > kCurveStripArea) {
            DrawInStrips(painter, path, color, deviceBounds);
            return;
        }
    }
    DrawWhole(painter, path, color);
}

bool CurveLayers::prepare(QPainter &painter, const ChartLayout &layout, const QColor &mainColor,
                          const QColor &secondColor)
{
    const std::optional<qreal> pixelRatio = LayerPixelRatio(painter);
    if (!pixelRatio)
        return false;
    std::vector<std::function<void()>> jobs;
    for (const std::optional<CurveShape> *shape : {&layout.main, &layout.second}) {
        if (!*shape)
            continue;
        const CurveShape &curve = **shape;
        const QColor &color = curve.set == ChartSet::Main ? mainColor : secondColor;
        std::optional<Entry> &entry = entries[IndexOf(curve.set)];
        if (entry && entry->color == color && entry->viewport == layout.size
            && entry->pixelRatio == *pixelRatio && entry->path == curve.path)
            continue;
        entry = Entry{curve.path, color, layout.size, *pixelRatio, std::nullopt};
        jobs.emplace_back([&entry, size = layout.size] {
            const QRectF bounds = entry->path.boundingRect().adjusted(
                -kCurveOutlineReach, -kCurveOutlineReach, kCurveOutlineReach, kCurveOutlineReach);
            entry->layer =
                RenderLayer(bounds, QSizeF(size), entry->pixelRatio, [&entry](QPainter &p) {
                    p.setRenderHint(QPainter::Antialiasing, true);
                    DrawCurvePath(p, entry->path, entry->color);
                });
        });
    }
    RunConcurrently(jobs);
    return true;
}

const RasterLayer *CurveLayers::layerOf(const CurveShape &shape) const
{
    const std::optional<Entry> &entry = entries[IndexOf(shape.set)];
    if (!entry || !entry->layer || entry->path != shape.path)
        return nullptr;
    return &*entry->layer;
}

void CurveLayers::clear()
{
    for (std::optional<Entry> &entry : entries)
        entry.reset();
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/CurveLayers.h"

#include "stats/WorkerPool.h"

#include <QPainter>

#include <array>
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

// A copy that shares nothing with `path`: QPainterPath builds caches the
// first time it is drawn, which two threads drawing one path would race on.
QPainterPath OwnCopy(const QPainterPath &path)
{
    QPainterPath copy = path;
    if (copy.elementCount() > 0) {
        const QPainterPath::Element first = copy.elementAt(0);
        copy.setElementPositionAt(0, first.x, first.y);
    }
    return copy;
}

void FillWhole(QPainter &painter, const QPainterPath &path, const QColor &color)
{
    painter.setOpacity(kCurveFillOpacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    painter.drawPath(path);
}

void OutlineWhole(QPainter &painter, const QPainterPath &path, const QColor &color)
{
    painter.setOpacity(1.0);
    painter.setPen(ChartPen(color, kCurveOutlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// Qt's antialiased raster fill and stroke of a tall, spiky outline cost far
// more than its length once the scan converter's cell pool overflows (about
// a second per curve at 3840 x 2160). Large curves therefore take two
// cheaper routes to the same look: the fill without antialiasing, since
// its edge lies along the middle of the opaque 4 px outline that covers it;
// the outline as separate segments, which Qt's line rasterizer draws
// without the stroker, their square caps standing in for the bevel joins
// (visible only at the tips of spikes, by a pixel or two).
void DrawLarge(QPainter &painter, const QPainterPath &path, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setOpacity(kCurveFillOpacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    painter.drawPath(path);
    painter.restore();

    std::vector<QLineF> segments;
    segments.reserve(static_cast<std::size_t>(path.elementCount()));
    for (int i = 0; i + 1 < path.elementCount(); ++i)
        segments.emplace_back(QPointF(path.elementAt(i)), QPointF(path.elementAt(i + 1)));
    painter.setOpacity(1.0);
    painter.setPen(ChartPen(color, kCurveOutlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawLines(segments.data(), static_cast<int>(segments.size()));
}

} // namespace

void DrawCurvePath(QPainter &painter, const QPainterPath &path, const QColor &color)
{
    const std::optional<qreal> pixelRatio = LayerPixelRatio(painter);
    if (pixelRatio && path.elementCount() > 2) {
        const QRectF deviceBounds = painter.deviceTransform().mapRect(path.boundingRect());
        if (deviceBounds.width() * deviceBounds.height() > kLargeCurveArea) {
            DrawLarge(painter, path, color);
            return;
        }
    }
    FillWhole(painter, path, color);
    OutlineWhole(painter, path, color);
}

bool CurveLayers::prepare(QPainter &painter, const ChartLayout &layout, const QColor &mainColor,
                          const QColor &secondColor)
{
    const std::optional<qreal> pixelRatio = LayerPixelRatio(painter);
    if (!pixelRatio)
        return false;
    // The outline of a spiky curve costs more than its fill, and one curve
    // more than the other: each is drawn into a layer of its own and laid
    // over the fill after, so the cores share the work evenly. The outline
    // is one antialiased fill of its stroke, which touches each pixel once,
    // so blending it on after gives the bytes of drawing it on directly.
    struct Outline
    {
        Entry *entry = nullptr;
        std::optional<RasterLayer> layer;
    };
    std::array<Outline, 2> outlines;
    std::vector<std::function<void()>> jobs;
    int curves = 0;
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
        ++curves;
        const QRectF bounds = entry->path.boundingRect().adjusted(
            -kCurveOutlineReach, -kCurveOutlineReach, kCurveOutlineReach, kCurveOutlineReach);
        // Large curves are drawn another way (see DrawCurvePath), in one
        // piece; a margin keeps those near the limit out of doubt.
        const QRectF extent = entry->path.boundingRect();
        const bool large = entry->path.elementCount() > 2
            && extent.width() * extent.height() * *pixelRatio * *pixelRatio
                > kLargeCurveArea * (1.0 - 1e-6);
        Entry &target = *entry;
        const QSizeF viewport(layout.size);
        if (large) {
            jobs.emplace_back([&target, bounds, viewport] {
                target.layer =
                    RenderLayer(bounds, viewport, target.pixelRatio, [&target](QPainter &p) {
                        p.setRenderHint(QPainter::Antialiasing, true);
                        DrawCurvePath(p, target.path, target.color);
                    });
            });
            continue;
        }
        Outline &outline = outlines[IndexOf(curve.set)];
        outline.entry = &target;
        jobs.emplace_back([&target, bounds, viewport] {
            target.layer = RenderLayer(bounds, viewport, target.pixelRatio, [&target](QPainter &p) {
                p.setRenderHint(QPainter::Antialiasing, true);
                FillWhole(p, target.path, target.color);
            });
        });
        jobs.emplace_back([&target, &outline, bounds, viewport, path = OwnCopy(target.path)] {
            outline.layer =
                RenderLayer(bounds, viewport, target.pixelRatio, [&target, &path](QPainter &p) {
                    p.setRenderHint(QPainter::Antialiasing, true);
                    OutlineWhole(p, path, target.color);
                });
        });
    }
    drawn += curves;
    RunConcurrently(jobs);

    jobs.clear();
    for (Outline &outline : outlines) {
        if (outline.entry == nullptr)
            continue;
        jobs.emplace_back([&outline] {
            std::optional<RasterLayer> &fill = outline.entry->layer;
            if (!fill || !outline.layer) {
                fill.reset(); // drawn directly, as a whole
                return;
            }
            // Pixel for pixel: both layers cover the same device pixels.
            QImage &image = fill->image;
            const qreal ratio = image.devicePixelRatio();
            image.setDevicePixelRatio(1);
            outline.layer->image.setDevicePixelRatio(1);
            {
                QPainter p(&image);
                p.drawImage(0, 0, outline.layer->image);
            }
            image.setDevicePixelRatio(ratio);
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

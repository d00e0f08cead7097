// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/CurveLayers.h"

#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <cmath>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

namespace {

std::size_t IndexOf(ChartSet set)
{
    return set == ChartSet::Main ? 0 : 1;
}

// Qt's raster engine hands the spans of a long antialiased fill to its global
// thread pool and waits for them, unless it already runs on one of that
// pool's threads. Two spiky curves drawn from threads of our own then queue
// behind each other's spans (10 ms on two cores at the highest Detail,
// against 5 ms for both drawn on the pool's threads, each on its own).
void RunOnQtPool(const std::vector<std::function<void()>> &jobs)
{
    QThreadPool &pool = *QThreadPool::globalInstance();
    if (pool.contains(QThread::currentThread())) {
        for (const std::function<void()> &job : jobs)
            job();
        return;
    }
    QSemaphore finished;
    std::mutex failureMutex;
    std::exception_ptr failure;
    for (const std::function<void()> &job : jobs) {
        // A job that cannot get a thread of the pool (the caller holds the
        // last one) runs here, so the wait below always ends.
        const auto run = [&job, &finished, &failureMutex, &failure] {
            try {
                job();
            } catch (...) {
                const std::lock_guard lock(failureMutex);
                if (!failure)
                    failure = std::current_exception();
            }
            finished.release();
        };
        if (!pool.tryStart(run))
            run();
    }
    finished.acquire(static_cast<int>(jobs.size()));
    if (failure)
        std::rethrow_exception(failure);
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
    drawn += static_cast<int>(jobs.size());
    RunOnQtPool(jobs);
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

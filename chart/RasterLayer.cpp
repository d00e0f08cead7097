// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/RasterLayer.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace {

// 32 MB a layer; larger viewports draw directly instead.
constexpr qint64 kMaxLayerPixels = qint64{8} * 1024 * 1024;

} // namespace

// The image carries the device pixel ratio set in RenderLayer, so drawImage spreads it over its
// size divided by that ratio, in painter units.
void RasterLayer::drawOn(QPainter &painter) const
{
    painter.drawImage(origin, image);
}

std::optional<qreal> LayerPixelRatio(const QPainter &painter)
{
    if (painter.paintEngine() == nullptr || painter.paintEngine()->type() != QPaintEngine::Raster)
        return std::nullopt;
    // Combines the painter's own transform with the device pixel ratio.
    const QTransform toDevice = painter.deviceTransform();
    const bool wholePixelOffset =
        toDevice.dx() == std::floor(toDevice.dx()) && toDevice.dy() == std::floor(toDevice.dy());
    // Types above TxScale rotate, shear or project; a mirrored axis makes m11 negative or unequal
    // to m22. A scale of 1.5 with offset 3 passes, with offset 3.5 it does not.
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() != toDevice.m22()
        || toDevice.m11() <= 0 || !wholePixelOffset)
        return std::nullopt;
    return toDevice.m11();
}

std::optional<RasterLayer> RenderLayer(const QRectF &bounds, const QSizeF &viewport,
                                       qreal pixelRatio,
                                       const std::function<void(QPainter &)> &draw)
{
    const QRectF visible = bounds & QRectF(QPointF(0, 0), viewport);
    // Rounds outward so that partly covered edge pixels are kept: at ratio 1.5, x from 10.3 to
    // 15.7 becomes 15.45 to 23.55, then pixels 15 to 24.
    const QRect devicePixels =
        QRectF(visible.topLeft() * pixelRatio, visible.size() * pixelRatio).toAlignedRect();
    // Widened to 64 bits before multiplying, so a huge area cannot overflow int and slip under the
    // limit.
    if (devicePixels.isEmpty()
        || qint64(devicePixels.width()) * devicePixels.height() > kMaxLayerPixels)
        return std::nullopt;

    RasterLayer layer{QImage(devicePixels.size(), QImage::Format_ARGB32_Premultiplied),
                      QPointF(devicePixels.topLeft()) / pixelRatio};
    // QImage is null when its memory could not be allocated.
    if (layer.image.isNull())
        return std::nullopt;
    layer.image.setDevicePixelRatio(pixelRatio);
    // A new QImage holds uninitialised pixels.
    layer.image.fill(Qt::transparent);
    QPainter painter(&layer.image);
    // Lets `draw` keep using the chart's coordinates.
    painter.translate(-layer.origin);
    draw(painter);
    return layer;
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "RecordingDevice.h"

#include <QPaintEngineState>
#include <QTextItem>

// Captures paint calls in memory instead of rendering them. A QPainter on the device fetches the
// engine through paintEngine(), which caches state changes in updateState and stores each line,
// path or text with the cached values that apply to it. The engine writes straight into the
// device's own record through a reference, so a test reads the result from the device.
class RecordingDevice::Engine : public QPaintEngine
{
public:
    // AllFeatures keeps QPainter from emulating gradients, transforms or opacity, so primitives
    // arrive as they were issued.
    explicit Engine(Record &record)
        : QPaintEngine(AllFeatures)
        , recorded(record)
    {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState &newState) override
    {
        // Values without a dirty flag must be left alone: the cached ones from an earlier update
        // still apply.
        if (newState.state() & DirtyPen)
            pen = newState.pen();
        if (newState.state() & DirtyBrush)
            brush = newState.brush();
        if (newState.state() & DirtyFont)
            font = newState.font();
        if (newState.state() & DirtyOpacity)
            opacity = newState.opacity();
    }

    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            addLine(QLineF(lines[i]));
    }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            addLine(lines[i]);
    }
    void drawPath(const QPainterPath &path) override
    {
        recorded.paths.push_back({path, pen, brush, opacity});
        // Only the pointer is stored, which a string literal's static lifetime allows.
        recorded.order.push_back("path");
    }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        // The mode is ignored and addPolygon adds no closing segment, so polygons and polylines
        // are recorded alike.
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        drawPath(path);
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        recorded.texts.push_back({item.text(), p, font, pen});
        recorded.order.push_back("text");
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

private:
    void addLine(const QLineF &line)
    {
        recorded.lines.push_back({line, pen});
        recorded.order.push_back("line");
    }

    Record &recorded;
    QPen pen;
    QBrush brush;
    QFont font;
    qreal opacity = 1.0;
};

// The engine binds to `recorded`, which is declared before it and so outlives it.
RecordingDevice::RecordingDevice(QSize size)
    : deviceSize(size)
    , engine(std::make_unique<Engine>(recorded))
{}

// Defaulted here because unique_ptr needs the complete Engine to delete it.
RecordingDevice::~RecordingDevice() = default;

QPaintEngine *RecordingDevice::paintEngine() const
{
    return engine.get();
}

int RecordingDevice::metric(PaintDeviceMetric metric) const
{
    constexpr int kDpi = 96;
    switch (metric) {
    case PdmWidth:
        return deviceSize.width();
    case PdmHeight:
        return deviceSize.height();
    case PdmWidthMM:
        // Multiplying first keeps integer precision: 960 pixels give 960 * 254 / 960 = 254 mm.
        return deviceSize.width() * 254 / (10 * kDpi);
    case PdmHeightMM:
        return deviceSize.height() * 254 / (10 * kDpi);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return kDpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "RecordingDevice.h"

#include <QPaintEngineState>
#include <QTextItem>

// Turns a painter's calls into entries of the device's Record. The painter reports state changes
// through updateState, which keeps the latest pen, brush, font and opacity; each later line, path
// or text is stored with copies of the values its entry has room for. Every stored item also adds
// its kind to the order list, so the n-th "path" there is paths[n]. Transform and clip changes are
// not kept, so coordinates are recorded as they arrive.
class RecordingDevice::Engine : public QPaintEngine
{
public:
    explicit Engine(Record &record)
        : QPaintEngine(AllFeatures)
        , m_record(record)
    {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState &newState) override
    {
        // Only the parts flagged dirty are copied; the others keep their value from earlier calls.
        if (newState.state() & DirtyPen)
            m_pen = newState.pen();
        if (newState.state() & DirtyBrush)
            m_brush = newState.brush();
        if (newState.state() & DirtyFont)
            m_font = newState.font();
        if (newState.state() & DirtyOpacity)
            m_opacity = newState.opacity();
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
        m_record.paths.push_back({path, m_pen, m_brush, m_opacity});
        m_record.order.push_back("path");
    }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        QPainterPath path;
        // The draw mode is dropped and addPolygon does not close the outline, so polygons and
        // polylines are recorded alike.
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        drawPath(path);
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        m_record.texts.push_back({item.text(), p, m_font, m_pen});
        m_record.order.push_back("text");
    }
    // Pixmaps leave no trace, not even in the order list.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

private:
    void addLine(const QLineF &line)
    {
        m_record.lines.push_back({line, m_pen});
        m_record.order.push_back("line");
    }

    Record &m_record;
    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
    qreal m_opacity = 1.0;
};

RecordingDevice::RecordingDevice(QSize size)
    : m_size(size)
    , m_engine(std::make_unique<Engine>(m_record))
{}

// Defaulted here because unique_ptr needs the complete Engine to delete it.
RecordingDevice::~RecordingDevice() = default;

QPaintEngine *RecordingDevice::paintEngine() const
{
    return m_engine.get();
}

int RecordingDevice::metric(PaintDeviceMetric metric) const
{
    constexpr int kDpi = 96;
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Whole millimetres, rounded down: 800 pixels give 203200 / 960 = 211.
        return m_size.width() * 254 / (10 * kDpi);
    case PdmHeightMM:
        return m_size.height() * 254 / (10 * kDpi);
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

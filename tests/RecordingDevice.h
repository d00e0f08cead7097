// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QBrush>
#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>

#include <memory>
#include <vector>

// A paint device that draws nothing and records what a painter asks of it:
// lines, paths and texts with the pen, brush, font and opacity in force. It
// lets a test check what a paint draws without reading pixels, independent of
// the fonts installed.
class RecordingDevice : public QPaintDevice
{
public:
    Q_DISABLE_COPY_MOVE(RecordingDevice)

    struct Line
    {
        QLineF line;
        QPen pen;
    };
    struct Path
    {
        QPainterPath path;
        QPen pen;
        QBrush brush;
        qreal opacity;
    };
    struct Text
    {
        QString text;
        QPointF baseline;
        QFont font;
        QPen pen;
    };
    struct Record
    {
        std::vector<Line> lines;
        std::vector<Path> paths;
        std::vector<Text> texts;
        // Everything in drawing order, as "line", "path" and "text".
        std::vector<const char *> order;
    };

    explicit RecordingDevice(QSize size);
    ~RecordingDevice() override;

    const Record &record() const { return recorded; }
    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize deviceSize;
    Record recorded;
    std::unique_ptr<Engine> engine;
};

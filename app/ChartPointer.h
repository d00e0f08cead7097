// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/HoverReadout.h"

#include <QObject>
#include <QPointF>

#include <functional>
#include <optional>

class ChartScene;
class QPainter;
class QWidget;

// Follows the pointer over the chart area: while it is over the plot the area
// is repainted with a guide and a label of the shares at that time. A plain
// click picks nothing (it may only give the chart the focus): a double click
// on the plot pins the target at the time the label shows, and the target
// line dragged along the axis moves it there, Escape cancelling the drag.
class ChartPointer : public QObject
{
    Q_OBJECT

public:
    // The chart as it is drawn now, null while it is gone. Borrowed for the
    // length of one call.
    using ChartSource = std::function<const ChartScene *()>;

    // Watches `chartArea` through an event filter of its own and turns on its
    // mouse tracking. `source` is asked on every pointer event and paint.
    ChartPointer(QWidget *chartArea, ChartSource chartSource);

    // The readout for where the pointer is now, if it is over the plot.
    std::optional<HoverReadout> readout() const;
    // Draws the readout over the finished on-screen chart.
    void paintOverlay(QPainter &painter) const;

    // Whether the target line is held by a drag now.
    bool dragging() const { return dragFrom.has_value(); }

signals:
    void targetPicked(float seconds);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<float> timeAt(QPointF position) const;
    // Whether `position` is on the target line, close enough to take hold of it.
    bool onTargetLine(QPointF position) const;
    void endDrag();
    // Whether readout() would give one, without laying its label out.
    bool showsReadout() const;
    void moveTo(std::optional<QPointF> position);

    QWidget *display;
    ChartSource source;
    std::optional<QPointF> pointer;
    std::optional<QPointF> dragFrom; // where a drag of the target line began
};

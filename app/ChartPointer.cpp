// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/ChartPointer.h"

#include "chart/ChartScene.h"
#include "chart/FigureFormat.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <utility>

ChartPointer::ChartPointer(QWidget *chartArea, ChartSource chartSource)
    : QObject(chartArea)
    , display(chartArea)
    , source(std::move(chartSource))
{
    display->setMouseTracking(true);
    display->installEventFilter(this);
}

std::optional<HoverReadout> ChartPointer::readout() const
{
    if (!pointer)
        return std::nullopt;
    const ChartScene *scene = source();
    if (scene == nullptr)
        return std::nullopt;
    return scene->readoutAt(*pointer);
}

void ChartPointer::paintOverlay(QPainter &painter) const
{
    if (const std::optional<HoverReadout> shown = readout())
        source()->paintReadout(painter, *shown);
}

bool ChartPointer::showsReadout() const
{
    const ChartScene *scene = source();
    const ChartLayout *layout = scene != nullptr ? scene->layout() : nullptr;
    return pointer && layout != nullptr && ReadoutAt(*layout, scene->data(), *pointer);
}

std::optional<float> ChartPointer::timeAt(QPointF position) const
{
    const ChartScene *scene = source();
    const ChartLayout *layout = scene != nullptr ? scene->layout() : nullptr;
    if (layout == nullptr || !layout->scale || !QRectF(layout->plot).contains(position))
        return std::nullopt;
    return SnapToHundredths(layout->scale->timeAt(position.x()));
}

void ChartPointer::moveTo(std::optional<QPointF> position)
{
    if (position == pointer)
        return;
    const bool wasShown = showsReadout();
    pointer = position;
    // Moves off the plot, with no readout before or after, change nothing on
    // screen and cost no paint.
    if (!wasShown && !showsReadout())
        return;
    // Pointer moves come faster than frames; a queued update lets the moves
    // between two frames cost one paint.
    display->update();
}

bool ChartPointer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != display)
        return QObject::eventFilter(watched, event);
    const auto *mouse = dynamic_cast<const QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseMove:
        if (mouse != nullptr)
            moveTo(mouse->position());
        break;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::ContextMenu: // the menu covers the readout; the next move brings it back
        pressedAt.reset();
        moveTo(std::nullopt);
        break;
    case QEvent::MouseButtonPress:
        if (mouse != nullptr && mouse->button() == Qt::LeftButton)
            pressedAt = mouse->position().toPoint();
        break;
    case QEvent::MouseButtonRelease: {
        // A press that wanders off is no click on a time.
        const bool click = mouse != nullptr && mouse->button() == Qt::LeftButton && pressedAt
            && (mouse->position().toPoint() - *pressedAt).manhattanLength()
                < QApplication::startDragDistance();
        pressedAt.reset();
        if (click) {
            if (const std::optional<float> seconds = timeAt(mouse->position()))
                emit targetPicked(*seconds);
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        // Qt 6 sends press, release, press, double click, release: the last
        // release must not pin the target again.
        pressedAt.reset();
        if (mouse != nullptr && mouse->button() == Qt::LeftButton && timeAt(mouse->position()))
            emit targetRemoved();
        break;
    default:
        break;
    }
    return false;
}

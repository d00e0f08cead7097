// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/ChartPointer.h"

#include "chart/ChartScene.h"
#include "chart/ChartStyle.h"
#include "chart/FigureFormat.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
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

bool ChartPointer::onTargetLine(QPointF position) const
{
    const ChartScene *scene = source();
    const ChartLayout *layout = scene != nullptr ? scene->layout() : nullptr;
    if (layout == nullptr || !layout->target || !layout->target->line)
        return false;
    const QLineF &line = *layout->target->line;
    return std::abs(position.x() - line.x1()) <= kTargetGrabReach
        && position.y() >= std::min(line.y1(), line.y2())
        && position.y() <= std::max(line.y1(), line.y2());
}

void ChartPointer::endDrag()
{
    dragFrom.reset();
    display->unsetCursor();
}

bool ChartPointer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != display)
        return QObject::eventFilter(watched, event);
    const auto *mouse = dynamic_cast<const QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseMove:
        if (mouse != nullptr) {
            moveTo(mouse->position());
            // The line shows that it can be taken hold of.
            if (!dragFrom) {
                if (onTargetLine(mouse->position()))
                    display->setCursor(Qt::SizeHorCursor);
                else
                    display->unsetCursor();
            }
        }
        break;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::ContextMenu: // the menu covers the readout; the next move brings it back
        endDrag();
        moveTo(std::nullopt);
        break;
    case QEvent::MouseButtonPress:
        if (mouse != nullptr && mouse->button() == Qt::LeftButton
            && onTargetLine(mouse->position())) {
            dragFrom = mouse->position();
            display->setCursor(Qt::SizeHorCursor);
        }
        break;
    case QEvent::MouseButtonRelease:
        if (mouse != nullptr && mouse->button() == Qt::LeftButton && dragFrom) {
            // A press on the line that did not move it is a click, and a
            // click never moves the target.
            const bool moved = (mouse->position() - *dragFrom).manhattanLength()
                >= QApplication::startDragDistance();
            endDrag();
            moveTo(mouse->position());
            if (moved) {
                if (const std::optional<float> seconds = timeAt(mouse->position()))
                    emit targetPicked(*seconds);
            }
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (mouse != nullptr && mouse->button() == Qt::LeftButton) {
            endDrag();
            // The time the readout shows at this place, to its hundredth.
            moveTo(mouse->position());
            if (const std::optional<float> seconds = timeAt(mouse->position()))
                emit targetPicked(*seconds);
        }
        break;
    case QEvent::KeyPress:
        if (const auto *key = dynamic_cast<const QKeyEvent *>(event);
            dragFrom && key != nullptr && key->key() == Qt::Key_Escape) {
            // Cancels the drag only; the window must not close.
            endDrag();
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

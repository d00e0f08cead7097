// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/ChartContextMenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

// Opens a popup menu over a chart area on a right click, the Menu key or Shift+F10. The
// constructor makes the menu a child of the chart area and puts an event filter on that widget;
// callers then fill the menu through addAction and addSeparator, in the order the entries are to
// appear. The filter answers each such request with one popup call and swallows the event, so the
// widget itself does not get it.
ChartContextMenu::ChartContextMenu(QWidget *chartArea)
    : QObject(chartArea)
    , area(chartArea)
    , popupMenu(new QMenu(chartArea))
{
    popupMenu->setObjectName(QStringLiteral("chartMenu"));
    area->installEventFilter(this);
}

QAction *ChartContextMenu::addAction(const QString &text, std::function<void()> trigger)
{
    QAction *action = popupMenu->addAction(text);
    // Tied to this object, so the callback is no longer called once it is destroyed. The lambda
    // drops the checked state that the signal carries.
    connect(action, &QAction::triggered, this, [trigger = std::move(trigger)] { trigger(); });
    return action;
}

void ChartContextMenu::addSeparator()
{
    popupMenu->addSeparator();
}

void ChartContextMenu::popup(QPoint globalPos)
{
    popupMenu->popup(globalPos);
}

bool ChartContextMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != area)
        return QObject::eventFilter(watched, event);
    const auto *menuEvent = event->type() == QEvent::ContextMenu
        ? dynamic_cast<const QContextMenuEvent *>(event)
        : nullptr;
    if (menuEvent != nullptr) {
        // A keyboard request has no pointer position worth following.
        const QPoint at = menuEvent->reason() == QContextMenuEvent::Mouse
            ? menuEvent->globalPos()
            : area->mapToGlobal(area->rect().center());
        popup(at);
        return true;
    }
    const auto *key =
        event->type() == QEvent::KeyPress ? dynamic_cast<const QKeyEvent *>(event) : nullptr;
    if (key != nullptr) {
        // Not every platform turns these keys into a context menu event, and
        // Shift+F10 none of them does for a plain widget.
        const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
        // Modifiers must match exactly: Ctrl+Shift+F10 is passed on.
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        if (menuKey || shiftF10) {
            popup(area->mapToGlobal(area->rect().center()));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

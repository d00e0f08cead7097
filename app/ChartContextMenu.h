// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QAction;
class QMenu;
class QWidget;

// The context menu of the chart area: opened by a right click, or by the Menu
// key or Shift+F10 while the area has the keyboard focus. It holds whatever
// actions its owner adds, in the order they are added.
class ChartContextMenu final : public QObject
{
    Q_OBJECT

public:
    // Lives as long as `chartArea`, whose events it watches.
    explicit ChartContextMenu(QWidget *chartArea);

    // Adds an entry that calls `trigger` when chosen; returns it so that the
    // caller can give it a shortcut, a check state or an enabled state.
    QAction *addAction(const QString &text, std::function<void()> trigger);
    void addSeparator();

    QMenu *menu() const { return popupMenu; }
    // Shows the menu at `globalPos` without waiting for a choice.
    void popup(QPoint globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *area;
    QMenu *popupMenu;
};

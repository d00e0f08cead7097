// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/ChartContextMenu.h"

#include <QAction>
#include <QWidget>

void AddChartActions(QWidget *display, const QList<QAction *> &actions)
{
    display->setContextMenuPolicy(Qt::ActionsContextMenu);
    display->addActions(actions);
}

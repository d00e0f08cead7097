// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QList>

class QAction;
class QWidget;

// Gives the chart area a context menu of `actions`, in this order.
void AddChartActions(QWidget *display, const QList<QAction *> &actions);

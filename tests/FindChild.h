// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

// The child of `root` called `name`; a test that asks for one that is not
// there is wrong, so it stops at once rather than dereferencing null.
template<typename T = QWidget>
T *Child(QObject &root, const QString &name)
{
    T *child = root.findChild<T *>(name);
    if (child == nullptr)
        qFatal("no child %s", qPrintable(name));
    return child;
}

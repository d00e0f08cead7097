// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

// A fully transparent pixmap of `size` with `paint` run on it. The painter is
// ended before the pixmap is returned.
QPixmap RenderToPixmap(QSize size, const std::function<void(QPainter &)> &paint);

// The user-facing questions and messages of a save, replaceable in tests.
class SavePrompts
{
public:
    virtual ~SavePrompts() = default;
    // The chosen file name, or an empty string when the user cancels.
    virtual QString askFileName(QWidget *parent) = 0;
    // Whether an existing file may be replaced by a name the user did not confirm.
    virtual bool confirmReplace(QWidget *parent, const QString &path) = 0;
    virtual void reportFailure(QWidget *parent, const QString &path, const QString &reason) = 0;
};

// The real prompts: a save-file dialog and message boxes.
class DialogSavePrompts final : public SavePrompts
{
public:
    QString askFileName(QWidget *parent) override;
    bool confirmReplace(QWidget *parent, const QString &path) override;
    void reportFailure(QWidget *parent, const QString &path, const QString &reason) override;
};

// `name` with ".png" appended unless it already ends with ".png" (case-sensitive).
QString CompletePngName(const QString &name);

// Writes `image` as PNG so that a failed or interrupted write leaves any file
// already at `path` untouched. On failure returns false and sets `error`.
bool WritePng(const QPixmap &image, const QString &path, QString *error);

// The whole "Save" flow: asks for a name, completes it, renders the chart only
// then, and writes it. Returns true when a file was written.
bool SaveChart(QWidget *parent, SavePrompts &prompts, const std::function<QPixmap()> &render);

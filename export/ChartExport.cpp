// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "export/ChartExport.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>

QPixmap RenderToPixmap(QSize size, const std::function<void(QPainter &)> &paint)
{
    QPixmap pixmap(size);
    pixmap.setMask(QBitmap());
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        paint(painter);
    }
    return pixmap;
}

QString DialogSavePrompts::askFileName(QWidget *parent)
{
    return QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("TimesDistributionDialog", "Save chart to disk"),
        QDir::currentPath(),
        QCoreApplication::translate("TimesDistributionDialog", "Images (*.png)"));
}

bool DialogSavePrompts::confirmReplace(QWidget *parent, const QString &path)
{
    const QString text =
        QCoreApplication::translate("TimesDistributionDialog",
                                    "%1 already exists.\nDo you want to replace it?")
            .arg(QDir::toNativeSeparators(path));
    return QMessageBox::question(
               parent, QCoreApplication::translate("TimesDistributionDialog", "Save chart to disk"),
               text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void DialogSavePrompts::reportFailure(QWidget *parent, const QString &path, const QString &reason)
{
    const QString text = QCoreApplication::translate("TimesDistributionDialog",
                                                     "The chart could not be saved to %1:\n%2")
                             .arg(QDir::toNativeSeparators(path), reason);
    QMessageBox::warning(
        parent, QCoreApplication::translate("TimesDistributionDialog", "Save chart to disk"), text);
}

QString CompletePngName(const QString &name)
{
    if (name.endsWith(QStringLiteral(".png"), Qt::CaseSensitive))
        return name;
    return name + QStringLiteral(".png");
}

bool WritePng(const QPixmap &image, const QString &path, QString *error)
{
    // The image goes to a temporary file that replaces the target only once it
    // is complete, so a failed write never leaves a truncated chart behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, "png");
    if (!writer.write(image.toImage())) {
        *error = writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool SaveChart(QWidget *parent, SavePrompts &prompts, const std::function<QPixmap()> &render)
{
    const QString chosen = prompts.askFileName(parent);
    if (chosen.isEmpty())
        return false;

    // The file dialog confirmed the name as typed; a completed name that is
    // already taken has not been confirmed yet.
    const QString path = CompletePngName(chosen);
    if (path != chosen && QFileInfo::exists(path) && !prompts.confirmReplace(parent, path))
        return false;

    const QPixmap image = render();
    QString error;
    if (!WritePng(image, path, &error)) {
        prompts.reportFailure(parent, path, error);
        return false;
    }
    return true;
}

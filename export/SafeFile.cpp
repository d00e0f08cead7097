// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "export/SafeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

QString WriteFailureReason(const QFileDevice &file, const QString &fallback)
{
    // Qt's encoders only know that a write failed ("Unknown error"); the file
    // itself keeps the system's reason.
    if (file.error() != QFileDevice::NoError && !file.errorString().isEmpty())
        return file.errorString();
    return fallback;
}

// Follows `path`'s symbolic links to the file a write would replace.
// QSaveFile renames its temporary file over whatever it finds there, so a
// link to a device or a pipe would see the node itself replaced (as root,
// a system device destroyed); only a regular file, or none yet, is written.
std::optional<QString> RegularTarget(const QString &path, QString *error)
{
    // As many links as the system itself follows before it calls it a loop.
    constexpr int kMaxLinks = 40;
    QFileInfo info(path);
    for (int links = 0; info.isSymLink(); ++links) {
        if (links == kMaxLinks) {
            *error = QCoreApplication::translate(
                "TimesDistributionDialog",
                "The name leads into a loop of symbolic links; nothing was written.");
            return std::nullopt;
        }
        info.setFile(info.symLinkTarget());
    }
    if (!info.exists() || info.isFile())
        return info.filePath();
    *error = info.isDir()
        ? QCoreApplication::translate("TimesDistributionDialog",
                                      "This is a folder, not a file; nothing was written.")
        : QCoreApplication::translate("TimesDistributionDialog",
                                      "This is a device, a pipe or a socket, not a regular "
                                      "file; nothing was written.");
    return std::nullopt;
}

// Encoded in memory first: the writers of Qt ignore short writes, which on a
// full disk would leave a truncated file to be committed in place of the old.
bool WriteFileAtomically(const QString &name, const QByteArray &bytes, QString *error)
{
    // The link stays and its regular file is replaced, as editors do.
    const std::optional<QString> path = RegularTarget(name, error);
    if (!path)
        return false;
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            *error =
                WriteFailureReason(file,
                                   QCoreApplication::translate("TimesDistributionDialog",
                                                               "The file could not be written."));
            file.cancelWriting();
            return false;
        }
        done += written;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool SameFile(const QString &first, const QString &second)
{
#ifdef Q_OS_UNIX
    // Hard links share no name, only the inode.
    struct stat a
    {
    };
    struct stat b
    {
    };
    if (::stat(QFile::encodeName(first).constData(), &a) != 0
        || ::stat(QFile::encodeName(second).constData(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
#else
    const QString canonical = QFileInfo(first).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(second).canonicalFilePath();
#endif
}

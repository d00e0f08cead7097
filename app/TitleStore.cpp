// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/TitleStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QVariant>

#include <cstdio>

namespace {

void ReportNotStored(const QString &fileName, const QString &reason)
{
    const QString text =
        QCoreApplication::translate("TimesDistributionDialog",
                                    "Tamberlune: the chart title could not be stored in %1: %2")
            .arg(QDir::toNativeSeparators(fileName), reason);
    const QByteArray line = text.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace

bool StoreTitle(const QString &title, std::chrono::milliseconds lockWait)
{
    QSettings settings(QStringLiteral("Vantrel"), QStringLiteral("Tamberlune"));
    const QString fileName = settings.fileName();

    // QSettings creates the folder before it takes its lock; the probe below
    // needs it first, or the first run of all would fail to store its title.
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath())) {
        ReportNotStored(
            fileName,
            QCoreApplication::translate("TimesDistributionDialog", "its folder cannot be created"));
        return false;
    }

    // Take the very lock QSettings takes, but with a bound, and let go of it
    // just before QSettings writes. QLockFile removes a stale lock (its owner
    // dead, or older than its stale time) by itself. Another process that
    // slips in between our release and QSettings' own lock holds it only for
    // its write, and a live holder's lock turns stale after half a minute,
    // so that gap cannot hang the program.
    {
        QLockFile probe(fileName + QLatin1String(".lock"));
        if (!probe.tryLock(lockWait)) {
            const QString reason = probe.error() == QLockFile::LockFailedError
                ? QCoreApplication::translate("TimesDistributionDialog",
                                              "its lock file is held or cannot be removed")
                : QCoreApplication::translate("TimesDistributionDialog",
                                              "its lock file cannot be created");
            ReportNotStored(fileName, reason);
            return false;
        }
    }

    settings.setValue(QLatin1String(kTitleKey), QVariant(title));
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        ReportNotStored(
            fileName,
            QCoreApplication::translate("TimesDistributionDialog", "the file cannot be written"));
        return false;
    }
    return true;
}

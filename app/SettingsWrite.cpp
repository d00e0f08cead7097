// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/SettingsWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include <cstdio>

std::optional<QString> WriteSetting(const QString &key, const QVariant &value,
                                    std::chrono::milliseconds lockWait, QString *fileName)
{
    QSettings settings(QStringLiteral("Vantrel"), QStringLiteral("Tamberlune"));
    *fileName = settings.fileName();

    // QSettings creates the folder before it takes its lock; the probe below
    // needs it first, or the first run of all would fail to store anything.
    if (!QDir().mkpath(QFileInfo(*fileName).absolutePath()))
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "its folder cannot be created");

    // Take the very lock QSettings takes, but with a bound, and let go of it
    // just before QSettings writes. QLockFile removes a stale lock (its owner
    // dead, or older than its stale time) by itself. Another process that
    // slips in between our release and QSettings' own lock holds it only for
    // its write, and a live holder's lock turns stale after half a minute,
    // so that gap cannot hang the program.
    {
        QLockFile probe(*fileName + QLatin1String(".lock"));
        if (!probe.tryLock(lockWait)) {
            return probe.error() == QLockFile::LockFailedError
                ? QCoreApplication::translate("TimesDistributionDialog",
                                              "its lock file is held or cannot be removed")
                : QCoreApplication::translate("TimesDistributionDialog",
                                              "its lock file cannot be created");
        }
    }

    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return QCoreApplication::translate("TimesDistributionDialog", "the file cannot be written");
    return std::nullopt;
}

void ReportSettingNotStored(const QString &message)
{
    const QByteArray line = message.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/TargetStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QVariant>

#include <cmath>
#include <cstdio>

namespace {

const char *const targetKey = "targetTime";

QSettings Store()
{
    return QSettings(QStringLiteral("Vantrel"), QStringLiteral("Tamberlune"));
}

void ReportNotStored(const QString &fileName, const QString &reason)
{
    const QString text =
        QCoreApplication::translate("TimesDistributionDialog",
                                    "Tamberlune: the target time could not be stored in %1: %2")
            .arg(QDir::toNativeSeparators(fileName), reason);
    const QByteArray line = text.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace

std::optional<float> LoadTargetTime()
{
    const QVariant stored = Store().value(QLatin1String(targetKey));
    if (!stored.isValid())
        return std::nullopt;
    bool ok = false;
    const double seconds = stored.toDouble(&ok);
    if (!ok || !std::isfinite(static_cast<float>(seconds)) || !(static_cast<float>(seconds) > 0))
        return std::nullopt;
    return static_cast<float>(seconds);
}

bool StoreTargetTime(std::optional<float> seconds, std::chrono::milliseconds lockWait)
{
    QSettings settings = Store();
    const QString fileName = settings.fileName();
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath())) {
        ReportNotStored(
            fileName,
            QCoreApplication::translate("TimesDistributionDialog", "its folder cannot be created"));
        return false;
    }
    // The lock QSettings takes, with a bound, let go of just before QSettings
    // takes it (as the title's store does).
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
    if (seconds)
        settings.setValue(QLatin1String(targetKey), double(*seconds));
    else
        settings.remove(QLatin1String(targetKey));
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        ReportNotStored(
            fileName,
            QCoreApplication::translate("TimesDistributionDialog", "the file cannot be written"));
        return false;
    }
    return true;
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QVariant>

#include <cmath>
#include <cstdio>

namespace {

QSettings Store()
{
    return QSettings(QStringLiteral("Vantrel"), QStringLiteral("Tamberlune"));
}

// Whether the store's file holds `value` under `key` (or no `key` for an
// invalid value), as a fresh reader finds it.
bool Holds(const QString &fileName, const QString &key, const QVariant &value)
{
    const QSettings check(fileName, QSettings::NativeFormat);
    if (!value.isValid())
        return !check.contains(key);
    const QVariant stored = check.value(key);
    if (value.typeId() == QMetaType::Double)
        return stored.toDouble() == value.toDouble();
    return stored.isValid() && stored.toString() == value.toString();
}

// Why `value` could not be stored under `key`, or nothing when it was.
std::optional<QString> WriteSetting(const QString &key, const QVariant &value,
                                    std::chrono::milliseconds lockWait, QString *fileName)
{
    QSettings settings = Store();
    *fileName = settings.fileName();

    // QSettings creates the folder before it takes its lock; the probe below
    // needs it first, or the first run of all would fail to store anything.
    if (!QDir().mkpath(QFileInfo(*fileName).absolutePath()))
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "The folder of the settings file cannot be created.");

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
                                              "The settings file's lock file is in use or "
                                              "cannot be removed.")
                : QCoreApplication::translate("TimesDistributionDialog",
                                              "The settings file's lock file cannot be created.");
        }
    }

    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
    settings.sync();
    // A file that was unreadable before (random bytes) reports a format
    // error though the write replaced it; only what the file now holds says
    // whether the value was stored.
    if (settings.status() == QSettings::NoError || Holds(*fileName, key, value))
        return std::nullopt;
    return QCoreApplication::translate("TimesDistributionDialog",
                                       "The settings file cannot be written.");
}

void ReportNotStored(const QString &message)
{
    const QByteArray line = message.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace

std::optional<QString> LoadTitle()
{
    const QVariant stored = Store().value(QLatin1String(kTitleKey));
    if (!stored.isValid())
        return std::nullopt;
    return stored.toString();
}

std::optional<float> LoadTargetTime()
{
    const QVariant stored = Store().value(QLatin1String(kTargetKey));
    if (!stored.isValid())
        return std::nullopt;
    bool ok = false;
    const double seconds = stored.toDouble(&ok);
    if (!ok || !std::isfinite(static_cast<float>(seconds)) || !(static_cast<float>(seconds) > 0))
        return std::nullopt;
    return static_cast<float>(seconds);
}

ShownFigure LoadShownFigure()
{
    const QByteArray stored = Store().value(QLatin1String(kShownFigureKey)).toString().toUtf8();
    return ParseShownFigure(std::string_view(stored.constData(), std::size_t(stored.size())))
        .value_or(ShownFigure::Single);
}

bool StoreTitle(const QString &title, std::chrono::milliseconds lockWait)
{
    QString fileName;
    const std::optional<QString> failure =
        WriteSetting(QLatin1String(kTitleKey), QVariant(title), lockWait, &fileName);
    if (failure) {
        ReportNotStored(
            QCoreApplication::translate("TimesDistributionDialog",
                                        "Tamberlune: the chart title could not be stored in %1. %2")
                .arg(QDir::toNativeSeparators(fileName), *failure));
    }
    return !failure;
}

bool StoreTargetTime(std::optional<float> seconds, std::chrono::milliseconds lockWait)
{
    QString fileName;
    const std::optional<QString> failure =
        WriteSetting(QLatin1String(kTargetKey), seconds ? QVariant(double(*seconds)) : QVariant(),
                     lockWait, &fileName);
    if (failure) {
        ReportNotStored(
            QCoreApplication::translate("TimesDistributionDialog",
                                        "Tamberlune: the target time could not be stored in %1. %2")
                .arg(QDir::toNativeSeparators(fileName), *failure));
    }
    return !failure;
}

bool StoreShownFigure(ShownFigure figure, std::chrono::milliseconds lockWait)
{
    QString fileName;
    const std::string_view name = FigureName(figure);
    const std::optional<QString> failure =
        WriteSetting(QLatin1String(kShownFigureKey),
                     QVariant(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))),
                     lockWait, &fileName);
    if (failure) {
        ReportNotStored(QCoreApplication::translate(
                            "TimesDistributionDialog",
                            "Tamberlune: what the curves show could not be stored in %1: %2")
                            .arg(QDir::toNativeSeparators(fileName), *failure));
    }
    return !failure;
}

QString TimeFormatName(TimeFormat format)
{
    return format == TimeFormat::Clock ? QStringLiteral("clock") : QStringLiteral("seconds");
}

std::optional<TimeFormat> ParseTimeFormat(const QString &name)
{
    if (name == QLatin1String("seconds"))
        return TimeFormat::Seconds;
    if (name == QLatin1String("clock"))
        return TimeFormat::Clock;
    return std::nullopt;
}

TimeFormat LoadTimeFormat()
{
    return ParseTimeFormat(Store().value(QLatin1String(kTimeFormatKey)).toString())
        .value_or(TimeFormat::Seconds);
}

bool StoreTimeFormat(TimeFormat format, std::chrono::milliseconds lockWait)
{
    QString fileName;
    const std::optional<QString> failure = WriteSetting(
        QLatin1String(kTimeFormatKey), QVariant(TimeFormatName(format)), lockWait, &fileName);
    if (failure) {
        ReportNotStored(QCoreApplication::translate(
                            "TimesDistributionDialog",
                            "Tamberlune: how times are written could not be stored in %1: %2")
                            .arg(QDir::toNativeSeparators(fileName), *failure));
    }
    return !failure;
}

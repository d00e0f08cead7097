// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/SettingsStore.h"

#include "export/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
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

// Where the store is an INI file of its own, it is written as every other
// file is; elsewhere (the registry, property lists) QSettings keeps it.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
constexpr bool kStoreIsFile = true;
#else
constexpr bool kStoreIsFile = false;
#endif

// The store's file, found without reading it: QSettings reads its file as
// it is made, which for a pipe nobody writes to waits for ever. A store of
// another name, never there, lies in the same folder.
QString StoreFileName()
{
    if (!kStoreIsFile)
        return Store().fileName();
    const QSettings probe(QSettings::UserScope, QStringLiteral("Vantrel"),
                          QStringLiteral("Tamberlune.never-stored"));
    return QFileInfo(probe.fileName()).dir().filePath(QStringLiteral("Tamberlune.conf"));
}

// Why the store's file cannot be read: not a regular file, or not ours to
// read. QSettings would block for ever on a pipe nobody writes to, read
// nothing from a folder, and then replace either with a file of its own.
std::optional<QString> ReadProblem(const QString &fileName)
{
    if (!kStoreIsFile)
        return std::nullopt;
    const QFileInfo info(fileName); // through its links
    if (!info.exists())
        return std::nullopt; // nothing stored yet
    if (info.isDir())
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "The settings file is a folder.");
    if (!info.isFile())
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "The settings file is a device, a pipe or a socket.");
    if (QFile file(fileName); !file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "The settings file cannot be read: %1")
            .arg(file.errorString());
    return std::nullopt;
}

// What the store holds with `value` under `key` (removed for an invalid
// value), made from `current` by QSettings itself in a private file, so
// that the format stays the one every build reads.
std::optional<QByteArray> Updated(const QByteArray &current, const QString &key,
                                  const QVariant &value, const std::optional<QVariant> &onlyIf)
{
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return std::nullopt;
    const QString name = scratch.filePath(QStringLiteral("settings.conf"));
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(current) != current.size())
            return std::nullopt;
    }
    {
        QSettings settings(name, QSettings::IniFormat);
        if (onlyIf && settings.value(key) != *onlyIf)
            return current; // changed by another instance meanwhile: kept
        if (value.isValid())
            settings.setValue(key, value);
        else
            settings.remove(key);
        settings.sync();
    }
    // A file that was unreadable before (random bytes) reports a format
    // error though the write replaced it; only what the file now holds says
    // whether the value was stored.
    if (!Holds(name, key, value))
        return std::nullopt;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Why `value` could not be stored under `key`, or nothing when it was.
std::optional<QString> WriteSetting(const QString &key, const QVariant &value,
                                    std::chrono::milliseconds lockWait, QString *fileName,
                                    const std::optional<QVariant> &onlyIf = std::nullopt)
{
    *fileName = StoreFileName();

    QString notRegular;
    const std::optional<QString> target =
        kStoreIsFile ? RegularTarget(*fileName, &notRegular) : std::optional<QString>(*fileName);
    if (!target)
        return notRegular;
    if (std::optional<QString> problem = ReadProblem(*target))
        return problem; // its other settings would be lost

    // The store's folder, and the lock's, which must exist before either is
    // taken, or the first run of all would store nothing.
    if (!QDir().mkpath(QFileInfo(*target).absolutePath())
        || !QDir().mkpath(QFileInfo(*fileName).absolutePath()))
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "The folder of the settings file cannot be created.");

    // The very lock QSettings takes (beside the name, not the link's
    // target), but with a bound: QSettings waits for it without end. QLockFile
    // removes a stale lock (its owner dead, or older than its stale time) by
    // itself.
    QLockFile lock(*fileName + QLatin1String(".lock"));
    if (!lock.tryLock(lockWait)) {
        return lock.error() == QLockFile::LockFailedError
            ? QCoreApplication::translate("TimesDistributionDialog",
                                          "The settings file's lock file is in use or "
                                          "cannot be removed.")
            : QCoreApplication::translate("TimesDistributionDialog",
                                          "The settings file's lock file cannot be created.");
    }

    if constexpr (kStoreIsFile) {
        // Read, changed and replaced whole under the lock: another instance
        // sees the old file or the new one, never half of one.
        QByteArray current;
        if (QFile file(*target); file.exists()) {
            if (!file.open(QIODevice::ReadOnly))
                return QCoreApplication::translate("TimesDistributionDialog",
                                                   "The settings file cannot be read: %1")
                    .arg(file.errorString());
            current = file.readAll();
        }
        const std::optional<QByteArray> bytes = Updated(current, key, value, onlyIf);
        if (!bytes)
            return QCoreApplication::translate("TimesDistributionDialog",
                                               "The settings file cannot be written.");
        if (*bytes == current) // nothing to change: no write, no new file
            return std::nullopt;
        QString error;
        if (!WriteFileAtomically(*target, *bytes, &error))
            return error;
        return std::nullopt;
    }

    lock.unlock(); // QSettings takes it again to write
    QSettings settings = Store();
    if (onlyIf && settings.value(key) != *onlyIf)
        return std::nullopt;
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
    settings.sync();
    if (settings.status() == QSettings::NoError || Holds(*fileName, key, value))
        return std::nullopt;
    return QCoreApplication::translate("TimesDistributionDialog",
                                       "The settings file cannot be written.");
}

} // namespace

void ReportSettingsProblem(const QString &message)
{
    const QByteArray line = message.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

std::optional<QString> SettingsFileProblem()
{
    const QString fileName = StoreFileName();
    const std::optional<QString> problem = ReadProblem(fileName);
    if (!problem)
        return std::nullopt;
    return QCoreApplication::translate("TimesDistributionDialog",
                                       "Tamberlune: the settings in %1 are not read or stored. %2")
        .arg(QDir::toNativeSeparators(fileName), *problem);
}

std::optional<QString> LoadTitle()
{
    if (ReadProblem(StoreFileName()))
        return std::nullopt;
    const QVariant stored = Store().value(QLatin1String(kTitleKey));
    if (!stored.isValid())
        return std::nullopt;
    return stored.toString();
}

std::optional<float> LoadTargetTime()
{
    if (ReadProblem(StoreFileName()))
        return std::nullopt;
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
    if (ReadProblem(StoreFileName()))
        return ShownFigure::Single;
    const QByteArray stored = Store().value(QLatin1String(kShownFigureKey)).toString().toUtf8();
    return ParseShownFigure(std::string_view(stored.constData(), std::size_t(stored.size())))
        .value_or(ShownFigure::Single);
}

namespace {

bool Told(const std::optional<QString> &failure, QString *message)
{
    if (failure) {
        ReportSettingsProblem(*failure);
        if (message != nullptr)
            *message = *failure;
    }
    return !failure;
}

// The title's store failed (or not): said as every failure to store it is.
bool TellTitleFailure(const std::optional<QString> &failure, const QString &fileName,
                      QString *message)
{
    return Told(failure
                    ? std::optional(QCoreApplication::translate(
                                        "TimesDistributionDialog",
                                        "Tamberlune: the chart title could not be stored in %1. %2")
                                        .arg(QDir::toNativeSeparators(fileName), *failure))
                    : std::nullopt,
                message);
}

} // namespace

bool StoreTitle(const QString &title, std::chrono::milliseconds lockWait, QString *message)
{
    QString fileName;
    const std::optional<QString> failure =
        WriteSetting(QLatin1String(kTitleKey), QVariant(title), lockWait, &fileName);
    return TellTitleFailure(failure, fileName, message);
}

bool ForgetTitle(const QString &ifStored, std::chrono::milliseconds lockWait)
{
    QString fileName;
    const std::optional<QString> failure =
        WriteSetting(QLatin1String(kTitleKey), QVariant(), lockWait, &fileName, QVariant(ifStored));
    return TellTitleFailure(failure, fileName, nullptr);
}

bool StoreTargetTime(std::optional<float> seconds, std::chrono::milliseconds lockWait,
                     QString *message)
{
    QString fileName;
    const std::optional<QString> failure =
        WriteSetting(QLatin1String(kTargetKey), seconds ? QVariant(double(*seconds)) : QVariant(),
                     lockWait, &fileName);
    return Told(failure
                    ? std::optional(QCoreApplication::translate(
                                        "TimesDistributionDialog",
                                        "Tamberlune: the target time could not be stored in %1. %2")
                                        .arg(QDir::toNativeSeparators(fileName), *failure))
                    : std::nullopt,
                message);
}

bool StoreShownFigure(ShownFigure figure, std::chrono::milliseconds lockWait, QString *message)
{
    QString fileName;
    const std::string_view name = FigureName(figure);
    const std::optional<QString> failure =
        WriteSetting(QLatin1String(kShownFigureKey),
                     QVariant(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))),
                     lockWait, &fileName);
    return Told(failure ? std::optional(
                    QCoreApplication::translate("TimesDistributionDialog",
                                                "Tamberlune: what the curves show could not be "
                                                "stored in %1: %2")
                        .arg(QDir::toNativeSeparators(fileName), *failure))
                        : std::nullopt,
                message);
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
    if (ReadProblem(StoreFileName()))
        return TimeFormat::Seconds;
    return ParseTimeFormat(Store().value(QLatin1String(kTimeFormatKey)).toString())
        .value_or(TimeFormat::Seconds);
}

bool StoreTimeFormat(TimeFormat format, std::chrono::milliseconds lockWait, QString *message)
{
    QString fileName;
    const std::optional<QString> failure = WriteSetting(
        QLatin1String(kTimeFormatKey), QVariant(TimeFormatName(format)), lockWait, &fileName);
    return Told(failure ? std::optional(
                    QCoreApplication::translate("TimesDistributionDialog",
                                                "Tamberlune: how times are written could not be "
                                                "stored in %1: %2")
                        .arg(QDir::toNativeSeparators(fileName), *failure))
                        : std::nullopt,
                message);
}

std::optional<GroupingSpec> LoadProgressGrouping()
{
    if (ReadProblem(StoreFileName()))
        return std::nullopt;
    return ParseGroupingSpec(
        Store().value(QLatin1String(kProgressGroupingKey)).toString().toStdString());
}

bool StoreProgressGrouping(std::optional<GroupingSpec> grouping, std::chrono::milliseconds lockWait,
                           QString *message)
{
    QVariant value;
    if (grouping) {
        switch (grouping->kind) {
        case GroupingSpec::Kind::Month:
            value = QStringLiteral("month");
            break;
        case GroupingSpec::Kind::Week:
            value = QStringLiteral("week");
            break;
        case GroupingSpec::Kind::Count:
            value = QString::number(grouping->count);
            break;
        }
    }
    QString fileName;
    const std::optional<QString> failure =
        WriteSetting(QLatin1String(kProgressGroupingKey), value, lockWait, &fileName);
    return Told(failure ? std::optional(
                    QCoreApplication::translate("TimesDistributionDialog",
                                                "Tamberlune: how the solves are grouped to show "
                                                "progress could not be stored in %1: %2")
                        .arg(QDir::toNativeSeparators(fileName), *failure))
                        : std::nullopt,
                message);
}

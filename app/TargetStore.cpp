// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/TargetStore.h"

#include "app/SettingsWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QVariant>

#include <cmath>

namespace {

// Reads and writes one entry of the per-user settings: loading turns whatever is stored into a
// usable time or nothing, and storing goes through WriteSetting, whose wait for the lock is
// bounded.
const char *const kTargetKey = "targetTime";

QSettings Store()
{
    return QSettings(QStringLiteral("Vantrel"), QStringLiteral("Tamberlune"));
}

} // namespace

std::optional<float> LoadTargetTime()
{
    const QVariant stored = Store().value(QLatin1String(kTargetKey));
    if (!stored.isValid())
        return std::nullopt;
    bool ok = false;
    const double seconds = stored.toDouble(&ok);
    // Checked after narrowing to float: 1e300 is finite as a double but infinite as a float, and
    // 1e-60 becomes 0, so both count as no target.
    if (!ok || !std::isfinite(static_cast<float>(seconds)) || !(static_cast<float>(seconds) > 0))
        return std::nullopt;
    return static_cast<float>(seconds);
}

bool StoreTargetTime(std::optional<float> seconds, std::chrono::milliseconds lockWait)
{
    QString fileName;
    // An empty QVariant makes WriteSetting remove the key. It fills in fileName before any failure
    // can return, so the message below can name the file.
    const std::optional<QString> failure =
        WriteSetting(QLatin1String(kTargetKey), seconds ? QVariant(double(*seconds)) : QVariant(),
                     lockWait, &fileName);
    if (failure) {
        ReportSettingNotStored(
            QCoreApplication::translate("TimesDistributionDialog",
                                        "Tamberlune: the target time could not be stored in %1: %2")
                .arg(QDir::toNativeSeparators(fileName), *failure));
    }
    return !failure;
}

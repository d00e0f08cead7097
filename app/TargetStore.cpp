// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/TargetStore.h"

#include <QSettings>
#include <QVariant>

#include <cmath>

namespace {

const char *const targetKey = "targetTime";

QSettings Store()
{
    return QSettings(QStringLiteral("Vantrel"), QStringLiteral("Tamberlune"));
}

} // namespace

std::optional<float> LoadTargetTime()
{
    const QVariant stored = Store().value(QLatin1String(targetKey));
    if (!stored.isValid())
        return std::nullopt;
    bool ok = false;
    const double seconds = stored.toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || !std::isfinite(static_cast<float>(seconds)))
        return std::nullopt;
    return static_cast<float>(seconds);
}

void StoreTargetTime(std::optional<float> seconds)
{
    QSettings settings = Store();
    if (seconds)
        settings.setValue(QLatin1String(targetKey), double(*seconds));
    else
        settings.remove(QLatin1String(targetKey));
}

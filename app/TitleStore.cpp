// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/TitleStore.h"

#include "app/SettingsWrite.h"

#include <QCoreApplication>
#include <QDir>

// Passes the title to WriteSetting and turns the failure text that may come back into a message
// and a false result.
bool StoreTitle(const QString &title, std::chrono::milliseconds lockWait)
{
    QString fileName;
    // An empty optional means success; fileName goes in by pointer so that the message can name
    // the file.
    const std::optional<QString> failure =
        WriteSetting(QLatin1String(kTitleKey), QVariant(title), lockWait, &fileName);
    if (failure) {
        ReportSettingNotStored(
            QCoreApplication::translate("TimesDistributionDialog",
                                        "Tamberlune: the chart title could not be stored in %1: %2")
                .arg(QDir::toNativeSeparators(fileName), *failure));
    }
    return !failure;
}

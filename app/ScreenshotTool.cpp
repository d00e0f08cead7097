// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// Renders the README screenshot: the real window, with two made-up sessions
// pasted through the clipboard exactly as a user would paste them.
//
//   tamberlune-screenshot [window.png [chart.png]]
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise, and
// keeps its title in a throw-away settings store.

#include "app/TimesDistributionDialog.h"
#include "app/Translations.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <random>

namespace {

// A comma list of log-normally spread times, as csTimer copies a session with
// scrambles turned off.
QString Session(unsigned seed, int count, double median, double spread)
{
    std::mt19937 generator(seed);
    std::lognormal_distribution<double> times(std::log(median), spread / median);
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString::number(std::floor(times(generator) * 100) / 100, 'f', 2);
    return list.join(QStringLiteral(", "));
}

void Paste(TimesDistributionDialog &dialog, const QString &text, const char *button)
{
    QGuiApplication::clipboard()->setText(text);
    dialog.findChild<QPushButton *>(QString::fromLatin1(button))->click();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallSystemTranslations();

    const QStringList args = QCoreApplication::arguments();
    const QString windowFile = args.value(1, QStringLiteral("docs/screenshot.png"));
    const QString chartFile = args.value(2);

    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    TimesDistributionDialog dialog;
    Paste(dialog, Session(2026, 1000, 13.4, 2.1), "pasteButton_2");
    Paste(dialog, Session(1218, 1000, 11.6, 1.5), "pasteButton");
    dialog.findChild<QLineEdit *>(QStringLiteral("nameEdit"))
        ->setText(QStringLiteral("3x3 progress"));
    dialog.setTargetTime(12.0f);
    dialog.show();

    bool ok = dialog.grab().save(windowFile, "PNG");
    if (!chartFile.isEmpty())
        ok = dialog.Export().save(chartFile, "PNG") && ok;
    if (!ok)
        std::fprintf(stderr, "could not write the screenshot\n");
    return ok ? 0 : 1;
}

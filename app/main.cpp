// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/CommandLine.h"
#include "app/SignalQuit.h"
#include "app/TimesDistributionDialog.h"
#include "app/Translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Read before the application object, which needs to know whether a
    // display is wanted at all.
    CommandLineStart start(argc, argv);
    QApplication app(start.qtArgc, start.qtArgv.data());
    InstallSystemTranslations();
    start.reparse();
    QApplication::setApplicationName(QStringLiteral("Tamberlune"));
    QApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationVersion(QStringLiteral(TAMBERLUNE_VERSION));
    // Lets Wayland desktops match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vantrel.Tamberlune"));

    if (const std::optional<int> status = RunWithoutWindow(start.commandLine))
        return *status;

    // Ctrl+C, a closed terminal or the end of the desktop session ends the loop
    // below as a close would, so the dialog is still destroyed and the title
    // stored.
    const SignalQuit signalQuit;

    // Destroyed before the application object: its destructor stores the title.
    TimesDistributionDialog dialog;
    if (!LoadIntoWindow(start.commandLine, dialog))
        return 1;
    dialog.show();
    return QApplication::exec();
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/SignalQuit.h"
#include "app/TimesDistributionDialog.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tamberlune"));
    QApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationVersion(QStringLiteral(TAMBERLUNE_VERSION));
    // Lets Wayland desktops match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vantrel.Tamberlune"));

    // Ctrl+C or the end of the desktop session ends the loop below as a close
    // would, so the dialog is still destroyed and the title stored.
    const SignalQuit signalQuit;

    // Destroyed before the application object: its destructor stores the title.
    TimesDistributionDialog dialog;
    dialog.show();
    return QApplication::exec();
}

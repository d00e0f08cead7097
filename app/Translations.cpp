// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace {

// Where the build puts the compiled translations among the resources.
const QString kResourceDir = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("tamberlune_");

// Owned by the application object, so they go with it at exit; the pointers
// only let a later call remove them.
QPointer<QTranslator> programTranslator;
QPointer<QTranslator> qtTranslator;

void Remove(QPointer<QTranslator> &translator)
{
    delete translator.data(); // its destructor uninstalls it
    translator = nullptr;
}

// A translator installed on the application, or none when `name` is not found.
QTranslator *Load(const QString &name, const QString &directory)
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(name, directory)
        || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator.release();
}

} // namespace

QStringList AvailableLanguages()
{
    QStringList languages;
    const QStringList files =
        QDir(kResourceDir).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages << file.mid(kPrefix.size(), file.size() - kPrefix.size() - 3);
    return languages;
}

QString ChooseLanguage(const QStringList &uiLanguages)
{
    const QStringList available = AvailableLanguages();
    for (const QString &entry : uiLanguages) {
        const QLocale wanted(entry);
        // "C" and names QLocale cannot read say nothing about the language.
        if (wanted.language() == QLocale::C || wanted.language() == QLocale::AnyLanguage)
            continue;
        if (wanted.language() == QLocale::English)
            return {};
        QString sameScript;
        for (const QString &language : available) {
            const QLocale have(language);
            if (have.language() != wanted.language() || have.script() != wanted.script())
                continue;
            if (have.territory() == wanted.territory())
                return language;
            if (sameScript.isEmpty())
                sameScript = language;
        }
        if (!sameScript.isEmpty())
            return sameScript;
    }
    return {};
}

bool InstallTranslations(const QString &language)
{
    Remove(programTranslator);
    Remove(qtTranslator);
    if (language.isEmpty())
        return false;
    programTranslator = Load(kPrefix + language, kResourceDir);
    if (!programTranslator)
        return false;
    // Qt's dialogs follow the program's language, not the first one the user
    // lists: a Dutch user without a Dutch translation of the program would
    // otherwise see German windows with Dutch buttons.
    qtTranslator = Load(QStringLiteral("qtbase_") + language,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
}

void InstallSystemTranslations()
{
    InstallTranslations(ChooseLanguage(QLocale::system().uiLanguages()));
}

QStringList InEveryLanguage(const char *source)
{
    QStringList texts{QString::fromUtf8(source)};
    for (const QString &language : AvailableLanguages()) {
        QTranslator translator;
        if (!translator.load(kPrefix + language, kResourceDir))
            continue;
        const QString text = translator.translate("TimesDistributionDialog", source);
        if (!text.isEmpty())
            texts << text;
    }
    return texts;
}

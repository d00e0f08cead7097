// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QString>
#include <QStringList>

// The languages the program speaks besides English, as the suffixes of its
// built-in translations ("de", "pt_BR", ...), sorted.
QStringList AvailableLanguages();

// The first of `uiLanguages` (most wanted first, as QLocale::uiLanguages()
// lists them) that the program speaks. English is the source language: an
// English entry ends the search with an empty result, as does a list that
// names no language the program speaks. A translation serves every region of
// its language written in the same script, so pt_PT gets pt_BR but zh_TW
// (traditional characters) does not get zh_CN.
QString ChooseLanguage(const QStringList &uiLanguages);

// Installs the program's translation for `language` and Qt's own for the same
// language (the texts of the colour and file dialogs and of the message
// boxes), replacing those installed by an earlier call. An empty or unknown
// language leaves both out, so the program and Qt's dialogs stay in English.
// Returns whether the program's translation is installed. The counts of the
// program's texts and the grouping of every count (SetCountGrouping) follow
// the language installed, English when none is.
bool InstallTranslations(const QString &language);
// The language installed last; empty for English.
QString InstalledLanguage();

// The program's texts in English, and their counts grouped as in English, for
// as long as it lives: for output that scripts read whatever the language.
class SourceLanguageScope
{
public:
    SourceLanguageScope();
    ~SourceLanguageScope();
    SourceLanguageScope(const SourceLanguageScope &) = delete;
    SourceLanguageScope &operator=(const SourceLanguageScope &) = delete;

private:
    QString previous;
};

// The start-up step: the language chosen from the system's UI languages
// (LANGUAGE, LC_ALL, LC_MESSAGES and LANG on Linux).
void InstallSystemTranslations();

// `source` of the window's texts in English and in every built-in
// translation, whatever language is installed.
QStringList InEveryLanguage(const char *source);

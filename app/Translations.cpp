// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/Translations.h"

#include "chart/FigureFormat.h"
#include "chart/ProgressChart.h"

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

constexpr char kContext[] = "TimesDistributionDialog";

// Writes the counts of the program's texts (%n, %Ln) as every other count of
// the language, which Qt's own substitution cannot: it knows only plain
// digits and the system locale's grouping, which need not be the program's
// language. Installed in English too, where there is nothing to translate.
class CountingTranslator final : public QTranslator
{
public:
    CountingTranslator(std::unique_ptr<QTranslator> loaded, QObject *parent)
        : QTranslator(parent)
        , translation(std::move(loaded))
    {}

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        QString text = translation ? translation->translate(context, sourceText, disambiguation, n)
                                   : QString();
        if (n < 0 || qstrcmp(context, kContext) != 0)
            return text;
        if (text.isNull())
            text = QString::fromUtf8(sourceText);
        const QString count = n >= 0 ? FormatCount(static_cast<std::size_t>(n)) : QString();
        return text.replace(QLatin1String("%Ln"), count).replace(QLatin1String("%n"), count);
    }

    bool isEmpty() const override { return false; }

private:
    std::unique_ptr<QTranslator> translation;
};

QString chosenLanguage;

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
    auto translation = std::make_unique<QTranslator>();
    const bool translated =
        !language.isEmpty() && translation->load(kPrefix + language, kResourceDir);
    if (!translated)
        translation.reset();
    chosenLanguage = translated ? language : QString();
    SetCountGrouping(CountGroupingOf(chosenLanguage));
    // Month names of the progress chart in the language the texts are in.
    SetGroupNameLocale(chosenLanguage.isEmpty() ? QLocale(QLocale::English)
                                                : QLocale(chosenLanguage));
    auto counting =
        std::make_unique<CountingTranslator>(std::move(translation), QCoreApplication::instance());
    if (QCoreApplication::installTranslator(counting.get()))
        programTranslator = counting.release();
    if (!translated)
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

QString InstalledLanguage()
{
    return chosenLanguage;
}

SourceLanguageScope::SourceLanguageScope()
    : previous(InstalledLanguage())
{
    InstallTranslations({});
}

SourceLanguageScope::~SourceLanguageScope()
{
    InstallTranslations(previous);
}

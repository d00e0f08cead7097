// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "RecordingDevice.h"
#include "app/SessionDetailsDialog.h"
#include "app/TimesDistributionDialog.h"
#include "app/TimesDistributionForm.h"
#include "app/Translations.h"
#include "chart/FigureFormat.h"
#include "stats/SessionDetails.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>

namespace {

const char *const kContext = "TimesDistributionDialog";

const QStringList kLanguages{QStringLiteral("de"),   QStringLiteral("es"),    QStringLiteral("fr"),
                             QStringLiteral("it"),   QStringLiteral("ja"),    QStringLiteral("ko"),
                             QStringLiteral("pl"),   QStringLiteral("pt_BR"), QStringLiteral("ru"),
                             QStringLiteral("zh_CN")};

struct Message
{
    QString source;
    QStringList translations; // one, or one per plural form
    QString type; // "unfinished", "obsolete", "vanished" or empty
    bool numerus = false;
};

struct TsFile
{
    QString language;
    QString error;
    std::map<QString, std::vector<Message>> contexts;
};

TsFile ReadTs(const QString &path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"TS") {
                ts.language = xml.attributes().value(QStringLiteral("language")).toString();
            } else if (name == u"name") {
                context = xml.readElementText();
            } else if (name == u"message") {
                message = {};
                message.numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
            } else if (name == u"source") {
                message.source = xml.readElementText();
            } else if (name == u"translation") {
                message.type = xml.attributes().value(QStringLiteral("type")).toString();
                if (!message.numerus)
                    message.translations << xml.readElementText();
            } else if (name == u"numerusform") {
                message.translations << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            ts.contexts[context].push_back(message);
        }
    }
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

QString TsPath(const QString &language)
{
    return QStringLiteral(TAMBERLUNE_TS_DIR "/tamberlune_%1.ts").arg(language);
}

// The placeholders a text fills in, sorted: "%1", "%L2", "%n" ...
QStringList Placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (const auto &match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// The tags of a rich text in order, as "p", "/p", "br/" ..., attributes left out.
QStringList Tags(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z]+)[^>]*?(/?)>"));
    QStringList found;
    for (const auto &match : tag.globalMatch(text))
        found << match.captured(1) + match.captured(2) + match.captured(3);
    return found;
}

// The text as a reader sees it: tags out, the entities of rich text as the
// characters they stand for, and Qt's ";;" between file filters taken out,
// since it is syntax that no language spaces.
QString PlainText(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString plain = text;
    plain.remove(tag);
    plain.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&nbsp;"), QStringLiteral("\u00a0"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"))
        .remove(QStringLiteral(";;"));
    return plain;
}

// A language's rules for the signs around words and numbers.
struct Typography
{
    QString percentSpace; // between a number and "%"
    QString punctuationSpace; // before ":", ";", "!" and "?"
    QChar open; // quotation marks
    QChar close;
    bool fullWidth = false; // writes "：；！？" instead of ":;!?"
};

// A literal percent sign, not the start of a placeholder such as "%1" or "%n".
int LiteralPercents(const QString &text, QList<qsizetype> *positions = nullptr)
{
    static const QRegularExpression percent(QStringLiteral("%(?![0-9nL])"));
    int count = 0;
    for (const auto &match : percent.globalMatch(text)) {
        ++count;
        if (positions)
            positions->append(match.capturedStart());
    }
    return count;
}

// What breaks the language's rules in one translated text, one line a fault.
QStringList TypographyFaults(const QString &sourceText, const QString &translationText,
                             const Typography &rules)
{
    const QString source = PlainText(sourceText);
    const QString text = PlainText(translationText);
    QStringList faults;
    auto fault = [&](const QString &what) { faults << what + QStringLiteral(": ") + text; };
    const auto isNumberEnd = [](QChar c) { return c.isDigit() || c == u'n'; };

    QList<qsizetype> percents;
    // More where the English spells out "percent".
    if (LiteralPercents(text, &percents) < LiteralPercents(source))
        fault(QStringLiteral("a percent sign of the source is missing"));
    for (const qsizetype at : std::as_const(percents)) {
        const qsizetype number = at - rules.percentSpace.size() - 1;
        if (number < 0 || !isNumberEnd(text.at(number))
            || text.mid(number + 1, rules.percentSpace.size()) != rules.percentSpace)
            fault(
                QStringLiteral("a percent sign not set after its number as the language sets it"));
    }

    if (text.contains(QStringLiteral("...")))
        fault(QStringLiteral("three dots for an ellipsis"));
    if ((source.contains(u'…') || source.contains(QStringLiteral("..."))) && !text.contains(u'…'))
        fault(QStringLiteral("the ellipsis is missing"));

    static const QString quoteMarks = QStringLiteral("\"„“”«»「」『』‘‚‹›");
    int opened = 0;
    int closed = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar before = i > 0 ? text.at(i - 1) : QChar();
        if (c == rules.open) {
            ++opened;
            // A language that spaces its quotation marks does so inside them.
            if (!rules.punctuationSpace.isEmpty() && text.mid(i + 1, 1) != rules.punctuationSpace)
                fault(QStringLiteral("no space after an opening quotation mark"));
        } else if (c == rules.close) {
            ++closed;
            if (!rules.punctuationSpace.isEmpty() && QString(before) != rules.punctuationSpace)
                fault(QStringLiteral("no space before a closing quotation mark"));
        } else if (quoteMarks.contains(c)) {
            fault(QStringLiteral("the quotation mark %1 of another language").arg(c));
        }
        // A time such as 1:16.16 keeps the timers' colon in every language.
        const bool inTime =
            c == u':' && before.isDigit() && i + 1 < text.size() && text.at(i + 1).isDigit();
        if (QStringLiteral(":;!?").contains(c) && !inTime) {
            const bool spaced = rules.punctuationSpace.isEmpty()
                ? !before.isSpace()
                : QString(before) == rules.punctuationSpace && !(i > 1 && text.at(i - 2).isSpace());
            if (rules.fullWidth)
                fault(QStringLiteral("%1 where the language writes its full-width form").arg(c));
            else if (!spaced)
                fault(QStringLiteral("the wrong space before %1").arg(c));
        } else if (QStringLiteral("：；！？").contains(c)
                   && (!rules.fullWidth || before.isSpace())) {
            fault(QStringLiteral("%1 out of place").arg(c));
        } else if (c == u'…' && before.isSpace()) {
            fault(QStringLiteral("a space before the ellipsis"));
        }
    }
    if (opened != closed)
        fault(QStringLiteral("unpaired quotation marks"));
    if (opened < source.count(u'"') / 2)
        fault(QStringLiteral("a quotation of the source is not quoted"));
    // A prompt that a value follows keeps its colon.
    if (source.trimmed().endsWith(u':') && !text.trimmed().endsWith(u':')
        && !text.trimmed().endsWith(u'：'))
        fault(QStringLiteral("the closing colon is missing"));
    return faults;
}

struct GlossaryTerm
{
    QString term;
    QRegularExpression source;
    std::map<QString, QStringList> forms; // by language
    std::map<QString, std::vector<QRegularExpression>> avoided; // by language
};

// translations/glossary.tsv: "#" lines are comments, the first other line
// names the columns.
std::vector<GlossaryTerm> ReadGlossary(QString *error)
{
    std::vector<GlossaryTerm> terms;
    QFile file(QStringLiteral(TAMBERLUNE_TS_DIR "/glossary.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = file.errorString();
        return terms;
    }
    QStringList header;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.startsWith(u'#'))
            continue;
        const QStringList cells = line.split(u'\t');
        if (header.isEmpty()) {
            header = cells;
            if (header
                != QStringList{QStringLiteral("term"), QStringLiteral("source")} + kLanguages)
                *error = QStringLiteral("the columns are ") + header.join(u' ');
            continue;
        }
        if (cells.size() != header.size() || cells.contains(QString())) {
            *error = QStringLiteral("a row without a cell for each column: ") + line;
            continue;
        }
        GlossaryTerm term{cells[0], QRegularExpression(cells[1]), {}, {}};
        if (!term.source.isValid())
            *error = term.term + QStringLiteral(": ") + term.source.errorString();
        for (qsizetype column = 2; column < cells.size(); ++column) {
            for (const QString &form : cells[column].split(u'|')) {
                if (!form.startsWith(u'!')) {
                    term.forms[header[column]] << form;
                    continue;
                }
                QRegularExpression avoided(form.mid(1),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::UseUnicodePropertiesOption);
                if (!avoided.isValid())
                    *error = form + QStringLiteral(": ") + avoided.errorString();
                term.avoided[header[column]].push_back(avoided);
            }
            if (term.forms[header[column]].isEmpty())
                *error = term.term + QStringLiteral(" has no form in ") + header[column];
        }
        terms.push_back(term);
    }
    return terms;
}

// Answers no lookup, but remembers each text asked for in the dialog's
// context, so a test sees every text the program passes to translate().
class RecordingTranslator : public QTranslator
{
public:
    // Recorded from translate(), which the base class declares const.
    mutable QSet<QString> asked;

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, kContext) == 0)
            asked.insert(QString::fromUtf8(sourceText));
        return {};
    }
    bool isEmpty() const override { return false; }
};

// A dialog with both data sets, its title as a first start shows it.
std::unique_ptr<TimesDistributionDialog> MakeDialog()
{
    QSettings(QStringLiteral("Vantrel"), QStringLiteral("Tamberlune")).clear();
    auto dialog = std::make_unique<TimesDistributionDialog>();
    dialog->replaceDataSet(TimesDistributionDialog::DataSetRole::Main,
                           {9.87f, 11.2f, 10.5f, 12.25f, 10.01f, 13.3f, 11.75f});
    dialog->replaceDataSet(TimesDistributionDialog::DataSetRole::Second,
                           {12.5f, 14.1f, 13.2f, 15.8f, 12.9f, 16.4f});
    return dialog;
}

RecordingDevice::Record RecordPaint(TimesDistributionDialog &dialog, QSize size)
{
    RecordingDevice device(size);
    QPainter painter(&device);
    dialog.Paint(painter);
    painter.end();
    return device.record();
}

struct PanelRow
{
    QString text;
    qreal left = 0;
    qreal right = 0; // where the drawn text ends
};

// The rows of the statistics panel: the 12 pt texts that are no tick label.
// A row in two scripts (a Chinese label, Latin figures) reaches the device in
// one piece per font, so the pieces on one baseline are joined.
QList<PanelRow> PanelRows(const RecordingDevice::Record &record)
{
    QList<PanelRow> rows;
    qreal baseline = -1;
    for (const auto &text : record.texts) {
        if (text.font.pointSize() != 12 || text.font.bold())
            continue;
        const qreal right =
            text.baseline.x() + QFontMetricsF(text.font).horizontalAdvance(text.text);
        if (rows.isEmpty() || text.baseline.y() != baseline) {
            rows.append({text.text, text.baseline.x(), right});
            baseline = text.baseline.y();
        } else {
            rows.back().text += text.text;
            rows.back().right = std::max(rows.back().right, right);
        }
    }
    return rows;
}

// The width a control has for its text: a button's and a check box's
// contents as the style lays them out, a label's contents rectangle.
int TextRoom(const QWidget *widget)
{
    QStyleOptionButton option;
    option.initFrom(widget);
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        option.text = button->text();
    const QStyle *style = widget->style();
    if (qobject_cast<const QCheckBox *>(widget))
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, widget).width();
    if (qobject_cast<const QPushButton *>(widget))
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, widget).width();
    return widget->contentsRect().width();
}

// The AppStream summary and description elements, by element name, in
// English and in the language.
struct MetainfoTexts
{
    std::map<QString, QStringList> english;
    std::map<QString, QStringList> translated;
    QString error;
};

MetainfoTexts ReadMetainfo(const QString &language)
{
    MetainfoTexts texts;
    QFile metainfo(
        QStringLiteral(TAMBERLUNE_PACKAGING_DIR "/org.vantrel.Tamberlune.metainfo.xml.in"));
    if (!metainfo.open(QIODevice::ReadOnly)) {
        texts.error = metainfo.errorString();
        return texts;
    }
    QXmlStreamReader xml(&metainfo);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (name != u"summary" && name != u"p" && name != u"li")
            continue;
        const QString lang = xml.attributes().value(QStringLiteral("xml:lang")).toString();
        if (lang.isEmpty())
            texts.english[name] << xml.readElementText();
        else if (lang == language)
            texts.translated[name] << xml.readElementText();
    }
    if (xml.hasError())
        texts.error = xml.errorString();
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(Typography)

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { InstallTranslations({}); }

    void availableLanguages();

    void tsFileComplete_data();
    void tsFileComplete();

    void typography_data();
    void typography();

    void joinsAsTheLanguageWritesThem_data();
    void joinsAsTheLanguageWritesThem();

    void glossaryHeld_data() { tsFileComplete_data(); }
    void glossaryHeld();

    void pluralForms_data();
    void pluralForms();

    void everyTextAskedForIsTranslated();

    void chooseLanguage_data();
    void chooseLanguage();

    void installAndRemove();
    void systemLanguage();

    void windowFitsEveryText_data();
    void windowFitsEveryText();

    void germanEndToEnd();

    void countsGroupedAsTheLanguage_data() { windowFitsEveryText_data(); }
    void countsGroupedAsTheLanguage();
    void noGroupedNumberWritten_data() { tsFileComplete_data(); }
    void noGroupedNumberWritten();
    void sessionDetailsFit_data() { windowFitsEveryText_data(); }
    void sessionDetailsFit();

    void launcherTranslated_data() { tsFileComplete_data(); }
    void launcherTranslated();
};

void TestTranslations::availableLanguages()
{
    QCOMPARE(AvailableLanguages(), kLanguages);
}

void TestTranslations::tsFileComplete_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::tsFileComplete()
{
    QFETCH(QString, language);
    const TsFile ts = ReadTs(TsPath(language));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QCOMPARE(ts.language, language);
    QCOMPARE(ts.contexts.size(), std::size_t(1));
    const auto context = ts.contexts.find(QString::fromLatin1(kContext));
    QVERIFY(context != ts.contexts.end());
    QVERIFY(!context->second.empty());

    for (const Message &message : context->second) {
        const QByteArray where = message.source.left(60).toUtf8();
        QVERIFY2(message.type.isEmpty(), where + " is " + message.type.toUtf8());
        QVERIFY2(!message.translations.isEmpty(), where);
        for (const QString &translation : message.translations) {
            QVERIFY2(!translation.trimmed().isEmpty(), where);
            QCOMPARE(Placeholders(translation), Placeholders(message.source));
            QCOMPARE(Tags(translation), Tags(message.source));
            // Entities of the tool tips stay entities, so the text is still
            // rich text as Qt reads it.
            if (Qt::mightBeRichText(message.source))
                QVERIFY2(Qt::mightBeRichText(translation), where);
            QCOMPARE(translation.count(u'\n'), message.source.count(u'\n'));
        }
        // Names cubers use untranslated stay as they are.
        for (const QString &term :
             {QStringLiteral("MoXAO5"), QStringLiteral("MoXAo5"), QStringLiteral("AO5")}) {
            if (message.source.contains(term))
                QVERIFY2(message.translations.first().contains(term), where);
        }
    }
}

void TestTranslations::typography_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Typography>("rules");
    const QString none;
    const QString narrow = QStringLiteral("\u202f");
    // German (Duden), Spanish (RAE) and Russian put a space between a number
    // and "%", none before ":" and the like. The narrow no-break space, which
    // typesetters use between a number and its sign: it keeps them on one line
    // and the chart's quartile labels, often close together, apart. German
    // and Polish quote with low-high marks, Spanish, Italian and Russian with
    // guillemets.
    QTest::newRow("de") << QStringLiteral("de") << Typography{narrow, none, u'„', u'“'};
    QTest::newRow("es") << QStringLiteral("es") << Typography{narrow, none, u'«', u'»'};
    QTest::newRow("ru") << QStringLiteral("ru") << Typography{narrow, none, u'«', u'»'};
    // French sets a space before ":", ";", "!", "?" and "%" and inside
    // guillemets; the narrow one, as typesetters do for all of them on
    // screen, so a short label keeps its colon close and no line breaks
    // before the sign.
    QTest::newRow("fr") << QStringLiteral("fr") << Typography{narrow, narrow, u'«', u'»'};
    // Italian, Polish and Brazilian Portuguese write "25%" without a space,
    // as their dictionaries do.
    QTest::newRow("it") << QStringLiteral("it") << Typography{none, none, u'«', u'»'};
    QTest::newRow("pl") << QStringLiteral("pl") << Typography{none, none, u'„', u'”'};
    QTest::newRow("pt_BR") << QStringLiteral("pt_BR") << Typography{none, none, u'“', u'”'};
    // Chinese and Japanese write full-width punctuation, which carries its own
    // space; Korean writes the Latin signs. None of them spaces "%". Japanese
    // quotes with corner brackets, Chinese and Korean with curly quotes.
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << Typography{none, none, u'“', u'”', true};
    QTest::newRow("ja") << QStringLiteral("ja") << Typography{none, none, u'「', u'」', true};
    QTest::newRow("ko") << QStringLiteral("ko") << Typography{none, none, u'“', u'”'};
}

void TestTranslations::typography()
{
    QFETCH(QString, language);
    QFETCH(Typography, rules);
    const TsFile ts = ReadTs(TsPath(language));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QStringList faults;
    for (const auto &[name, messages] : ts.contexts) {
        for (const Message &message : messages) {
            for (const QString &translation : message.translations)
                faults << TypographyFaults(message.source, translation, rules);
        }
    }

    // The launcher's texts and the AppStream description follow the same rules;
    // each translated element answers the English one of its name in order.
    QFile desktop(QStringLiteral(TAMBERLUNE_PACKAGING_DIR "/org.vantrel.Tamberlune.desktop"));
    QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(desktop.readAll()).split(u'\n');
    for (const QString &key : {QStringLiteral("GenericName"), QStringLiteral("Comment")}) {
        const auto value = [&lines](const QString &prefix) {
            for (const QString &line : lines) {
                if (line.startsWith(prefix))
                    return line.mid(prefix.size());
            }
            return QString();
        };
        faults << TypographyFaults(value(key + u'='),
                                   value(QStringLiteral("%1[%2]=").arg(key, language)), rules);
    }
    MetainfoTexts metainfo = ReadMetainfo(language);
    QVERIFY2(metainfo.error.isEmpty(), qPrintable(metainfo.error));
    for (const auto &[name, texts] : metainfo.translated) {
        const QStringList &english = metainfo.english[name];
        for (qsizetype i = 0; i < texts.size() && i < english.size(); ++i)
            faults << TypographyFaults(english[i], texts[i], rules);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestTranslations::joinsAsTheLanguageWritesThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("joined");
    // A label and its value (the panel, Session Details, a file and its fault).
    QTest::newRow("de label") << "de"
                              << "%1: %2"
                              << "%1: %2";
    QTest::newRow("fr label") << "fr"
                              << "%1: %2"
                              << "%1\u202f: %2";
    QTest::newRow("ja label") << "ja"
                              << "%1: %2"
                              << "%1\uff1a%2";
    QTest::newRow("zh label") << "zh_CN"
                              << "%1: %2"
                              << "%1\uff1a%2";
    QTest::newRow("ko label") << "ko"
                              << "%1: %2"
                              << "%1: %2";
    // Sentences read one after another, and the items of a list.
    QTest::newRow("ru sentences") << "ru"
                                  << "%1 %2"
                                  << "%1 %2";
    QTest::newRow("ja sentences") << "ja"
                                  << "%1 %2"
                                  << "%1%2";
    QTest::newRow("zh sentences") << "zh_CN"
                                  << "%1 %2"
                                  << "%1%2";
    QTest::newRow("pl list") << "pl"
                             << "%1, %2"
                             << "%1, %2";
    QTest::newRow("ja list") << "ja"
                             << "%1, %2"
                             << "%1\u3001%2";
    QTest::newRow("zh list") << "zh_CN"
                             << "%1, %2"
                             << "%1\uff0c%2";
    QTest::newRow("ko event and name") << "ko"
                                       << "%1 \u00b7 %2"
                                       << "%1 \u00b7 %2";
    // An average's name takes no plural ending in any language.
    QTest::newRow("fr share of averages") << "fr"
                                          << "%1 % (%2 of %3 %4)"
                                          << "%1\u202f% (%2 sur %3 %4)";
    QTest::newRow("de share of averages") << "de"
                                          << "%1 % (%2 of %3 %4)"
                                          << "%1\u202f% (%2 von %3 %4)";
}

void TestTranslations::joinsAsTheLanguageWritesThem()
{
    QFETCH(QString, language);
    QFETCH(QString, source);
    QFETCH(QString, joined);
    const TsFile ts = ReadTs(TsPath(language));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    const std::vector<Message> &messages = ts.contexts.at(QString::fromLatin1(kContext));
    const auto message = std::find_if(messages.begin(), messages.end(),
                                      [&](const Message &m) { return m.source == source; });
    QVERIFY2(message != messages.end(), qPrintable(source));
    QCOMPARE(message->translations, QStringList{joined});
}

void TestTranslations::glossaryHeld()
{
    QFETCH(QString, language);
    QString error;
    const std::vector<GlossaryTerm> terms = ReadGlossary(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(terms.size(), std::size_t(20));
    const TsFile ts = ReadTs(TsPath(language));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));

    // Option names such as "--session" stay English in every language, so
    // they neither call for a term nor count as one.
    static const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
    QStringList faults;
    int held = 0;
    for (const auto &[name, messages] : ts.contexts) {
        for (const Message &message : messages) {
            const QString source = PlainText(message.source).remove(option);
            for (const GlossaryTerm &term : terms) {
                // A word the language had drifted to stays out of every text.
                const auto avoided = term.avoided.find(language);
                for (const QString &translation : message.translations) {
                    if (avoided == term.avoided.end())
                        break;
                    for (const QRegularExpression &word : avoided->second) {
                        if (word.match(PlainText(translation)).hasMatch())
                            faults << term.term + QStringLiteral(", not ") + word.pattern()
                                    + QStringLiteral(": ") + PlainText(translation);
                    }
                }
                if (!term.source.match(source).hasMatch())
                    continue;
                const QStringList &forms = term.forms.at(language);
                for (const QString &translation : message.translations) {
                    const QString text = PlainText(translation).remove(option);
                    const bool has = std::any_of(forms.begin(), forms.end(), [&](const QString &f) {
                        return text.contains(f, Qt::CaseInsensitive);
                    });
                    if (has)
                        ++held;
                    else
                        faults << term.term + QStringLiteral(" (") + forms.join(u'|')
                                + QStringLiteral("): ") + text;
                }
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // The terms occur in some fifty translations of each language; far fewer
    // means the source patterns no longer find them.
    QVERIFY2(held > 40, qPrintable(QString::number(held)));
}

void TestTranslations::pluralForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    // Languages with three forms pick them by the last digits, where a form
    // in the wrong place of the file shows first; French counts 0 as one.
    QTest::newRow("ru 1") << "ru" << 1 << QStringLiteral("%1 сборка");
    QTest::newRow("ru 3") << "ru" << 3 << QStringLiteral("%1 сборки");
    QTest::newRow("ru 5") << "ru" << 5 << QStringLiteral("%1 сборок");
    QTest::newRow("ru 12") << "ru" << 12 << QStringLiteral("%1 сборок");
    QTest::newRow("ru 21") << "ru" << 21 << QStringLiteral("%1 сборка");
    QTest::newRow("pl 1") << "pl" << 1 << QStringLiteral("%1 ułożenie");
    QTest::newRow("pl 2") << "pl" << 2 << QStringLiteral("%1 ułożenia");
    QTest::newRow("pl 12") << "pl" << 12 << QStringLiteral("%1 ułożeń");
    QTest::newRow("pl 22") << "pl" << 22 << QStringLiteral("%1 ułożenia");
    QTest::newRow("pl 25") << "pl" << 25 << QStringLiteral("%1 ułożeń");
    QTest::newRow("fr 0") << "fr" << 0 << QStringLiteral("%1 résolution");
    QTest::newRow("fr 2") << "fr" << 2 << QStringLiteral("%1 résolutions");
    QTest::newRow("de 1") << "de" << 1 << QStringLiteral("%1 Solve");
    QTest::newRow("de 2") << "de" << 2 << QStringLiteral("%1 Solves");
    QTest::newRow("ja 2") << "ja" << 2 << QStringLiteral("ソルブ %1 回");
}

void TestTranslations::pluralForms()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QVERIFY(InstallTranslations(language));
    QCOMPARE(QCoreApplication::translate(kContext, "%n solves", nullptr, count),
             expected.arg(count));
}

void TestTranslations::everyTextAskedForIsTranslated()
{
    // The texts of the window, the chart and the screen-reader description, as
    // the program asks for them: a text that lupdate cannot see in the sources
    // is missing from the files and shows in English.
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    {
        auto dialog = MakeDialog();
        RecordPaint(*dialog, {800, 400});
    }
    QCoreApplication::removeTranslator(&recorder);
    QVERIFY(recorder.asked.contains(QStringLiteral("Best")));
    QVERIFY(recorder.asked.contains(QStringLiteral("Paste 2nd Data")));

    for (const QString &language : kLanguages) {
        TsFile ts = ReadTs(TsPath(language));
        QSet<QString> sources;
        for (const Message &message : ts.contexts[QString::fromLatin1(kContext)])
            sources.insert(message.source);
        for (const QString &text : std::as_const(recorder.asked))
            QVERIFY2(sources.contains(text), qPrintable(language + QStringLiteral(": ") + text));
    }
}

void TestTranslations::chooseLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    auto row = [](const char *name, const QStringList &ui, const char *chosen) {
        QTest::newRow(name) << ui << QString::fromLatin1(chosen);
    };
    // As QLocale::system().uiLanguages() lists them for LANGUAGE=de and the like.
    row("German", {"de", "de-Latn-DE", "de-DE"}, "de");
    row("region first", {"fr-CA", "fr-Latn-CA", "fr"}, "fr");
    row("first spoken of several", {"nl", "nl-Latn-NL", "nl-NL", "ja", "ja-JP"}, "ja");
    row("English first wins", {"en-US", "en", "de"}, "");
    row("British English", {"en-GB", "de"}, "");
    row("Brazilian Portuguese", {"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR");
    row("European Portuguese", {"pt-PT", "pt"}, "pt_BR");
    row("Simplified Chinese", {"zh-CN", "zh-Hans-CN", "zh"}, "zh_CN");
    row("Chinese", {"zh"}, "zh_CN");
    row("Traditional Chinese is not Simplified", {"zh-TW", "zh-Hant-TW"}, "");
    row("Traditional Chinese, then Japanese", {"zh-TW", "ja"}, "ja");
    row("Korean", {"ko-KR", "ko-Kore-KR", "ko"}, "ko");
    row("Russian", {"ru-RU"}, "ru");
    row("C locale", {"C"}, "");
    row("C, then Polish", {"C", "pl"}, "pl");
    row("unknown only", {"nl", "sv"}, "");
    row("none", {}, "");
}

void TestTranslations::chooseLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(ChooseLanguage(uiLanguages), chosen);
}

void TestTranslations::installAndRemove()
{
    QVERIFY(InstallTranslations(QStringLiteral("fr")));
    QCOMPARE(QCoreApplication::translate(kContext, "Save"), QStringLiteral("Enregistrer"));
    // A second call replaces the first: no French text is left behind.
    QVERIFY(InstallTranslations(QStringLiteral("pl")));
    QCOMPARE(QCoreApplication::translate(kContext, "Save"), QStringLiteral("Zapisz"));
    QVERIFY(!InstallTranslations(QStringLiteral("xx")));
    QCOMPARE(QCoreApplication::translate(kContext, "Save"), QStringLiteral("Save"));
    QVERIFY(InstallTranslations(QStringLiteral("ru")));
    QVERIFY(!InstallTranslations({}));
    QCOMPARE(QCoreApplication::translate(kContext, "Save"), QStringLiteral("Save"));
}

void TestTranslations::systemLanguage()
{
    // Run by ctest with the environment of a user's session (LANGUAGE, LANG)
    // and the language the program should then speak.
    if (!qEnvironmentVariableIsSet("TAMBERLUNE_EXPECTED_LANGUAGE"))
        QSKIP("runs only with TAMBERLUNE_EXPECTED_LANGUAGE set");
    const QString expected = qEnvironmentVariable("TAMBERLUNE_EXPECTED_LANGUAGE");
    InstallTranslations(expected);
    const QString wanted = QCoreApplication::translate(kContext, "Paste 2nd Data");
    InstallTranslations({});

    InstallSystemTranslations();
    QCOMPARE(QCoreApplication::translate(kContext, "Paste 2nd Data"), wanted);
}

void TestTranslations::windowFitsEveryText_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString &language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::windowFitsEveryText()
{
    QFETCH(QString, language);
    QCOMPARE(InstallTranslations(language), !language.isEmpty());
    auto dialog = MakeDialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    // Each control, at the window's initial size, is wide enough for its
    // text in the font it draws it with.
    int controls = 0;
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        // Pop-ups such as the load notice size themselves to their text.
        if (widget->isWindow())
            continue;
        QString text;
        int room = TextRoom(widget);
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        else if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            text = edit->text();
            const QMargins margins = edit->textMargins();
            // A frame of 2 px and the line edit's inner margin on each side.
            room -= margins.left() + margins.right() + 2 * 2 + 2 * 2;
        } else
            continue;
        ++controls;
        const int needed = widget->fontMetrics().horizontalAdvance(text);
        QVERIFY2(needed <= room,
                 qPrintable(QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                                .arg(widget->objectName(), text)
                                .arg(needed)
                                .arg(room)));
        QVERIFY2(widget->width() >= widget->minimumSizeHint().width(),
                 qPrintable(widget->objectName()));
    }
    QCOMPARE(controls, 12);

    // The chart area keeps most of the window.
    const QWidget *display = dialog->findChild<QWidget *>(QStringLiteral("display"));
    QVERIFY2(display->width() > dialog->width() / 2, qPrintable(QString::number(display->width())));

    // The panel's rows, drawn with their translated labels, end inside the
    // card also where the widest row has pushed the panel left.
    // The panel gives way row by row where the curves leave it no room
    // above them, and below the chart area's least width.
    for (const int width : {800, 320, 220}) {
        const auto rows = PanelRows(RecordPaint(*dialog, {width, 400}));
        QVERIFY(rows.size() <= 10);
        if (width == 800)
            QVERIFY(!rows.empty());
        for (const PanelRow &row : rows)
            QVERIFY2(row.right <= width - 9, qPrintable(row.text));
    }
}

void TestTranslations::germanEndToEnd()
{
    QVERIFY(InstallTranslations(QStringLiteral("de")));
    auto dialog = MakeDialog();
    auto text = [&](const char *name) {
        const QString objectName = QString::fromLatin1(name);
        if (auto *button = dialog->findChild<QAbstractButton *>(objectName))
            return button->text();
        if (auto *label = dialog->findChild<QLabel *>(objectName))
            return label->text();
        return dialog->findChild<QLineEdit *>(objectName)->text();
    };
    QCOMPARE(text("nameEdit"), QStringLiteral("Diagrammtitel"));
    QCOMPARE(text("label"), QStringLiteral("Detailgrad"));
    QCOMPARE(text("label_2"), QStringLiteral("Kürzen"));
    QCOMPARE(text("showStatsCheck"), QStringLiteral("Statistik anzeigen"));
    QCOMPARE(text("pasteButton"), QStringLiteral("Daten einfügen"));
    QCOMPARE(text("colorButton"), QStringLiteral("Farbe"));
    QCOMPARE(text("showQuartiles"), QStringLiteral("Quartile"));
    QCOMPARE(text("pasteButton_2"), QStringLiteral("2. Datensatz einfügen"));
    QCOMPARE(text("clipboardButton"), QStringLiteral("In die Zwischenablage"));
    QCOMPARE(text("saveButton"), QStringLiteral("Speichern"));
    QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("sigmaSlider"))
                ->toolTip()
                .contains(QStringLiteral("Detailgrad:</span>")));

    QString caption;
    dialog->setColorPicker([&caption](const QColor &, QWidget *, const QString &title) {
        caption = title;
        return QColor();
    });
    dialog->findChild<QPushButton *>(QStringLiteral("colorButton"))->click();
    QCOMPARE(caption, QStringLiteral("Hauptfarbe des Diagramms wählen"));
    dialog->findChild<QPushButton *>(QStringLiteral("colorButton_2"))->click();
    QCOMPARE(caption, QStringLiteral("Zweitfarbe des Diagramms wählen"));

    // The exported chart: the title as a first start shows it, and both
    // blocks of the panel with German labels; "MoXAo5" stays. Tall enough
    // for both blocks above the curves.
    const auto record = RecordPaint(*dialog, {1200, 800});
    QStringList labels;
    for (const auto &row : PanelRows(record))
        labels << row.text.section(QStringLiteral(": "), 0, 0);
    const QStringList block{QStringLiteral("Beste"), QStringLiteral("Schlechteste"),
                            QStringLiteral("Durchschnitt"), QStringLiteral("Median"),
                            QStringLiteral("MoXAo5")};
    QCOMPARE(labels, block + block);
    QVERIFY(std::any_of(record.texts.begin(), record.texts.end(),
                        [](const auto &t) { return t.text == u"DIAGRAMMTITEL"; }));
    // Times keep the decimal point the timers write.
    QVERIFY(PanelRows(record).first().text.startsWith(QStringLiteral("Beste: 9.87")));

    // Qt's own dialogs speak German too.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                       + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's German translation is not installed (Debian: qt6-translations-l10n)");
    QVERIFY(QCoreApplication::translate("QColorDialog", "&Basic colors")
            != QStringLiteral("&Basic colors"));
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("t"),
                    QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
}

void TestTranslations::launcherTranslated()
{
    QFETCH(QString, language);
    QFile desktop(QStringLiteral(TAMBERLUNE_PACKAGING_DIR "/org.vantrel.Tamberlune.desktop"));
    QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(desktop.readAll()).split(u'\n');
    for (const char *key : {"GenericName", "Comment", "Keywords"}) {
        const QString prefix = QStringLiteral("%1[%2]=").arg(QLatin1String(key), language);
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [&](const QString &l) { return l.startsWith(prefix); });
        QVERIFY2(line != lines.end(), qPrintable(prefix));
        QVERIFY(line->size() > prefix.size() + 3);
    }

    // Every element of the AppStream summary and description exists in the
    // language, so no store shows a description half in English.
    const MetainfoTexts metainfo = ReadMetainfo(language);
    QVERIFY2(metainfo.error.isEmpty(), qPrintable(metainfo.error));
    std::map<QString, qsizetype> english;
    std::map<QString, qsizetype> translated;
    for (const auto &[name, texts] : metainfo.english)
        english[name] = texts.size();
    for (const auto &[name, texts] : metainfo.translated) {
        translated[name] = std::count_if(texts.begin(), texts.end(), [](const QString &text) {
            return !text.trimmed().isEmpty();
        });
    }
    QCOMPARE(english.size(), std::size_t(3));
    QCOMPARE(translated, english);
}

namespace {

// Where the language writes decimals with a comma, a count grouped with a
// comma or a point could be read as one.
bool CommaDecimal(const QString &language)
{
    return !language.isEmpty() && QLocale(language).decimalPoint() == QLatin1String(",");
}

} // namespace

void TestTranslations::countsGroupedAsTheLanguage()
{
    QFETCH(QString, language);
    InstallTranslations(language);
    const QString separator =
        CommaDecimal(language) ? QStringLiteral("\u202f") : QStringLiteral(",");
    const QString thousands = QStringLiteral("3") + separator + QStringLiteral("000");
    QCOMPARE(FormatCount(1513000), QStringList({"1", "513", "000"}).join(separator));
    // The share keeps its point beside the counts, as the times do.
    const QString share = FormatShare(SolveShare{1513, 3000});
    QVERIFY2(share.contains(QStringLiteral("50.4")) && share.contains(thousands),
             qPrintable(share));
    QCOMPARE(FormatTime(18.32f, TimeFormat::Seconds), QStringLiteral("18.32"));
    QCOMPARE(FormatTime(76.16f, TimeFormat::Clock), QStringLiteral("1:16.16"));

    // Every text with a count, as the program asks for it, writes the count
    // the same way, in English as well.
    const TsFile ts = ReadTs(TsPath(language.isEmpty() ? QStringLiteral("de") : language));
    int counted = 0;
    for (const Message &message : ts.contexts.at(QString::fromLatin1(kContext))) {
        if (!message.numerus || message.type == u"vanished" || message.type == u"obsolete")
            continue;
        // A text whose count only picks the plural form takes its counts
        // written already (the share above): there is no %n to write.
        if (!message.source.contains(QLatin1String("%n")))
            continue;
        const QByteArray source = message.source.toUtf8();
        const QString text =
            QCoreApplication::translate(kContext, source.constData(), nullptr, 3000);
        ++counted;
        QVERIFY2(text.contains(thousands), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("3000")) && !text.contains(QStringLiteral("3.000"))
                     && (separator == u"," || !text.contains(QStringLiteral("3,000"))),
                 qPrintable(text));
    }
    QVERIFY(counted > 5);
}

void TestTranslations::noGroupedNumberWritten()
{
    // A number written into a translation ("1,000", "100.000.000") escapes
    // the program's grouping; and a %L placeholder groups by the system's
    // locale, not the program's language, unless its source has one too
    // (there the program passes the count in written).
    QFETCH(QString, language);
    const TsFile ts = ReadTs(TsPath(language));
    static const QRegularExpression grouped(QStringLiteral("\\d[,.\\x{00a0} ]\\d{3}(?!\\d)"));
    static const QRegularExpression localized(QStringLiteral("%L\\d"));
    for (const auto &[context, messages] : ts.contexts) {
        for (const Message &message : messages) {
            if (message.type == u"vanished" || message.type == u"obsolete")
                continue;
            for (const QString &translation : message.translations) {
                QVERIFY2(!grouped.match(translation).hasMatch(), qPrintable(translation));
                for (const auto &match : localized.globalMatch(translation))
                    QVERIFY2(message.source.contains(match.captured()), qPrintable(translation));
            }
        }
    }
}

void TestTranslations::sessionDetailsFit()
{
    // Two sets as long as a cuber's sessions, one with times past a minute in
    // the clock form: every label and value shows whole, nothing scrolls.
    QFETCH(QString, language);
    InstallTranslations(language);
    AttemptList first;
    AttemptList second;
    for (int i = 0; i < 3000; ++i)
        first.push_back({float(9 + (i * 37 % 900) / 100.0), false, false, std::nullopt, {}});
    for (int i = 0; i < 1200; ++i)
        second.push_back({float(55 + i % 40), false, i % 97 == 0, std::nullopt, {}});
    const std::vector<NamedDetails> sets{
        {QCoreApplication::translate(kContext, "Foreground"), GetSessionDetails(first, 12.0f)},
        {QCoreApplication::translate(kContext, "Background"), GetSessionDetails(second, 12.0f)}};
    SessionDetailsDialog details(sets, TimeFormat::Clock);
    details.show();
    QVERIFY(QTest::qWaitForWindowExposed(&details));
    const QTableWidget *table = details.table();
    QCOMPARE(table->rowCount(), 19);
    QCOMPARE(table->columnCount(), 3);
    const QSize screen = details.screen()->availableGeometry().size();
    if (table->verticalHeader()->length() + table->horizontalHeader()->height()
            > screen.height() * 9 / 10
        || table->horizontalHeader()->length() > screen.width() * 9 / 10)
        QSKIP("the screen is too small for the whole table at this scale");
    QVERIFY(!table->horizontalScrollBar()->isVisible());
    QVERIFY(!table->verticalScrollBar()->isVisible());
    QVERIFY(table->viewport()->height() >= table->verticalHeader()->length());
    QVERIFY(table->viewport()->width() >= table->horizontalHeader()->length());
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            if (!item || item->text().isEmpty())
                continue;
            const int room = table->columnWidth(column);
            const int needed = QFontMetrics(item->font()).horizontalAdvance(item->text());
            QVERIFY2(needed <= room, qPrintable(item->text()));
        }
    }
    // Copy keeps the lines a script or a forum post reads, label and value
    // joined as the language joins them ("：" in Japanese and Chinese).
    const QString joined =
        QCoreApplication::translate(kContext, "%1: %2").arg(QString(), QString());
    QVERIFY2(details.text().contains(joined), qPrintable(details.text()));
    QCOMPARE(details.text().count(u'\n'), 2 * 20 + 1); // and the empty line between sets
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"

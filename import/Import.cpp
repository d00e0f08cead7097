// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "import/Import.h"

#include "import/ImportSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <cstdio>

namespace {

// Structure decides, in this order: JSON and its keys, an exact header line,
// the solve-line shapes of the timers' texts, then the plain list.
ImportResult ImportRecognised(QStringView text);

ImportResult ImportDecoded(QStringView text)
{
    ImportResult result = ImportRecognised(text);
    importformats::GiveBackMemory(text.size());
    return result;
}

ImportResult ImportRecognised(QStringView text)
{
    QStringView start = text;
    while (!start.isEmpty() && start.front().isSpace())
        start = start.sliced(1);
    if (start.startsWith(u'{')) {
        return *importformats::ReadJson(text.toUtf8());
    }
    if (std::optional<ImportResult> table = importformats::ReadHeaderTable(text))
        return std::move(*table);
    if (std::optional<ImportResult> timerText = importformats::ReadTimerText(text))
        return std::move(*timerText);
    return importformats::ReadPlainList(text);
}

ImportResult Failure(const QString &reason)
{
    ImportResult result;
    result.error = reason;
    return result;
}

// Text files hold no NUL; UTF-16 is only read with its byte-order mark.
bool LooksBinary(const QByteArray &bytes)
{
    return bytes.contains('\0');
}

} // namespace

ImportResult ImportText(const QString &text)
{
    QStringView view = text;
    if (view.startsWith(u'\xFEFF'))
        view = view.sliced(1);
    return ImportDecoded(view);
}

namespace {

bool StartsWithBrace(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return c == '{';
    }
    return false;
}

// Takes the bytes so that a file's raw copy is given back as soon as its
// text is decoded: a large file then needs its text and little more.
ImportResult ImportOwnedBytes(QByteArray bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                            : QStringDecoder::Utf16BE);
        QString text = decoder.decode(QByteArrayView(bytes).sliced(2));
        bytes = {};
        return ImportText(text);
    }
    if (bytes.startsWith("SQLite format 3"))
        return Failure(QCoreApplication::translate(
            "TimesDistributionDialog",
            "This is a database file (DCTimer), not a file of solve times this program reads."));
    if (LooksBinary(bytes))
        return Failure(QCoreApplication::translate(
            "TimesDistributionDialog", "This is a binary file, not a text of solve times."));

    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // JSON goes to its parser as the UTF-8 it came in, without a decoded copy.
    if (StartsWithBrace(bytes)) {
        (void)utf8.decode(bytes);
        if (!utf8.hasError()) {
            bytes.reserve(bytes.size() + 64); // room the JSON parser reads past the end
            return *importformats::ReadJson(bytes);
        }
    }
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    bytes = {};
    return ImportDecoded(text);
}

} // namespace

ImportResult ImportBytes(const QByteArray &bytes)
{
    return ImportOwnedBytes(bytes);
}

namespace {

constexpr qint64 kChunk = qint64{1} << 20;

// Text files are decoded chunk by chunk into their text, so that the raw
// bytes and the text are never held whole at the same time.
std::optional<ImportResult> ImportTextFile(QFile &file, qint64 size)
{
    const QByteArray head = file.peek(4096);
    QByteArrayView start(head);
    if (start.startsWith("\xEF\xBB\xBF"))
        start = start.sliced(3);
    // These need the whole bytes: UTF-16, JSON, databases.
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF") || StartsWithBrace(start)
        || head.startsWith("SQLite format 3"))
        return std::nullopt;

    QString text;
    for (const bool latin1 : {false, true}) {
        text = QString();
        // UTF-8 never has fewer bytes than UTF-16 units; sized once, the text
        // does not grow by doubling.
        text.reserve(static_cast<qsizetype>(size));
        file.seek(0);
        QStringDecoder utf8(QStringDecoder::Utf8);
        while (!file.atEnd()) {
            const QByteArray chunk = file.read(kChunk);
            if (chunk.isEmpty() && file.error() != QFileDevice::NoError)
                return Failure(QCoreApplication::translate("TimesDistributionDialog",
                                                           "The file cannot be read: %1.")
                                   .arg(file.errorString()));
            if (LooksBinary(chunk))
                return Failure(QCoreApplication::translate(
                    "TimesDistributionDialog",
                    "This is a binary file, not a text of solve times."));
            if (latin1)
                text += QString::fromLatin1(chunk);
            else
                text += utf8.decode(chunk);
            if (utf8.hasError())
                break;
        }
        if (!latin1 && !utf8.hasError()) {
            text += utf8.decode(QByteArrayView()); // a sequence cut at the end
            if (!utf8.hasError())
                break;
        }
    }
    file.close();
    return ImportDecoded(text);
}

} // namespace

ImportResult ImportFile(const QString &path)
{
    QFile file;
    if (path == u"-"_qs) {
        if (!file.open(stdin, QIODevice::ReadOnly))
            return Failure(QCoreApplication::translate("TimesDistributionDialog",
                                                       "Standard input cannot be read."));
    } else {
        const QFileInfo info(path);
        if (!info.exists())
            return Failure(
                QCoreApplication::translate("TimesDistributionDialog", "The file does not exist."));
        if (info.isDir())
            return Failure(QCoreApplication::translate("TimesDistributionDialog",
                                                       "This is a folder, not a file."));
        if (info.size() > kMaxImportBytes)
            return Failure(QCoreApplication::translate("TimesDistributionDialog",
                                                       "The file is larger than 1 GiB."));
        file.setFileName(path);
        if (!file.open(QIODevice::ReadOnly))
            return Failure(QCoreApplication::translate("TimesDistributionDialog",
                                                       "The file cannot be read: %1.")
                               .arg(file.errorString()));
        if (!file.isSequential()) {
            if (std::optional<ImportResult> result = ImportTextFile(file, file.size()))
                return std::move(*result);
        }
    }
    // Pipes and special files report no size: read in chunks up to the limit.
    QByteArray bytes;
    while (!file.atEnd() || file.isSequential()) {
        const QByteArray chunk = file.read(kChunk);
        if (chunk.isEmpty())
            break;
        if (bytes.size() + chunk.size() > kMaxImportBytes)
            return Failure(QCoreApplication::translate("TimesDistributionDialog",
                                                       "The file is larger than 1 GiB."));
        bytes += chunk;
    }
    if (file.error() != QFileDevice::NoError)
        return Failure(
            QCoreApplication::translate("TimesDistributionDialog", "The file cannot be read: %1.")
                .arg(file.errorString()));
    file.close();
    return ImportOwnedBytes(std::move(bytes));
}

std::optional<std::size_t> ChooseDataSet(const ImportResult &result, const QString &choice,
                                         QString *error)
{
    const std::size_t count = result.sets.size();
    const QString wanted = choice.trimmed();
    if (wanted.isEmpty() && count == 1)
        return 0;
    if (!wanted.isEmpty()) {
        bool isNumber = false;
        const qulonglong number = wanted.toULongLong(&isNumber);
        if (isNumber && number >= 1 && number <= count)
            return static_cast<std::size_t>(number - 1);
        for (std::size_t i = 0; i < count; ++i) {
            if (result.sets[i].name == wanted)
                return i;
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (result.sets[i].name.compare(wanted, Qt::CaseInsensitive) == 0)
                return i;
        }
    }
    if (error) {
        if (count == 0)
            //: A set of solves is one list of times in a timer's file (a session,
            //: an event); use the same word as for the chart's two data sets.
            *error = QCoreApplication::translate("TimesDistributionDialog",
                                                 "The file holds no set of solves.");
        else if (wanted.isEmpty())
            *error = QCoreApplication::translate("TimesDistributionDialog",
                                                 "The file holds %1 sets of solves; choose one:")
                         .arg(count);
        else
            *error = QCoreApplication::translate("TimesDistributionDialog",
                                                 "No set is called \"%1\"; the file holds:")
                         .arg(wanted);
        for (std::size_t i = 0; i < count; ++i)
            *error += u'\n' + QString::number(i + 1) + u". "_qs + DescribeDataSet(result.sets[i]);
    }
    return std::nullopt;
}

QString DescribeDataSet(const DataSet &set)
{
    QStringList parts;
    if (!set.name.isEmpty())
        parts << set.name;
    if (!set.event.isEmpty())
        parts << set.event;
    const int solves = static_cast<int>(set.times.size()) + set.dnfCount;
    parts
        << (solves == 1
                ? QCoreApplication::translate("TimesDistributionDialog", "1 solve")
                : QCoreApplication::translate("TimesDistributionDialog", "%1 solves").arg(solves));
    const auto day = [](const QDateTime &date) {
        return date.toLocalTime().date().toString(Qt::ISODate);
    };
    if (set.firstSolve && set.lastSolve) {
        const QString first = day(*set.firstSolve);
        const QString last = day(*set.lastSolve);
        parts << (first == last ? first
                                //: The days of a set's first and last solve.
                                : QCoreApplication::translate("TimesDistributionDialog", "%1 to %2")
                                      .arg(first, last));
    }
    return parts.join(u", "_qs);
}

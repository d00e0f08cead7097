// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "import/Import.h"

#include "import/EventNames.h"
#include "import/ImportSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

constexpr std::size_t kListedSets = 50;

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

// Spreadsheets are ZIP archives with their own content: OpenDocument names
// its type in a first, stored "mimetype" entry; Excel's workbooks hold
// "[Content_Types].xml" and "xl/"; Numbers keeps its sheets under "Index/".
// The entries' names stand in plain in the archive's headers.
std::optional<QString> SpreadsheetArchive(const QByteArray &bytes)
{
    if (!bytes.startsWith("PK\x03\x04"))
        return std::nullopt;
    if (bytes.size() > 30
        && QByteArrayView(bytes).sliced(30).startsWith(
            "mimetypeapplication/vnd.oasis.opendocument.spreadsheet"))
        return QCoreApplication::translate(
            "TimesDistributionDialog",
            "This is an OpenDocument spreadsheet: save it as CSV and open that.");
    if (bytes.contains("[Content_Types].xml") && bytes.contains("xl/"))
        return QCoreApplication::translate(
            "TimesDistributionDialog", "This is an Excel workbook: save it as CSV and open that.");
    if (bytes.contains("Index/"))
        return QCoreApplication::translate(
            "TimesDistributionDialog",
            "This is a Numbers spreadsheet: export it as CSV and open that.");
    return std::nullopt;
}

// Why a path that QFileInfo calls missing cannot be reached: a loop of links
// or a folder without search permission is no missing file.
QString MissingReason(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        switch (errno) {
        case ELOOP:
            return QCoreApplication::translate("TimesDistributionDialog",
                                               "The name leads into a loop of symbolic links.");
        case EACCES:
            return QCoreApplication::translate(
                "TimesDistributionDialog",
                "A folder on the way to the file may not be searched (no permission).");
        case ENOTDIR:
            return QCoreApplication::translate("TimesDistributionDialog",
                                               "A part of the path is a file, not a folder.");
        default:
            break;
        }
    }
#endif
    return QCoreApplication::translate("TimesDistributionDialog", "The file does not exist.");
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
    if (const std::optional<QString> spreadsheet = SpreadsheetArchive(bytes))
        return Failure(*spreadsheet);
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
    // These need the whole bytes: UTF-16, JSON, databases, spreadsheets.
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF") || StartsWithBrace(start)
        || head.startsWith("SQLite format 3") || head.startsWith("PK\x03\x04"))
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
            return Failure(MissingReason(path));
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
        // A name several sets share (Twisty Timer calls every puzzle's first
        // category "Normal") picks none of them: taking the first would be a
        // silent guess.
        for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
            std::vector<std::size_t> matches;
            for (std::size_t i = 0; i < count; ++i) {
                if (result.sets[i].name.compare(wanted, sensitivity) == 0)
                    matches.push_back(i);
            }
            if (matches.size() == 1)
                return matches.front();
            if (matches.size() > 1) {
                if (error) {
                    *error = QCoreApplication::translate(
                                 "TimesDistributionDialog",
                                 "Several sets are called \"%1\"; choose one by its number:")
                                 .arg(wanted);
                    const std::size_t listed = std::min(matches.size(), kListedSets);
                    for (std::size_t k = 0; k < listed; ++k)
                        *error += u'\n' + QString::number(matches[k] + 1) + u". "_qs
                            + DescribeDataSet(result.sets[matches[k]]);
                    if (matches.size() > listed)
                        *error += u'\n'
                            + QCoreApplication::translate("TimesDistributionDialog", "and %1 more")
                                  .arg(matches.size() - listed);
                }
                return std::nullopt;
            }
        }
    }
    if (error) {
        if (count == 0)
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
        // A file of a hundred thousand sessions must not become a line of megabytes.
        const std::size_t listed = std::min(count, kListedSets);
        for (std::size_t i = 0; i < listed; ++i)
            *error += u'\n' + QString::number(i + 1) + u". "_qs + DescribeDataSet(result.sets[i]);
        if (count > listed)
            *error += u'\n'
                + QCoreApplication::translate("TimesDistributionDialog", "and %1 more")
                      .arg(count - listed);
    }
    return std::nullopt;
}

QString DescribeDataSet(const DataSet &set)
{
    QStringList parts;
    if (const QString title = DataSetTitle(set); !title.isEmpty())
        parts << title;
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
                                : QCoreApplication::translate("TimesDistributionDialog", "%1 to %2")
                                      .arg(first, last));
    }
    return parts.join(u", "_qs);
}

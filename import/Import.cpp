// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "import/Import.h"

#include "import/EventNames.h"
#include "import/FormatTable.h"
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

ImportResult Failure(const QString &reason)
{
    ImportResult result;
    result.error = reason;
    return result;
}

// ---- decoding, shared by every way in, before the table of formats --------

// The byte-order mark a file starts with, or UTF-16 without one (as some
// Windows tools write it) when its first bytes can only be that.
enum class Mark {
    None,
    Utf8,
    Utf16Le,
    Utf16Be,
    BareUtf16Le,
    BareUtf16Be,
};

// Text of times is mostly ASCII: in UTF-16 every other byte is a NUL, on the
// same side. The head must decode to text without NULs or other control
// characters, so that binary data with many NULs stays refused.
Mark BareUtf16Of(QByteArrayView head)
{
    head = head.first(std::min<qsizetype>(head.size(), 65536) & ~qsizetype{1});
    if (head.size() < 4)
        return Mark::None;
    qsizetype evenNuls = 0;
    qsizetype oddNuls = 0;
    for (qsizetype i = 0; i < head.size(); ++i) {
        if (head[i] == '\0')
            ++((i % 2 == 0) ? evenNuls : oddNuls);
    }
    const qsizetype pairs = head.size() / 2;
    Mark guess = Mark::None;
    if (oddNuls * 2 >= pairs && evenNuls * 10 < oddNuls)
        guess = Mark::BareUtf16Le;
    else if (evenNuls * 2 >= pairs && oddNuls * 10 < evenNuls)
        guess = Mark::BareUtf16Be;
    else
        return Mark::None;
    QStringDecoder decoder(guess == Mark::BareUtf16Le ? QStringDecoder::Utf16LE
                                                      : QStringDecoder::Utf16BE);
    const QString text = decoder.decode(head);
    const bool plain = std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control && c != u'\t' && c != u'\n' && c != u'\r';
    });
    return !decoder.hasError() && plain ? guess : Mark::None;
}

Mark MarkOf(QByteArrayView head)
{
    if (head.startsWith("\xEF\xBB\xBF"))
        return Mark::Utf8;
    if (head.startsWith("\xFF\xFE"))
        return Mark::Utf16Le;
    if (head.startsWith("\xFE\xFF"))
        return Mark::Utf16Be;
    if (head.contains('\0'))
        return BareUtf16Of(head);
    return Mark::None;
}

// Spreadsheets are ZIP archives with their own content: OpenDocument names
// its type in a first, stored "mimetype" entry; Excel's workbooks hold
// "[Content_Types].xml" and "xl/"; Numbers keeps its sheets under "Index/".
// The entries' names stand in plain in the archive's headers.
std::optional<QString> SpreadsheetArchive(QByteArrayView bytes)
{
    if (!bytes.startsWith("PK\x03\x04"))
        return std::nullopt;
    if (bytes.size() > 30
        && bytes.sliced(30).startsWith("mimetypeapplication/vnd.oasis.opendocument.spreadsheet"))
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

bool IsUtf16(Mark mark)
{
    return mark != Mark::None && mark != Mark::Utf8;
}

// What no text of times is: a database or a spreadsheet (tested on the
// first bytes) and binary data. Text holds no NUL, unless it is UTF-16; bytes may come whole
// or chunk by chunk, each tested alike.
std::optional<ImportResult> RefusalOf(QByteArrayView bytes, bool first, Mark mark)
{
    if (first && bytes.startsWith("SQLite format 3"))
        return Failure(QCoreApplication::translate(
            "TimesDistributionDialog",
            "This is a database file (DCTimer), not a file of solve times this program reads."));
    if (first) {
        if (const std::optional<QString> spreadsheet = SpreadsheetArchive(bytes))
            return Failure(*spreadsheet);
    }
    if (!IsUtf16(mark) && bytes.contains('\0'))
        return Failure(QCoreApplication::translate(
            "TimesDistributionDialog", "This is a binary file, not a text of solve times."));
    return std::nullopt;
}

bool StartsWithBrace(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return c == '{';
    }
    return false;
}

ImportResult ImportDecoded(QStringView text)
{
    if (text.startsWith(u'\xFEFF'))
        text = text.sliced(1);
    ImportResult result = importformats::ReadRecognised(importformats::FormatInput::fromText(text));
    importformats::GiveBackMemory(text.size());
    return result;
}

// A file read by mistake (empty, or holding no time at all) must not empty a
// set: unlike a pasted text, it is refused.
ImportResult WithSolveTimes(ImportResult result, bool emptyContent)
{
    if (!result.ok())
        return result;
    if (emptyContent)
        return Failure(
            QCoreApplication::translate("TimesDistributionDialog", "The file is empty."));
    if (std::all_of(result.sets.begin(), result.sets.end(),
                    [](const DataSet &set) { return set.times.empty(); }))
        return Failure(QCoreApplication::translate("TimesDistributionDialog",
                                                   "The file holds no solve times."));
    return result;
}

} // namespace

ImportResult ImportText(const QString &text)
{
    // The same test as for files: random bytes pasted as text are no list.
    if (text.contains(QChar(u'\0')))
        return Failure(QCoreApplication::translate(
            "TimesDistributionDialog", "This is binary data, not a text of solve times."));
    return ImportDecoded(text);
}

namespace {

// Takes the bytes so that a file's raw copy is given back as soon as its
// text is decoded: a large file then needs its text and little more.
ImportResult ImportOwnedBytes(QByteArray bytes)
{
    const Mark mark = MarkOf(bytes);
    if (std::optional<ImportResult> refused = RefusalOf(bytes, true, mark))
        return std::move(*refused);
    if (IsUtf16(mark)) {
        const bool little = mark == Mark::Utf16Le || mark == Mark::BareUtf16Le;
        const bool marked = mark == Mark::Utf16Le || mark == Mark::Utf16Be;
        QStringDecoder decoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        QString text = decoder.decode(QByteArrayView(bytes).sliced(marked ? 2 : 0));
        bytes = {};
        return ImportText(text);
    }
    if (mark == Mark::Utf8)
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // JSON goes to its parser as the UTF-8 it came in, without a decoded copy.
    if (StartsWithBrace(bytes)) {
        (void)utf8.decode(bytes);
        if (!utf8.hasError()) {
            bytes.reserve(bytes.size() + 64); // room the JSON parser reads past the end
            return importformats::ReadRecognised(importformats::FormatInput::fromJson(bytes));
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
    return WithSolveTimes(ImportOwnedBytes(bytes), bytes.isEmpty());
}

namespace {

constexpr qint64 kChunk = qint64{1} << 20;

// Text files are decoded chunk by chunk into their text, so that the raw
// bytes and the text are never held whole at the same time.
std::optional<ImportResult> ImportTextFile(QFile &file, qint64 size)
{
    const QByteArray head = file.peek(4096);
    const Mark mark = MarkOf(head);
    // These need the whole bytes: UTF-16, JSON, databases.
    if (IsUtf16(mark) || StartsWithBrace(QByteArrayView(head).sliced(mark == Mark::Utf8 ? 3 : 0))
        || RefusalOf(head, true, mark))
        return std::nullopt;

    // The chunks share one buffer and are decoded straight into the text's
    // room: every fresh page costs a fault (on some virtual machines as much
    // as parsing the page), and a chunk or a decoded copy of each would
    // touch twice the file's size again.
    QString text;
    QByteArray chunk(static_cast<qsizetype>(std::min(std::max(size, qint64{1}), kChunk)),
                     Qt::Uninitialized);
    for (const bool latin1 : {false, true}) {
        text = QString();
        qsizetype used = 0;
        // UTF-8 never has fewer bytes than UTF-16 units; sized once, the text
        // does not grow by doubling.
        text.resize(static_cast<qsizetype>(size));
        QStringDecoder decoder(latin1 ? QStringDecoder::Latin1 : QStringDecoder::Utf8);
        const auto append = [&text, &used, &decoder](QByteArrayView bytes) {
            const qsizetype needed = used + decoder.requiredSpace(bytes.size());
            if (needed > text.size())
                text.resize(std::max(needed, text.size() * 2));
            used = decoder.appendToBuffer(text.data() + used, bytes) - text.constData();
        };
        file.seek(0);
        while (!file.atEnd()) {
            const qint64 read = file.read(chunk.data(), chunk.size());
            if (read <= 0 && file.error() != QFileDevice::NoError)
                return Failure(QCoreApplication::translate("TimesDistributionDialog",
                                                           "The file cannot be read: %1.")
                                   .arg(file.errorString()));
            if (read <= 0)
                break;
            const QByteArrayView bytes(chunk.constData(), static_cast<qsizetype>(read));
            if (std::optional<ImportResult> refused = RefusalOf(bytes, false, mark))
                return std::move(*refused);
            append(bytes);
            if (decoder.hasError())
                break;
        }
        if (!latin1 && !decoder.hasError()) {
            append(QByteArrayView()); // a sequence cut at the end
            if (!decoder.hasError()) {
                text.resize(used);
                break;
            }
        }
        text.resize(used);
    }
    file.close();
    return ImportDecoded(text);
}

} // namespace

namespace {

ImportResult ReadFile(const QString &path, bool &empty)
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
            empty = file.size() == 0;
            if (std::optional<ImportResult> result = ImportTextFile(file, file.size()))
                return std::move(*result);
        }
    }
    // Pipes and special files report no size: read in chunks up to the limit,
    // each chunk tested as a file's bytes are, so that an endless stream of
    // zeros or noise is refused at its first chunk.
    QByteArray bytes;
    Mark mark = Mark::None;
    while (!file.atEnd() || file.isSequential()) {
        const QByteArray chunk = file.read(kChunk);
        if (chunk.isEmpty())
            break;
        const bool first = bytes.isEmpty();
        if (first)
            mark = MarkOf(chunk);
        if (std::optional<ImportResult> refused = RefusalOf(chunk, first, mark))
            return std::move(*refused);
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
    empty = bytes.isEmpty();
    return ImportOwnedBytes(std::move(bytes));
}

} // namespace

ImportResult ImportFile(const QString &path)
{
    bool empty = false;
    ImportResult result = ReadFile(path, empty);
    return WithSolveTimes(std::move(result), empty);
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
                    // lupdate reads a plain name as the count, not a cast.
                    if (const auto more = static_cast<int>(matches.size() - listed); more > 0)
                        *error += u'\n'
                            //: Closes a list of sets cut short: %n more are not listed.
                            + QCoreApplication::translate("TimesDistributionDialog", "and %n more",
                                                          nullptr, more);
                }
                return std::nullopt;
            }
        }
    }
    if (error) {
        if (count == 0)
            //: A set of solves is one list of times in a timer's file (a session,
            //: an event); use the same word as for the chart's two data sets.
            *error = QCoreApplication::translate("TimesDistributionDialog",
                                                 "The file holds no set of solves.");
        else if (const auto sets = static_cast<int>(count); wanted.isEmpty())
            *error = QCoreApplication::translate(
                "TimesDistributionDialog", "The file holds %n sets of solves; choose one:", nullptr,
                sets);
        else
            *error = QCoreApplication::translate("TimesDistributionDialog",
                                                 "No set is called \"%1\"; the file holds:")
                         .arg(wanted);
        // A file of a hundred thousand sessions must not become a line of megabytes.
        const std::size_t listed = std::min(count, kListedSets);
        for (std::size_t i = 0; i < listed; ++i)
            *error += u'\n' + QString::number(i + 1) + u". "_qs + DescribeDataSet(result.sets[i]);
        if (const auto more = static_cast<int>(count - listed); more > 0)
            *error += u'\n'
                //: Closes a list of sets cut short: %n more are not listed.
                + QCoreApplication::translate("TimesDistributionDialog", "and %n more", nullptr,
                                              more);
    }
    return std::nullopt;
}

QString DescribeDataSet(const DataSet &set, bool withDays)
{
    QStringList parts;
    if (QString title = DataSetTitle(set); !title.isEmpty()) {
        // One set, one line: in a menu, the chooser and the command line's list.
        title.replace(QLatin1Char('\n'), QLatin1Char(' '))
            .replace(QLatin1Char('\r'), QLatin1Char(' '));
        parts << title;
    }
    const int solves = static_cast<int>(set.times.size()) + set.dnfCount;
    // English has no file of plural forms, so its singular is a text of its own;
    // the other languages take theirs (21, 101 ...) from the numerus text.
    // A set without a time to chart says so, rather than look like one.
    if (solves == 0)
        //: A set of solves in a timer's file that holds none.
        parts << QCoreApplication::translate("TimesDistributionDialog", "no solves");
    else if (set.times.empty())
        parts << (solves == 1
                      ? QCoreApplication::translate("TimesDistributionDialog", "1 solve, a DNF")
                      : QCoreApplication::translate("TimesDistributionDialog", "%n solves, all DNF",
                                                    nullptr, solves));
    else
        parts << (solves == 1 ? QCoreApplication::translate("TimesDistributionDialog", "1 solve")
                              : QCoreApplication::translate("TimesDistributionDialog", "%n solves",
                                                            nullptr, solves));
    const auto day = [](const QDateTime &date) {
        return date.toLocalTime().date().toString(Qt::ISODate);
    };
    if (withDays && set.firstSolve && set.lastSolve) {
        const QString first = day(*set.firstSolve);
        const QString last = day(*set.lastSolve);
        parts << (first == last ? first
                                //: The days of a set's first and last solve.
                                : QCoreApplication::translate("TimesDistributionDialog", "%1 to %2")
                                      .arg(first, last));
    }
    QString text = parts.takeFirst();
    for (const QString &part : std::as_const(parts))
        //: Joins the items of a list: timers' names, or the parts of a set's description.
        text = QCoreApplication::translate("TimesDistributionDialog", "%1, %2").arg(text, part);
    return text;
}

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
ImportResult ImportDecoded(QStringView text, const QByteArray *utf8)
{
    QStringView start = text;
    while (!start.isEmpty() && start.front().isSpace())
        start = start.sliced(1);
    if (start.startsWith(u'{')) {
        const QByteArray bytes = utf8 ? *utf8 : text.toUtf8();
        return *importformats::ReadJson(bytes);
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
    return ImportDecoded(view, nullptr);
}

ImportResult ImportBytes(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                            : QStringDecoder::Utf16BE);
        const QString text = decoder.decode(QByteArrayView(bytes).sliced(2));
        return ImportText(text);
    }
    if (bytes.startsWith("SQLite format 3"))
        return Failure(ImportTr(
            "This is a database file (DCTimer), not a file of solve times this program reads."));
    if (LooksBinary(bytes))
        return Failure(ImportTr("This is a binary file, not a text of solve times."));

    QByteArrayView content(bytes);
    if (content.startsWith("\xEF\xBB\xBF"))
        content = content.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(content);
    if (utf8.hasError())
        text = QString::fromLatin1(content);
    // JSON goes to its parser as the bytes it came in, without a second copy.
    if (!utf8.hasError() && content.size() == bytes.size())
        return ImportDecoded(text, &bytes);
    return ImportDecoded(text, nullptr);
}

ImportResult ImportFile(const QString &path)
{
    QFile file;
    if (path == u"-"_qs) {
        if (!file.open(stdin, QIODevice::ReadOnly))
            return Failure(ImportTr("Standard input cannot be read."));
    } else {
        const QFileInfo info(path);
        if (!info.exists())
            return Failure(ImportTr("The file does not exist."));
        if (info.isDir())
            return Failure(ImportTr("This is a folder, not a file."));
        if (info.size() > kMaxImportBytes)
            return Failure(ImportTr("The file is larger than 1 GiB."));
        file.setFileName(path);
        if (!file.open(QIODevice::ReadOnly))
            return Failure(ImportTr("The file cannot be read: %1.").arg(file.errorString()));
    }
    // Pipes and special files report no size; read no more than the limit.
    const QByteArray bytes = file.read(kMaxImportBytes + 1);
    if (bytes.size() > kMaxImportBytes)
        return Failure(ImportTr("The file is larger than 1 GiB."));
    if (file.error() != QFileDevice::NoError)
        return Failure(ImportTr("The file cannot be read: %1.").arg(file.errorString()));
    return ImportBytes(bytes);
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
            *error = ImportTr("The file holds no set of solves.");
        else if (wanted.isEmpty())
            *error = ImportTr("The file holds %1 sets of solves; choose one:").arg(count);
        else
            *error = ImportTr("No set is called \"%1\"; the file holds:").arg(wanted);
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
    parts << (solves == 1 ? ImportTr("1 solve") : ImportTr("%1 solves").arg(solves));
    const auto day = [](const QDateTime &date) {
        return date.toLocalTime().date().toString(Qt::ISODate);
    };
    if (set.firstSolve && set.lastSolve) {
        const QString first = day(*set.firstSolve);
        const QString last = day(*set.lastSolve);
        parts << (first == last ? first : ImportTr("%1 to %2").arg(first, last));
    }
    return parts.join(u", "_qs);
}

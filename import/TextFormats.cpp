// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// Texts the timers put on the clipboard or write without a header:
// csTimer's statistics text in any interface language, CubeTime's and
// CubeDesk's copied lists, Twisty Timer's and Cubic Timer's "for other
// timers" files, and plain lists.

#include "import/ImportSupport.h"
#include "import/TimeEntries.h"
#include "import/TimeToken.h"

#include <QDateTime>
#include <QList>
#include <QRegularExpression>

#include <algorithm>

namespace {

bool StartsWithRunningNumber(QStringView line, qsizetype *number = nullptr)
{
    qsizetype digits = 0;
    while (digits < line.size() && line[digits] >= u'0' && line[digits] <= u'9')
        ++digits;
    if (digits == 0 || !line.sliced(digits).startsWith(u". "))
        return false;
    if (number)
        *number = line.first(digits).toLongLong();
    return true;
}

// A line of several times with commas, as a list typed or copied over
// several lines ("12.34, 13.00, 14.20,"). A time with a point or a colon must
// stand in it, so that a column of decimal-comma times ("12,34") is not
// split into whole seconds.
bool IsCommaListLine(QStringView line)
{
    if (!line.contains(u','))
        return false;
    bool anyTime = false;
    timeentries::ForEachCommaEntry(line, [&anyTime](QStringView item) {
        anyTime = anyTime
            || ((item.contains(u'.') || item.contains(u':')) && ParseTimeToken(item).has_value());
    });
    return anyTime;
}

// A row of cells copied from a spreadsheet ("12.34<TAB>13.00<TAB>11.50") or
// typed with spaces: two or more cells, split at TABs and spaces outside a
// "[comment]", each a DNF or a time with a point or a colon (whole numbers
// may be a row's solve number). Nothing when the entry is no such row.
std::optional<std::vector<QStringView>> RowOfCells(QStringView entry)
{
    entry = entry.trimmed();
    std::vector<QStringView> cells;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= entry.size(); ++i) {
        const bool end = i == entry.size();
        if (!end && entry[i] == u'[') {
            const qsizetype close = entry.indexOf(u']', i + 1);
            if (close < 0)
                return std::nullopt;
            if (start < 0)
                start = i;
            i = close;
            continue;
        }
        if (end || entry[i] == u'\t' || entry[i] == u' ') {
            if (start >= 0)
                cells.push_back(entry.sliced(start, i - start));
            start = -1;
        } else if (start < 0) {
            start = i;
        }
    }
    if (cells.size() < 2)
        return std::nullopt;
    for (const QStringView cell : cells) {
        const bool time = (cell.contains(u'.') || cell.contains(u':')) && ParseTimeToken(cell);
        if (!time && !importformats::IsDnfToken(cell))
            return std::nullopt;
    }
    return cells;
}

// Counts the entries of a list the way ParseTimes reads it; the times are
// the ones ParseTimes gives for the same list, except that times of 0 or
// less are skipped and counted, a list over several lines with commas on
// each is read whole, and a row of cells gives each of its times.
DataSet ReadEntries(QStringView list)
{
    SetBuilder set;
    bool anyNumbered = false;
    std::size_t entries = 0;
    // A first pass sizes the list once: a doubling list needs up to three
    // times the room of its times at its peak.
    timeentries::ForEachEntry(list, [&anyNumbered, &entries](QStringView entry, bool numbered) {
        anyNumbered |= numbered;
        entries += !entry.trimmed().isEmpty();
    });
    set.reserve(entries);
    const auto readOther = [&set](QStringView entry, bool isFirst) {
        const QStringView trimmed = entry.trimmed();
        if (trimmed.isEmpty())
            return;
        if (const std::optional<std::vector<QStringView>> cells = RowOfCells(trimmed)) {
            for (const QStringView cell : *cells) {
                if (const std::optional<float> seconds = ParseTimeToken(cell)) {
                    importformats::ShownDetails details = importformats::DetailsOfShownToken(cell);
                    set.addListedTime(*seconds, details.plusTwo, std::move(details.phases));
                } else {
                    set.addDnf();
                }
            }
            return;
        }
        if (importformats::IsDnfToken(trimmed))
            set.addDnf();
        else if (!(isFirst && !trimmed.contains(QRegularExpression(u"[0-9]"_qs))))
            set.addUnreadable(); // a first line without digits is a column header
    };
    bool firstEntry = true;
    timeentries::ForEachEntry(list, [&](QStringView entry, bool numbered) {
        const bool isFirst = firstEntry;
        firstEntry = false;
        if (const std::optional<float> seconds = ParseTimeToken(entry)) {
            importformats::ShownDetails details = importformats::DetailsOfShownToken(entry);
            set.addListedTime(*seconds, details.plusTwo, std::move(details.phases));
            return;
        }
        if (anyNumbered && !numbered)
            return; // scramble continuation lines and blank lines of a solve list
        if (!numbered && IsCommaListLine(entry)) {
            timeentries::ForEachCommaEntry(entry, [&](QStringView item) {
                if (const std::optional<float> seconds = ParseTimeToken(item)) {
                    importformats::ShownDetails details = importformats::DetailsOfShownToken(item);
                    set.addListedTime(*seconds, details.plusTwo, std::move(details.phases));
                } else {
                    readOther(item, false);
                }
            });
            return;
        }
        readOther(entry, isFirst);
    });
    return set.finish();
}

// ---- csTimer statistics text, any language ----------------------------------

} // namespace

// The labels are translated, the structure is not: line 2 is the count
// "…: K/N" (full-width colon in Chinese), or for a copied average the
// average's value followed by an empty line and the list marker.
bool importformats::IsCsTimerStatistics(const QList<QStringView> &lines)
{
    static const QRegularExpression kCount(u"[:\uFF1A]\\s*[0-9]+/[0-9]+\\s*$"_qs);
    if (lines.size() < 2)
        return false;
    // The count line is always followed by an empty line.
    if (lines.size() >= 3 && kCount.match(lines[1]).hasMatch() && lines[2].trimmed().isEmpty())
        return true;
    return lines.size() >= 5 && lines[2].trimmed().isEmpty() && !lines[3].trimmed().isEmpty()
        && StartsWithRunningNumber(lines[4]) && lines[0].contains(u"csTimer", Qt::CaseInsensitive);
}

namespace {

// "Time List:", "Zeitenliste:", "详细时间：", "Tidslista": no value after a colon.
bool IsListMarker(QStringView line)
{
    line = line.trimmed();
    if (line.endsWith(u':') || line.endsWith(u'\uFF1A'))
        line.chop(1);
    return !line.contains(u':') && !line.contains(u'\uFF1A');
}

// The list follows the marker line: the line before the first "1. " solve
// line, or, for the one-line list, the last line after an empty one.
QStringView CsTimerList(QStringView text)
{
    qsizetype lineStart = 0;
    qsizetype previousStart = -1;
    qsizetype afterEmpty = -1;
    while (lineStart < text.size()) {
        qsizetype end = text.indexOf(u'\n', lineStart);
        if (end < 0)
            end = text.size();
        QStringView line = text.sliced(lineStart, end - lineStart);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.startsWith(u"1. ") && previousStart >= 0)
            return text.sliced(lineStart);
        if (line.trimmed().isEmpty())
            afterEmpty = -2;
        else if (afterEmpty == -2)
            afterEmpty = IsListMarker(line) ? -3 : -1;
        else if (afterEmpty == -3)
            afterEmpty = lineStart;
        previousStart = lineStart;
        lineStart = end + 1;
    }
    // An empty session has no list at all.
    if (afterEmpty >= 0)
        return text.sliced(afterEmpty);
    return {};
}

} // namespace

ImportResult importformats::ReadCsTimerStatistics(QStringView text)
{
    ImportResult result;
    result.format = QCoreApplication::translate("TimesDistributionDialog", "csTimer statistics");
    // The English text goes through the same path the plain parser takes.
    if (text.startsWith(u"Generated By csTimer"))
        result.sets.push_back(ReadEntries(timeentries::ListPart(text)));
    else
        result.sets.push_back(ReadEntries(CsTimerList(text)));
    return result;
}

// ---- CubeTime and CubeDesk copied lists -------------------------------------

// CubeTime: "<token>:<TAB>scramble", newest first, "+" on the raw time.
ImportResult importformats::ReadCubeTimeText(QStringView text)
{
    SetBuilder set;
    std::vector<QStringView> tokens;
    bool first = true;
    for (QStringView line : text.tokenize(u'\n')) {
        if (first) {
            first = false;
            continue;
        }
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype tab = line.indexOf(u":\t");
        if (tab < 0)
            continue;
        QStringView token = line.first(tab);
        if (StartsWithRunningNumber(token))
            token = token.sliced(token.indexOf(u". ") + 2);
        tokens.push_back(token.trimmed());
    }
    // Oldest first, as the set takes them.
    std::reverse(tokens.begin(), tokens.end());
    for (const QStringView listed : tokens) {
        QString token = listed.toString().remove(u'(').remove(u')');
        if (importformats::IsDnfToken(token)) {
            set.addDnf();
            continue;
        }
        const bool plusTwo = token.endsWith(u'+');
        if (const std::optional<float> seconds = ParseTimeToken(token))
            set.addTimeWithPenalty(double(*seconds), plusTwo ? 2.0 : 0.0);
        else
            set.addUnreadable();
    }
    return importformats::OneSet(
        QCoreApplication::translate("TimesDistributionDialog", "CubeTime text"), set.finish());
}

// CubeDesk: "N. <token>    extras", the +2 already in the token; the running
// number counts from the oldest solve whichever way the list is ordered.
ImportResult importformats::ReadCubeDeskText(QStringView text)
{
    struct Line
    {
        qsizetype number;
        QStringView token;
    };
    std::vector<Line> solves;
    for (QStringView line : text.tokenize(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        qsizetype number = 0;
        if (!StartsWithRunningNumber(line, &number))
            continue;
        QStringView token = line.sliced(line.indexOf(u". ") + 2);
        if (const qsizetype gap = token.indexOf(u"    "); gap >= 0)
            token = token.first(gap);
        solves.push_back({number, token});
    }
    std::stable_sort(solves.begin(), solves.end(),
                     [](const Line &a, const Line &b) { return a.number < b.number; });
    SetBuilder set;
    for (const Line &solve : solves)
        importformats::AddShownToken(solve.token, set);
    return importformats::OneSet(
        QCoreApplication::translate("TimesDistributionDialog", "CubeDesk text"), set.finish());
}

namespace {

// ---- Twisty Timer and Cubic Timer "for other timers" --------------------------

std::vector<QStringView> QuotedFields(QStringView line)
{
    std::vector<QStringView> fields;
    for (QStringView field : line.tokenize(u';')) {
        field = field.trimmed();
        if (field.size() < 2 || !field.startsWith(u'"') || !field.endsWith(u'"'))
            return {};
        fields.push_back(field.sliced(1, field.size() - 2));
    }
    return fields;
}

bool IsIsoDate(QStringView field)
{
    static const QRegularExpression kIso(u"^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}"_qs);
    return kIso.match(field).hasMatch();
}

// "9.87", "1:02.34", "1h 2:05.45", "1h 05.45"; "--" is an inspection DNF.
std::optional<double> TwistyTime(QStringView token)
{
    double hours = 0;
    if (const qsizetype h = token.indexOf(u"h "); h > 0) {
        bool ok = false;
        hours = token.first(h).toDouble(&ok);
        if (!ok)
            return std::nullopt;
        token = token.sliced(h + 2);
    }
    if (const std::optional<float> rest = ParseTimeToken(token))
        return hours * 3600.0 + double(*rest);
    return std::nullopt;
}

} // namespace

std::optional<ImportResult> importformats::ReadTwistyExport(QStringView text)
{
    SetBuilder set;
    bool alwaysFour = true;
    qsizetype rows = 0;
    QList<QStringView> lines;
    for (const QStringView line : text.tokenize(u'\n'))
        lines.append(line);
    for (qsizetype at = 0; at < lines.size(); ++at) {
        QStringView line = lines[at];
        // A megaminx scramble holds real line feeds inside its quotes: a row
        // whose quotes are not all closed goes on over the next line.
        for (qsizetype quotes = line.count(u'"'); quotes % 2 != 0 && at + 1 < lines.size();) {
            ++at;
            quotes += lines[at].count(u'"');
            line = QStringView(line.data(), lines[at].data() + lines[at].size());
        }
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const std::vector<QStringView> fields = QuotedFields(line);
        if (fields.size() < 3 || fields.size() > 4 || !IsIsoDate(fields[2])) {
            if (rows == 0)
                return std::nullopt;
            set.addUnreadable();
            continue;
        }
        ++rows;
        alwaysFour = alwaysFour && fields.size() == 4;
        std::optional<qint64> end;
        if (const QDateTime date = QDateTime::fromString(fields[2].toString(), Qt::ISODateWithMs);
            date.isValid())
            end = date.toMSecsSinceEpoch();
        const std::optional<double> time = TwistyTime(fields[0]);
        if ((fields.size() == 4 && fields[3] == u"DNF") || fields[0] == u"--")
            set.addDnf(end);
        else if (time) // the +2 is already in the time
            set.addTime(*time, end, fields.size() == 4 && fields[3] == u"+2");
        else
            set.addUnreadable();
    }
    if (rows == 0)
        return std::nullopt;
    return importformats::OneSet(
        alwaysFour ? QCoreApplication::translate("TimesDistributionDialog", "Cubic Timer export")
                   : QCoreApplication::translate("TimesDistributionDialog", "Twisty Timer export"),
        set.finish());
}

namespace {

// ---- DCTimer's raw export ----------------------------------------------------

bool IsDigits(QStringView line)
{
    return !line.isEmpty()
        && std::all_of(line.begin(), line.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

bool importformats::IsDcTimer(const QList<QStringView> &lines)
{
    return lines.size() >= 2 && IsDigits(lines[0].trimmed()) && lines[1].count(u'\t') == 11;
}

// A session number on a line of its own, then rows of 12 TAB-separated
// fields: milliseconds, a +2 flag, a "valid" flag (else DNF), scramble,
// date. As csTimer reads it, the +2 is not in the milliseconds.
ImportResult importformats::ReadDcTimer(QStringView text)
{
    ImportResult result;
    result.format = QCoreApplication::translate("TimesDistributionDialog", "DCTimer export");
    SetBuilder set;
    const auto close = [&result, &set] {
        if (!set.empty())
            result.sets.push_back(set.finish());
        set = SetBuilder();
    };
    for (QStringView line : text.tokenize(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        if (IsDigits(line.trimmed())) {
            close();
            set.name = line.trimmed().toString();
            continue;
        }
        QList<QStringView> fields;
        for (const QStringView field : line.tokenize(u'\t'))
            fields.append(field);
        const std::optional<double> ms =
            fields.isEmpty() ? std::nullopt : importformats::ReadDecimal(fields[0]);
        if (fields.size() < 3 || !ms)
            set.addUnreadable();
        else if (fields[2].trimmed() != u"1")
            set.addDnf();
        else
            set.addTimeWithPenalty(*ms / 1000.0, fields[1].trimmed() == u"1" ? 2.0 : 0.0);
    }
    close();
    if (result.sets.empty())
        result.sets.emplace_back();
    return importformats::RefuseEmptyExport(std::move(result));
}

ImportResult importformats::ReadPlainList(QStringView text)
{
    ImportResult result;
    result.format = QCoreApplication::translate("TimesDistributionDialog", "Plain list");
    result.sets.push_back(ReadEntries(text));
    return result;
}

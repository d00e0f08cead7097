// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// Separated tables recognised by their header line: the timers' own CSV and
// backup files, and spreadsheet tables with a time column.

#include "import/DelimitedRecords.h"
#include "import/ImportSupport.h"
#include "import/TimeToken.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

constexpr qsizetype kMaxHeaderLength = qsizetype{1} << 20;

std::optional<double> PlainNumber(QStringView field)
{
    return importformats::ReadDecimal(field);
}

std::optional<qint64> EpochMsecs(QStringView field)
{
    const std::optional<double> ms = PlainNumber(field);
    if (!ms || *ms <= 0 || *ms > 1e15)
        return std::nullopt;
    return static_cast<qint64>(*ms);
}

// "YYYY-MM-DD hh:mm[:ss]", the timers' fixed date form. Read by hand:
// the toolkit's pattern parser costs tens of microseconds a row.
std::optional<qint64> DateMsecs(QStringView field, Qt::TimeSpec zone)
{
    field = field.trimmed();
    const auto number = [field](qsizetype at, qsizetype digits) {
        int value = 0;
        for (qsizetype i = at; i < at + digits; ++i) {
            if (i >= field.size() || field[i] < u'0' || field[i] > u'9')
                return -1;
            value = value * 10 + (field[i].unicode() - u'0');
        }
        return value;
    };
    if (field.size() < 16 || field[4] != u'-' || field[7] != u'-' || field[10] != u' '
        || field[13] != u':')
        return std::nullopt;
    const bool withSeconds = field.size() >= 19 && field[16] == u':';
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), withSeconds ? number(17, 2) : 0);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    if (zone == Qt::UTC)
        return (date.toJulianDay() - 2440588) * 86'400'000 + time.msecsSinceStartOfDay();
    return QDateTime(date, time, zone).toMSecsSinceEpoch();
}

// Sets of a file that mixes sessions, in the order they first appear.
class SetsByKey
{
public:
    SetBuilder &at(const QString &name, const QString &event)
    {
        const QString key = event + u'\x1f' + name;
        const auto found = index.constFind(key);
        if (found != index.constEnd())
            return builders[*found];
        index.insert(key, builders.size());
        builders.emplace_back();
        builders.back().name = name;
        builders.back().event = event;
        return builders.back();
    }
    ImportResult finish(const QString &format, bool sortByTime)
    {
        ImportResult result;
        result.format = format;
        for (SetBuilder &builder : builders)
            result.sets.push_back(builder.finish(sortByTime));
        if (result.sets.empty())
            result.sets.emplace_back();
        return importformats::RefuseEmptyExport(std::move(result));
    }

private:
    std::deque<SetBuilder> builders;
    QHash<QString, std::size_t> index;
};

} // namespace

ImportResult importformats::ReadCsTimerCsv(QStringView text)
{
    DelimitedRecords records(text, u';');
    records.next(); // header
    // "P.1;P.2;…": each phase's duration without the penalty. A session of
    // one phase repeats its time there, which is no split.
    constexpr std::size_t kFirstPhase = 5;
    QStringList phaseNames;
    for (std::size_t i = kFirstPhase; i < records.fields().size(); ++i)
        phaseNames << records.field(i).trimmed().toString();
    if (phaseNames.size() < 2)
        phaseNames.clear();
    SetBuilder set;
    while (records.next()) {
        std::vector<float> phases;
        for (qsizetype i = 0; i < phaseNames.size(); ++i) {
            const std::optional<float> phase =
                ParseTimeToken(records.field(kFirstPhase + static_cast<std::size_t>(i)));
            if (!phase) {
                phases.clear();
                break;
            }
            phases.push_back(*phase);
        }
        // The date is the exporting browser's local time.
        importformats::AddShownToken(records.field(1), set,
                                     DateMsecs(records.field(4), Qt::LocalTime), std::move(phases));
    }
    DataSet read = set.finish();
    read.phaseNames = phaseNames;
    return importformats::RefuseEmptyExport(importformats::OneSet(
        QCoreApplication::translate("TimesDistributionDialog", "csTimer CSV"), std::move(read)));
}

ImportResult importformats::ReadCubeTimeCsv(QStringView text)
{
    DelimitedRecords records(text, u',');
    records.next();
    SetBuilder set;
    while (records.next()) {
        // A raw time; CubeTime writes no penalty in this file.
        const std::optional<double> time = PlainNumber(records.field(0));
        QStringView date = records.field(3).trimmed();
        if (date.endsWith(u" +0000"))
            date.chop(6);
        const std::optional<qint64> end = DateMsecs(date, Qt::UTC);
        if (time)
            set.addTime(*time, end);
        else
            set.addUnreadable();
    }
    // CubeTime writes its solves in no order.
    return importformats::RefuseEmptyExport(importformats::OneSet(
        QCoreApplication::translate("TimesDistributionDialog", "CubeTime CSV"), set.finish(true)));
}

// Twisty Timer's backup quotes every field and escapes nothing, so a field
// ends only at `";"`; Cubic Timer's is opencsv with backslash escapes.
ImportResult importformats::ReadTwistyBackup(QStringView text, bool cubic)
{
    SetsByKey sets;
    qsizetype lineCount = 0;
    const auto readRow = [&sets](const std::vector<QStringView> &fields) {
        if (fields.size() < 6) {
            sets.at({}, {}).addUnreadable();
            return;
        }
        SetBuilder &set = sets.at(fields[1].toString(), fields[0].toString());
        const std::optional<double> ms = PlainNumber(fields[2]);
        const std::optional<qint64> end = EpochMsecs(fields[3]);
        const std::optional<double> penaltyValue = PlainNumber(fields[5]);
        // Cubic Timer packs a multi-blind count above the flag: count * 100 + flag.
        const bool penaltyKnown = penaltyValue && *penaltyValue >= 0 && *penaltyValue < 1e9;
        const int penalty = penaltyKnown ? static_cast<int>(*penaltyValue) % 100 : -1;
        if (penalty == 10) // placeholder rows that hold an empty category
            return;
        // Packed multi-blind results are no times.
        if (penalty == 2)
            set.addDnf(end);
        else if (!ms || penalty < 0 || fields[0] == u"333mbld")
            set.addUnreadable();
        else // the stored time already holds the +2
            set.addTime(*ms / 1000.0, end, penalty == 1);
    };
    if (cubic) {
        DelimitedRecords records(text, u';', true);
        records.next();
        while (records.next())
            readRow(records.fields());
    } else {
        // A megaminx scramble holds real line feeds: a row goes on over lines
        // until it has its seven fields, or the next line starts a row.
        QList<QStringView> lines;
        for (QStringView line : text.tokenize(u'\n'))
            lines.append(line);
        for (qsizetype at = 0; at < lines.size(); ++at) {
            QStringView line = lines[at];
            if (lineCount++ == 0)
                continue;
            for (qsizetype gaps = line.count(u"\";\"");
                 gaps < 6 && at + 1 < lines.size() && !lines[at + 1].startsWith(u'"');) {
                ++at;
                gaps += lines[at].count(u"\";\"");
                line = QStringView(line.data(), lines[at].data() + lines[at].size());
            }
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (line.trimmed().isEmpty())
                continue;
            if (line.startsWith(u'"'))
                line = line.sliced(1);
            if (line.endsWith(u'"'))
                line.chop(1);
            std::vector<QStringView> fields;
            for (int i = 0; i < 6; ++i) {
                const qsizetype gap = line.indexOf(u"\";\"");
                if (gap < 0)
                    break;
                fields.push_back(line.first(gap));
                line = line.sliced(gap + 3);
            }
            fields.push_back(line);
            readRow(fields);
        }
    }
    return sets.finish(
        cubic ? QCoreApplication::translate("TimesDistributionDialog", "Cubic Timer backup")
              : QCoreApplication::translate("TimesDistributionDialog", "Twisty Timer backup"),
        true);
}

ImportResult importformats::ReadBlockKeeperCsv(QStringView text)
{
    DelimitedRecords records(text, u',');
    records.next();
    SetsByKey sets;
    while (records.next()) {
        SetBuilder &set = sets.at(records.field(1).toString(), records.field(0).toString());
        const std::optional<double> time = PlainNumber(records.field(4));
        const QStringView outcome = records.field(5).trimmed();
        const std::optional<qint64> end = EpochMsecs(records.field(8));
        if (outcome.compare(u"DNF", Qt::CaseInsensitive) == 0)
            set.addDnf(end);
        else if (!time)
            set.addUnreadable();
        else
            set.addTimeWithPenalty(*time, outcome == u"+2" ? 2.0 : 0.0, end);
    }
    return sets.finish(QCoreApplication::translate("TimesDistributionDialog", "Block Keeper CSV"),
                       false);
}

ImportResult importformats::ReadCubeDeskCsv(QStringView text)
{
    DelimitedRecords records(text, u',');
    records.next();
    struct Row
    {
        double index;
        QString token;
    };
    std::vector<Row> rows;
    while (records.next())
        rows.push_back({PlainNumber(records.field(0)).value_or(0), records.field(1).toString()});
    // Numbered from the oldest solve, listed newest first by default.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row &a, const Row &b) { return a.index < b.index; });
    SetBuilder set;
    for (const Row &row : rows)
        importformats::AddShownToken(row.token, set);
    return importformats::RefuseEmptyExport(importformats::OneSet(
        QCoreApplication::translate("TimesDistributionDialog", "CubeDesk CSV"), set.finish()));
}

// mateus Cube Timer: "MM:SS.SSS", +2 and DNF as yes/no columns.
ImportResult importformats::ReadMateusCsv(QStringView text)
{
    DelimitedRecords records(text, u';');
    records.next();
    SetsByKey sets;
    while (records.next()) {
        SetBuilder &set = sets.at(records.field(6).toString(), records.field(0).toString());
        const std::optional<qint64> start = DateMsecs(records.field(3), Qt::LocalTime);
        const std::optional<float> time = ParseTimeToken(records.field(1));
        if (records.field(5).trimmed().compare(u"yes", Qt::CaseInsensitive) == 0)
            set.addDnf(start);
        else if (!time)
            set.addUnreadable();
        else
            set.addTimeWithPenalty(
                double(*time),
                records.field(4).trimmed().compare(u"yes", Qt::CaseInsensitive) == 0 ? 2.0 : 0.0,
                start);
    }
    return sets.finish(QCoreApplication::translate("TimesDistributionDialog", "Cube Timer CSV"),
                       false);
}

namespace {

// ---- spreadsheet tables ---------------------------------------------------

struct SheetColumns
{
    qsizetype time = -1;
    qsizetype penalty = -1;
    qsizetype dnf = -1;
    bool millis = false;
    bool unitNamed = false; // "ms", "sec" or "(s)" in the column's name
};

SheetColumns FindSheetColumns(const std::vector<QStringView> &header)
{
    static const QRegularExpression kMillis(
        u"(^|[^a-z])(ms|millis|msec|milliseconds?)([^a-z]|$)"_qs,
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kSeconds(u"sec|s\\)"_qs,
                                             QRegularExpression::CaseInsensitiveOption);
    SheetColumns columns;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const QString cell = header[i].trimmed().toString().toLower();
        const auto at = static_cast<qsizetype>(i);
        // A date-and-time column is no solve time.
        const bool timeLike =
            cell.contains(u"time"_qs) && !cell.contains(u"date"_qs) && !cell.contains(u"stamp"_qs);
        if (timeLike && (columns.time < 0 || cell == u"time"_qs)) {
            columns.time = at;
            columns.millis = kMillis.match(cell).hasMatch();
            columns.unitNamed = columns.millis || kSeconds.match(cell).hasMatch();
        } else if (columns.penalty < 0 && (cell.contains(u"penalty"_qs) || cell == u"result"_qs)) {
            columns.penalty = at;
        } else if (columns.dnf < 0 && cell.contains(u"dnf"_qs)) {
            columns.dnf = at;
        }
    }
    return columns;
}

bool IsTrue(QStringView value)
{
    value = value.trimmed();
    if (value.isEmpty())
        return false;
    return value.compare(u"true", Qt::CaseInsensitive) == 0
        || value.compare(u"yes", Qt::CaseInsensitive) == 0 || value == u"1";
}

// Short enough that its value is a normal float or zero.
bool IsPlainDecimal(QStringView cell)
{
    return !cell.isEmpty() && cell.size() <= 12
        && std::all_of(cell.begin(), cell.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; });
}

std::optional<double> SheetTime(QStringView cell, bool millis)
{
    // Most cells are plain seconds; read them as the token reader would,
    // without its copies.
    if (!millis && IsPlainDecimal(cell)) {
        // Rounded to double first, as the toolkit's float conversion does.
        const std::optional<double> value = importformats::ReadDecimal(cell);
        return value ? std::optional<double>(double(static_cast<float>(*value))) : std::nullopt;
    }
    QString text = cell.trimmed().toString();
    // Spreadsheets in decimal-comma locales write "13,05" and "1:02,34".
    if (!text.contains(u'.'))
        text.replace(u',', u'.');
    if (millis) {
        const std::optional<double> ms = PlainNumber(text);
        return ms ? std::optional<double>(*ms / 1000.0) : std::nullopt;
    }
    if (const std::optional<float> seconds = ParseTimeToken(text))
        return double(*seconds);
    return std::nullopt;
}

// A column that names no unit holds milliseconds when every time in it is
// a whole number and most are 1,000 or more: no one's solves are mostly
// over a quarter of an hour, and seconds to the hundredth are not whole.
bool LooksLikeMilliseconds(QStringView text, QChar separator, const SheetColumns &columns)
{
    DelimitedRecords records(text, separator);
    records.next();
    std::size_t whole = 0;
    std::size_t large = 0;
    while (records.next()) {
        const QStringView cell = records.field(static_cast<std::size_t>(columns.time)).trimmed();
        if (cell.isEmpty() || importformats::IsDnfToken(cell))
            continue;
        // The first cell with a decimal point, a colon or a letter ends the look.
        if (!std::all_of(cell.begin(), cell.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return false;
        ++whole;
        if (cell.size() >= 4 && cell.front() != u'0')
            ++large;
    }
    return whole > 0 && large * 2 > whole;
}

} // namespace

std::optional<ImportResult> importformats::ReadSpreadsheet(QStringView text)
{
    const QStringView first = FirstLine(text);
    // A header of thousands of columns is still a header; a megabyte of
    // commas is a list.
    if (first.size() > kMaxHeaderLength)
        return std::nullopt;
    QChar separator;
    for (const QChar candidate : {QChar(u'\t'), QChar(u';'), QChar(u',')}) {
        if (first.contains(candidate)) {
            separator = candidate;
            break;
        }
    }
    if (separator.isNull())
        return std::nullopt;
    // A list of times on one line shows it in its first cell; splitting all
    // of its line into cells first would cost more than reading it.
    if (!first.startsWith(u'"') && !first.startsWith(u'\r')) {
        qsizetype end = 0;
        while (end < first.size() && first[end] != separator && first[end] != u'\r')
            ++end;
        const QStringView cell = first.first(end);
        if (ParseTimeToken(cell) || cell.contains(u'['))
            return std::nullopt;
    }
    DelimitedRecords records(text, separator);
    records.next();
    // A header names its columns: a cell holding a time ("12.5[good time]")
    // makes the line a list of times, read as plain text is.
    for (const QStringView cell : records.fields()) {
        if (ParseTimeToken(cell) || cell.contains(u'['))
            return std::nullopt;
    }
    SheetColumns columns = FindSheetColumns(records.fields());
    if (columns.time < 0)
        return std::nullopt;
    const bool millisecondsGuessed =
        !columns.unitNamed && LooksLikeMilliseconds(text, separator, columns);
    columns.millis = columns.millis || millisecondsGuessed;

    SetBuilder set;
    while (records.next()) {
        const auto cell = [&records](qsizetype column) {
            return column < 0 ? QStringView()
                              : records.field(static_cast<std::size_t>(column)).trimmed();
        };
        const QStringView time = cell(columns.time);
        const QStringView penalty = cell(columns.penalty);
        if (IsTrue(cell(columns.dnf)) || importformats::IsDnfToken(penalty)
            || importformats::IsDnfToken(time)) {
            set.addDnf();
            continue;
        }
        const std::optional<double> seconds = SheetTime(time, columns.millis);
        if (!seconds) {
            set.addUnreadable();
            continue;
        }
        const bool plusTwo = !penalty.isEmpty()
            && (penalty == u"+2" || penalty == u"2" || (columns.millis && penalty == u"2000"));
        set.addTimeWithPenalty(*seconds, plusTwo ? 2.0 : 0.0);
    }
    DataSet read = set.finish();
    read.millisecondsGuessed = millisecondsGuessed;
    return importformats::OneSet(QCoreApplication::translate("TimesDistributionDialog", "Table"),
                                 std::move(read));
}

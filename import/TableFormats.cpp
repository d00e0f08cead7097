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

// Takes a decimal point only; SheetTime replaces decimal commas before it calls this.
std::optional<double> PlainNumber(QStringView field)
{
    return importformats::ReadDecimal(field);
}

// Zero, negative and over-large values mean no date. The upper limit also keeps the conversion to
// qint64 within range; a fraction of a millisecond is cut off.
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
    // Reads a fixed run of digits, or gives -1 when a character is missing or is no digit. A
    // month, day, hour, minute or second of -1 makes the date or time invalid, which the check
    // below turns into no timestamp.
    const auto number = [field](qsizetype at, qsizetype digits) {
        int value = 0;
        for (qsizetype i = at; i < at + digits; ++i) {
            if (i >= field.size() || field[i] < u'0' || field[i] > u'9')
                return -1;
            value = value * 10 + (field[i].unicode() - u'0');
        }
        return value;
    };
    // Sixteen characters reach to the end of the minutes, so the separators can be indexed once
    // the length has been tested; the length must stay the first condition.
    if (field.size() < 16 || field[4] != u'-' || field[7] != u'-' || field[10] != u' '
        || field[13] != u':')
        return std::nullopt;
    // Seconds need both the second colon and two more characters. "2024-03-05 10:20" is read as
    // 10:20:00, and text after the seconds is ignored.
    const bool withSeconds = field.size() >= 19 && field[16] == u':';
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), withSeconds ? number(17, 2) : 0);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // UTC has no offset to look up, so plain arithmetic will do: 2440588 is the Julian day of
    // 1970-01-01, and 1970-01-02 00:00:01 gives 1 * 86400000 + 1000 = 86401000. Local time goes
    // through QDateTime, which knows the zone's offset on that date.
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
        if (found != index.constEnd()) {
            last = *found;
            return builders[*found];
        }
        last = builders.size();
        index.insert(key, builders.size());
        builders.emplace_back();
        builders.back().name = name;
        builders.back().event = event;
        return builders.back();
    }
    // A row that cannot be read names no set it can be trusted to belong
    // to: it is counted with the set of the row before it (the first set
    // for rows before any), never as a set of its own.
    void skipRow()
    {
        if (builders.empty())
            ++orphans;
        else
            builders[last].addUnreadable();
    }
    ImportResult finish(const QString &format, bool sortByTime)
    {
        if (orphans > 0) {
            SetBuilder &first = builders.empty() ? at({}, {}) : builders.front();
            for (; orphans > 0; --orphans)
                first.addUnreadable();
        }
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
    std::size_t last = 0;
    int orphans = 0;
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
        if (records.unclosedQuote()) {
            set.addUnreadable();
            continue;
        }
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
        if (records.unclosedQuote()) {
            set.addUnreadable();
            continue;
        }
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

namespace {

// `"puzzle";"`: how every row of Twisty Timer's backup starts, a row cut
// short too; a line of a scramble or a comment that starts with a quote
// ("quoted" words) does not go on to `";"` after its first field.
bool StartsTwistyRow(QStringView line)
{
    if (!line.startsWith(u'"'))
        return false;
    const qsizetype close = line.indexOf(u'"', 1);
    return close > 0 && line.sliced(close).startsWith(u"\";\"");
}

} // namespace

// Twisty Timer's backup quotes every field and escapes nothing, so a field
// ends only at `";"`; Cubic Timer's is opencsv with backslash escapes.
ImportResult importformats::ReadTwistyBackup(QStringView text, bool cubic)
{
    SetsByKey sets;
    qsizetype lineCount = 0;
    const auto readRow = [&sets](const std::vector<QStringView> &fields, bool broken) {
        if (fields.size() < 6 || broken) {
            sets.skipRow();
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
            readRow(records.fields(), records.unclosedQuote());
    } else {
        // A megaminx scramble and a comment hold real line feeds, and a
        // comment's next line may start with a quote: a row goes on over
        // lines until the next line starts a row of its own.
        QList<QStringView> lines;
        for (QStringView line : text.tokenize(u'\n'))
            lines.append(line);
        for (qsizetype at = 0; at < lines.size(); ++at) {
            QStringView line = lines[at];
            if (lineCount++ == 0)
                continue;
            while (at + 1 < lines.size() && !StartsTwistyRow(lines[at + 1])) {
                ++at;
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
            readRow(fields, false);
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
        if (records.unclosedQuote()) {
            sets.skipRow();
            continue;
        }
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
    int broken = 0;
    while (records.next()) {
        if (records.unclosedQuote())
            ++broken;
        else
            rows.push_back(
                {PlainNumber(records.field(0)).value_or(0), records.field(1).toString()});
    }
    // Numbered from the oldest solve, listed newest first by default.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row &a, const Row &b) { return a.index < b.index; });
    SetBuilder set;
    for (const Row &row : rows)
        importformats::AddShownToken(row.token, set);
    for (; broken > 0; --broken)
        set.addUnreadable();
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
        if (records.unclosedQuote()) {
            sets.skipRow();
            continue;
        }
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

// The unit a column's name gives in any common spelling: "Time (ms)",
// "time_ms", "Time [ms]", "millis", "Time (s)", "secs", "seconds".
const QRegularExpression &MillisecondsName()
{
    static const QRegularExpression kMillis(
        u"(^|[^a-z])(ms|msecs?|millis|millisecs?|milliseconds?)([^a-z]|$)"_qs,
        QRegularExpression::CaseInsensitiveOption);
    return kMillis;
}

const QRegularExpression &SecondsName()
{
    static const QRegularExpression kSeconds(u"(^|[^a-z])(s|secs?|seconds?)([^a-z]|$)"_qs,
                                             QRegularExpression::CaseInsensitiveOption);
    return kSeconds;
}

// A name that says it is the solve's time and nothing else: "Time",
// "Solve time", "Times", with or without a unit.
bool NamesSolveTime(const QString &lowerName)
{
    static const QRegularExpression kUnit(
        u"[\\(\\[]?\\b(ms|msecs?|millis|millisecs?|milliseconds?|s|secs?|seconds?)\\b[\\)\\]]?"_qs);
    QString rest = lowerName;
    rest.replace(u'_', u' ').replace(u'-', u' ');
    rest.remove(kUnit);
    rest.remove(QRegularExpression(u"[\\s_\\-\\(\\)\\[\\]]"_qs));
    return rest == u"time"_qs || rest == u"times"_qs || rest == u"solvetime"_qs
        || rest == u"solvetimes"_qs;
}

// A clock time of day ("10:15:30"): hours and minutes and whole seconds,
// as a log writes when a solve was done; a solve's own time of an hour or
// more keeps its fraction ("1:02:05.45").
bool IsClockOfDay(QStringView cell)
{
    static const QRegularExpression kClock(u"^([01]?[0-9]|2[0-3]):[0-5][0-9](:[0-5][0-9])?$"_qs);
    return kClock.match(cell.trimmed()).hasMatch();
}

// Most of the column's first cells that hold anything are clock times of day.
bool HoldsClockTimes(QStringView text, QChar separator, qsizetype column)
{
    DelimitedRecords records(text, separator);
    records.next();
    int filled = 0;
    int clocks = 0;
    for (int row = 0; row < 20 && records.next(); ++row) {
        const QStringView cell = records.field(static_cast<std::size_t>(column)).trimmed();
        if (cell.isEmpty())
            continue;
        ++filled;
        clocks += IsClockOfDay(cell) ? 1 : 0;
    }
    return filled > 0 && clocks * 2 > filled;
}

SheetColumns FindSheetColumns(const std::vector<QStringView> &header, QStringView text,
                              QChar separator)
{
    SheetColumns columns;
    // 2: names the solve's time, 1: another name with "time" in it.
    int best = 0;
    std::vector<qsizetype> candidates;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const QString cell = header[i].trimmed().toString().toLower();
        const auto at = static_cast<qsizetype>(i);
        // A date-and-time or time-of-day column is no solve time.
        const bool timeLike = cell.contains(u"time"_qs) && !cell.contains(u"date"_qs)
            && !cell.contains(u"stamp"_qs) && !cell.contains(u"of day"_qs)
            && !cell.contains(u"clock"_qs);
        if (timeLike) {
            candidates.push_back(at);
            const int rank = NamesSolveTime(cell) ? 2 : 1;
            if (rank > best) {
                best = rank;
                columns.time = at;
            }
        } else if (columns.penalty < 0 && (cell.contains(u"penalty"_qs) || cell == u"result"_qs)) {
            columns.penalty = at;
        } else if (columns.dnf < 0 && cell.contains(u"dnf"_qs)) {
            columns.dnf = at;
        }
    }
    // A column of clock times ("Started" as "Time", next to "Solve time")
    // gives way to another that names a time.
    if (candidates.size() > 1 && HoldsClockTimes(text, separator, columns.time)) {
        for (const qsizetype other : candidates) {
            if (other != columns.time && !HoldsClockTimes(text, separator, other)) {
                columns.time = other;
                break;
            }
        }
    }
    if (columns.time >= 0) {
        const QString name = header[static_cast<std::size_t>(columns.time)].trimmed().toString();
        columns.millis = MillisecondsName().match(name).hasMatch();
        columns.unitNamed = columns.millis || SecondsName().match(name).hasMatch();
    }
    return columns;
}

// Whatever is not "true", "yes" or "1" is false, blank cells included, so a table without a DNF
// column marks no solve through this test.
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
    // A colon, comma, sign or space sends the cell down SheetTime's slower path.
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
        // Going through float gives the fast path the same precision as ParseTimeToken, which
        // returns a float.
        return value ? std::optional<double>(double(static_cast<float>(*value))) : std::nullopt;
    }
    // A comma counts as the decimal sign only if the cell has no point, so "13,05" becomes "13.05"
    // while "1,234.5" is left alone.
    QString text = cell.trimmed().toString();
    // Spreadsheets in decimal-comma locales write "13,05" and "1:02,34".
    if (!text.contains(u'.'))
        text.replace(u',', u'.');
    // Under a millisecond heading the cell has to be a plain number: 12340 gives 12.34, and a
    // value with a colon is not read as a clock time.
    if (millis) {
        const std::optional<double> ms = PlainNumber(text);
        return ms ? std::optional<double>(*ms / 1000.0) : std::nullopt;
    }
    if (const std::optional<float> seconds = ParseTimeToken(text))
        return double(*seconds);
    return std::nullopt;
}

// A column that names no unit holds milliseconds when its times are whole
// numbers and most are 1,000 or more: no one's solves are mostly over a
// quarter of an hour, and seconds to the hundredth are not whole. Cells that
// are no time (a note, a negative slip) say nothing either way, and a cell
// with a fraction among ten or more whole ones does not outvote them.
bool LooksLikeMilliseconds(QStringView text, QChar separator, const SheetColumns &columns)
{
    DelimitedRecords records(text, separator);
    records.next();
    std::size_t whole = 0;
    std::size_t large = 0;
    std::size_t fractional = 0;
    while (records.next()) {
        if (records.unclosedQuote())
            continue;
        const QStringView cell = records.field(static_cast<std::size_t>(columns.time)).trimmed();
        if (cell.isEmpty() || importformats::IsDnfToken(cell))
            continue;
        if (std::all_of(cell.begin(), cell.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
            ++whole;
            if (cell.size() >= 4 && cell.front() != u'0')
                ++large;
        } else if (!cell.startsWith(u'-') && SheetTime(cell, false)) {
            ++fractional;
            // Plainly seconds: the rest of a long table cannot change that.
            if (fractional >= 10 && fractional > whole)
                return false;
        }
    }
    return whole > 0 && large * 2 > whole && fractional <= whole / 10;
}

// The header of a table of one column: a name of the solve's time and
// nothing else ("Time (ms)"), so that a list with a title line stays a list.
bool IsOneColumnHeader(QStringView text, QStringView line)
{
    line = line.trimmed();
    if (line.isEmpty() || line.size() > 40 || !NamesSolveTime(line.toString().toLower()))
        return false;
    // Lines of times with commas ("12.34, 13.00,") under the title are a
    // list, as the plain list reads them.
    int looked = 0;
    for (const QStringView row : text.tokenize(u'\n')) {
        if (++looked > 100)
            break;
        if (row.contains(u',')
            && std::any_of(row.begin(), row.end(), [](QChar c) { return c == u'.' || c == u':'; }))
            return false;
    }
    return true;
}

// "[ms]" and "[s]" in a header name a unit, not a comment of a time.
bool HoldsComment(QStringView cell)
{
    static const QRegularExpression kUnitBracket(
        u"\\[\\s*(ms|msecs?|millis|milliseconds?|s|secs?|seconds?)\\s*\\]"_qs,
        QRegularExpression::CaseInsensitiveOption);
    return cell.contains(u'[') && !kUnitBracket.match(cell).hasMatch();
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
    // A column of its own still follows its header; a TAB then separates
    // nothing, and a decimal comma stays in its cell.
    const bool oneColumn = separator.isNull() && IsOneColumnHeader(text, first);
    if (oneColumn)
        separator = u'\t';
    if (separator.isNull())
        return std::nullopt;
    // A header names its columns: a cell holding a time ("12.5[good time]")
    // makes the line a list of times, read as plain text is.
    const auto listCell = [](QStringView cell) {
        return ParseTimeToken(cell).has_value() || HoldsComment(cell);
    };
    // A list of times on one line shows it in its first cell; splitting all
    // of its line into cells first would cost more than reading it.
    if (!first.startsWith(u'"') && !first.startsWith(u'\r')) {
        qsizetype end = 0;
        while (end < first.size() && first[end] != separator && first[end] != u'\r')
            ++end;
        if (listCell(first.first(end)))
            return std::nullopt;
    }
    DelimitedRecords records(text, separator);
    records.next();
    for (const QStringView cell : records.fields()) {
        if (listCell(cell))
            return std::nullopt;
    }
    SheetColumns columns = FindSheetColumns(records.fields(), text, separator);
    if (columns.time < 0)
        return std::nullopt;
    const bool millisecondsGuessed =
        !columns.unitNamed && LooksLikeMilliseconds(text, separator, columns);
    columns.millis = columns.millis || millisecondsGuessed;
    // A titled column in seconds reads the same as a list: it stays one.
    if (oneColumn && !columns.millis && !columns.unitNamed)
        return std::nullopt;

    SetBuilder set;
    while (records.next()) {
        if (records.unclosedQuote()) {
            set.addUnreadable();
            continue;
        }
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

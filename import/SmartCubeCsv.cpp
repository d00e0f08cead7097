// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// The smart-cube CSV of Cubeast: one row a solve, times in milliseconds,
// DNF and two +2 causes as true/false columns, and the solve's steps as
// step_N_name / step_N_time column pairs.

#include "import/DelimitedRecords.h"
#include "import/ImportSupport.h"
#include "stats/Phases.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool IsTrueCell(QStringView cell)
{
    cell = cell.trimmed();
    return cell.compare(u"true", Qt::CaseInsensitive) == 0 || cell == u"1";
}

// Epoch milliseconds, or an ISO date with or without its zone (UTC then).
std::optional<qint64> CellDate(QStringView cell)
{
    cell = cell.trimmed();
    if (cell.isEmpty())
        return std::nullopt;
    if (std::all_of(cell.begin(), cell.end(), [](QChar c) { return c.isDigit(); })) {
        const std::optional<double> ms = importformats::ReadDecimal(cell);
        if (ms && *ms > 0 && *ms < 1e15)
            return static_cast<qint64>(*ms);
        return std::nullopt;
    }
    QString text = cell.toString();
    if (text.size() > 10 && text[10] == u' ')
        text[10] = u'T';
    QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        return std::nullopt;
    if (date.timeSpec() == Qt::LocalTime)
        date.setTimeSpec(Qt::UTC);
    return date.toMSecsSinceEpoch();
}

struct Columns
{
    qsizetype date = -1;
    qsizetype dnf = -1;
    qsizetype time = -1;
    qsizetype timerTime = -1;
    std::vector<qsizetype> penalties; // each true one is a +2
    std::vector<std::pair<qsizetype, qsizetype>> steps; // name, time
};

std::optional<Columns> FindColumns(const std::vector<QStringView> &header)
{
    QHash<QString, qsizetype> at;
    for (std::size_t i = 0; i < header.size(); ++i)
        at.insert(header[i].trimmed().toString(), static_cast<qsizetype>(i));
    Columns columns;
    columns.date = at.value(u"date"_qs, -1);
    columns.dnf = at.value(u"dnf"_qs, -1);
    columns.time = at.value(u"time"_qs, -1);
    columns.timerTime = at.value(u"timer_time"_qs, -1);
    if (header.empty() || header[0].trimmed() != u"id" || columns.dnf < 0 || columns.time < 0
        || columns.timerTime < 0 || !at.contains(u"inspection_two_second_penalty"_qs))
        return std::nullopt;
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i].trimmed().endsWith(u"two_second_penalty"))
            columns.penalties.push_back(static_cast<qsizetype>(i));
    }
    for (int step = 0;; ++step) {
        const QString prefix = u"step_"_qs + QString::number(step);
        const qsizetype name = at.value(prefix + u"_name"_qs, -1);
        const qsizetype time = at.value(prefix + u"_time"_qs, -1);
        if (name < 0 || time < 0)
            break;
        columns.steps.emplace_back(name, time);
    }
    return columns;
}

struct Row
{
    Attempt attempt;
    QStringList stepNames;
    bool unreadable = false;
};

} // namespace

std::optional<ImportResult> importformats::ReadSmartCubeCsv(QStringView text)
{
    DelimitedRecords records(text, u',');
    if (!records.next())
        return std::nullopt;
    const std::optional<Columns> columns = FindColumns(records.fields());
    if (!columns)
        return std::nullopt;
    const auto cell = [&records](qsizetype column) {
        return column < 0 ? QStringView()
                          : records.field(static_cast<std::size_t>(column)).trimmed();
    };

    std::vector<Row> rows;
    while (records.next()) {
        Row row;
        if (records.unclosedQuote()) {
            row.unreadable = true;
            rows.push_back(std::move(row));
            continue;
        }
        const std::optional<double> time = ReadDecimal(cell(columns->time));
        const std::optional<double> timerTime = ReadDecimal(cell(columns->timerTime));
        row.attempt.date = CellDate(cell(columns->date));
        row.attempt.dnf = IsTrueCell(cell(columns->dnf));
        const auto flags =
            std::count_if(columns->penalties.begin(), columns->penalties.end(),
                          [&cell](qsizetype column) { return IsTrueCell(cell(column)); });
        if (row.attempt.dnf) {
            const std::optional<double> stopped = timerTime ? timerTime : time;
            row.attempt.seconds = stopped ? static_cast<float>(*stopped / 1000.0)
                                          : std::numeric_limits<float>::quiet_NaN();
        } else if (!time || *time <= 0) {
            row.unreadable = true;
        } else {
            // `time` is the result and `timer_time` what the timer stopped at:
            // a flagged row whose result is already 2 s a flag above the
            // timer holds its penalty; one whose result is the timer's time
            // does not, and gets it added.
            const double penalty = 2000.0 * static_cast<double>(flags);
            const bool included = timerTime && *time - *timerTime >= penalty - 0.5;
            row.attempt.plusTwo = flags > 0;
            row.attempt.seconds = static_cast<float>((*time + (included ? 0.0 : penalty)) / 1000.0);
            row.unreadable = !std::isfinite(row.attempt.seconds);
        }
        for (const auto &[nameColumn, timeColumn] : columns->steps) {
            const std::optional<double> step = ReadDecimal(cell(timeColumn));
            if (!step)
                break;
            row.stepNames << cell(nameColumn).toString();
            row.attempt.phases.push_back(static_cast<float>(*step / 1000.0));
        }
        rows.push_back(std::move(row));
    }
    // The rows need not come in solve order; a solve without a date counts
    // as the epoch, as the other readers sort them.
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        return std::max(a.attempt.date.value_or(0), std::int64_t{0})
            < std::max(b.attempt.date.value_or(0), std::int64_t{0});
    });

    SetBuilder set;
    DataSet result;
    QStringList names;
    bool namesDiffer = false;
    for (Row &row : rows) {
        const std::optional<qint64> when = row.attempt.date;
        if (row.unreadable) {
            set.addUnreadable();
            continue;
        }
        if (row.attempt.dnf)
            set.addDnf(when);
        else
            set.addTime(double(row.attempt.seconds), when);
        result.phasesLeftOut += LeaveOutImpossiblePhases(row.attempt.seconds, row.attempt.phases);
        // The set's phases have names while every solve's steps agree with
        // them; a DNF may stop after its first steps.
        const qsizetype common = std::min(names.size(), row.stepNames.size());
        if (names.first(common) != row.stepNames.first(common))
            namesDiffer = true;
        else if (row.stepNames.size() > names.size())
            names = row.stepNames;
        result.attempts.push_back(std::move(row.attempt));
    }
    AttemptList attempts = std::move(result.attempts);
    const int phasesLeftOut = result.phasesLeftOut;
    result = set.finish();
    result.attempts = std::move(attempts);
    result.phasesLeftOut = phasesLeftOut;
    if (!namesDiffer)
        result.phaseNames = names;
    return RefuseEmptyExport(OneSet(
        QCoreApplication::translate("TimesDistributionDialog", "Cubeast CSV"), std::move(result)));
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// The timers' JSON files: csTimer's backup (and CubeTime's file in its
// shape), CubeDesk's data export (current and first shape), Block Keeper and
// GAN CubeStation. Recognised by their keys, never by the key order.

#include "import/ImportSupport.h"
#include "import/JsonHelpers.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

using namespace importformats;

// ---- CubeDesk -----------------------------------------------------------

void ReadCubeDeskSolve(double time, const QJsonValue &rawTime, bool dnf, bool plusTwo,
                       const QJsonValue &startedAt, SetBuilder &set)
{
    // A start time that is missing, not numeric, zero, negative or beyond 1e15 ms leaves `start`
    // empty. The solve still counts, only without a date.
    std::optional<qint64> start;
    if (const std::optional<double> ms = Number(startedAt))
        start = Msecs(*ms, 1.0);
    // DNF is tested before either time is looked at, so a DNF row with no usable time still counts
    // as a DNF and not as unreadable.
    if (dnf) {
        set.addDnf(start);
        return;
    }
    // raw_time leaves the +2 out; old rows without it have the final time only.
    if (const std::optional<double> raw = Number(rawTime))
        set.addTimeWithPenalty(*raw, plusTwo ? 2.0 : 0.0, start);
    else if (time >= 0)
        set.addTime(time, start);
    else
        set.addUnreadable();
}

// The one event that every solve names, or an empty string when there are no solves or they
// disagree: "333", "333" gives "333", while "333", "222" gives nothing.
QString CommonEvent(const QStringList &events)
{
    if (events.isEmpty())
        return {};
    for (const QString &event : events) {
        if (event != events.first())
            return {};
    }
    return events.first();
}

} // namespace

// The first shape: timer.sessionMap, solves as arrays grouped by cube type.
ImportResult importformats::ReadCubeDeskLegacy(const QJsonObject &sessionMap)
{
    // Keeps each session's order number beside its finished set, since the number is needed for
    // sorting but has no place in the set.
    struct Session
    {
        double order;
        DataSet set;
    };
    std::vector<Session> sessions;
    // QJsonObject iterates in key order, not in the order of the file, so the sessions are put in
    // their own order after the loop.
    for (const QJsonValue value : sessionMap) {
        const QJsonObject session = value.toObject();
        SetBuilder set;
        set.name = session.value(u"name"_qs).toString();
        const QJsonObject byType = session.value(u"solves"_qs).toObject();
        QStringList events;
        for (auto it = byType.begin(); it != byType.end(); ++it) {
            for (const QJsonValue solveValue : it.value().toArray()) {
                const QJsonArray solve = solveValue.toArray();
                // Elements up to index 9 are read below. A shorter row, or a value that is no
                // array, is counted as unreadable and adds no event.
                if (solve.size() < 10) {
                    set.addUnreadable();
                    continue;
                }
                // Element 2 names the solve's cube type; when it is not a string, the key of the
                // group it sits in stands in.
                events.append(solve.at(2).toString(it.key()));
                // A final time that is no number becomes -1, which ReadCubeDeskSolve counts as
                // unreadable if the raw time is missing too.
                ReadCubeDeskSolve(solve.at(0).toDouble(-1), solve.at(1), solve.at(8).toBool(),
                                  solve.at(9).toBool(), solve.at(5), set);
            }
        }
        // Drops only sessions without any row: one whose rows were all skipped is not empty() and
        // stays, so its skipped count is reported.
        if (set.empty())
            continue;
        set.event = CommonEvent(events);
        // The solves were gathered one cube type after another, so finish(true) sorts them by date
        // to mix the types back into solve order. A missing order number reads as 0.
        sessions.push_back({session.value(u"order"_qs).toDouble(), set.finish(true)});
    }
    // Stable, so sessions with equal or missing order numbers stay in key order.
    std::stable_sort(sessions.begin(), sessions.end(),
                     [](const Session &a, const Session &b) { return a.order < b.order; });
    ImportResult result;
    result.format = QCoreApplication::translate("TimesDistributionDialog", "CubeDesk data export");
    for (Session &session : sessions)
        result.sets.push_back(std::move(session.set));
    return RefuseEmptyExport(std::move(result));
}

// ---- Block Keeper and GAN CubeStation -------------------------------------

namespace {

// Block Keeper's splits are the times since the start at which each phase
// but the last ended; the raw time ends the last.
std::vector<float> BlockKeeperPhases(const QJsonValue &splits, double rawTime)
{
    // Turns end times into durations: splits 3 and 7 with a raw time of 12 give phases 3, 4 and 5.
    std::vector<float> phases;
    double previous = 0.0;
    for (const QJsonValue split : splits.toArray()) {
        const std::optional<double> end = Number(split);
        // Each phase is a difference from the split before, so one unreadable split drops the
        // whole list rather than shifting the later phases.
        if (!end)
            return {};
        phases.push_back(static_cast<float>(*end - previous));
        previous = *end;
    }
    // Without splits the list stays empty, instead of holding one phase as long as the solve.
    if (!phases.empty())
        phases.push_back(static_cast<float>(rawTime - previous));
    return phases;
}

} // namespace

// Walks puzzles, their sessions and the sessions' records. Each session with at least one record
// becomes a set of its own, with the puzzle's name as its event.
ImportResult importformats::ReadBlockKeeper(const QJsonArray &puzzles)
{
    ImportResult result;
    result.format = QCoreApplication::translate("TimesDistributionDialog", "Block Keeper JSON");
    for (const QJsonValue puzzleValue : puzzles) {
        const QJsonObject puzzle = puzzleValue.toObject();
        for (const QJsonValue sessionValue : puzzle.value(u"sessions"_qs).toArray()) {
            const QJsonObject session = sessionValue.toObject();
            SetBuilder set;
            set.name = session.value(u"name"_qs).toString();
            set.event = puzzle.value(u"name"_qs).toString();
            for (const QJsonValue recordValue : session.value(u"records"_qs).toArray()) {
                const QJsonObject record = recordValue.toObject();
                std::optional<qint64> end;
                if (const std::optional<double> ms = Number(record.value(u"date"_qs)))
                    end = Msecs(*ms, 1.0);
                const QString outcome = record.value(u"result"_qs).toString();
                const std::optional<double> time = Number(record.value(u"time"_qs));
                // Checked before the time, so a DNF record needs no readable time.
                if (outcome.compare(u"DNF"_qs, Qt::CaseInsensitive) == 0)
                    set.addDnf(end);
                else if (!time)
                    set.addUnreadable();
                else // the stored time leaves the +2 out
                    set.addTimeWithPenalty(*time, outcome == u"+2"_qs ? 2.0 : 0.0, end,
                                           BlockKeeperPhases(record.value(u"split"_qs), *time));
            }
            // Records that were skipped count here too, so a session of unreadable records still
            // yields a set.
            if (!set.empty())
                result.sets.push_back(set.finish());
        }
    }
    return RefuseEmptyExport(std::move(result));
}

// Puts all solves in one set, sorted by start time. The two units differ: `startTime` is in
// seconds and is multiplied by 1000, `duration` is in milliseconds and is divided by 1000.
ImportResult importformats::ReadGanCubeStation(const QJsonArray &solves)
{
    SetBuilder set;
    for (const QJsonValue value : solves) {
        const QJsonObject solve = value.toObject();
        std::optional<qint64> start;
        if (const std::optional<double> seconds = Number(solve.value(u"startTime"_qs)))
            start = Msecs(*seconds, 1000.0);
        const std::optional<double> duration = Number(solve.value(u"duration"_qs));
        const QJsonValue score = solve.value(u"normalScore"_qs);
        const bool dnf = score.isUndefined() || score.isNull() || score.toDouble() == 0.0
            || score == QJsonValue(false);
        if (dnf)
            set.addDnf(start);
        else if (duration)
            set.addTime(*duration / 1000.0, start);
        else
            set.addUnreadable();
    }
    return RefuseEmptyExport(importformats::OneSet(
        QCoreApplication::translate("TimesDistributionDialog", "GAN CubeStation JSON"),
        set.finish(true)));
}

// What is wrong, in this program's words: the parser's own text is English
// and names the fault in its terms.
QString JsonFault(QJsonParseError::ParseError error)
{
    // Several parser errors share one wording; those not listed fall to the default. NoError does
    // not get here, as BrokenJson returns before asking.
    switch (error) {
    case QJsonParseError::UnterminatedObject:
    case QJsonParseError::UnterminatedArray:
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "a comma or a closing bracket is missing");
    case QJsonParseError::MissingNameSeparator:
    case QJsonParseError::MissingValueSeparator:
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "a comma or colon is missing");
    case QJsonParseError::UnterminatedString:
    case QJsonParseError::IllegalEscapeSequence:
    case QJsonParseError::IllegalUTF8String:
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "a text in quotes is not closed or not valid");
    case QJsonParseError::GarbageAtEnd:
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "more follows after the end of the JSON");
    case QJsonParseError::DeepNesting:
    case QJsonParseError::DocumentTooLarge:
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "it is nested too deeply or too large");
    default:
        return QCoreApplication::translate("TimesDistributionDialog", "a value is not valid");
    }
}

// The streaming parsers stop at the first fault without a position; the
// toolkit's parser finds where it is.
ImportResult BrokenJson(const QByteArray &utf8, const QJsonParseError &parseError)
{
    ImportResult failed;
    failed.format = QCoreApplication::translate("TimesDistributionDialog", "JSON");
    // Reached when the caller skipped the second parse because of the size, or when the toolkit's
    // parser accepts what the streaming one refused. There is no position to give then.
    if (parseError.error == QJsonParseError::NoError) {
        failed.error =
            QCoreApplication::translate("TimesDistributionDialog", "The JSON is broken.");
        return failed;
    }
    // first() requires a length within the data, so the offset is clamped to it before the cut.
    const QByteArrayView before =
        QByteArrayView(utf8).first(std::clamp<qsizetype>(parseError.offset, 0, utf8.size()));
    // With no line break before the fault, lastIndexOf gives -1 and the line starts at 0.
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    // Columns count characters: UTF-8 continuation bytes are no column.
    const auto column = 1 + std::count_if(before.begin() + lineStart, before.end(), [](char c) {
                            // Continuation bytes have 10 as their top two bits. A line that holds
                            // "é" in quotes before the fault has four bytes but three characters,
                            // so the fault is at column 4.
                            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                        });
    failed.error = QCoreApplication::translate("TimesDistributionDialog",
                                               "The JSON is broken at line %1, column %2: %3.")
                       .arg(before.count('\n') + 1)
                       .arg(column)
                       .arg(JsonFault(parseError.error));
    return failed;
}

// For callers that know only that streaming failed: parses the bytes again just to learn the error
// and its offset, and discards the tree.
ImportResult BrokenJson(const QByteArray &utf8)
{
    // The toolkit's tree of a huge file would take several times its size;
    // there the fault goes without its place.
    constexpr qsizetype kLocatedBytes = qsizetype{1} << 28;
    QJsonParseError parseError{};
    // The limit is 268,435,456 bytes. Above it `parseError` keeps its initial NoError, which
    // yields the message without a place.
    if (utf8.size() <= kLocatedBytes)
        (void)QJsonDocument::fromJson(utf8, &parseError);
    return BrokenJson(utf8, parseError);
}

// The JSON that no entry of the table took: broken, or of another shape.
ImportResult importformats::UnreadJson(const QByteArray &utf8, const QJsonParseError &parseError,
                                       const QString &timers)
{
    // A syntax error goes first: only JSON that parsed can be said to have another shape.
    if (parseError.error != QJsonParseError::NoError)
        return BrokenJson(utf8, parseError);
    ImportResult failed;
    failed.format = QCoreApplication::translate("TimesDistributionDialog", "JSON");
    failed.error =
        QCoreApplication::translate("TimesDistributionDialog",
                                    "This JSON is not a timer file this program reads (%1).")
            .arg(timers);
    return failed;
}

// Replaces only a result that carries the kBrokenJson marker. An empty optional, a good result and
// any other error pass through unchanged.
std::optional<ImportResult> importformats::WithJsonFault(std::optional<ImportResult> result,
                                                         const QByteArray &utf8)
{
    // `utf8` has to be the same bytes the streamed reader was given, or the line and column would
    // point elsewhere.
    if (result && result->error == kBrokenJson)
        return BrokenJson(utf8);
    return result;
}

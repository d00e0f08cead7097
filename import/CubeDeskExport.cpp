// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// CubeDesk's data export, {"sessions":[…],"solves":[…]}, streamed: its
// solves carry a dozen keys each, so a long history is a large file.

#include "import/JsonHelpers.h"
#include "import/JsonStream.h"

#include <QHash>

#include <algorithm>
#include <deque>
#include <utility>

namespace {

using namespace jsonstream;

// One entry of the "sessions" array. A key that is missing or has another type leaves its default,
// so a session without a usable order counts as 0.
struct Session
{
    QString id;
    QString name;
    double order = 0;
};

// One session's solves, with the cube type they share (if they do).
struct Solves
{
    SetBuilder set;
    // Taken from the first solve added; it stands for the whole session only while mixedEvents is
    // false.
    QString event;
    bool mixedEvents = false;
};

// One entry of the "solves" array, gathered whole before anything is decided: keys may come in any
// order, and AddSolve has to weigh several of them together.
struct Solve
{
    std::optional<double> time, rawTime, startedAt;
    bool dnf = false;
    bool plusTwo = false;
    QString sessionId;
    QString cubeType;
    // Set only when session_id was a string, which tells a null or missing id from an empty one.
    bool hasSession = false;
};

// Stores a string value in out and sets present. Any other type counts as success and leaves both
// untouched, so callers must start them at their defaults; an error code means the JSON itself
// could not be read.
simdjson::error_code ReadString(od::value value, QString &out, bool &present)
{
    od::json_type type{};
    if (const auto code = value.type().get(type); code != simdjson::SUCCESS)
        return code;
    if (type != od::json_type::string)
        return simdjson::SUCCESS; // null for trainer solves
    std::string_view text;
    if (const auto code = value.get_string().get(text); code != simdjson::SUCCESS)
        return code;
    out = Text(text);
    present = true;
    return simdjson::SUCCESS;
}

// True only for the JSON literal true; null, a number, a string or a failed read all count as
// false.
bool IsTrue(od::value value)
{
    bool flag = false;
    return value.get_bool().get(flag) == simdjson::SUCCESS && flag;
}

// Fills solve in one pass over the object, as on-demand values can be read only while the parser
// stands on them. Values of other keys are passed over when the loop steps on.
simdjson::error_code ReadSolve(od::object object, Solve &solve)
{
    for (auto fieldResult : object) {
        od::field field;
        std::string_view key;
        if (const auto code = ReadField(std::move(fieldResult), field, key);
            code != simdjson::SUCCESS)
            return code;
        od::value value = field.value();
        bool unused = false;
        if (key == "time")
            solve.time = StreamedNumber(value);
        else if (key == "raw_time")
            solve.rawTime = StreamedNumber(value);
        else if (key == "started_at")
            solve.startedAt = StreamedNumber(value);
        else if (key == "dnf")
            solve.dnf = IsTrue(value);
        else if (key == "plus_two")
            solve.plusTwo = IsTrue(value);
        else if (key == "session_id") {
            if (const auto code = ReadString(value, solve.sessionId, solve.hasSession);
                code != simdjson::SUCCESS)
                return code;
        } else if (key == "cube_type") {
            if (const auto code = ReadString(value, solve.cubeType, unused);
                code != simdjson::SUCCESS)
                return code;
        }
    }
    return simdjson::SUCCESS;
}

void AddSolve(const Solve &solve, Solves &solves)
{
    // This comes before the adds below because an empty set is what marks the first solve. Cube
    // types "333", "333", "222" leave event at "333" and set mixedEvents, which nothing resets.
    if (solves.set.empty())
        solves.event = solve.cubeType;
    else if (solves.event != solve.cubeType)
        solves.mixedEvents = true;
    std::optional<qint64> start;
    // A scale of 1.0, as started_at is already in milliseconds.
    if (solve.startedAt)
        start = importformats::Msecs(*solve.startedAt, 1.0);
    // The order of the cases matters: a DNF wins over any time it carries, and raw_time wins over
    // time. With raw_time 10.5 and plus_two the set gets 10.5 and a penalty of 2.0; with only time
    // 12.5 it gets 12.5 and no penalty, since that figure is final.
    if (solve.dnf)
        solves.set.addDnf(start);
    else if (solve.rawTime) // raw_time leaves the +2 out
        solves.set.addTimeWithPenalty(*solve.rawTime, solve.plusTwo ? 2.0 : 0.0, start);
    else if (solve.time && *solve.time >= 0) // old rows have the final time only
        solves.set.addTime(*solve.time, start);
    else
        solves.set.addUnreadable();
}

simdjson::error_code ReadSession(od::object object, Session &session)
{
    for (auto fieldResult : object) {
        od::field field;
        std::string_view key;
        if (const auto code = ReadField(std::move(fieldResult), field, key);
            code != simdjson::SUCCESS)
            return code;
        bool unused = false;
        if (key == "id") {
            if (const auto code = ReadString(field.value(), session.id, unused);
                code != simdjson::SUCCESS)
                return code;
        } else if (key == "name") {
            if (const auto code = ReadString(field.value(), session.name, unused);
                code != simdjson::SUCCESS)
                return code;
        } else if (key == "order") {
            session.order = StreamedNumber(field.value()).value_or(0);
        }
    }
    return simdjson::SUCCESS;
}

} // namespace

// Reads both arrays in one pass, groups the solves by session id and joins them to their sessions
// at the end. Nothing is returned for JSON of another shape, while a JSON error becomes a Broken
// result.
std::optional<ImportResult> importformats::ReadCubeDeskExport(const QByteArray &utf8)
{
    od::parser parser;
    // The document reads from this buffer and from the parser, so both are declared first and
    // outlive it.
    const JsonInput input(utf8);
    od::document document;
    if (const auto code = parser.iterate(input.view()).get(document); code != simdjson::SUCCESS)
        return Broken(code);
    od::object root;
    if (document.get_object().get(root) != simdjson::SUCCESS)
        return std::nullopt;

    std::vector<Session> sessions;
    // Keyed by session id; solves may come before their session.
    std::deque<Solves> solvesOf;
    // Maps a session id to its position in solvesOf.
    QHash<QString, std::size_t> bySession;
    bool sawSessions = false;
    bool sawSolves = false;
    for (auto fieldResult : root) {
        od::field field;
        std::string_view key;
        if (const auto code = ReadField(std::move(fieldResult), field, key);
            code != simdjson::SUCCESS)
            return Broken(code);
        if (key != "sessions" && key != "solves")
            continue;
        od::array array;
        if (field.value().get_array().get(array) != simdjson::SUCCESS)
            return std::nullopt;
        const bool isSessions = key == "sessions";
        (isSessions ? sawSessions : sawSolves) = true;
        for (auto itemResult : array) {
            od::object object;
            // Anything but objects is another shape, which the toolkit's reader names.
            if (itemResult.get_object().get(object) != simdjson::SUCCESS)
                return std::nullopt;
            if (isSessions) {
                Session session;
                if (const auto code = ReadSession(object, session); code != simdjson::SUCCESS)
                    return Broken(code);
                sessions.push_back(std::move(session));
                continue;
            }
            Solve solve;
            if (const auto code = ReadSolve(object, solve); code != simdjson::SUCCESS)
                return Broken(code);
            if (!solve.hasSession) // trainer solves belong to no session
                continue;
            auto at = bySession.constFind(solve.sessionId);
            if (at == bySession.constEnd()) {
                // The size before the append is the new element's position: the first id gets 0,
                // then element 0 is created.
                at = bySession.insert(solve.sessionId, solvesOf.size());
                solvesOf.emplace_back();
            }
            AddSolve(solve, solvesOf[*at]);
        }
    }
    // Once the root object is used up, a location can still be had only if more text follows it.
    if (const char *rest = nullptr; document.current_location().get(rest) == simdjson::SUCCESS)
        return Broken(simdjson::TRAILING_CONTENT);
    // Both keys must occur, though their arrays may be empty.
    if (!sawSessions || !sawSolves)
        return std::nullopt;

    // Sorting waits until all sessions are read; being stable, it keeps sessions of equal order as
    // the file had them.
    std::stable_sort(sessions.begin(), sessions.end(),
                     [](const Session &a, const Session &b) { return a.order < b.order; });
    ImportResult result;
    result.format = QCoreApplication::translate("TimesDistributionDialog", "CubeDesk data export");
    for (const Session &session : sessions) {
        const auto at = bySession.constFind(session.id);
        // A session that no solve refers to yields no set.
        if (at == bySession.constEnd())
            continue;
        Solves &solves = solvesOf[*at];
        solves.set.name = session.name;
        // With several cube types no single event fits, so it is left empty.
        solves.set.event = solves.mixedEvents ? QString() : solves.event;
        // Exported newest first.
        result.sets.push_back(solves.set.finish(true));
    }
    return RefuseEmptyExport(std::move(result));
}

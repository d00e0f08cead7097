// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// The timers' JSON files: csTimer's backup (and CubeTime's file in its
// shape), CubeDesk's data export (current and first shape), Block Keeper and
// GAN CubeStation. Recognised by their keys, never by the key order.

#include "import/ImportSupport.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Old csTimer files keep sessions and properties as JSON inside a string.
QJsonValue Unstring(const QJsonValue &value)
{
    if (!value.isString())
        return value;
    const QJsonDocument inner = QJsonDocument::fromJson(value.toString().toUtf8());
    if (inner.isObject())
        return inner.object();
    if (inner.isArray())
        return inner.array();
    return QJsonValue();
}

// csTimer reads every time element through Number(), numeric strings included.
std::optional<double> Number(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

std::optional<qint64> Msecs(double value, double unit)
{
    const double msecs = value * unit;
    if (!std::isfinite(msecs) || msecs <= 0 || std::fabs(msecs) > 1e15)
        return std::nullopt;
    return static_cast<qint64>(msecs);
}

// User-typed csTimer session names are stored HTML-escaped.
QString UnescapeHtml(QString text)
{
    return text.replace(u"&lt;"_qs, u"<"_qs)
        .replace(u"&gt;"_qs, u">"_qs)
        .replace(u"&amp;"_qs, u"&"_qs);
}

QString NameText(const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

bool IsCsTimerSolve(const QJsonValue &solve)
{
    const QJsonArray array = solve.toArray();
    return !array.isEmpty() && array.first().isArray();
}

// ---- csTimer backup (and CubeTime's "JSON (csTimer)") ----------------------

struct CsTimerSession
{
    int index;
    QJsonArray solves;
};

std::vector<CsTimerSession> CsTimerSessions(const QJsonObject &root)
{
    static const QRegularExpression kSessionKey(u"^session([0-9]{1,9})$"_qs);
    std::vector<CsTimerSession> sessions;
    for (auto it = root.begin(); it != root.end(); ++it) {
        const QRegularExpressionMatch match = kSessionKey.match(it.key());
        if (!match.hasMatch())
            continue;
        const QJsonValue value = Unstring(it.value());
        if (!value.isArray())
            continue;
        sessions.push_back({match.captured(1).toInt(), value.toArray()});
    }
    return sessions;
}

void ReadCsTimerSolve(const QJsonValue &value, SetBuilder &set)
{
    const QJsonArray solve = value.toArray();
    const QJsonArray times = solve.at(0).toArray();
    const std::optional<double> penalty = Number(times.at(0));
    const std::optional<double> total = Number(times.at(1));
    std::optional<qint64> start;
    if (const std::optional<double> seconds = Number(solve.at(3)))
        start = Msecs(*seconds, 1000.0);
    if (!penalty || (!total && *penalty >= 0)) {
        set.addUnreadable();
        return;
    }
    if (*penalty < 0) {
        set.addDnf(start);
        return;
    }
    // The stored time leaves the +2 out; the penalty holds it in ms.
    set.addTime((*total + *penalty) / 1000.0, start);
}

std::optional<ImportResult> ReadCsTimerBackup(const QJsonObject &root)
{
    std::vector<CsTimerSession> sessions = CsTimerSessions(root);
    const bool looksLikeBackup =
        std::any_of(sessions.begin(), sessions.end(), [](const CsTimerSession &s) {
            return !s.solves.isEmpty() && IsCsTimerSolve(s.solves.first());
        });
    if (!looksLikeBackup
        && !(root.contains(u"properties"_qs) && sessions.empty() && root.size() == 1))
        return std::nullopt;

    const QJsonObject properties = Unstring(root.value(u"properties"_qs)).toObject();
    const QJsonObject sessionData = Unstring(properties.value(u"sessionData"_qs)).toObject();
    // Before sessionData, names and scramble types had tables of their own.
    const QJsonObject oldNames = Unstring(properties.value(u"sessionName"_qs)).toObject();
    const QJsonObject oldEvents = Unstring(properties.value(u"sessionScr"_qs)).toObject();

    // CubeTime writes the event beside the name and no rank; its solves come
    // in no order and are sorted by their timestamps.
    bool cubeTime = !sessionData.isEmpty();
    for (const QJsonValue entry : sessionData) {
        const QJsonObject data = entry.toObject();
        if (data.contains(u"opt"_qs) || data.contains(u"rank"_qs) || !data.contains(u"scrType"_qs))
            cubeTime = false;
    }

    struct Ranked
    {
        double rank;
        int index;
        DataSet set;
    };
    std::vector<Ranked> ranked;
    for (const CsTimerSession &session : sessions) {
        if (session.solves.isEmpty())
            continue;
        const QString key = QString::number(session.index);
        const QJsonObject data = sessionData.value(key).toObject();
        SetBuilder set;
        set.name = data.contains(u"name"_qs) ? NameText(data.value(u"name"_qs))
            : oldNames.contains(key)         ? NameText(oldNames.value(key))
                                             : key;
        set.name = UnescapeHtml(set.name);
        const QJsonObject opt = data.value(u"opt"_qs).toObject();
        set.event = opt.value(u"scrType"_qs).toString();
        if (set.event.isEmpty())
            set.event = data.value(u"scrType"_qs).toString();
        if (set.event.isEmpty())
            set.event = data.value(u"scr"_qs).toString();
        if (set.event.isEmpty())
            set.event = oldEvents.value(key).toString();
        if (set.event.isEmpty())
            set.event = u"333"_qs;
        for (const QJsonValue solve : session.solves) {
            if (IsCsTimerSolve(solve))
                ReadCsTimerSolve(solve, set);
            else
                set.addUnreadable();
        }
        // Sessions missing from sessionData go after the ranked ones.
        const double rank = data.value(u"rank"_qs).toDouble(1e9 + session.index);
        ranked.push_back({rank, session.index, set.finish(cubeTime)});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) {
        return a.rank != b.rank ? a.rank < b.rank : a.index < b.index;
    });

    ImportResult result;
    result.format = cubeTime ? ImportTr("CubeTime JSON") : ImportTr("csTimer backup");
    for (Ranked &r : ranked)
        result.sets.push_back(std::move(r.set));
    return result;
}

// ---- CubeDesk -----------------------------------------------------------

void ReadCubeDeskSolve(double time, const QJsonValue &rawTime, bool dnf, bool plusTwo,
                       const QJsonValue &startedAt, SetBuilder &set)
{
    std::optional<qint64> start;
    if (const std::optional<double> ms = Number(startedAt))
        start = Msecs(*ms, 1.0);
    if (dnf) {
        set.addDnf(start);
        return;
    }
    // raw_time leaves the +2 out; old rows without it have the final time only.
    if (const std::optional<double> raw = Number(rawTime))
        set.addTime(*raw + (plusTwo ? 2.0 : 0.0), start);
    else if (time >= 0)
        set.addTime(time, start);
    else
        set.addUnreadable();
}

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

ImportResult ReadCubeDesk(const QJsonObject &root)
{
    struct Session
    {
        QString id;
        double order;
        SetBuilder set;
        QStringList events;
    };
    std::vector<Session> sessions;
    QHash<QString, std::size_t> byId;
    for (const QJsonValue value : root.value(u"sessions"_qs).toArray()) {
        const QJsonObject session = value.toObject();
        Session s{
            session.value(u"id"_qs).toString(), session.value(u"order"_qs).toDouble(), {}, {}};
        s.set.name = session.value(u"name"_qs).toString();
        byId.insert(s.id, sessions.size());
        sessions.push_back(std::move(s));
    }
    for (const QJsonValue value : root.value(u"solves"_qs).toArray()) {
        const QJsonObject solve = value.toObject();
        // Trainer solves belong to no session.
        const auto at = byId.constFind(solve.value(u"session_id"_qs).toString());
        if (at == byId.constEnd())
            continue;
        Session &session = sessions[*at];
        session.events.append(solve.value(u"cube_type"_qs).toString());
        ReadCubeDeskSolve(solve.value(u"time"_qs).toDouble(-1), solve.value(u"raw_time"_qs),
                          solve.value(u"dnf"_qs).toBool(), solve.value(u"plus_two"_qs).toBool(),
                          solve.value(u"started_at"_qs), session.set);
    }
    std::stable_sort(sessions.begin(), sessions.end(),
                     [](const Session &a, const Session &b) { return a.order < b.order; });

    ImportResult result;
    result.format = ImportTr("CubeDesk data export");
    for (Session &session : sessions) {
        if (session.set.empty())
            continue;
        session.set.event = CommonEvent(session.events);
        // Exported newest first.
        result.sets.push_back(session.set.finish(true));
    }
    return result;
}

// The first shape: timer.sessionMap, solves as arrays grouped by cube type.
ImportResult ReadCubeDeskLegacy(const QJsonObject &sessionMap)
{
    struct Session
    {
        double order;
        DataSet set;
    };
    std::vector<Session> sessions;
    for (const QJsonValue value : sessionMap) {
        const QJsonObject session = value.toObject();
        SetBuilder set;
        set.name = session.value(u"name"_qs).toString();
        const QJsonObject byType = session.value(u"solves"_qs).toObject();
        QStringList events;
        for (auto it = byType.begin(); it != byType.end(); ++it) {
            for (const QJsonValue solveValue : it.value().toArray()) {
                const QJsonArray solve = solveValue.toArray();
                if (solve.size() < 10) {
                    set.addUnreadable();
                    continue;
                }
                events.append(solve.at(2).toString(it.key()));
                ReadCubeDeskSolve(solve.at(0).toDouble(-1), solve.at(1), solve.at(8).toBool(),
                                  solve.at(9).toBool(), solve.at(5), set);
            }
        }
        if (set.empty())
            continue;
        set.event = CommonEvent(events);
        sessions.push_back({session.value(u"order"_qs).toDouble(), set.finish(true)});
    }
    std::stable_sort(sessions.begin(), sessions.end(),
                     [](const Session &a, const Session &b) { return a.order < b.order; });
    ImportResult result;
    result.format = ImportTr("CubeDesk data export");
    for (Session &session : sessions)
        result.sets.push_back(std::move(session.set));
    return result;
}

// ---- Block Keeper and GAN CubeStation -------------------------------------

ImportResult ReadBlockKeeper(const QJsonArray &puzzles)
{
    ImportResult result;
    result.format = ImportTr("Block Keeper JSON");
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
                if (outcome.compare(u"DNF"_qs, Qt::CaseInsensitive) == 0)
                    set.addDnf(end);
                else if (!time)
                    set.addUnreadable();
                else // the stored time leaves the +2 out
                    set.addTime(*time + (outcome == u"+2"_qs ? 2.0 : 0.0), end);
            }
            if (!set.empty())
                result.sets.push_back(set.finish());
        }
    }
    return result;
}

ImportResult ReadGanCubeStation(const QJsonArray &solves)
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
    ImportResult result;
    result.format = ImportTr("GAN CubeStation JSON");
    result.sets.push_back(set.finish(true));
    return result;
}

} // namespace

std::optional<ImportResult> importformats::ReadJson(const QByteArray &utf8)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &parseError);
    ImportResult failed;
    failed.format = ImportTr("JSON");
    if (parseError.error != QJsonParseError::NoError) {
        failed.error = ImportTr("The JSON is broken at character %1: %2.")
                           .arg(parseError.offset)
                           .arg(parseError.errorString());
        return failed;
    }
    const QJsonObject root = document.object();
    if (std::optional<ImportResult> backup = ReadCsTimerBackup(root))
        return backup;
    if (root.value(u"sessions"_qs).isArray() && root.value(u"solves"_qs).isArray())
        return ReadCubeDesk(root);
    if (const QJsonValue map = root.value(u"timer"_qs).toObject().value(u"sessionMap"_qs);
        map.isObject())
        return ReadCubeDeskLegacy(map.toObject());
    if (root.value(u"puzzles"_qs).isArray())
        return ReadBlockKeeper(root.value(u"puzzles"_qs).toArray());
    if (const QJsonValue gan = root.value(u"data"_qs).toObject().value(u"data"_qs); gan.isArray())
        return ReadGanCubeStation(gan.toArray());
    failed.error = ImportTr("This JSON is not a timer file this program reads (csTimer, CubeTime, "
                            "CubeDesk, Block Keeper or GAN CubeStation).");
    return failed;
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// csTimer's backup file, streamed with simdjson's on-demand parser: a
// history of 100,000 solves would take ten times its size as a toolkit
// JSON tree, and about its own size this way. The small parts (the
// properties, sessions of the 2017 shape) still go through the toolkit.

#include "import/JsonHelpers.h"
#include "import/JsonStream.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace jsonstream;

// csTimer keeps each phase's end, the last first, after the total: each
// phase's own duration in seconds, first phase first. Nothing for a solve of
// one phase or one whose ends are not numbers.
std::vector<float> PhasesOfEnds(const std::vector<std::optional<double>> &endsLastFirst)
{
    const std::size_t count = endsLastFirst.size();
    if (count < 2)
        return {};
    std::vector<float> phases(count);
    for (std::size_t i = 0; i < count; ++i) {
        // A phase starts where the one before it ended; the first at 0.
        const std::optional<double> start = i + 1 < count ? endsLastFirst[i + 1] : 0.0;
        if (!endsLastFirst[i] || !start)
            return {};
        phases[count - 1 - i] = static_cast<float>((*endsLastFirst[i] - *start) / 1000.0);
    }
    return phases;
}

// Adds a solve from its penalty, total and phase ends (milliseconds).
void AddSolve(SetBuilder &set, std::optional<double> penalty, std::optional<double> total,
              const std::vector<std::optional<double>> &endsLastFirst, std::optional<qint64> when)
{
    if (!penalty || (!total && *penalty >= 0))
        set.addUnreadable();
    else if (*penalty < 0)
        set.addDnf(when,
                   total ? static_cast<float>(*total / 1000.0)
                         : std::numeric_limits<float>::quiet_NaN(),
                   PhasesOfEnds(endsLastFirst));
    else if (*total <= 0)
        set.addNonPositive();
    else // the stored time leaves the +2 out; the penalty holds it in ms
        set.addTime((*total + *penalty) / 1000.0, when, *penalty > 0, PhasesOfEnds(endsLastFirst));
}

struct StreamedSession
{
    SetBuilder set;
    bool hasSolves = false;
    bool solveShaped = false;
    // The current solve's total and phase ends; kept to spare an allocation a solve.
    std::vector<std::optional<double>> ends;
};

// [[penalty, total_ms, phase ends...], scramble, comment, start_seconds, extra?]
// Returns false only on a JSON error; a solve of another shape is counted.
bool ReadStreamedSolve(od::value value, StreamedSession &session)
{
    session.hasSolves = true;
    od::array solve;
    if (value.get_array().get(solve) != simdjson::SUCCESS) {
        session.set.addUnreadable();
        return true;
    }
    std::optional<double> penalty, total, start;
    std::vector<std::optional<double>> &ends = session.ends; // the total, then the phase ends
    ends.clear();
    bool shaped = false;
    std::size_t index = 0;
    for (auto elementResult : solve) {
        od::value element;
        if (elementResult.get(element) != simdjson::SUCCESS)
            return false;
        if (index == 0) {
            od::array times;
            if (element.get_array().get(times) == simdjson::SUCCESS) {
                shaped = true;
                std::size_t at = 0;
                for (auto timeResult : times) {
                    od::value time;
                    if (timeResult.get(time) != simdjson::SUCCESS)
                        return false;
                    if (at == 0)
                        penalty = StreamedNumber(time);
                    else
                        ends.push_back(StreamedNumber(time));
                    if (at == 1)
                        total = ends.back();
                    ++at;
                }
            }
        } else if (index == 3) {
            start = StreamedNumber(element);
        }
        ++index;
    }
    session.solveShaped = session.solveShaped || shaped;
    const std::optional<qint64> when = start ? importformats::Msecs(*start, 1000.0) : std::nullopt;
    AddSolve(session.set, penalty, total, ends, when);
    return true;
}

// Sessions of the 2017 shape: the array inside a string.
void ReadStringSession(std::string_view text, StreamedSession &session)
{
    const QJsonArray solves = QJsonDocument::fromJson(Bytes(text)).array();
    for (const QJsonValue solveValue : solves) {
        session.hasSolves = true;
        const QJsonArray solve = solveValue.toArray();
        if (!importformats::IsCsTimerSolve(solveValue)) {
            session.set.addUnreadable();
            continue;
        }
        session.solveShaped = true;
        const QJsonArray times = solve.at(0).toArray();
        const std::optional<double> penalty = importformats::Number(times.at(0));
        const std::optional<double> total = importformats::Number(times.at(1));
        std::vector<std::optional<double>> ends;
        for (qsizetype i = 1; i < times.size(); ++i)
            ends.push_back(importformats::Number(times.at(i)));
        std::optional<qint64> when;
        if (const std::optional<double> seconds = importformats::Number(solve.at(3)))
            when = importformats::Msecs(*seconds, 1000.0);
        AddSolve(session.set, penalty, total, ends, when);
    }
}

// Names, events and display order come from properties.sessionData.
ImportResult NameAndRank(std::map<int, StreamedSession> &sessions, const QJsonObject &properties)
{
    const QJsonObject sessionData =
        importformats::Unstring(properties.value(u"sessionData"_qs)).toObject();
    // Before sessionData, names and scramble types had tables of their own.
    const QJsonObject oldNames =
        importformats::Unstring(properties.value(u"sessionName"_qs)).toObject();
    const QJsonObject oldEvents =
        importformats::Unstring(properties.value(u"sessionScr"_qs)).toObject();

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
    for (auto &[index, session] : sessions) {
        if (!session.hasSolves)
            continue;
        const QString key = QString::number(index);
        const QJsonObject data = sessionData.value(key).toObject();
        SetBuilder &set = session.set;
        set.name = data.contains(u"name"_qs) ? importformats::NameText(data.value(u"name"_qs))
            : oldNames.contains(key)         ? importformats::NameText(oldNames.value(key))
                                             : key;
        set.name = importformats::UnescapeHtml(set.name);
        set.event = data.value(u"opt"_qs).toObject().value(u"scrType"_qs).toString();
        for (const QJsonValue &fallback :
             {data.value(u"scrType"_qs), data.value(u"scr"_qs), oldEvents.value(key)}) {
            if (set.event.isEmpty())
                set.event = fallback.toString();
        }
        // A session setting equal to its default is not stored.
        if (set.event.isEmpty())
            set.event = u"333"_qs;
        // Sessions missing from sessionData go after the ranked ones.
        const double rank = data.value(u"rank"_qs).toDouble(1e9 + index);
        ranked.push_back({rank, index, set.finish(cubeTime)});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) {
        return a.rank != b.rank ? a.rank < b.rank : a.index < b.index;
    });

    ImportResult result;
    result.format = cubeTime
        ? QCoreApplication::translate("TimesDistributionDialog", "CubeTime JSON")
        : QCoreApplication::translate("TimesDistributionDialog", "csTimer backup");
    for (Ranked &r : ranked)
        result.sets.push_back(std::move(r.set));
    return importformats::RefuseEmptyExport(std::move(result));
}

} // namespace

std::optional<ImportResult> importformats::ReadCsTimerBackup(const QByteArray &utf8)
{
    static const QRegularExpression kSessionKey(u"^session([0-9]{1,9})$"_qs);

    od::parser parser;
    const JsonInput input(utf8);
    od::document document;
    if (const auto code = parser.iterate(input.view()).get(document); code != simdjson::SUCCESS)
        return Broken(code);
    od::object root;
    if (document.get_object().get(root) != simdjson::SUCCESS)
        return std::nullopt; // not an object: the toolkit's parser says why

    std::map<int, StreamedSession> sessions;
    QJsonObject properties;
    bool otherKeys = false;
    for (auto fieldResult : root) {
        od::field field;
        std::string_view key;
        if (const auto code = ReadField(std::move(fieldResult), field, key);
            code != simdjson::SUCCESS)
            return Broken(code);
        od::value value = field.value();
        od::json_type type{};
        if (const auto code = value.type().get(type); code != simdjson::SUCCESS)
            return Broken(code);

        if (key == "properties") {
            std::string_view raw;
            if (type == od::json_type::object) {
                od::object object;
                if (const auto code = value.get_object().get(object); code != simdjson::SUCCESS)
                    return Broken(code);
                if (const auto code = object.raw_json().get(raw); code != simdjson::SUCCESS)
                    return Broken(code);
                properties = QJsonDocument::fromJson(Bytes(raw)).object();
            } else if (type == od::json_type::string) {
                if (const auto code = value.get_string().get(raw); code != simdjson::SUCCESS)
                    return Broken(code);
                properties = QJsonDocument::fromJson(Bytes(raw)).object();
            }
            continue;
        }
        const QRegularExpressionMatch match =
            kSessionKey.match(QString::fromUtf8(key.data(), qsizetype(key.size())));
        if (!match.hasMatch() || (type != od::json_type::array && type != od::json_type::string)) {
            otherKeys = true;
            continue;
        }
        StreamedSession &session = sessions[match.captured(1).toInt()];
        if (type == od::json_type::string) {
            std::string_view text;
            if (const auto code = value.get_string().get(text); code != simdjson::SUCCESS)
                return Broken(code);
            ReadStringSession(text, session);
            continue;
        }
        od::array solves;
        if (const auto code = value.get_array().get(solves); code != simdjson::SUCCESS)
            return Broken(code);
        for (auto solveResult : solves) {
            od::value solve;
            if (const auto code = solveResult.get(solve); code != simdjson::SUCCESS)
                return Broken(code);
            if (!ReadStreamedSolve(solve, session))
                return Broken(simdjson::TAPE_ERROR);
        }
    }
    // Past the root object the document must end.
    if (const char *rest = nullptr; document.current_location().get(rest) == simdjson::SUCCESS)
        return Broken(simdjson::TRAILING_CONTENT);

    const bool anyShaped = std::any_of(sessions.begin(), sessions.end(),
                                       [](const auto &entry) { return entry.second.solveShaped; });
    // A csTimer with no solve yet writes only its properties, and one whose
    // sessions were all cleared writes them as empty arrays.
    const bool onlyProperties = sessions.empty() && !otherKeys && !properties.isEmpty();
    const bool allEmpty = !sessions.empty() && !otherKeys
        && std::none_of(sessions.begin(), sessions.end(),
                        [](const auto &entry) { return entry.second.hasSolves; });
    if (!anyShaped && !onlyProperties && !allEmpty)
        return std::nullopt;
    return NameAndRank(sessions, properties);
}

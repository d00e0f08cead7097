// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/JsonReport.h"

#include "stats/SolveShares.h"
#include "stats/SummaryStats.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

QString Name(ShownFigure figure)
{
    const std::string_view name = FigureName(figure);
    // The view carries its own length and need not end in a null character, so the size is passed
    // along with the pointer.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The double nearest the float's shortest decimal, which reads back as the
// same float.
double Number(float value)
{
    // The shortest form of a float takes far fewer than 64 characters, so the conversion cannot
    // run out of room and its error code is not looked at.
    std::array<char, 64> text{};
    const std::to_chars_result written =
        std::to_chars(text.data(), text.data() + text.size(), value);
    double number = 0.0;
    // Going through text keeps the digits short: 0.1f widened directly would be written as
    // 0.10000000149011612, while its text "0.1" parses to the double 0.1. Parsing ends at
    // written.ptr, where the digits stop.
    std::from_chars(text.data(), written.ptr, number);
    return number;
}

// A figure that may be missing: NaN is left out.
void Put(QJsonObject &object, const QString &key, float value)
{
    // Infinities are dropped along with NaN, as JSON has no number for either.
    if (std::isfinite(value))
        object.insert(key, Number(value));
}

// A reader can tell three cases apart: no key when there is no such time, null for a DNF, and a
// number in seconds otherwise.
void Put(QJsonObject &object, const QString &key, const DetailTime &time)
{
    switch (time.kind) {
    case DetailTime::Kind::None:
        return;
    case DetailTime::Kind::Dnf:
        object.insert(key, QJsonValue::Null);
        return;
    case DetailTime::Kind::Time:
        Put(object, key, time.seconds);
        return;
    }
}

QJsonObject Share(SolveShare share)
{
    QJsonObject object;
    object.insert(QStringLiteral("atOrBelow"), static_cast<qint64>(share.atOrBelow));
    object.insert(QStringLiteral("total"), static_cast<qint64>(share.total));
    // A share of nothing has no percentage, so with a total of 0 only the two counts are written.
    // Otherwise a fraction of 0.25 becomes 25.
    if (share.total > 0)
        object.insert(QStringLiteral("percent"), share.fraction() * 100.0);
    return object;
}

QJsonObject Panel(const ReportBlock &block, std::optional<float> target)
{
    QJsonObject panel;
    panel.insert(QStringLiteral("count"), static_cast<qint64>(block.values.size()));
    // GetStats gives zeros for no values: they are no figures, so none is
    // written (a script would read a best of 0).
    if (!block.values.empty()) {
        const SummaryFigures figures = GetStats(block.values);
        Put(panel, QStringLiteral("best"), figures.best);
        Put(panel, QStringLiteral("worst"), figures.worst);
        Put(panel, QStringLiteral("average"), figures.average);
        Put(panel, QStringLiteral("median"), figures.median);
        if (block.figure == ShownFigure::Single)
            Put(panel, QStringLiteral("moXAo5"), figures.moXAo5);
    }
    // Written even when the block has no values, so that one whose figures are all DNF still
    // reports how many there were.
    if (block.figure != ShownFigure::Single) {
        Put(panel, QStringLiteral("mean"), MeanOf(block.values));
        panel.insert(QStringLiteral("dnf"), block.dnfFigures);
    }
    if (target) {
        // Of every value, DNFs counted, as every share at a target is.
        SolveShare share = CountAtOrBelow(block.values, *target);
        // The DNFs enlarge the total but never the hits: 4 of 10 values with 2 DNFs becomes 4 of
        // 12. A negative count is raised to 0 first, since the cast to an unsigned type would turn
        // it into a huge total.
        share.total += static_cast<std::size_t>(std::max(block.dnfFigures, 0));
        panel.insert(QStringLiteral("target"), Share(share));
    }
    return panel;
}

QJsonObject Details(const SessionDetails &details)
{
    QJsonObject object;
    object.insert(QStringLiteral("solves"), static_cast<qint64>(details.solves));
    object.insert(QStringLiteral("dnf"), static_cast<qint64>(details.dnf));
    Put(object, QStringLiteral("mean"), details.mean);
    Put(object, QStringLiteral("sigma"), details.sigma);
    Put(object, QStringLiteral("best"), details.best);
    Put(object, QStringLiteral("worst"), details.worst);
    QJsonObject best;
    QJsonObject current;
    // One index serves all three arrays, so bestAverage and currentAverage must keep the order of
    // kAverages.
    for (std::size_t k = 0; k < SessionDetails::kAverages.size(); ++k) {
        const QString name = Name(SessionDetails::kAverages[k]);
        Put(best, name, details.bestAverage[k]);
        Put(current, name, details.currentAverage[k]);
    }
    // Inserting stores the object as it is at that moment, so both have to be filled before this
    // point.
    object.insert(QStringLiteral("bestAverages"), best);
    object.insert(QStringLiteral("currentAverages"), current);
    // This depends on the target held in the details, not on the one passed to JsonReport, which
    // governs the panel and the root.
    if (details.target) {
        object.insert(QStringLiteral("target"), Share(details.targetShare));
        QJsonObject streak;
        streak.insert(QStringLiteral("longest"), details.targetStreaks.longest);
        streak.insert(QStringLiteral("current"), details.targetStreaks.current);
        object.insert(QStringLiteral("targetStreak"), streak);
    }
    return object;
}

} // namespace

QByteArray JsonReport(const std::vector<ReportBlock> &blocks, std::optional<float> target)
{
    QJsonArray list;
    for (const ReportBlock &block : blocks) {
        QJsonObject object;
        object.insert(QStringLiteral("role"), block.role);
        // The key is present in every block, with null standing for an empty part.
        object.insert(QStringLiteral("part"),
                      block.part.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(block.part));
        object.insert(QStringLiteral("file"), block.file);
        object.insert(QStringLiteral("name"), block.name);
        object.insert(QStringLiteral("event"), block.event);
        object.insert(QStringLiteral("figure"), Name(block.figure));
        object.insert(QStringLiteral("panel"), Panel(block, target));
        object.insert(QStringLiteral("details"), Details(block.details));
        list.append(object);
    }
    QJsonObject root;
    if (target)
        root.insert(QStringLiteral("target"), Number(*target));
    root.insert(QStringLiteral("blocks"), list);
    // QJsonObject keeps its keys sorted, so the order of the inserts above does not show in the
    // output, while the array keeps the order of `blocks`.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

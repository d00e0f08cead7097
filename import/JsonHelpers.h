// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "import/ImportSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>
#include <optional>

// Small pieces the JSON readers share.

namespace importformats {

// Reads a csTimer backup by streaming it; nothing when the JSON is not one.
std::optional<ImportResult> ReadCsTimerBackup(const QByteArray &utf8);
// Reads CubeDesk's data export by streaming it; nothing when the JSON is not one.
std::optional<ImportResult> ReadCubeDeskExport(const QByteArray &utf8);
// Readers of parsed JSON, each given the part its keys are recognised by.
ImportResult ReadCubeDeskLegacy(const QJsonObject &sessionMap);
ImportResult ReadBlockKeeper(const QJsonArray &puzzles);
ImportResult ReadGanCubeStation(const QJsonArray &solves);
// JSON that no reader took: broken (said with its line and column in
// `utf8`), or of another shape than `timers` write.
ImportResult UnreadJson(const QByteArray &utf8, const QJsonParseError &parseError,
                        const QString &timers);
// A streamed read that stopped at broken JSON (kBrokenJson) says where.
std::optional<ImportResult> WithJsonFault(std::optional<ImportResult> result,
                                          const QByteArray &utf8);

// Old csTimer files keep sessions and properties as JSON inside a string.
inline QJsonValue Unstring(const QJsonValue &value)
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
inline std::optional<double> Number(const QJsonValue &value)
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

inline std::optional<qint64> Msecs(double value, double unit)
{
    const double msecs = value * unit;
    if (!std::isfinite(msecs) || msecs <= 0 || std::fabs(msecs) > 1e15)
        return std::nullopt;
    return static_cast<qint64>(msecs);
}

// User-typed csTimer session names are stored HTML-escaped.
inline QString UnescapeHtml(QString text)
{
    return text.replace(u"&lt;"_qs, u"<"_qs)
        .replace(u"&gt;"_qs, u">"_qs)
        .replace(u"&amp;"_qs, u"&"_qs);
}

inline QString NameText(const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

inline bool IsCsTimerSolve(const QJsonValue &solve)
{
    const QJsonArray array = solve.toArray();
    return !array.isEmpty() && array.first().isArray();
}

} // namespace importformats

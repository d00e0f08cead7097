// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "import/Import.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonParseError>
#include <QList>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>

// The formats the importer reads, in the order they are tried. Content is
// decoded (byte-order marks, UTF-16, Latin-1; binary and databases refused)
// before the table sees it.

namespace importformats {

enum class FormatFamily {
    Json, // a JSON document, recognised by its keys
    Table, // a separated table, recognised by its header line
    TimerText, // a timer's text, recognised by the shape of its first lines
    PlainList, // anything else: a list of times
};

// What the entries look at: a decoded text, or the UTF-8 of a JSON document.
// The first lines and the parsed JSON root are worked out once, when first
// asked for.
class FormatInput
{
public:
    static FormatInput fromText(QStringView text);
    // UTF-8 that starts with a brace, read without a decoded copy.
    static FormatInput fromJson(const QByteArray &utf8);

    bool isJson() const { return json; }
    QStringView text() const { return content; }
    QStringView header() const { return firstLine; }
    const QList<QStringView> &head() const { return firstLines; }
    const QByteArray &utf8() const { return bytes; }
    const QJsonObject &jsonRoot() const;
    const QJsonParseError &jsonError() const;

private:
    bool json = false;
    QStringView content;
    QStringView firstLine;
    QList<QStringView> firstLines; // up to six
    QByteArray bytes;
    mutable std::optional<QJsonObject> root;
    mutable QJsonParseError parseError{};
};

struct FormatEntry
{
    // The names the reader gives its results, as written in the sources of
    // the translations ("csTimer backup"); one reader may tell two timers'
    // files apart by their content.
    QStringList names;
    QStringList timers; // the programs that write it
    FormatFamily family = FormatFamily::PlainList;
    bool (*recognise)(const FormatInput &input) = nullptr;
    // Nothing when a closer look shows that it is not this format after all.
    std::optional<ImportResult> (*read)(const FormatInput &input) = nullptr;
};

const std::vector<FormatEntry> &Formats();

// The first entry that recognises and reads the input; JSON that none takes
// is broken or of an unknown shape, and the plain list takes any text.
ImportResult ReadRecognised(const FormatInput &input);

// "csTimer, CubeTime, … or GAN CubeStation": the timers whose JSON is read.
QString JsonTimers();

} // namespace importformats

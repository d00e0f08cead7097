// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "import/FormatTable.h"

#include "import/DelimitedRecords.h"
#include "import/ImportSupport.h"
#include "import/JsonHelpers.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace importformats {

// Recognises the format of an import and runs the reader for it. FormatInput first sorts the input
// into JSON or text. ReadRecognised then walks the ordered table from Formats(), asks the entries
// of the matching kind whether they know the input, and takes the first result a reader gives,
// with bidirectional controls removed from its names. An entry whose reader returns nothing passes
// the input on, so the order of the table is part of the logic. The JSON tree is parsed only when
// an entry or the final error asks for it, and is then shared.
FormatInput FormatInput::fromText(QStringView text)
{
    FormatInput input;
    QStringView start = text;
    while (!start.isEmpty() && start.front().isSpace())
        start = start.sliced(1);
    if (start.startsWith(u'{')) {
        input.json = true;
        input.bytes = text.toUtf8();
        return input;
    }
    // A list may start with a bracket ("[1.5, 2.5"); only one that is JSON
    // through to its end is JSON, and no timer writes an array at the top.
    if (start.startsWith(u'[')) {
        const QByteArray utf8 = text.toUtf8();
        QJsonParseError parseError{};
        (void)QJsonDocument::fromJson(utf8, &parseError);
        if (parseError.error == QJsonParseError::NoError)
            return fromJson(utf8);
    }
    input.content = text;
    input.firstLine = FirstLine(text);
    // Six lines are kept for the recognisers that judge a text by its head, so a long file is not
    // split further than that. The CR is cut off so that CR LF and LF files compare alike.
    for (QStringView line : text.tokenize(u'\n')) {
        if (input.firstLines.size() >= 6)
            break;
        if (line.endsWith(u'\r'))
            line.chop(1);
        input.firstLines.append(line);
    }
    return input;
}

FormatInput FormatInput::fromJson(const QByteArray &utf8)
{
    FormatInput input;
    input.json = true;
    input.bytes = utf8;
    return input;
}

// Parses on the first call and keeps the tree, so the recognisers and readers that ask for it
// share one parse. Broken JSON, or JSON with an array at the top, gives an empty object: a value
// looked up in it is undefined, and the isObject() and isArray() tests of the recognisers fail.
const QJsonObject &FormatInput::jsonRoot() const
{
    if (!root)
        root = QJsonDocument::fromJson(bytes, &parseError).object();
    return *root;
}

// The error is filled in by the parse in jsonRoot(), so that has to run first.
const QJsonParseError &FormatInput::jsonError() const
{
    (void)jsonRoot();
    return parseError;
}

namespace {

// Leaves the decision to the entry's reader, which can return no result to pass the input on.
bool Always(const FormatInput &)
{
    return true;
}

// Gives a reader the signature that FormatEntry::read needs. Its result counts as a success even
// with no sets in it, so the search ends here and the recogniser in front has to be sure.
template<ImportResult (*Reader)(QStringView)>
std::optional<ImportResult> TextReader(const FormatInput &input)
{
    return Reader(input.text());
}

// Unlike with TextReader, an empty optional from the reader reaches ReadRecognised, which goes on
// with the next entry.
template<std::optional<ImportResult> (*Reader)(QStringView)>
std::optional<ImportResult> MaybeTextReader(const FormatInput &input)
{
    return Reader(input.text());
}

template<bool Cubic>
std::optional<ImportResult> TwistyBackupReader(const FormatInput &input)
{
    return ReadTwistyBackup(input.text(), Cubic);
}

// Follows timer, then sessionMap. A missing step turns into an empty object and ends in an
// undefined value, so the steps need no tests of their own.
QJsonValue CubeDeskSessionMap(const FormatInput &input)
{
    return input.jsonRoot().value(u"timer"_qs).toObject().value(u"sessionMap"_qs);
}

QJsonValue GanSolves(const FormatInput &input)
{
    return input.jsonRoot().value(u"data"_qs).toObject().value(u"data"_qs);
}

// The order of the entries matters. Exact headers stand before the short "id," test and before
// "Table", which is tried on any text that gets that far. "Plain list" must stay last, because it
// accepts any text and its reader's result ends the search.
std::vector<FormatEntry> MakeFormats()
{
    using F = FormatFamily;
    return {
        // csTimer backups hold the largest histories; they are streamed, and
        // recognised by their session keys as they are read.
        {{u"csTimer backup"_qs, u"CubeTime JSON"_qs},
         {u"csTimer"_qs, u"CubeTime"_qs},
         F::Json,
         Always,
         [](const FormatInput &input) {
             return WithJsonFault(ReadCsTimerBackup(input.utf8()), input.utf8());
         }},
        {{u"CubeDesk data export"_qs},
         {u"CubeDesk"_qs},
         F::Json,
         Always,
         [](const FormatInput &input) {
             return WithJsonFault(ReadCubeDeskExport(input.utf8()), input.utf8());
         }},
        // The first shape of CubeDesk's export.
        {{u"CubeDesk data export"_qs},
         {u"CubeDesk"_qs},
         F::Json,
         [](const FormatInput &input) { return CubeDeskSessionMap(input).isObject(); },
         [](const FormatInput &input) -> std::optional<ImportResult> {
             return ReadCubeDeskLegacy(CubeDeskSessionMap(input).toObject());
         }},
        {{u"Block Keeper JSON"_qs},
         {u"Block Keeper"_qs},
         F::Json,
         [](const FormatInput &input) { return input.jsonRoot().value(u"puzzles"_qs).isArray(); },
         [](const FormatInput &input) -> std::optional<ImportResult> {
             return ReadBlockKeeper(input.jsonRoot().value(u"puzzles"_qs).toArray());
         }},
        {{u"GAN CubeStation JSON"_qs},
         {u"GAN CubeStation"_qs},
         F::Json,
         [](const FormatInput &input) { return GanSolves(input).isArray(); },
         [](const FormatInput &input) -> std::optional<ImportResult> {
             return ReadGanCubeStation(GanSolves(input).toArray());
         }},

        // Tables by their exact header line.
        {{u"csTimer CSV"_qs},
         {u"csTimer"_qs},
         F::Table,
         [](const FormatInput &input) {
             // A prefix test, so further columns may follow Date; a header compared with == must
             // match to its last character.
             return input.header().startsWith(u"No.;Time;Comment;Scramble;Date");
         },
         TextReader<ReadCsTimerCsv>},
        {{u"CubeTime CSV"_qs},
         {u"CubeTime"_qs},
         F::Table,
         [](const FormatInput &input) { return input.header() == u"Time,Comment,Scramble,Date"; },
         TextReader<ReadCubeTimeCsv>},
        {{u"Twisty Timer backup"_qs},
         {u"Twisty Timer"_qs},
         F::Table,
         [](const FormatInput &input) {
             return input.header()
                 == u"Puzzle,Category,Time(millis),Date(millis),Scramble,Penalty,Comment";
         },
         TwistyBackupReader<false>},
        {{u"Cubic Timer backup"_qs},
         {u"Cubic Timer"_qs},
         F::Table,
         [](const FormatInput &input) {
             return input.header()
                 == u"\"Puzzle\";\"Category\";\"Time(millis)\";\"Date(millis)\";\"Scramble\";"
                    u"\"Penalty\";\"Comment\"";
         },
         TwistyBackupReader<true>},
        {{u"Block Keeper CSV"_qs},
         {u"Block Keeper"_qs},
         F::Table,
         [](const FormatInput &input) {
             return input.header()
                 == u"Event,Session,SessionOrder,Order,Time,Result,Scramble,Split,Date,"
                    u"FormattedDate,Comment";
         },
         TextReader<ReadBlockKeeperCsv>},
        {{u"CubeDesk CSV"_qs},
         {u"CubeDesk"_qs},
         F::Table,
         [](const FormatInput &input) { return input.header().startsWith(u"Index,Time"); },
         TextReader<ReadCubeDeskCsv>},
        {{u"Cube Timer CSV"_qs},
         {u"Cube Timer"_qs},
         F::Table,
         [](const FormatInput &input) {
             return input.header().startsWith(
                 u"\"Category\";\"Time (MM:SS.SSS)\";\"Scrambler\";\"Date\";");
         },
         TextReader<ReadMateusCsv>},
        // Cubeast's export, by the columns its header names.
        {{u"Cubeast CSV"_qs},
         {u"Cubeast"_qs},
         F::Table,
         [](const FormatInput &input) { return input.header().startsWith(u"id,"); },
         MaybeTextReader<ReadSmartCubeCsv>},
        // Any other table whose header names a time column.
        {{u"Table"_qs}, {}, F::Table, Always, MaybeTextReader<ReadSpreadsheet>},

        // Timers' texts by the shape of their first lines.
        {{u"CubeTime text"_qs},
         {u"CubeTime"_qs},
         F::TimerText,
         [](const FormatInput &input) {
             return !input.head().isEmpty()
                 && input.head().front().startsWith(u"Generated by CubeTime");
         },
         TextReader<ReadCubeTimeText>},
        {{u"CubeDesk text"_qs},
         {u"CubeDesk"_qs},
         F::TimerText,
         [](const FormatInput &input) {
             return !input.head().isEmpty()
                 && input.head().front().startsWith(u"Generated by CubeDesk");
         },
         TextReader<ReadCubeDeskText>},
        {{u"csTimer statistics"_qs},
         {u"csTimer"_qs},
         F::TimerText,
         [](const FormatInput &input) {
             return !input.head().isEmpty()
                 && (input.text().startsWith(u"Generated By csTimer")
                     || IsCsTimerStatistics(input.head()));
         },
         TextReader<ReadCsTimerStatistics>},
        {{u"Twisty Timer export"_qs, u"Cubic Timer export"_qs},
         {u"Twisty Timer"_qs, u"Cubic Timer"_qs},
         F::TimerText,
         [](const FormatInput &input) {
             return !input.head().isEmpty() && input.head().front().startsWith(u'"');
         },
         MaybeTextReader<ReadTwistyExport>},
        {{u"DCTimer export"_qs},
         {u"DCTimer"_qs},
         F::TimerText,
         [](const FormatInput &input) { return IsDcTimer(input.head()); },
         TextReader<ReadDcTimer>},

        {{u"Plain list"_qs}, {}, F::PlainList, Always, TextReader<ReadPlainList>},
    };
}

} // namespace

const std::vector<FormatEntry> &Formats()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<FormatEntry> kFormats = MakeFormats();
    return kFormats;
}

namespace {

// A file's names are shown in lists, menus and the chart: a bidirectional
// control in one (U+202E) would reorder the rest of its line, so the names
// are kept without them.
ImportResult WithPlainNames(ImportResult result)
{
    for (DataSet &set : result.sets) {
        RemoveBidiControls(set.name);
        RemoveBidiControls(set.event);
        for (QString &phase : set.phaseNames)
            RemoveBidiControls(phase);
    }
    return result;
}

} // namespace

ImportResult ReadRecognised(const FormatInput &input)
{
    // The family test comes first, so recognisers that ask for the JSON tree are not run on text.
    // A file with the header Time,Comment,Scramble,Date skips the JSON entries, fails the csTimer
    // header test and is read by the CubeTime CSV entry.
    for (const FormatEntry &entry : Formats()) {
        // JSON is read only as JSON, and text never as JSON.
        if ((entry.family == FormatFamily::Json) != input.isJson() || !entry.recognise(input))
            continue;
        if (std::optional<ImportResult> result = entry.read(input))
            return WithPlainNames(std::move(*result));
    }
    // Only JSON gets here, as the plain list ends the search for text. The message is given the
    // parse error and the names of the timers whose JSON can be read.
    return UnreadJson(input.utf8(), input.jsonError(), JsonTimers());
}

// Derives the list from the table, so a new JSON entry shows up without a change here. The entries
// above give "csTimer, CubeTime, CubeDesk, Block Keeper or GAN CubeStation" in English.
QString JsonTimers()
{
    QStringList timers;
    for (const FormatEntry &entry : Formats()) {
        if (entry.family != FormatFamily::Json)
            continue;
        for (const QString &timer : entry.timers) {
            // CubeDesk has two JSON entries but is to be named once.
            if (!timers.contains(timer))
                timers << timer;
        }
    }
    // The code below takes one name from each end, so it needs at least two. No names give an
    // empty string, and a single one is returned as it is.
    if (timers.size() < 2)
        return timers.join(QString());
    const QString last = timers.takeLast();
    QString list = timers.takeFirst();
    for (const QString &timer : std::as_const(timers))
        //: Joins the items of a list: timers' names, or the parts of a set's description.
        list = QCoreApplication::translate("TimesDistributionDialog", "%1, %2").arg(list, timer);
    return QCoreApplication::translate("TimesDistributionDialog", "%1 or %2").arg(list, last);
}

} // namespace importformats

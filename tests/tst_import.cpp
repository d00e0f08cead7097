// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "import/EventNames.h"
#include "import/FormatTable.h"
#include "import/Import.h"
#include "import/TimesParser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

// Nine significant digits are enough to tell any two floats apart, so when an exact comparison
// fails the printed lists differ too. 11.23f prints as 11.2299995, not as 11.23. An empty list
// prints as "{ }".
QByteArray Describe(const TimeList &times)
{
    QByteArray out = "{";
    for (const float t : times)
        out += ' ' + QByteArray::number(t, 'g', 9);
    return out + " }";
}

// TAMBERLUNE_FIXTURES must be a string literal, because it is joined to "/formats/" at compile
// time. An empty name gives the folder itself, which is how the tests that walk all the fixtures
// get the path for their QDir.
QString FixturePath(const QString &name)
{
    return QStringLiteral(TAMBERLUNE_FIXTURES "/formats/") + name;
}

// A file that cannot be opened gives the same empty array as an empty file. Callers that need the
// fixture to exist have to check for that themselves, as formats() does before it imports
// anything.
QByteArray ReadFixture(const QString &name)
{
    QFile file(FixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Every LF becomes CR LF, in whatever encoding the file is in.
QByteArray WithCrLf(const QByteArray &bytes)
{
    // Each branch first turns CR LF into LF and only then LF into CR LF. Without the first step a
    // file that already has CR LF would end up with CR CR LF. The lengths 4 and 2 are spelt out
    // because the patterns hold NUL bytes, at which a plain C string would end. In little-endian
    // UTF-16 a line feed is the bytes 0A 00.
    if (bytes.startsWith("\xFF\xFE"))
        return QByteArray(bytes)
            .replace(QByteArray("\r\0\n\0", 4), QByteArray("\n\0", 2))
            .replace(QByteArray("\n\0", 2), QByteArray("\r\0\n\0", 4));
    // Big-endian UTF-16 puts the zero byte first, so a line feed is 00 0A and the patterns are
    // mirrored. Both UTF-16 branches depend on the byte order mark: text without one goes on to
    // the single-byte replacement below.
    if (bytes.startsWith("\xFE\xFF"))
        return QByteArray(bytes)
            .replace(QByteArray("\0\r\0\n", 4), QByteArray("\0\n", 2))
            .replace(QByteArray("\0\n", 2), QByteArray("\0\r\0\n", 4));
    // This serves ASCII, Latin-1 and UTF-8 alike. Every byte of a multi-byte UTF-8 character is
    // 0x80 or above, so a byte 0x0A is a line feed and no character gets split.
    return QByteArray(bytes).replace("\r\n", "\n").replace("\n", "\r\n");
}

// The four valid times of the five attempts in the statistics fixtures. The 15.05 is a +2 solve
// with its penalty already in the time, and a DNF stands between it and 62.34; the rows count that
// one as dnf 1. attemptsInSolveOrder_data() spells out all five for the English file.
const TimeList kStatsSolves{11.23f, 9.87f, 15.05f, 62.34f};

// Equal attempts, a DNF's unrecorded (NaN) time alike.
bool SameAttempt(const Attempt &a, const Attempt &b)
{
    // NaN compares unequal to itself, so without the second half two identical DNFs would count as
    // different. Other times must match to the last bit: the importer has to arrive at the same
    // float as the literal in the test, with no tolerance.
    const bool sameSeconds =
        a.seconds == b.seconds || (std::isnan(a.seconds) && std::isnan(b.seconds));
    return sameSeconds && a.plusTwo == b.plusTwo && a.dnf == b.dnf && a.date == b.date
        && a.phases == b.phases;
}

// Writes each attempt in brackets for failure messages: the seconds, then "+2", "DNF", "@" with
// the date in milliseconds since the epoch, and "p" before each phase. What an attempt lacks is
// left out, so a plain solve is just "[11.2299995]" and a DNF with no time shows as "[nan DNF]".
QByteArray DescribeAttempts(const AttemptList &attempts)
{
    QByteArray out = "{";
    for (const Attempt &a : attempts) {
        out += " [" + QByteArray::number(a.seconds, 'g', 9) + (a.plusTwo ? " +2" : "")
            + (a.dnf ? " DNF" : "");
        // An attempt without a date prints none, which keeps a missing date apart from one at the
        // epoch, shown as "@0".
        if (a.date)
            out += " @" + QByteArray::number(qint64(*a.date));
        for (const float phase : a.phases)
            out += " p" + QByteArray::number(phase, 'g', 9);
        out += ']';
    }
    return out + " }";
}

// The expected seconds of a DNF whose source gives no usable time. It can only be checked through
// SameAttempt(), as == is false for NaN on both sides.
constexpr float kNoTime = std::numeric_limits<float>::quiet_NaN();

} // namespace

// Qt Test calls each private slot as a test. Where a slot has a partner ending in _data, that one
// runs first to build a table, and the test then runs once per row, fetching the columns by name.
// The names and types in QFETCH must therefore match the addColumn calls exactly. The tests share
// no state, so each can be run alone or moved.
class TstImport : public QObject
{
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void everyFormatOfTheTableIsRead();
    void readmeNamesEveryTimerOfTheTable();
    void failures_data();
    void failures();
    void textFailures_data();
    void textFailures();
    void timesOfZeroOrLess_data();
    void timesOfZeroOrLess();
    void streamRefusedAtFirstChunk();
    void plainTextAsParseTimes_data();
    void plainTextAsParseTimes();
    void clipboardTextMatchesFile();
    void fileMatchesBytes();
    void attemptsInSolveOrder_data();
    void attemptsInSolveOrder();
    void largeFileEncodings_data();
    void largeFileEncodings();
    void chooseDataSet_data();
    void chooseDataSet();
    void describeDataSet();
    void eventNames_data();
    void eventNames();
    void csTimerEventNames_data();
    void csTimerEventNames();
    void fileRefusals();
    void emptyExportsAreNamed_data();
    void emptyExportsAreNamed();
    void brokenJsonSaysWhere_data();
    void brokenJsonSaysWhere();
    void smartCubeAttempts();
    void smartCubePenalty_data();
    void smartCubePenalty();
    void millisecondsGuessedOnlyWithoutAUnit();
    void tableUnitsAndQuotes_data();
    void tableUnitsAndQuotes();
    void rowsOfCells_data();
    void rowsOfCells();
    void impossiblePhasesLeftOut_data();
    void impossiblePhasesLeftOut();
    void twistyRows_data();
    void twistyRows();
    void utf16WithoutAMark_data();
    void utf16WithoutAMark();
    void bidiControlsLeaveNames();
    void ambiguousNameIsRefused();
    void longListingIsCut();
    void messagesEndInOneFullStop();
};

// One fixture may take several rows, one for each set checked. setCount is the number of sets the
// whole file must give, setIndex the zero-based set this row looks at. The cstimer_backup.txt row
// with 3 and 2 wants three sets in all, the third being "Clock" with two times, no DNF and one
// skipped entry.
void TstImport::formats_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("crLf");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("setCount");
    QTest::addColumn<int>("setIndex");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("event");
    QTest::addColumn<TimeList>("times");
    QTest::addColumn<int>("dnf");
    QTest::addColumn<int>("skipped");

    // The fixture and format stay plain C strings because the row's tag is built with a
    // printf-style format; they become QStrings only when the row is added. Names are QStrings
    // since some hold letters outside ASCII.
    struct Row
    {
        const char *fixture;
        const char *format;
        int setCount;
        int setIndex;
        QString name;
        QString event;
        TimeList times;
        int dnf;
        int skipped;
    };
    // A null string equals an empty one in Qt, so rows with `none` pass whichever of the two the
    // importer leaves in a set's name or event.
    const QString none;
    const std::vector<Row> rows{
        // csTimer's statistics text: the labels differ, the solves do not.
        {"cstimer_stats_en.txt", "csTimer statistics", 1, 0, none, none, kStatsSolves, 1, 0},
        {"cstimer_stats_de.txt", "csTimer statistics", 1, 0, none, none, kStatsSolves, 1, 0},
        {"cstimer_stats_es.txt", "csTimer statistics", 1, 0, none, none, kStatsSolves, 1, 0},
        {"cstimer_stats_pt.txt", "csTimer statistics", 1, 0, none, none, kStatsSolves, 1, 0},
        {"cstimer_stats_ru.txt", "csTimer statistics", 1, 0, none, none, kStatsSolves, 1, 0},
        {"cstimer_stats_zh.txt", "csTimer statistics", 1, 0, none, none, kStatsSolves, 1, 0},
        {"cstimer_stats_ja.txt", "csTimer statistics", 1, 0, none, none, kStatsSolves, 1, 0},
        {"cstimer_stats_sv_oneline.txt", "csTimer statistics", 1, 0, none, none, kStatsSolves, 1,
         0},
        {"cstimer_avg_de.txt", "csTimer statistics", 1, 0, none, none, kStatsSolves, 1, 0},
        // Backup: ranked order, empty session left out, +2 added, names unescaped.
        {"cstimer_backup.txt", "csTimer backup", 3, 0, "1", "333", {11.23f, 15.05f}, 1, 0},
        {"cstimer_backup.txt", "csTimer backup", 3, 1, "OH & feet", "333oh", {14.34f}, 0, 0},
        {"cstimer_backup.txt", "csTimer backup", 3, 2, "Clock", "clkwca", {8.5f, 7.2505f}, 0, 1},
        {"cstimer_backup_2017.txt",
         "csTimer backup",
         1,
         0,
         "Old one",
         "444wca",
         {61.23f, 62.0f},
         0,
         0},
        {"utf8_bom.txt",
         "csTimer backup",
         1,
         0,
         QStringLiteral("Sch\u00f6ne Zeiten"),
         "333",
         {11.23f},
         0,
         0},
        // CubeTime: no order in the file, the timestamps give it.
        {"cubetime.json",
         "CubeTime JSON",
         2,
         0,
         "CubeTime Export - Main",
         "333",
         {11.234f, 15.05f},
         1,
         0},
        {"cubetime.json", "CubeTime JSON", 2, 1, "CubeTime Export - Sq/1", "sqrs", {20.5f}, 0, 0},
        {"cubetime.csv", "CubeTime CSV", 1, 0, none, none, {11.234567891f, 12.0f, 13.05f}, 0, 0},
        {"utf16le_bom.txt", "CubeTime CSV", 1, 0, none, none, {11.5f}, 0, 0},
        {"cubetime_average.txt",
         "CubeTime text",
         1,
         0,
         none,
         none,
         {62.345f, 9.87f, 15.05f, 12.51f},
         1,
         0},
        {"cubetime_selection.txt", "CubeTime text", 1, 0, none, none, {15.05f, 12.51f}, 1, 0},
        // CubeDesk: newest first in the file; raw_time plus the +2.
        {"cubedesk.txt", "CubeDesk data export", 2, 0, "Main", "333", {11.23f, 15.05f}, 1, 0},
        {"cubedesk.txt", "CubeDesk data export", 2, 1, "OH", "333oh", {20.5f}, 0, 0},
        {"cubedesk_legacy.txt", "CubeDesk data export", 1, 0, "Main", "333", {13.23f}, 1, 0},
        {"cubedesk.csv", "CubeDesk CSV", 1, 0, none, none, {10.01f, 15.05f}, 1, 0},
        {"cubedesk_text.txt", "CubeDesk text", 1, 0, none, none, {10.01f, 15.05f}, 1, 0},
        // Twisty Timer and its fork: the stored time already holds the +2.
        {"twisty_backup.txt", "Twisty Timer backup", 2, 0, "Normal", "333", {11.23f, 15.05f}, 0, 0},
        {"twisty_backup.txt", "Twisty Timer backup", 2, 1, "Weekend", "pyra", {4.56f}, 1, 0},
        // A penalty far out of range is no penalty this program knows.
        {"twisty_backup_odd_penalty.txt",
         "Twisty Timer backup",
         1,
         0,
         "Normal",
         "333",
         {11.23f},
         0,
         1},
        {"latin1.txt",
         "Twisty Timer backup",
         1,
         0,
         QStringLiteral("Caf\u00e9"),
         "333",
         {12.34f},
         0,
         0},
        {"twisty_export.txt",
         "Twisty Timer export",
         1,
         0,
         none,
         none,
         {11.23f, 62.34f, 3605.45f},
         2,
         0},
        {"cubic_backup.txt", "Cubic Timer backup", 2, 0, "Normal", "333", {11.234f, 15.05f}, 1, 0},
        {"cubic_backup.txt", "Cubic Timer backup", 2, 1, "Normal", "333mbld", {}, 0, 1},
        {"cubic_export.txt", "Cubic Timer export", 1, 0, none, none, {11.234f}, 1, 0},
        // Block Keeper: raw time, result says +2 or DNF.
        {"blockkeeper.json",
         "Block Keeper JSON",
         2,
         0,
         "11/14/2023",
         "3x3x3",
         {11.23f, 15.05f},
         1,
         0},
        {"blockkeeper.json", "Block Keeper JSON", 2, 1, "11/14/2023", "2x2x2", {3.5f}, 0, 0},
        {"blockkeeper.csv",
         "Block Keeper CSV",
         1,
         0,
         "11/14/2023",
         "3x3x3",
         {11.23f, 15.05f},
         1,
         0},
        {"cstimer.csv", "csTimer CSV", 1, 0, none, none, {11.23f, 15.05f, 65.23f, 5.0f}, 1, 0},
        {"mateus.csv", "Cube Timer CSV", 1, 0, "Main", "3x3x3", {15.05f, 11.23f}, 1, 0},
        // DCTimer: a session number line, then 12 TAB fields a solve.
        {"dctimer.txt", "DCTimer export", 2, 0, "1", none, {11.23f, 15.05f}, 1, 0},
        {"dctimer.txt", "DCTimer export", 2, 1, "2", none, {5.5f}, 0, 0},
        {"gan.json", "GAN CubeStation JSON", 1, 0, none, none, {13.05f}, 1, 0},
        // Spreadsheet tables: a header cell with "time" picks the column.
        {"sheet.tsv", "Table", 1, 0, none, none, {11.23f, 11.87f, 62.34f}, 1, 1},
        {"sheet_ms.csv", "Table", 1, 0, none, none, {11.23f, 15.05f, 12.5f}, 1, 0},
        {"sheet_semicolon.csv", "Table", 1, 0, none, none, {13.05f, 62.34f}, 1, 0},
        {"plain_list.txt", "Plain list", 1, 0, none, none, {11.23f, 9.87f, 15.05f}, 1, 1},
        // Megaminx scrambles hold real line feeds inside their quotes.
        {"twisty_backup_megaminx.txt",
         "Twisty Timer backup",
         2,
         0,
         "Normal",
         "mega",
         {61.23f, 65.45f},
         1,
         0},
        {"twisty_backup_megaminx.txt",
         "Twisty Timer backup",
         2,
         1,
         "Normal",
         "333",
         {11.23f},
         0,
         0},
        {"cubic_backup_megaminx.txt",
         "Cubic Timer backup",
         1,
         0,
         "Normal",
         "mega",
         {61.234f, 65.45f},
         1,
         0},
        {"twisty_export_megaminx.txt",
         "Twisty Timer export",
         1,
         0,
         none,
         none,
         {61.23f, 65.45f},
         1,
         0},
        {"cubic_export_megaminx.txt", "Cubic Timer export", 1, 0, none, none, {61.234f}, 1, 0},
        {"cstimer_megaminx.csv", "csTimer CSV", 1, 0, none, none, {61.23f, 65.45f}, 1, 0},
        {"blockkeeper_megaminx.csv",
         "Block Keeper CSV",
         1,
         0,
         "11/14/2023",
         "Megaminx",
         {61.23f, 65.45f},
         1,
         0},
        {"mateus_megaminx.csv", "Cube Timer CSV", 1, 0, "Main", "Megaminx", {61.23f, 65.45f}, 1, 0},
        {"sheet_multiline.csv", "Table", 1, 0, none, none, {61.23f, 65.45f}, 1, 0},
        // A time column that names no unit: whole numbers in the thousands
        // are milliseconds; one that says seconds keeps them.
        {"sheet_whole_ms.csv", "Table", 1, 0, none, none, {11.23f, 9.87f, 102.464f, 0.845f}, 1, 0},
        {"sheet_named_seconds.tsv", "Table", 1, 0, none, none, {11230.0f, 9870.0f, 12.0f}, 0, 0},
        // Cubeast: milliseconds, in date order, the +2 already in `time`.
        {"cubeast.csv", "Cubeast CSV", 1, 0, none, none, {11.23f, 102.464f, 13.73f}, 1, 0},
        // Commas on every line of a list over several lines: read whole.
        {"comma_lines.txt",
         "Plain list",
         1,
         0,
         none,
         none,
         {12.34f, 13.0f, 14.2f, 15.0f, 11.8f, 12.6f, 9.95f},
         0,
         0},
        // A header of hundreds of columns is still a header.
        {"sheet_long_header.csv", "Table", 1, 0, none, none, {11.23f, 11.87f, 10.5f}, 1, 0},
        {"utf16be_bom.txt", "Plain list", 1, 0, none, none, {11.23f, 9.87f}, 0, 0},
        // The solve time, not the clock time of day, in milliseconds as named.
        {"sheet_time_of_day.csv", "Table", 1, 0, none, none, {12.34f, 13.005f, 11.87f}, 0, 0},
        // An unclosed quote in row 6 costs that row, not the rest.
        {"cubeast_unclosed_quote.csv",
         "Cubeast CSV",
         1,
         0,
         none,
         none,
         {11.13f, 11.26f, 11.39f, 11.52f, 11.65f, 11.91f, 12.04f},
         0,
         1},
        // Impossible steps leave the totals as they are.
        {"cubeast_phase_faults.csv",
         "Cubeast CSV",
         1,
         0,
         none,
         none,
         {11.23f, 12.0f, 13.0f, 10.0f, 12.5f},
         0,
         0},
        // A comment's second line starting with a quote, and a last row cut
        // short: no set of their own.
        {"twisty_backup_comment_quote.txt",
         "Twisty Timer backup",
         1,
         0,
         "Normal",
         "333",
         {11.23f, 12.5f},
         0,
         1},
    };
    // Every row is added twice, once as the file stands and once with CR LF line ends, and both
    // must give the same sets, counts and names. That also covers quoted fields with line feeds
    // inside them, such as the megaminx scrambles.
    for (const Row &row : rows) {
        for (const bool crLf : {false, true}) {
            // The set's index and the line ending are part of the tag because the fixture's name
            // alone would repeat. The second set of the csTimer backup runs as "cstimer_backup.txt
            // #1" and "cstimer_backup.txt #1 CR LF".
            QTest::addRow("%s #%d%s", row.fixture, row.setIndex, crLf ? " CR LF" : "")
                << QString::fromLatin1(row.fixture) << crLf << QString::fromLatin1(row.format)
                << row.setCount << row.setIndex << row.name << row.event << row.times << row.dnf
                << row.skipped;
        }
    }
}

void TstImport::formats()
{
    QFETCH(QString, fixture);
    QFETCH(bool, crLf);
    QFETCH(QString, format);
    QFETCH(int, setCount);
    QFETCH(int, setIndex);
    QFETCH(QString, name);
    QFETCH(QString, event);
    QFETCH(TimeList, times);
    QFETCH(int, dnf);
    QFETCH(int, skipped);

    QByteArray bytes = ReadFixture(fixture);
    // A missing fixture also reads as empty bytes, so this check reports it by name instead of
    // letting it show up later as a puzzling import error.
    QVERIFY2(!bytes.isEmpty(), qPrintable(fixture));
    if (crLf)
        bytes = WithCrLf(bytes);
    const ImportResult result = ImportBytes(bytes);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.format, format);
    // This has to come before the lookup below. QCOMPARE returns from the test when it fails, and
    // with setIndex below setCount in each row the index is then sure to be in range.
    QCOMPARE(int(result.sets.size()), setCount);
    const DataSet &set = result.sets[std::size_t(setIndex)];
    QCOMPARE(set.name, name);
    QCOMPARE(set.event, event);
    // The times are compared exactly and in order. A +2 has to be added so that the sum rounds to
    // the float of the literal, such as 13.23f; a result one float away fails, and Describe()
    // prints enough digits to show it.
    QVERIFY2(set.times == times, "got " + Describe(set.times) + ", expected " + Describe(times));
    QCOMPARE(set.dnfCount, dnf);
    QCOMPARE(set.skippedCount, skipped);
}

// The fixtures give each name of the table of formats, and nothing else.
void TstImport::everyFormatOfTheTableIsRead()
{
    QStringList names;
    // An entry can go by more than one format name. All of them are collected, since a fixture is
    // needed for each name and not just for each entry.
    for (const importformats::FormatEntry &entry : importformats::Formats())
        names << entry.names;
    QStringList read;
    const QDir dir(FixturePath(QString()));
    for (const QString &fixture : dir.entryList(QDir::Files)) {
        // The same folder also holds files that must be refused, such as broken.json and
        // empty.txt. Those are passed over here and checked by failures().
        const ImportResult result = ImportFile(dir.filePath(fixture));
        if (!result.ok())
            continue;
        // The test works in both directions. Here a format reported by the importer must be in the
        // table; the loop below wants each name in the table to have been read at least once. A
        // format added to the table therefore needs a fixture in this folder before the test
        // passes again.
        QVERIFY2(names.contains(result.format), qPrintable(fixture + u": "_qs + result.format));
        read << result.format;
    }
    for (const QString &name : names)
        QVERIFY2(read.contains(name), qPrintable(u"no fixture reads as "_qs + name));
}

// The README's list of what is read names every timer whose files the table reads.
void TstImport::readmeNamesEveryTimerOfTheTable()
{
    QFile file(QStringLiteral(TAMBERLUNE_FIXTURES "/../../README.md"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(file.readAll());
    // The list is found by its heading and by the bold text that follows it, so rewording either
    // in the README breaks this test. indexOf gives -1 for text it does not find, which the check
    // below catches before sliced() is called with it.
    const qsizetype from = readme.indexOf(u"## Reading your timer's files"_qs);
    const qsizetype to = readme.indexOf(u"**What is not read.**"_qs);
    QVERIFY(from >= 0 && to > from);
    const QString list = readme.sliced(from, to - from);
    for (const importformats::FormatEntry &entry : importformats::Formats()) {
        // With "| " in front, the name must stand at the start of a table cell; a mention in
        // running text does not count. What follows the name in the cell is free.
        for (const QString &timer : entry.timers)
            QVERIFY2(list.contains(u"| "_qs + timer), qPrintable(timer));
    }
}

// Paths start at the fixtures folder itself because the rows use two subfolders. Files in refused/
// stay out of the tests that walk formats/. The reason only has to occur in the message, so a row
// can give a single word, like "binary", or pin down the whole sentence.
void TstImport::failures_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("reason");
    QTest::newRow("broken JSON") << "formats/broken.json"
                                 << "The JSON is broken at line 1, column 43: a comma or a "
                                    "closing bracket is missing.";
    QTest::newRow("JSON of another shape") << "formats/unknown.json"
                                           << "not a timer file";
    QTest::newRow("binary") << "formats/binary.bin"
                            << "binary";
    QTest::newRow("SQLite database") << "formats/dctimer.db"
                                     << "database";
    // An emptied backup is named as what it is, not as an unknown file.
    QTest::newRow("csTimer backup of emptied sessions")
        << "refused/cstimer_backup_empty.txt"
        << "This file is a csTimer backup with no solves.";
    QTest::newRow("Twisty Timer backup of its header")
        << "refused/twisty_backup_empty.txt"
        << "This file is a Twisty Timer backup with no solves.";
    QTest::newRow("Cubeast CSV of its header") << "refused/cubeast_empty.csv"
                                               << "This file is a Cubeast CSV with no solves.";
    QTest::newRow("OpenDocument spreadsheet")
        << "refused/cubetime.ods"
        << "This is an OpenDocument spreadsheet: save it as CSV and open that.";
    QTest::newRow("Excel workbook") << "refused/times.xlsx"
                                    << "This is an Excel workbook: save it as CSV and open that.";
    QTest::newRow("Numbers spreadsheet")
        << "refused/times.numbers"
        << "This is a Numbers spreadsheet: export it as CSV and open that.";
    // A file read by mistake must not empty a set.
    QTest::newRow("empty file") << "formats/empty.txt"
                                << "empty";
    QTest::newRow("no solve time") << "formats/no_times.txt"
                                   << "holds no solve times";
    QTest::newRow("JSON array") << "formats/json_array.json"
                                << "not a timer file";
}

// A failed read hands back no set at all, so a caller cannot replace a set
// with a partial one.
void TstImport::failures()
{
    QFETCH(QString, fixture);
    QFETCH(QString, reason);
    const QString path = QStringLiteral(TAMBERLUNE_FIXTURES "/") + fixture;
    ImportResult result = ImportFile(path);
    QVERIFY(!result.ok());
    QVERIFY2(result.error.contains(reason), qPrintable(result.error));
    QVERIFY(result.sets.empty());
    // The same bytes from memory, as a drop or a paste of the file gives them.
    QFile file(path);
    // ImportBytes() has to refuse with the same reason as ImportFile(), since a user can bring the
    // same file in either way. Again no set may come back with the error.
    QVERIFY(file.open(QIODevice::ReadOnly));
    result = ImportBytes(file.readAll());
    QVERIFY2(result.error.contains(reason), qPrintable(result.error));
    QVERIFY(result.sets.empty());
}

// The array row starts with two spaces, so leading white space must not hide the JSON. The binary
// row passes its length because the text holds a NUL, where a C string would stop and leave only
// harmless bytes; twelve bytes reach as far as "13.".
void TstImport::textFailures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("JSON array") << "  [{\"time\":12.3}]\n"
                                << "not a timer file";
    // Random bytes decoded as text: a NUL is as plain a sign as in a file.
    QTest::newRow("binary") << QString::fromLatin1(QByteArray("12.5\n\x01\0\xfe 13.5\n", 12))
                            << "binary";
}

// Pasted text keeps its rule (no usable time gives an empty set) except for
// what is plainly no text of times.
void TstImport::textFailures()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);
    const ImportResult result = ImportText(text);
    QVERIFY(!result.ok());
    QVERIFY2(result.error.contains(reason), qPrintable(result.error));
    QVERIFY(result.sets.empty());
}

// skipped counts the entries that gave no time and nonPositive those among them whose time was 0
// or less. In each of these rows the two are equal, because nothing else is wrong with the skipped
// entries.
void TstImport::timesOfZeroOrLess_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<TimeList>("times");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<int>("nonPositive");
    // The third solve has a penalty of 2000 ms on a time of -1000 ms. The sum would be a positive
    // 1.00 s, yet the solve must be skipped: the timer's own time decides, before any penalty is
    // added. With -5000 and 0 that makes three skipped and one solve kept, 12340 ms as 12.34 s.
    QTest::newRow("csTimer backup")
        << QByteArray(R"({"session1":[[[0,-5000],"R","",1700000000],[[0,0],"U","",1700000060],)"
                      R"([[2000,-1000],"F","",1700000090],[[0,12340],"L","",1700000120]]})")
        << TimeList{12.34f} << 3 << 3;
    QTest::newRow("Block Keeper JSON")
        << QByteArray(R"({"puzzles":[{"name":"3x3x3","sessions":[{"name":"S","records":[)"
                      R"({"time":-5,"result":"OK"},{"time":12.5,"result":"OK"}]}]}]})")
        << TimeList{12.5f} << 1 << 1;
    // Durations are in milliseconds, so 13050 becomes 13.05. The negative and the zero duration
    // are skipped although their score marks them as normal solves.
    QTest::newRow("GAN CubeStation")
        << QByteArray(R"({"data":{"data":[{"duration":-9870,"normalScore":1},)"
                      R"({"duration":0,"normalScore":1},{"duration":13050,"normalScore":1}]}})")
        << TimeList{13.05f} << 2 << 2;
    // The semicolon separates the cells, which leaves the comma in "12,5" free to be a decimal
    // comma. The "+2" beside -3 does not rescue that row.
    QTest::newRow("table") << QByteArray("Time;Penalty\n-5;\n0;\n12,5;\n-3;+2\n") << TimeList{12.5f}
                           << 3 << 3;
    // Every way in alike: a plain list too, and a table's guessed milliseconds.
    QTest::newRow("plain list") << QByteArray("-5, 0, 12.5") << TimeList{12.5f} << 2 << 2;
    QTest::newRow("plain list, a line each")
        << QByteArray("12.34\n-1.00\n0.00\n-0.5\n13.00\n") << TimeList{12.34f, 13.0f} << 3 << 3;
    // Tabs make this a row of cells instead of a list with commas. The cell of -1.00 is skipped by
    // itself; its neighbours on the same line stay.
    QTest::newRow("row of cells") << QByteArray("12.34\t-1.00\t11.50") << TimeList{12.34f, 11.5f}
                                  << 1 << 1;
    // The cells of -5 and 0 must not upset the guess that the column is in milliseconds. 12340 and
    // 13000 still become 12.34 and 13.00, and the other two are skipped.
    QTest::newRow("milliseconds guessed")
        << QByteArray("Time,n\n12340,1\n-5,2\n13000,3\n0,4\n") << TimeList{12.34f, 13.0f} << 2 << 2;
}

// No solve takes no time: a timer file's time of 0 or less is a slip,
// skipped and counted apart so that the notice can say so.
void TstImport::timesOfZeroOrLess()
{
    QFETCH(QByteArray, content);
    QFETCH(TimeList, times);
    QFETCH(int, skipped);
    QFETCH(int, nonPositive);
    const ImportResult result = ImportBytes(content);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.sets.size(), std::size_t{1});
    const DataSet &set = result.sets[0];
    QVERIFY2(set.times == times, "got " + Describe(set.times) + ", expected " + Describe(times));
    QCOMPARE(set.skippedCount, skipped);
    QCOMPARE(set.nonPositiveCount, nonPositive);
}

void TstImport::plainTextAsParseTimes_data()
{
    QTest::addColumn<QString>("text");
    // Reads from the fixtures folder itself, where ReadFixture() would look in formats/, and
    // decodes as UTF-8 because the test needs text as a paste would give it.
    const auto fixture = [](const char *name) {
        QFile file(QStringLiteral(TAMBERLUNE_FIXTURES "/") + QLatin1StringView(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QTest::newRow("csTimer session") << fixture("cstimer_session.txt");
    QTest::newRow("csTimer average") << fixture("cstimer_avg5.txt");
    QTest::newRow("csTimer megaminx") << fixture("cstimer_megaminx.txt");
    QTest::newRow("csTimer one line") << fixture("cstimer_oneline.txt");
    // One line with several traps: a comma inside a comment in square brackets must not split the
    // entry, "1:02.34" is 62.34 s, the DNF gives no time and "15.05+" is a valid time.
    QTest::newRow("comma list") << "11.23, 9.87,DNF, 1:02.34[a, b], 15.05+";
    QTest::newRow("numbered line") << "1. 11.23   R U";
    QTest::newRow("lines with junk") << "12.5\nabc\n\n  13.5  \n1:00:00.5\r\n";
    // A bracket that is never closed must not make the importer take the text for JSON or for some
    // other format. Whatever ParseTimes() makes of it is the expected result.
    QTest::newRow("stray bracket") << "[1.5, 2.5";
    // Not table headers although "time" and separators stand in them.
    QTest::newRow("comment with time") << "12.5[good time], 13.5, DNF(9.5)";
    QTest::newRow("one word") << "hello";
    QTest::newRow("empty") << "";
}

// Text that is none of the formats reads as ParseTimes reads it, less its
// times of 0 or less.
void TstImport::plainTextAsParseTimes()
{
    QFETCH(QString, text);
    const ImportResult result = ImportText(text);
    QVERIFY(result.ok());
    QCOMPARE(result.sets.size(), std::size_t{1});
    // The expected list comes from ParseTimes() itself, so this test states that the two agree and
    // not what the right times are. Times of 0 or less are taken out here because the importer
    // drops them and ParseTimes() may hand them back.
    TimeList expected = ParseTimes(text);
    expected.erase(std::remove_if(expected.begin(), expected.end(), [](float t) { return t <= 0; }),
                   expected.end());
    QVERIFY2(result.sets[0].times == expected,
             "got " + Describe(result.sets[0].times) + ", expected " + Describe(expected));
    // A set holds its times twice, as a plain list and within its attempts. The two must give the
    // same values in the same order, or the chart and the figures would drift apart.
    QVERIFY(ValidTimes(result.sets[0].attempts) == expected);
}

void TstImport::clipboardTextMatchesFile()
{
    for (const char *name : {"cstimer_backup.txt", "cstimer_stats_zh.txt", "twisty_backup.txt",
                             "sheet.tsv", "comma_lines.txt"}) {
        const QByteArray bytes = ReadFixture(QString::fromLatin1(name));
        const ImportResult fromFile = ImportBytes(bytes);
        // The bytes are decoded as UTF-8, as text on the clipboard arrives already decoded. Any
        // fixture added to this list must therefore be UTF-8; a Latin-1 or UTF-16 file would reach
        // ImportText() garbled.
        const ImportResult fromText = ImportText(QString::fromUtf8(bytes));
        QCOMPARE(fromText.format, fromFile.format);
        // Comparing the sizes first keeps the loop below from indexing past the end of the shorter
        // result.
        QCOMPARE(fromText.sets.size(), fromFile.sets.size());
        for (std::size_t i = 0; i < fromFile.sets.size(); ++i)
            QVERIFY(fromText.sets[i].times == fromFile.sets[i].times);
    }
}

// Errors are compared as well, so two refusals are equal only if they give the same message. The
// attempts go through SameAttempt() because a DNF without a time holds NaN, which == would report
// as a difference. The sizes are checked before the loop indexes b by a's count, and std::equal is
// given both ends, so attempt lists of different lengths compare unequal without reading past
// either.
static bool SameResult(const ImportResult &a, const ImportResult &b)
{
    if (a.format != b.format || a.error != b.error || a.sets.size() != b.sets.size())
        return false;
    for (std::size_t i = 0; i < a.sets.size(); ++i) {
        const DataSet &x = a.sets[i];
        const DataSet &y = b.sets[i];
        if (x.name != y.name || x.event != y.event || x.times != y.times || x.dnfCount != y.dnfCount
            || x.skippedCount != y.skippedCount || x.firstSolve != y.firstSolve
            || x.lastSolve != y.lastSolve || x.phaseNames != y.phaseNames
            || !std::equal(x.attempts.begin(), x.attempts.end(), y.attempts.begin(),
                           y.attempts.end(), SameAttempt))
            return false;
    }
    return true;
}

// Files are decoded chunk by chunk; the result must be the one of the whole bytes.
void TstImport::fileMatchesBytes()
{
    const QDir dir(FixturePath(QString()));
    const QStringList names = dir.entryList(QDir::Files);
    // Guards against a wrong fixtures path. On an empty folder the loop would run no checks at all
    // and the test would pass.
    QVERIFY(names.size() > 30);
    for (const QString &name : names) {
        // Files that are refused are compared too: their two results must carry the same error,
        // and the loop over the sets then has nothing to do.
        const ImportResult fromFile = ImportFile(dir.filePath(name));
        const ImportResult fromBytes = ImportBytes(ReadFixture(name));
        QVERIFY2(SameResult(fromFile, fromBytes), qPrintable(name));
        // The chart and the figures take the valid times of the attempts.
        for (const DataSet &set : fromFile.sets) {
            QVERIFY2(set.times == ValidTimes(set.attempts), qPrintable(name));
            // The DNF count is stored in the set and can also be worked out from its attempts.
            // Both must agree, for the same reason as the times above.
            QCOMPARE(set.dnfCount, DnfCount(set.attempts));
        }
    }
}

// Attempts are written as seconds, +2, DNF, date in milliseconds, phases. In the Block Keeper row
// the splits 3.5 and 8.25 with a raw time of 12.5 give phases of 3.5, 8.25 - 3.5 = 4.75 and 12.5 -
// 8.25 = 4.25. The +2 raises the seconds to 14.5 but belongs to no phase, so the phases still add
// up to 12.5.
void TstImport::attemptsInSolveOrder_data()
{
    QTest::addColumn<QString>("fixture"); // empty: `text` pasted
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("setIndex");
    QTest::addColumn<AttemptList>("attempts");
    QTest::addColumn<QStringList>("phaseNames");
    // The expected date for sources that record none. The importer must leave the date empty and
    // not fill in the epoch or the time of the import.
    const std::optional<std::int64_t> none;
    // Ranked first: +2 in the shown time, the DNF's stopped time kept.
    QTest::newRow("csTimer backup") << "cstimer_backup.txt" << QString() << 0
                                    << AttemptList{{11.23f, false, false, 1700000000000, {}},
                                                   {15.05f, true, false, 1700000120000, {}},
                                                   {9.87f, false, true, 1700000180000, {}}}
                                    << QStringList();
    // Phase ends [14340, 10340, 5000], last first: phases of 5.00, 5.34, 4.00.
    QTest::newRow("csTimer backup, three phases")
        << "cstimer_backup.txt" << QString() << 1
        << AttemptList{{14.34f, false, false, 1700003600000, {5.0f, 5.34f, 4.0f}}} << QStringList();
    // The DNF stays in fourth place, between 15.05 and 62.34, although it has no time to show.
    // Dropping it would move the solves after it and spoil anything counted over consecutive
    // attempts.
    QTest::newRow("csTimer statistics") << "cstimer_stats_en.txt" << QString() << 0
                                        << AttemptList{{11.23f, false, false, none, {}},
                                                       {9.87f, false, false, none, {}},
                                                       {15.05f, true, false, none, {}},
                                                       {kNoTime, false, true, none, {}},
                                                       {62.34f, false, false, none, {}}}
                                        << QStringList();
    // Put in date order; the stored time already holds the +2.
    QTest::newRow("Twisty Timer backup") << "twisty_backup.txt" << QString() << 0
                                         << AttemptList{{11.23f, false, false, 1700000011230, {}},
                                                        {15.05f, true, false, 1700000133050, {}}}
                                         << QStringList();
    // The time in "DNF(9.87)" is not kept here, unlike the stopped time of a DNF in a csTimer
    // backup. "12.34=3.00+9.34" gives the total first and then its phases, which must add up to
    // it: 3.00 + 9.34 = 12.34.
    QTest::newRow("pasted list") << QString() << "11.23, DNF(9.87), 15.05+, 12.34=3.00+9.34" << 0
                                 << AttemptList{{11.23f, false, false, none, {}},
                                                {kNoTime, false, true, none, {}},
                                                {15.05f, true, false, none, {}},
                                                {12.34f, false, false, none, {3.0f, 9.34f}}}
                                 << QStringList();
    // Cumulative splits since the start; the raw time ends the last phase.
    QTest::newRow("Block Keeper JSON, splits")
        << QString()
        << R"({"puzzles":[{"name":"3x3x3","sessions":[{"name":"S","records":[)"
           R"({"time":12.5,"result":"+2","date":1700000000000,"split":[3.5,8.25]},)"
           R"({"time":9.5,"result":"OK","date":1700000060000,"split":[]}]}]}]})"
        << 0
        << AttemptList{{14.5f, true, false, 1700000000000, {3.5f, 4.75f, 4.25f}},
                       {9.5f, false, false, 1700000060000, {}}}
        << QStringList();
    // csTimer's CSV keeps the phases in columns of their own, named.
    const qint64 local =
        QDateTime(QDate(2023, 11, 15), QTime(0, 13, 20), Qt::LocalTime).toMSecsSinceEpoch();
    // The date column names no time zone and is read as local time, so the expected value is
    // computed in local time too and the test holds in any zone. The phases 5.00, 5.34 and 4.00
    // add up to 14.34, which is also right for "16.34+" once its 2 s are taken off. The DNF loses
    // its phases along with its time.
    QTest::newRow("csTimer CSV, three phases")
        << QString()
        << "No.;Time;Comment;Scramble;Date;P.1;P.2;P.3\r\n"
           "1;14.34;;B  L2 D  ;2023-11-15 00:13:20;5.00;5.34;4.00\r\n"
           "2;DNF(9.87);;F;2023-11-15 00:13:20;3.00;6.87;\r\n"
           "3;16.34+;;U;2023-11-15 00:13:20;5.00;5.34;4.00"
        << 0
        << AttemptList{{14.34f, false, false, local, {5.0f, 5.34f, 4.0f}},
                       {kNoTime, false, true, local, {}},
                       {16.34f, true, false, local, {5.0f, 5.34f, 4.0f}}}
        << QStringList{u"P.1"_qs, u"P.2"_qs, u"P.3"_qs};
}

// A set keeps every attempt in solve order, DNFs in place, with what the
// file records of it.
void TstImport::attemptsInSolveOrder()
{
    QFETCH(QString, fixture);
    QFETCH(QString, text);
    QFETCH(int, setIndex);
    QFETCH(AttemptList, attempts);
    QFETCH(QStringList, phaseNames);
    // An empty fixture name means that the row's text is pasted through ImportText(); otherwise
    // the file's bytes are imported. One table thus covers both ways in.
    const ImportResult result =
        fixture.isEmpty() ? ImportText(text) : ImportBytes(ReadFixture(fixture));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QVERIFY(std::size_t(setIndex) < result.sets.size());
    const DataSet &set = result.sets[std::size_t(setIndex)];
    // The lists must agree in length, order and every field. SameAttempt() is passed in because
    // rows with kNoTime could never match with plain ==.
    QVERIFY2(std::equal(set.attempts.begin(), set.attempts.end(), attempts.begin(), attempts.end(),
                        SameAttempt),
             "got " + DescribeAttempts(set.attempts) + ", expected " + DescribeAttempts(attempts));
    QCOMPARE(set.phaseNames, phaseNames);
    QVERIFY(set.times == ValidTimes(set.attempts));
}

// unit is a header line followed by one sample row, which the test repeats until the file is
// large. tail is a last row with a time of its own, so that the test can tell that the end of the
// file was reached.
void TstImport::largeFileEncodings_data()
{
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<float>("tailTime");
    // Three-byte characters in a comment column straddle every chunk border.
    QTest::newRow("UTF-8 across chunks")
        << QByteArray("Time;Note\n") + QByteArray("11.5;\xe2\x82\xac\xe2\x82\xac\n")
        << QByteArray("12.5;\xe2\x82\xac\n") << 12.5f;
    // The only byte that is not UTF-8 comes after the first chunk: the whole
    // file is read again as Latin-1.
    QTest::newRow("Latin-1 late") << QByteArray("Time;Note\n") + QByteArray("11.5;ab\n")
                                  << QByteArray("12.5;sch\xf6n\n") << 12.5f;
}

void TstImport::largeFileEncodings()
{
    QFETCH(QByteArray, unit);
    QFETCH(QByteArray, tail);
    QFETCH(float, tailTime);
    // Splits unit after its first line feed: "Time;Note\n" is 10 bytes, and the rest is the row to
    // repeat.
    const qsizetype header = unit.indexOf('\n') + 1;
    const QByteArray row = unit.sliced(header);
    // Enough rows for 3 MiB, so that the file is read in more than one chunk. The UTF-8 row is 12
    // bytes long, which makes 262,144 rows; the Latin-1 row is 8 bytes long, which makes 393,216.
    const int rows = int((3 << 20) / row.size());
    QByteArray bytes = unit.first(header) + row.repeated(rows) + tail;

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"large.csv"_qs);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    // Closing writes out what is still buffered. Without it ImportFile() could see a file that
    // lacks its last rows.
    file.close();

    const ImportResult result = ImportFile(path);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.format, u"Table"_qs);
    QCOMPARE(result.sets.size(), std::size_t{1});
    const DataSet &set = result.sets[0];
    // The exact count shows that no row was lost, doubled or cut in two where one chunk ends and
    // the next begins. The one row more is the tail.
    QCOMPARE(set.times.size(), std::size_t(rows) + 1);
    QCOMPARE(set.skippedCount, 0);
    QCOMPARE(set.times.back(), tailTime);
    // The file read in chunks must also equal the same bytes read in one piece from memory, as in
    // fileMatchesBytes() but at a size the small fixtures do not have.
    QVERIFY(SameResult(result, ImportBytes(bytes)));
}

// A choice is text as a user types it and numbers count from 1, while expected is an index from 0:
// "2" stands for index 1. The backup has three sets, so "0" and "4" are both out of range.
void TstImport::chooseDataSet_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("expected"); // -1: none
    QTest::newRow("number") << "2" << 1;
    QTest::newRow("last number") << "3" << 2;
    QTest::newRow("number out of range") << "4" << -1;
    QTest::newRow("zero") << "0" << -1;
    QTest::newRow("exact name") << "OH & feet" << 1;
    QTest::newRow("name in other case") << "clock" << 2;
    // The default name of session 1 is its number; the number wins.
    QTest::newRow("name that is a number") << "1" << 0;
    QTest::newRow("unknown name") << "Main" << -1;
    // With several sets an empty choice must be refused instead of quietly taking the first. The
    // test ends with the other case, a single set that needs no choice.
    QTest::newRow("no choice among several") << "" << -1;
}

void TstImport::chooseDataSet()
{
    QFETCH(QString, choice);
    QFETCH(int, expected);
    const ImportResult result = ImportFile(FixturePath(u"cstimer_backup.txt"_qs));
    QString error;
    const std::optional<std::size_t> chosen = ChooseDataSet(result, choice, &error);
    if (expected < 0) {
        // A refused choice must give no index, and the message has to help the user choose again.
        // The line feed looked for before "3. Clock" shows that each set stands on a line of its
        // own with its number.
        QVERIFY(!chosen);
        // The message lists every set to choose from.
        QVERIFY2(error.contains(u"3x3x3 One-Handed \u00b7 OH & feet, 1 solve"_qs),
                 qPrintable(error));
        QVERIFY2(error.contains(u"\n3. Clock"_qs), qPrintable(error));
    } else {
        QCOMPARE(chosen, std::optional<std::size_t>(std::size_t(expected)));
    }

    // One set leaves nothing to choose, so an empty choice takes it. The error pointer may be
    // null, as here, where a set is found.
    const ImportResult single = ImportText(u"11.5, 12.5"_qs);
    QCOMPARE(ChooseDataSet(single, QString(), nullptr), std::optional<std::size_t>(0));
}

void TstImport::describeDataSet()
{
    const ImportResult result = ImportFile(FixturePath(u"cstimer_backup.txt"_qs));
    QVERIFY(result.ok());
    const DataSet &first = result.sets[0];
    // Both dates come from all the attempts, not just the valid ones. The last solve, at
    // 1700000180, is the DNF at the end of this set.
    QCOMPARE(first.firstSolve, std::optional(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC)));
    QCOMPARE(first.lastSolve, std::optional(QDateTime::fromSecsSinceEpoch(1700000180, Qt::UTC)));
    // The description shows the day in local time, and near midnight that differs from zone to
    // zone. Working it out the same way here keeps the test from failing on machines in other time
    // zones.
    const QString day = first.firstSolve->toLocalTime().date().toString(Qt::ISODate);
    // "3 solves" includes the DNF: the set has two valid times, 11.23 and 15.05, and one DNF.
    QCOMPARE(DescribeDataSet(first), u"3x3x3 \u00b7 1, 3 solves, "_qs + day);
    // A set with nothing but times, with no attempts, name, event or date. The description must
    // leave out each missing part along with its separator, and one solve takes the singular.
    DataSet plain;
    plain.times = {1.0f};
    QCOMPARE(DescribeDataSet(plain), u"1 solve"_qs);
}

// The title is the event's readable name, a middle dot and the set's name. When one of the two is
// missing, the other stands alone without the dot. Ids from different timers lead to one name, as
// "333ni" and "333bld" both give "3x3x3 Blindfolded".
void TstImport::eventNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("title");
    // csTimer's scramble types, CubeDesk's cube types, Twisty's and Cubic's puzzles.
    QTest::newRow("csTimer OH") << "OH & feet"
                                << "333oh"
                                << "3x3x3 One-Handed \u00b7 OH & feet";
    QTest::newRow("csTimer BLD") << "1"
                                 << "333ni"
                                 << "3x3x3 Blindfolded \u00b7 1";
    QTest::newRow("csTimer multi-blind") << "MBLD"
                                         << "r3ni"
                                         << "3x3x3 Multi-Blind \u00b7 MBLD";
    QTest::newRow("csTimer 4x4x4 BLD") << "4BLD"
                                       << "444bld"
                                       << "4x4x4 Blindfolded \u00b7 4BLD";
    QTest::newRow("csTimer pyraminx") << "12.18 pyrso"
                                      << "pyrso"
                                      << "Pyraminx \u00b7 12.18 pyrso";
    QTest::newRow("csTimer FMC") << "FMC"
                                 << "333fm"
                                 << "3x3x3 Fewest Moves \u00b7 FMC";
    // The set's name is the same as its event's, so the title says it once. Without this rule it
    // would read "Clock" on both sides of the dot.
    QTest::newRow("csTimer clock named so") << "Clock"
                                            << "clkwca"
                                            << "Clock";
    QTest::newRow("CubeTime BLD") << "Main"
                                  << "333bld"
                                  << "3x3x3 Blindfolded \u00b7 Main";
    QTest::newRow("CubeDesk 2x2x2 OH") << "OH"
                                       << "222oh"
                                       << "2x2x2 One-Handed \u00b7 OH";
    QTest::newRow("CubeDesk mirror") << "Main"
                                     << "333mirror"
                                     << "Mirror Blocks \u00b7 Main";
    QTest::newRow("CubeDesk square-1") << "Main"
                                       << "sq1"
                                       << "Square-1 \u00b7 Main";
    QTest::newRow("Twisty megaminx") << "Normal"
                                     << "mega"
                                     << "Megaminx \u00b7 Normal";
    QTest::newRow("Twisty 3x3x3") << "Normal"
                                  << "333"
                                  << "3x3x3 \u00b7 Normal";
    QTest::newRow("Cubic FMC") << "Normal"
                               << "333fmc"
                               << "3x3x3 Fewest Moves \u00b7 Normal";
    QTest::newRow("Cubic big FTO") << "Normal"
                                   << "bfto"
                                   << "Big FTO \u00b7 Normal";
    // Names the file already spells out, and ids no timer here writes.
    QTest::newRow("Block Keeper puzzle") << "11/14/2023"
                                         << "3x3x3"
                                         << "3x3x3 \u00b7 11/14/2023";
    // An id that is not known is shown as it is, so the user still sees what the file says. It
    // looks much like "r234567", which is known, so ids must not be matched by their beginning.
    QTest::newRow("unknown id") << "Relay"
                                << "r2345678"
                                << "r2345678 \u00b7 Relay";
    // Without a name the title is the event alone, and without an event, as in the next row, it is
    // the name alone.
    QTest::newRow("event only") << ""
                                << "skbso"
                                << "Skewb";
    QTest::newRow("name only") << "1"
                               << ""
                               << "1";
}

void TstImport::eventNames()
{
    QFETCH(QString, name);
    QFETCH(QString, event);
    QFETCH(QString, title);
    // Only the name and the event are filled in, which shows that the title depends on nothing
    // else in the set.
    DataSet set;
    set.name = name;
    set.event = event;
    QCOMPARE(DataSetTitle(set), title);
}

// Each row's tag is the id itself, so a failure names the id at once. Several ids may share a
// name, but an id must be matched whole: many are the beginning of another with a different
// meaning, such as "333" and "333ni" or "222eg" and "222eg1".
void TstImport::csTimerEventNames_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    // Every scramble type of csTimer's menu, named as cubers name the event:
    // a scrambler or notation of its own is the puzzle's event.
    QTest::newRow("333") << u"333"_qs << u"3x3x3"_qs;
    QTest::newRow("222so") << u"222so"_qs << u"2x2x2"_qs;
    QTest::newRow("444wca") << u"444wca"_qs << u"4x4x4"_qs;
    QTest::newRow("555wca") << u"555wca"_qs << u"5x5x5"_qs;
    QTest::newRow("666wca") << u"666wca"_qs << u"6x6x6"_qs;
    QTest::newRow("777wca") << u"777wca"_qs << u"7x7x7"_qs;
    QTest::newRow("333ni") << u"333ni"_qs << u"3x3x3 Blindfolded"_qs;
    QTest::newRow("333fm") << u"333fm"_qs << u"3x3x3 Fewest Moves"_qs;
    QTest::newRow("333oh") << u"333oh"_qs << u"3x3x3 One-Handed"_qs;
    QTest::newRow("clkwca") << u"clkwca"_qs << u"Clock"_qs;
    QTest::newRow("mgmp") << u"mgmp"_qs << u"Megaminx"_qs;
    QTest::newRow("pyrso") << u"pyrso"_qs << u"Pyraminx"_qs;
    QTest::newRow("skbso") << u"skbso"_qs << u"Skewb"_qs;
    QTest::newRow("sqrs") << u"sqrs"_qs << u"Square-1"_qs;
    QTest::newRow("444bld") << u"444bld"_qs << u"4x4x4 Blindfolded"_qs;
    QTest::newRow("555bld") << u"555bld"_qs << u"5x5x5 Blindfolded"_qs;
    // "r3ni" is multi-blind while "r3" further down is a relay of 3x3x3 solves, so the ending must
    // not be cut off before the id is looked up.
    QTest::newRow("r3ni") << u"r3ni"_qs << u"3x3x3 Multi-Blind"_qs;
    QTest::newRow("input") << u"input"_qs << u"Times typed in"_qs;
    QTest::newRow("remoteComp") << u"remoteComp"_qs << u"Online competition"_qs;
    QTest::newRow("remoteBattle") << u"remoteBattle"_qs << u"Online battle"_qs;
    QTest::newRow("remoteOther") << u"remoteOther"_qs << u"Remote timer"_qs;
    QTest::newRow("333o") << u"333o"_qs << u"3x3x3"_qs;
    QTest::newRow("333noob") << u"333noob"_qs << u"3x3x3"_qs;
    QTest::newRow("edges") << u"edges"_qs << u"Edges only"_qs;
    QTest::newRow("corners") << u"corners"_qs << u"Corners only"_qs;
    QTest::newRow("nocache_333bldspec") << u"nocache_333bldspec"_qs << u"BLD helper"_qs;
    QTest::newRow("333ft") << u"333ft"_qs << u"3x3x3 With Feet"_qs;
    QTest::newRow("333custom") << u"333custom"_qs << u"3x3x3 custom"_qs;
    QTest::newRow("pll") << u"pll"_qs << u"PLL"_qs;
    QTest::newRow("oll") << u"oll"_qs << u"OLL"_qs;
    QTest::newRow("lsll2") << u"lsll2"_qs << u"Last slot + last layer"_qs;
    QTest::newRow("ll") << u"ll"_qs << u"Last layer"_qs;
    QTest::newRow("zbll") << u"zbll"_qs << u"ZBLL"_qs;
    QTest::newRow("coll") << u"coll"_qs << u"COLL"_qs;
    QTest::newRow("cll") << u"cll"_qs << u"CLL"_qs;
    QTest::newRow("ell") << u"ell"_qs << u"ELL"_qs;
    QTest::newRow("2gll") << u"2gll"_qs << u"2GLL"_qs;
    QTest::newRow("zzll") << u"zzll"_qs << u"ZZLL"_qs;
    QTest::newRow("zbls") << u"zbls"_qs << u"ZBLS"_qs;
    QTest::newRow("eols") << u"eols"_qs << u"EOLS"_qs;
    QTest::newRow("wvls") << u"wvls"_qs << u"WVLS"_qs;
    QTest::newRow("vls") << u"vls"_qs << u"VLS"_qs;
    QTest::newRow("f2l") << u"f2l"_qs << u"Cross solved"_qs;
    QTest::newRow("eoline") << u"eoline"_qs << u"EOLine"_qs;
    QTest::newRow("easyc") << u"easyc"_qs << u"Easy cross"_qs;
    QTest::newRow("easyxc") << u"easyxc"_qs << u"Easy XCross"_qs;
    QTest::newRow("sbrx") << u"sbrx"_qs << u"Roux second block"_qs;
    QTest::newRow("cmll") << u"cmll"_qs << u"CMLL"_qs;
    QTest::newRow("lse") << u"lse"_qs << u"LSE"_qs;
    QTest::newRow("lsemu") << u"lsemu"_qs << u"LSE \u27e8M,U\u27e9"_qs;
    QTest::newRow("mt3qb") << u"mt3qb"_qs << u"Mehta 3QB"_qs;
    QTest::newRow("mteole") << u"mteole"_qs << u"Mehta EOLE"_qs;
    QTest::newRow("mttdr") << u"mttdr"_qs << u"Mehta TDR"_qs;
    QTest::newRow("mt6cp") << u"mt6cp"_qs << u"Mehta 6CP"_qs;
    QTest::newRow("mtcdrll") << u"mtcdrll"_qs << u"Mehta CDRLL"_qs;
    QTest::newRow("mtl5ep") << u"mtl5ep"_qs << u"Mehta L5EP"_qs;
    QTest::newRow("ttll") << u"ttll"_qs << u"Mehta TTLL"_qs;
    QTest::newRow("222o") << u"222o"_qs << u"2x2x2"_qs;
    QTest::newRow("2223") << u"2223"_qs << u"2x2x2 3-gen"_qs;
    QTest::newRow("222eg") << u"222eg"_qs << u"2x2x2 EG"_qs;
    // This id breaks the pattern of its neighbours: "222eg1" and "222eg2" are named EG1 and EG2,
    // but "222eg0" is called CLL. A name built from the id would get it wrong.
    QTest::newRow("222eg0") << u"222eg0"_qs << u"2x2x2 CLL"_qs;
    QTest::newRow("222eg1") << u"222eg1"_qs << u"2x2x2 EG1"_qs;
    QTest::newRow("222eg2") << u"222eg2"_qs << u"2x2x2 EG2"_qs;
    QTest::newRow("222tcp") << u"222tcp"_qs << u"2x2x2 TCLL+"_qs;
    QTest::newRow("222tcn") << u"222tcn"_qs << u"2x2x2 TCLL-"_qs;
    QTest::newRow("222lsall") << u"222lsall"_qs << u"2x2x2 LS"_qs;
    QTest::newRow("222nb") << u"222nb"_qs << u"2x2x2 no bar"_qs;
    QTest::newRow("444m") << u"444m"_qs << u"4x4x4"_qs;
    QTest::newRow("444") << u"444"_qs << u"4x4x4"_qs;
    QTest::newRow("444yj") << u"444yj"_qs << u"4x4x4"_qs;
    QTest::newRow("4edge") << u"4edge"_qs << u"4x4x4 edges"_qs;
    // One letter parts "RrUu", an entry for the 4x4x4, from "RrU", which appears below as a 3-gen
    // scramble. Upper and lower case carry meaning in these ids.
    QTest::newRow("RrUu") << u"RrUu"_qs << u"4x4x4 \u27e8R,r,U,u\u27e9"_qs;
    QTest::newRow("555") << u"555"_qs << u"5x5x5"_qs;
    QTest::newRow("5edge") << u"5edge"_qs << u"5x5x5 edges"_qs;
    QTest::newRow("666si") << u"666si"_qs << u"6x6x6"_qs;
    QTest::newRow("666p") << u"666p"_qs << u"6x6x6"_qs;
    QTest::newRow("666s") << u"666s"_qs << u"6x6x6"_qs;
    QTest::newRow("6edge") << u"6edge"_qs << u"6x6x6 edges"_qs;
    QTest::newRow("777si") << u"777si"_qs << u"7x7x7"_qs;
    QTest::newRow("777p") << u"777p"_qs << u"7x7x7"_qs;
    QTest::newRow("777s") << u"777s"_qs << u"7x7x7"_qs;
    QTest::newRow("7edge") << u"7edge"_qs << u"7x7x7 edges"_qs;
    QTest::newRow("clk") << u"clk"_qs << u"Clock"_qs;
    QTest::newRow("clko") << u"clko"_qs << u"Clock"_qs;
    QTest::newRow("clkc") << u"clkc"_qs << u"Clock"_qs;
    QTest::newRow("clke") << u"clke"_qs << u"Clock"_qs;
    QTest::newRow("mgmc") << u"mgmc"_qs << u"Megaminx"_qs;
    QTest::newRow("mgmo") << u"mgmo"_qs << u"Megaminx"_qs;
    QTest::newRow("minx2g") << u"minx2g"_qs << u"Megaminx 2-gen \u27e8R,U\u27e9"_qs;
    QTest::newRow("mlsll") << u"mlsll"_qs << u"Megaminx last slot + last layer"_qs;
    QTest::newRow("mgmpll") << u"mgmpll"_qs << u"Megaminx PLL"_qs;
    QTest::newRow("mgmll") << u"mgmll"_qs << u"Megaminx last layer"_qs;
    QTest::newRow("pyro") << u"pyro"_qs << u"Pyraminx"_qs;
    QTest::newRow("pyrm") << u"pyrm"_qs << u"Pyraminx"_qs;
    QTest::newRow("pyrl4e") << u"pyrl4e"_qs << u"Pyraminx L4E"_qs;
    QTest::newRow("pyr4c") << u"pyr4c"_qs << u"Pyraminx 4 tips"_qs;
    QTest::newRow("pyrnb") << u"pyrnb"_qs << u"Pyraminx no bar"_qs;
    QTest::newRow("skbo") << u"skbo"_qs << u"Skewb"_qs;
    QTest::newRow("skb") << u"skb"_qs << u"Skewb"_qs;
    QTest::newRow("skbnb") << u"skbnb"_qs << u"Skewb no bar"_qs;
    QTest::newRow("sqrcsp") << u"sqrcsp"_qs << u"Square-1 CSP"_qs;
    QTest::newRow("sq1h") << u"sq1h"_qs << u"Square-1"_qs;
    QTest::newRow("sq1t") << u"sq1t"_qs << u"Square-1"_qs;
    QTest::newRow("15prp") << u"15prp"_qs << u"15 puzzle"_qs;
    QTest::newRow("15prap") << u"15prap"_qs << u"15 puzzle"_qs;
    QTest::newRow("15prmp") << u"15prmp"_qs << u"15 puzzle"_qs;
    QTest::newRow("15p") << u"15p"_qs << u"15 puzzle"_qs;
    QTest::newRow("15pat") << u"15pat"_qs << u"15 puzzle"_qs;
    QTest::newRow("15pm") << u"15pm"_qs << u"15 puzzle"_qs;
    QTest::newRow("8prp") << u"8prp"_qs << u"8 puzzle"_qs;
    QTest::newRow("8prap") << u"8prap"_qs << u"8 puzzle"_qs;
    QTest::newRow("8prmp") << u"8prmp"_qs << u"8 puzzle"_qs;
    QTest::newRow("133") << u"133"_qs << u"Floppy Cube (1x3x3)"_qs;
    QTest::newRow("223") << u"223"_qs << u"Tower Cube (2x2x3)"_qs;
    QTest::newRow("233") << u"233"_qs << u"Domino (2x3x3)"_qs;
    QTest::newRow("334") << u"334"_qs << u"3x3x4"_qs;
    QTest::newRow("335") << u"335"_qs << u"3x3x5"_qs;
    QTest::newRow("336") << u"336"_qs << u"3x3x6"_qs;
    QTest::newRow("337") << u"337"_qs << u"3x3x7"_qs;
    QTest::newRow("888") << u"888"_qs << u"8x8x8"_qs;
    QTest::newRow("999") << u"999"_qs << u"9x9x9"_qs;
    QTest::newRow("101010") << u"101010"_qs << u"10x10x10"_qs;
    QTest::newRow("111111") << u"111111"_qs << u"11x11x11"_qs;
    QTest::newRow("cubennn") << u"cubennn"_qs << u"NxNxN"_qs;
    QTest::newRow("gearso") << u"gearso"_qs << u"Gear Cube"_qs;
    QTest::newRow("gearo") << u"gearo"_qs << u"Gear Cube"_qs;
    QTest::newRow("gear") << u"gear"_qs << u"Gear Cube"_qs;
    QTest::newRow("klmso") << u"klmso"_qs << u"Kilominx"_qs;
    QTest::newRow("klmp") << u"klmp"_qs << u"Kilominx"_qs;
    QTest::newRow("cm3") << u"cm3"_qs << u"Cmetrick"_qs;
    QTest::newRow("cm2") << u"cm2"_qs << u"Cmetrick Mini"_qs;
    QTest::newRow("giga") << u"giga"_qs << u"Gigaminx"_qs;
    QTest::newRow("heli") << u"heli"_qs << u"Helicopter Cube"_qs;
    QTest::newRow("redim") << u"redim"_qs << u"Redi Cube"_qs;
    QTest::newRow("redi") << u"redi"_qs << u"Redi Cube"_qs;
    QTest::newRow("ivyso") << u"ivyso"_qs << u"Ivy Cube"_qs;
    QTest::newRow("ivyo") << u"ivyo"_qs << u"Ivy Cube"_qs;
    QTest::newRow("ivy") << u"ivy"_qs << u"Ivy Cube"_qs;
    QTest::newRow("mpyr") << u"mpyr"_qs << u"Master Pyraminx"_qs;
    QTest::newRow("prcp") << u"prcp"_qs << u"Pyraminx Crystal"_qs;
    QTest::newRow("prco") << u"prco"_qs << u"Pyraminx Crystal"_qs;
    QTest::newRow("sia113") << u"sia113"_qs << u"Siamese Cube (1x1x3 block)"_qs;
    QTest::newRow("sia123") << u"sia123"_qs << u"Siamese Cube (1x2x3 block)"_qs;
    QTest::newRow("sia222") << u"sia222"_qs << u"Siamese Cube (2x2x2 block)"_qs;
    QTest::newRow("sq2") << u"sq2"_qs << u"Square-2"_qs;
    QTest::newRow("sfl") << u"sfl"_qs << u"Super Floppy"_qs;
    QTest::newRow("ssq1t") << u"ssq1t"_qs << u"Super Square-1"_qs;
    QTest::newRow("ufo") << u"ufo"_qs << u"UFO"_qs;
    QTest::newRow("fto") << u"fto"_qs << u"FTO"_qs;
    QTest::newRow("2gen") << u"2gen"_qs << u"2-gen \u27e8R,U\u27e9"_qs;
    QTest::newRow("2genl") << u"2genl"_qs << u"2-gen \u27e8L,U\u27e9"_qs;
    QTest::newRow("roux") << u"roux"_qs << u"2-gen \u27e8M,U\u27e9"_qs;
    QTest::newRow("3gen_F") << u"3gen_F"_qs << u"3-gen \u27e8F,R,U\u27e9"_qs;
    QTest::newRow("3gen_L") << u"3gen_L"_qs << u"3-gen \u27e8R,U,L\u27e9"_qs;
    QTest::newRow("RrU") << u"RrU"_qs << u"3-gen \u27e8R,r,U\u27e9"_qs;
    QTest::newRow("half") << u"half"_qs << u"Half turns only"_qs;
    QTest::newRow("lsll") << u"lsll"_qs << u"Last slot + last layer"_qs;
    QTest::newRow("bic") << u"bic"_qs << u"Bicube"_qs;
    QTest::newRow("bsq") << u"bsq"_qs << u"Bandaged Square-1"_qs;
    QTest::newRow("r3") << u"r3"_qs << u"3x3x3 relay"_qs;
    QTest::newRow("r234") << u"r234"_qs << u"2-4 relay"_qs;
    QTest::newRow("r2345") << u"r2345"_qs << u"2-5 relay"_qs;
    QTest::newRow("r23456") << u"r23456"_qs << u"2-6 relay"_qs;
    QTest::newRow("r234567") << u"r234567"_qs << u"2-7 relay"_qs;
    // The relays whose id ends in "w" have the same names as those without it, so the two kinds
    // look alike in a title.
    QTest::newRow("r234w") << u"r234w"_qs << u"2-4 relay"_qs;
    QTest::newRow("r2345w") << u"r2345w"_qs << u"2-5 relay"_qs;
    QTest::newRow("r23456w") << u"r23456w"_qs << u"2-6 relay"_qs;
    QTest::newRow("r234567w") << u"r234567w"_qs << u"2-7 relay"_qs;
    QTest::newRow("rmngf") << u"rmngf"_qs << u"Mini Guildford"_qs;
}

void TstImport::csTimerEventNames()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QCOMPARE(EventName(id), name);
}

void TstImport::fileRefusals()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ImportResult result = ImportFile(dir.filePath(u"missing.txt"_qs));
    QVERIFY(!result.ok());
    QVERIFY(result.error.contains(u"does not exist"_qs));
    // A folder exists and has a path like a file, so it needs a message of its own. "Does not
    // exist" would be untrue for it.
    result = ImportFile(dir.path());
    QVERIFY(!result.ok());
    QVERIFY(result.error.contains(u"folder"_qs));

    const QString locked = dir.filePath(u"locked.txt"_qs);
    {
        // The inner block closes the file before its permissions are taken away, so the text is on
        // the disk and no handle stays open during the rest of the test.
        QFile file(locked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("11.5\n");
    }
    QFile::setPermissions(locked, QFileDevice::Permissions());
    QFile probe(locked);
    // A superuser can open the file whatever its permissions say, and then there is no unreadable
    // file to test with. Trying it is surer than asking for the user's id, and it also covers
    // systems where removing the rights has no such effect. The checks above have already run by
    // the time the test is skipped.
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("running with rights that read any file");
    result = ImportFile(locked);
    QVERIFY(!result.ok());
    QVERIFY(result.error.contains(u"cannot be read"_qs));
    QVERIFY(result.sets.empty());
}

// Each input keeps only the frame of an export, such as its keys or its header line, with no solve
// inside. The format has to be recognised from that frame alone, since no row of data is there to
// help.
void TstImport::emptyExportsAreNamed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("format");
    QTest::newRow("csTimer with only its properties")
        << QByteArray(R"({"properties":{"sessionData":"{}","sessionN":15}})") << "csTimer backup";
    // The outline is that of a csTimer backup, with numbered sessions and sessionData under
    // properties, where a JSON document is stored as a string. The two formats must still be told
    // apart when there is not one solve to look at.
    QTest::newRow("CubeTime JSON of an empty session")
        << QByteArray(R"({"properties":{"sessionData":"{\"1\":{\"name\":\"CubeTime Export - A\",)"
                      R"(\"scrType\":\"333\"}}"},"session1":[]})")
        << "CubeTime JSON";
    QTest::newRow("CubeDesk") << QByteArray(
        R"({"sessions":[{"id":"s-1","name":"Main"}],"solves":[]})")
                              << "CubeDesk data export";
    QTest::newRow("Block Keeper JSON")
        << QByteArray(R"({"puzzles":[{"name":"3x3x3","sessions":[{"name":"a","records":[]}]}]})")
        << "Block Keeper JSON";
    QTest::newRow("GAN") << QByteArray(R"({"code":200,"data":{"data":[]}})")
                         << "GAN CubeStation JSON";
    QTest::newRow("csTimer CSV") << QByteArray("No.;Time;Comment;Scramble;Date;P.1\r\n")
                                 << "csTimer CSV";
    // The header has no line feed after it, so a last line must count even when nothing ends it.
    // The CubeDesk header further down ends in the same way.
    QTest::newRow("CubeTime CSV") << QByteArray("Time,Comment,Scramble,Date") << "CubeTime CSV";
    // The raw strings need the delimiter x because the text itself has a closing bracket followed
    // by a quote, after "millis". A plain raw string would end right there.
    QTest::newRow("Cubic Timer backup")
        << QByteArray(R"x("Puzzle";"Category";"Time(millis)";"Date(millis)";"Scramble";)x"
                      R"x("Penalty";"Comment")x"
                      "\n")
        << "Cubic Timer backup";
    QTest::newRow("Block Keeper CSV")
        << QByteArray("Event,Session,SessionOrder,Order,Time,Result,Scramble,Split,Date,"
                      "FormattedDate,Comment\n")
        << "Block Keeper CSV";
    QTest::newRow("mateus") << QByteArray(
        R"x("Category";"Time (MM:SS.SSS)";"Scrambler";"Date";)x"
        R"x("Penalty +2 (yes or no)";"DNF (yes or no)";"Section")x")
                            << "Cube Timer CSV";
    QTest::newRow("CubeDesk CSV") << QByteArray("Index,Time,Scramble\r\n") << "CubeDesk CSV";
}

// A timer's file with no solve says what it is; a text with no time still
// empties the set, as a paste always did.
void TstImport::emptyExportsAreNamed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, format);
    const ImportResult result = ImportBytes(bytes);
    // The whole message is compared, not a part of it. A change to its wording has to be made here
    // and in the rows of failures_data() that quote it.
    QCOMPARE(result.error, u"This file is a %1 with no solves."_qs.arg(format));
    QVERIFY(result.sets.empty());

    // The counterpart: plain text without a time is not an error and gives one set. The refusal
    // above is meant only for input recognised as a timer's export.
    const ImportResult list = ImportText(u"no times here"_qs);
    QVERIFY(list.ok());
    QCOMPARE(list.sets.size(), std::size_t{1});
}

// In the first row and in the one with the umlaut a string stands where a separator should be, and
// the expected column is the one just after its opening quote. In the umlaut row that is character
// 30; the two bytes of the "ö" would make it 31 if bytes were counted.
void TstImport::brokenJsonSaysWhere_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("reason");
    // Re-indented backups are read too; their faults are found by line.
    QTest::newRow("comma missing on line 3")
        << QByteArray("{\n  \"session1\": [\n    [[0, 11230], \"R\" \"\", 1700000000]\n  ]\n}")
        << "The JSON is broken at line 3, column 23: a comma or colon is missing.";
    // The text is 43 characters long and its outermost brace is never closed. The fault is
    // reported one place past the end, at column 44, where the missing bracket would have to
    // stand.
    QTest::newRow("cut off") << QByteArray(R"({"session1":[[[0,11230],"R","",1700000000]])")
                             << "The JSON is broken at line 1, column 44: a comma or a closing "
                                "bracket is missing.";
    QTest::newRow("more after the end") << QByteArray(R"({"session1":[]})"
                                                      "\n"
                                                      R"({"session2":[]})")
                                        << "The JSON is broken at line 2, column 1: more "
                                           "follows after the end of the JSON.";
    // Columns count characters, not the bytes of UTF-8.
    QTest::newRow("after a name in umlauts")
        << QByteArray("{\"puzzles\":[{\"name\":\"Sch\xc3\xb6n\" \"sessions\":[]}]}")
        << "The JSON is broken at line 1, column 30: a comma or a closing bracket is missing.";
    // The missing quote makes the string run on to the next quote in the text, so the parser
    // stumbles somewhere later. The row leaves out the column and the cause, which works because
    // the test only compares the beginning of the message.
    QTest::newRow("a string never closed")
        << QByteArray(R"({"sessions":[{"id":"s-1}],"solves":[]})")
        << "The JSON is broken at line 1, column";
}

// The parser's own English text never reaches the user.
void TstImport::brokenJsonSaysWhere()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, reason);
    const ImportResult result = ImportBytes(json);
    QVERIFY(!result.ok());
    QVERIFY2(result.error.startsWith(reason), qPrintable(result.error));
    QVERIFY(result.sets.empty());
}

// Cubeast's steps become the attempts' phases, in date order like the solves.
void TstImport::smartCubeAttempts()
{
    const ImportResult result = ImportFile(FixturePath(u"cubeast.csv"_qs));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.sets.size(), std::size_t{1});
    const DataSet &set = result.sets[0];
    QCOMPARE(set.phaseNames, QStringList({u"Cross"_qs, u"F2L"_qs, u"OLL"_qs, u"PLL"_qs}));
    // Four attempts but only three valid times: the DNF stands third among the attempts and is
    // missing from the times.
    QCOMPARE(set.attempts.size(), std::size_t{4});
    QCOMPARE(ValidTimes(set.attempts), set.times);
    QCOMPARE(DnfCount(set.attempts), set.dnfCount);

    const Attempt &first = set.attempts[0];
    QCOMPARE(first.seconds, 11.23f);
    QCOMPARE(first.date, std::optional<std::int64_t>(1700000011230));
    // The four steps add up to the time: 1.53 + 5.6 + 2.3 + 1.8 = 11.23. They are given in seconds
    // and compared exactly, so the conversion from milliseconds must round to the same floats as
    // these literals.
    QCOMPARE(first.phases, std::vector<float>({1.53f, 5.6f, 2.3f, 1.8f}));
    QVERIFY(!first.plusTwo && !first.dnf);
    // A DNF keeps the time the timer stopped at and the steps it reached.
    const Attempt &dnf = set.attempts[2];
    QVERIFY(dnf.dnf);
    QCOMPARE(dnf.seconds, 9.87f);
    // Two steps of four, 1.4 + 8.47 = 9.87, which is the time at which the timer stopped. Steps
    // that were never reached must be left out and not filled with zeros.
    QCOMPARE(dnf.phases, std::vector<float>({1.4f, 8.47f}));
    const Attempt &penalised = set.attempts[3];
    QVERIFY(penalised.plusTwo);
    QCOMPARE(penalised.seconds, 13.73f);
    QCOMPARE(penalised.phases.size(), std::size_t{4});

    // The file's dates are exact to the millisecond and must stay so. The first solve's date is
    // the same instant as the date of the first attempt above.
    QCOMPARE(set.firstSolve, std::optional(QDateTime::fromMSecsSinceEpoch(1700000011230, Qt::UTC)));
    QCOMPARE(set.lastSolve, std::optional(QDateTime::fromMSecsSinceEpoch(1700000400000, Qt::UTC)));
}

// The first four columns are text because they are put into a CSV line as they are, with times in
// milliseconds. A flag alone does not tell whether its 2 s are in the result already; the gap
// between time and timer_time does. A gap of 0 means they still have to be added, while 13230 -
// 11230 = 2000 means one penalty is included.
void TstImport::smartCubePenalty_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("timerTime");
    QTest::addColumn<QString>("oneTurnAway");
    QTest::addColumn<QString>("inspection");
    QTest::addColumn<float>("seconds");
    QTest::addColumn<bool>("plusTwo");
    QTest::newRow("no penalty") << "11230"
                                << "11230"
                                << "false"
                                << "false" << 11.23f << false;
    // The result is already 2 s above the timer: the flag is in it.
    QTest::newRow("inspection, included") << "13230"
                                          << "11230"
                                          << "false"
                                          << "true" << 13.23f << true;
    QTest::newRow("one turn away, included") << "13230"
                                             << "11230"
                                             << "true"
                                             << "false" << 13.23f << true;
    // The result is the timer's time: the flag's 2 s are added.
    QTest::newRow("inspection, not included") << "11230"
                                              << "11230"
                                              << "false"
                                              << "true" << 13.23f << true;
    // Both penalties apply, so the total rises by 4 s, from 11.23 to 15.23. plusTwo is only a yes
    // or no and does not say that there were two of them.
    QTest::newRow("both, not included") << "11230"
                                        << "11230"
                                        << "true"
                                        << "true" << 15.23f << true;
    // Here the gap is 15230 - 11230 = 4000 ms, which covers both flags, and nothing may be added.
    // Adding even one penalty more would give 17.23.
    QTest::newRow("both, included") << "15230"
                                    << "11230"
                                    << "true"
                                    << "true" << 15.23f << true;
    // Spreadsheet programs write true and false in capitals when they save a CSV again. "TRUE"
    // must count as set and "False" as not set, which leaves one penalty to add.
    QTest::newRow("flags in capitals") << "11230"
                                       << "11230"
                                       << "TRUE"
                                       << "False" << 13.23f << true;
}

void TstImport::smartCubePenalty()
{
    QFETCH(QString, time);
    QFETCH(QString, timerTime);
    QFETCH(QString, oneTurnAway);
    QFETCH(QString, inspection);
    QFETCH(float, seconds);
    QFETCH(bool, plusTwo);
    // arg() with four values fills %1 to %4 in a single pass. The order is that of the header:
    // time, timer_time, then the two flags. The line carries one step of 1530 ms, so a phase is
    // present as it would be in a real export.
    const QString text =
        u"id,date,dnf,time,solving_method,timer_time,one_turn_away_two_second_penalty,"
        u"inspection_two_second_penalty,step_0_name,step_0_time\n"
        u"c-1,2023-11-14T22:13:31.230Z,false,%1,CFOP,%2,%3,%4,Cross,1530\n"_qs.arg(
            time, timerTime, oneTurnAway, inspection);
    const ImportResult result = ImportText(text);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.format, u"Cubeast CSV"_qs);
    const DataSet &set = result.sets.at(0);
    QCOMPARE(set.times, TimeList{seconds});
    QCOMPARE(set.attempts.at(0).seconds, seconds);
    QCOMPARE(set.attempts.at(0).plusTwo, plusTwo);
}

void TstImport::millisecondsGuessedOnlyWithoutAUnit()
{
    // A false here does not mean that the column was read as seconds. It only says that nothing
    // had to be guessed, because the header names the unit or the values are not whole numbers in
    // the thousands.
    for (const auto &[fixture, guessed] :
         {std::pair{"sheet_whole_ms.csv", true}, std::pair{"sheet_named_seconds.tsv", false},
          std::pair{"sheet_ms.csv", false}, std::pair{"sheet.tsv", false}}) {
        const ImportResult result = ImportFile(FixturePath(QString::fromLatin1(fixture)));
        QVERIFY2(result.ok(), fixture);
        QVERIFY2(result.sets.at(0).millisecondsGuessed == guessed, fixture);
    }
    // Whole seconds under 1,000 stay seconds, and one decimal time decides
    // for the whole column.
    for (const QString &text : {u"Time\n12\n13\n1500\n"_qs, u"Time\n11230\n9870\n12.5\n"_qs}) {
        const ImportResult result = ImportText(text);
        QVERIFY(!result.sets.at(0).millisecondsGuessed);
        // Catches a column that was divided by 1000 without being marked as guessed: the 12 of the
        // first text would become 0.012.
        QVERIFY2(result.sets.at(0).times.front() > 11.0f, qPrintable(text));
    }
}

// An empty list of times is a signal to the test and does not mean that no times are expected. It
// is used where a row checks only the guess and an upper bound.
void TstImport::tableUnitsAndQuotes_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<TimeList>("times");
    QTest::addColumn<bool>("guessed");
    QTest::addColumn<int>("skipped");
    const TimeList ms{12.34f, 13.0f};
    const QByteArray rows = "12340,1\n13000,2\n";
    // These spellings all name milliseconds, with round or square brackets, an underscore, a space
    // or capitals. Since the unit is stated, 12340 becomes 12.34 and guessed stays false. The name
    // is passed through "%s" so that it can never be taken for a format string itself.
    for (const char *name : {"Time (ms)", "time_ms", "Time [ms]", "Time(millis)", "Time ms",
                             "Solve time (milliseconds)", "TIME_MSEC"})
        QTest::addRow("%s", name) << QByteArray(name) + ",n\n" + rows << ms << false << 0;
    // The same numbers under a header that says seconds stay 12340 s and 13000 s, however unlikely
    // such solves are. A stated unit beats the guess.
    for (const char *name : {"Time (s)", "Time [s]", "time_s", "Time in seconds", "Time secs"})
        QTest::addRow("%s", name) << QByteArray(name) + ",n\n" + rows
                                  << TimeList{12340.0f, 13000.0f} << false << 0;
    QTest::newRow("one column in ms")
        << QByteArray("Time (ms)\n12340\n13000\n") << ms << false << 0;
    QTest::newRow("one column, guessed") << QByteArray("Time\n12340\n13000\n") << ms << true << 0;
    // With a single column the comma cannot be a separator, so "12,34" is one time with a decimal
    // comma and not two cells.
    QTest::newRow("one column of seconds")
        << QByteArray("Time [s]\n12,34\n13\n") << TimeList{12.34f, 13.0f} << false << 0;
    QTest::newRow("time of day beside the solve time")
        << QByteArray("Time of day,Solve time\n10:15:30,12.34\n10:16:30,13.00\n") << ms << false
        << 0;
    // Going by its header alone, "Time" would be a good match, but its cells are times of day.
    // Read as a solve, 10:15:30 would be 36,930 s. The cells have to be looked at before the
    // column is chosen.
    QTest::newRow("clock values under \"Time\"")
        << QByteArray("Time,Solve time\n10:15:30,12.34\n10:16:30,13.00\n") << ms << false << 0;
    // The limit of the rule above: 1:02:05.45 also has hours, minutes and seconds, but it is a
    // solve of 3600 + 125.45 = 3725.45 s and must be kept.
    QTest::newRow("an hour's solve is no clock")
        << QByteArray("Time,Scramble\n1:02:05.45,R U\n1:01:00.00,F\n")
        << TimeList{3725.45f, 3660.0f} << false << 0;
    // The guess: cells that are no time say nothing, a negative one is skipped.
    QTest::newRow("negative cell in a guessed column")
        << QByteArray("Time,n\n12340,1\n-5,2\n13000,3\n11500,4\n") << TimeList{12.34f, 13.0f, 11.5f}
        << true << 1;
    // A cell with a word in it is skipped and counted, but it has no say in whether the column is
    // in milliseconds.
    QTest::newRow("note in a guessed column")
        << QByteArray("Time,n\n12340,1\nfast,2\n13000,3\n") << ms << true << 1;
    QByteArray manyWhole = "Time,n\n";
    // Twelve whole numbers, from 11000 to 12100 in steps of 100, which read as 11.0 s to 12.1 s
    // once they are taken for milliseconds.
    for (int i = 0; i < 12; ++i)
        manyWhole += QByteArray::number(11000 + i * 100) + ",x\n";
    // One fraction among thirteen cells must not overturn the guess, whereas in
    // millisecondsGuessedOnlyWithoutAUnit() one among three does. The share of such cells counts,
    // not their mere presence. The times are left open here and only bounded by the test.
    QTest::newRow("one fraction among twelve whole") << manyWhole + "12.5,y\n"
                                                     << TimeList{} << true << 0;
    // An unclosed quote skips its row; the rows after it are read.
    QTest::newRow("unclosed quote in a table")
        << QByteArray("Time,Comment\n12.34,\"ok\"\n9.99,\"cut\n13.00,fine\n11.50,\n")
        << TimeList{12.34f, 13.0f, 11.5f} << false << 1;
    // The quote opens in the last row and nothing follows that could close it. That row is skipped
    // although its time can be read, just like a row with an unclosed quote in the middle of a
    // table.
    QTest::newRow("unclosed quote in its last row")
        << QByteArray("Time;Comment\n12.34;ok\n13.00;\"") << TimeList{12.34f} << false << 1;
    QTest::newRow("csTimer CSV") << QByteArray("No.;Time;Comment;Scramble;Date\n"
                                               "1;12.34;\"nice;R U;2024-01-01 10:00:00\n"
                                               "2;13.00;;F;2024-01-01 10:01:00\n")
                                 << TimeList{13.0f} << false << 1;
}

// A header says the unit, the column and whether a guess is needed; no row
// read wrong takes the rows after it along.
void TstImport::tableUnitsAndQuotes()
{
    QFETCH(QByteArray, content);
    QFETCH(TimeList, times);
    QFETCH(bool, guessed);
    QFETCH(int, skipped);
    const ImportResult result = ImportBytes(content);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.sets.size(), std::size_t{1});
    const DataSet &set = result.sets[0];
    // For a row with an open list, every time must be below 13 s. A column left in seconds would
    // hold 11000 and fail, while the "12.5" passes.
    if (!times.empty())
        QVERIFY2(set.times == times,
                 "got " + Describe(set.times) + ", expected " + Describe(times));
    else
        QVERIFY(std::all_of(set.times.begin(), set.times.end(), [](float t) { return t < 13.0f; }));
    QCOMPARE(set.millisecondsGuessed, guessed);
    QCOMPARE(set.skippedCount, skipped);
}

// skipped counts entries that the list's rules could not read. When a line is not a row of times,
// it is skipped as a whole and counts once, however many numbers are in it.
void TstImport::rowsOfCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TimeList>("times");
    QTest::addColumn<int>("dnf");
    QTest::addColumn<int>("skipped");
    const TimeList three{12.34f, 13.0f, 11.5f};
    QTest::newRow("spreadsheet row") << "12.34\t13.00\t11.50" << three << 0 << 0;
    QTest::newRow("spaces") << "12.34 13.00  11.50\n" << three << 0 << 0;
    // Two tabs in a row enclose an empty cell, which is not counted as skipped. The rows join into
    // one list in reading order, and 1:02.00 is 62 s.
    QTest::newRow("rows over lines") << "12.34\t13.00\r\n11.50\t\t1:02.00\r\n"
                                     << TimeList{12.34f, 13.0f, 11.5f, 62.0f} << 0 << 0;
    // Spaces separate the cells here, yet the one inside "[good time]" belongs to a comment.
    // Brackets must be honoured before the line is split.
    QTest::newRow("comments with spaces") << "12.5[good time] 13.5\n14.5[time]\t15.5"
                                          << TimeList{12.5f, 13.5f, 14.5f, 15.5f} << 0 << 0;
    QTest::newRow("DNF and +2 cells")
        << "12.34\tDNF(9.00)\t15.05+" << TimeList{12.34f, 15.05f} << 1 << 0;
    // Not rows of times: left to the list's rules as before.
    QTest::newRow("a label and a time") << "Average: 12.34\n13.00" << TimeList{13.0f} << 0 << 1;
    // The leading numbers could be read as solves of 1 s and 2 s. Both lines are refused instead,
    // so the set is empty with two skipped, which is better than a list mixed with solve numbers.
    QTest::newRow("a solve number") << "1\t12.34\n2\t13.00" << TimeList{} << 0 << 2;
    QTest::newRow("time and scramble") << "12.34 R U R' U'\n13.00" << TimeList{13.0f} << 0 << 1;
}

void TstImport::rowsOfCells()
{
    QFETCH(QString, text);
    QFETCH(TimeList, times);
    QFETCH(int, dnf);
    QFETCH(int, skipped);
    const ImportResult result = ImportText(text);
    QVERIFY(result.ok());
    QCOMPARE(result.format, u"Plain list"_qs);
    const DataSet &set = result.sets.at(0);
    QVERIFY2(set.times == times, "got " + Describe(set.times) + ", expected " + Describe(times));
    QCOMPARE(set.dnfCount, dnf);
    QCOMPARE(set.skippedCount, skipped);
}

// leftOut counts phases and not solves, and one impossible phase costs the solve its whole split.
// In the csTimer backup three of the four solves are at fault with three phases each, which gives
// 9. The first one has phase 2 ending at 14 s in a solve of 12 s, so its last phase would last -2
// s. The values of 1e308 lie far beyond the range of a float.
void TstImport::impossiblePhasesLeftOut_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<QList<int>>("phaseCounts"); // each attempt's phases kept
    QTest::newRow("csTimer text") << QByteArray("12.34=3.00+20.00, 11.00=4.00+7.00") << 2
                                  << QList<int>{0, 2};
    // [penalty, total, end of phase 2, end of phase 1], in ms.
    QTest::newRow("csTimer backup")
        << QByteArray(R"({"session1":[[[0,12000,14000,5000],"R","",1700000000],)"
                      R"([[0,12000,1e308,5000],"U","",1700000060],)"
                      R"([[0,12000,8000,-1e308],"F","",1700000090],)"
                      R"([[0,11000,7000,4000],"L","",1700000120]]})")
        << 9 << QList<int>{0, 0, 0, 3};
    // -1.00 and 13.00 do add up to the time of 12.00, so checking the sum is not enough: each
    // phase must also be possible by itself. The second solve, 4.00 + 7.00 = 11.00, keeps both.
    QTest::newRow("csTimer CSV") << QByteArray("No.;Time;Comment;Scramble;Date;P.1;P.2\n"
                                               "1;12.00;;R;2024-01-01 10:00:00;-1.00;13.00\n"
                                               "2;11.00;;U;2024-01-01 10:01:00;4.00;7.00\n")
                                 << 2 << QList<int>{0, 2};
    // A split at 15.0 in a solve of 12.0 would make phases of 15 s and -3 s, and both are left
    // out. The other one gives 4.0 and 11.0 - 4.0 = 7.0.
    QTest::newRow("Block Keeper JSON split past the time")
        << QByteArray(R"({"puzzles":[{"name":"3x3x3","sessions":[{"name":"S","records":[)"
                      R"({"time":12.0,"result":"OK","split":[15.0]},)"
                      R"({"time":11.0,"result":"OK","split":[4.0]}]}]}]})")
        << 2 << QList<int>{0, 2};
    // Two of the five solves have faults and lose four steps each, which makes 8. formats() checks
    // for the same fixture that all five times survive.
    QTest::newRow("smart cube") << ReadFixture(u"cubeast_phase_faults.csv"_qs) << 8
                                << QList<int>{4, 0, 4, 0, 4};
    QTest::newRow("smart cube, every step possible")
        << ReadFixture(u"cubeast.csv"_qs) << 0 << QList<int>{4, 4, 2, 4};
}

// A split that cannot be true is left out and counted; the solve keeps its total.
void TstImport::impossiblePhasesLeftOut()
{
    QFETCH(QByteArray, content);
    QFETCH(int, leftOut);
    QFETCH(QList<int>, phaseCounts);
    const ImportResult result = ImportBytes(content);
    QVERIFY2(result.ok(), qPrintable(result.error));
    const DataSet &set = result.sets.at(0);
    QCOMPARE(set.phasesLeftOut, leftOut);
    QList<int> counts;
    for (const Attempt &attempt : set.attempts) {
        counts << int(attempt.phases.size());
        // Besides the counts, each phase that was kept must lie between 0 and the time of its
        // solve. NaN fails both comparisons, so a phase that is no number is caught as well.
        for (const float phase : attempt.phases)
            QVERIFY2(phase >= 0 && phase <= attempt.seconds, DescribeAttempts(set.attempts));
    }
    QCOMPARE(counts, phaseCounts);
}

void TstImport::twistyRows_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<TimeList>("times");
    QTest::addColumn<int>("skipped");
    // The header is bare and separated by commas, while the rows below are quoted and separated by
    // semicolons. The importer must not take the separator of the rows from the header.
    const QByteArray header =
        "Puzzle,Category,Time(millis),Date(millis),Scramble,Penalty,Comment\n";
    // The first comment runs over two lines and holds quotes that are not escaped. Its second line
    // begins with a quote, as a new row would, but it is still part of the comment, so there are
    // two solves and nothing is skipped.
    QTest::newRow("comment line starting with a quote") << header
            + "\"333\";\"Normal\";\"11230\";\"1700000011230\";\"R U\";\"0\";\"a\n\"b\" c\"\n"
              "\"333\";\"Normal\";\"12500\";\"1700000100000\";\"F\";\"0\";\"\"\n"
                                                        << TimeList{11.23f, 12.5f} << 0;
    // The file ends within the time field. The "125" that is left could pass for 0.125 s, but the
    // row is incomplete and is skipped.
    QTest::newRow("last row cut short") << header
            + "\"333\";\"Normal\";\"11230\";\"1700000011230\";\"R U\";\"0\";\"\"\n"
              "\"333\";\"Normal\";\"125" << TimeList{11.23f}
                                        << 1;
    // A short row in the middle must not swallow the next one to make up for its missing fields.
    // The solve of 12.5 s after it is still read.
    QTest::newRow("row of too few fields in the middle") << header
            + "\"333\";\"Normal\";\"11230\";\"1700000011230\";\"R U\";\"0\";\"\"\n"
              "\"333\";\"Normal\";\"1\"\n"
              "\"333\";\"Normal\";\"12500\";\"1700000100000\";\"F\";\"0\";\"\"\n"
                                                         << TimeList{11.23f, 12.5f} << 1;
    // The unreadable row comes first here, before any good one has been seen. It still has to be
    // counted in the "Normal" set that the second row belongs to.
    QTest::newRow("unreadable time") << header
            + "\"333\";\"Normal\";\"abc\";\"1700000011230\";\"R U\";\"0\";\"\"\n"
              "\"333\";\"Normal\";\"12500\";\"1700000100000\";\"F\";\"0\";\"\"\n"
                                     << TimeList{12.5f} << 1;
}

// Twisty Timer's backup: a row that cannot be read is skipped and counted
// in its neighbour's set, never a set "0 solves" of its own.
void TstImport::twistyRows()
{
    QFETCH(QByteArray, content);
    QFETCH(TimeList, times);
    QFETCH(int, skipped);
    for (const bool crLf : {false, true}) {
        // Both kinds of line end are tried because the rows have to be told apart from line breaks
        // inside a quoted comment, and that has to work with CR LF too.
        const ImportResult result = ImportBytes(crLf ? WithCrLf(content) : content);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.format, u"Twisty Timer backup"_qs);
        QCOMPARE(result.sets.size(), std::size_t{1});
        QCOMPARE(result.sets[0].name, u"Normal"_qs);
        QVERIFY2(result.sets[0].times == times, Describe(result.sets[0].times));
        QCOMPARE(result.sets[0].skippedCount, skipped);
    }
}

void TstImport::utf16WithoutAMark_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("format");
    QTest::addColumn<TimeList>("times");
    // Writes each UTF-16 unit as two bytes in the wanted order and adds no byte order mark, so the
    // importer has to work out both the encoding and the order from the bytes. For digits and line
    // ends one byte of each pair is 0.
    const auto utf16 = [](const QString &text, bool little) {
        QByteArray bytes;
        for (const QChar c : text) {
            const auto low = static_cast<char>(c.unicode() & 0xff);
            const auto high = static_cast<char>(c.unicode() >> 8);
            bytes.append(little ? low : high).append(little ? high : low);
        }
        return bytes;
    };
    const QString list = u"12.34\r\n13.00\r\n11.50\r\n"_qs;
    const TimeList three{12.34f, 13.0f, 11.5f};
    QTest::newRow("list, little-endian") << utf16(list, true) << u"Plain list"_qs << three;
    QTest::newRow("list, big-endian") << utf16(list, false) << u"Plain list"_qs << three;
    // "é" still has a high byte of 0, but U+5F20 does not, so the encoding has to be recognised
    // even when some characters have no zero byte. The decimal comma in "12,34" must come through
    // as well.
    QTest::newRow("table with a name") << utf16(u"Time;Name\n12,34;Caf\u00e9\n13;\u5f20\n"_qs, true)
                                       << u"Table"_qs << TimeList{12.34f, 13.0f};
}

void TstImport::utf16WithoutAMark()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, format);
    QFETCH(TimeList, times);
    ImportResult result = ImportBytes(content);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.format, format);
    QVERIFY2(result.sets.at(0).times == times, Describe(result.sets.at(0).times));
    // The same from a file, which is read chunk by chunk when it is no UTF-16.
    QTemporaryDir dir;
    QFile file(dir.filePath(u"times.txt"_qs));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // The file has to be closed before it is imported by name, so that the short text has left the
    // buffer.
    file.close();
    result = ImportFile(file.fileName());
    QVERIFY2(result.ok(), qPrintable(result.error));
    QVERIFY(result.sets.at(0).times == times);
}

// A U+202E in a set's name would turn the rest of a menu's or list's row around.
void TstImport::bidiControlsLeaveNames()
{
    // Made at run time: a literal holding them is what this test guards against.
    const auto controls = [](std::initializer_list<char16_t> units) {
        // Builds the text from the code units it is given, so that the invisible characters appear
        // in this source only as numbers.
        QString text;
        for (const char16_t unit : units)
            text += QChar(unit);
        return text;
    };
    // Puts controls in the middle and at the end of the name. Only they may go, and the space
    // after "OH" must stay, so "OH emag" is left.
    const QString name =
        u"OH "_qs + controls({0x202E, 0x2066}) + u"emag"_qs + controls({0x2069, 0x200F});
    // The session data is JSON stored inside a JSON string, hence the escaped quotes. A control
    // also follows the scramble type: left in place it would make an id that differs from "333"
    // without anyone seeing why.
    const QString backup =
        uR"({"session1":[[[0,12340],"R","",1700000000]],"properties":{"sessionData":)"
        uR"("{\"1\":{\"name\":\"%1\",\"opt\":{\"scrType\":\"333%2\"}}}"}})"_qs.arg(
            name, controls({0x061C}));
    const ImportResult result = ImportBytes(backup.toUtf8());
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.sets.at(0).name, u"OH emag"_qs);
    QCOMPARE(result.sets.at(0).event, u"333"_qs);
    QVERIFY(!DescribeDataSet(result.sets.at(0)).contains(QChar(0x202e)));
    // Other writing stays as it is.
    const QString twisty =
        u"Puzzle,Category,Time(millis),Date(millis),Scramble,Penalty,Comment\n"
        uR"("333";"אב %1x";"11230";"1700000011230";"R U";"0";"")"_qs.arg(controls({0x202D}));
    const ImportResult hebrew = ImportBytes(twisty.toUtf8());
    QVERIFY2(hebrew.ok(), qPrintable(hebrew.error));
    // Hebrew letters run from right to left by themselves and are ordinary text. Only the U+202D
    // is removed; both letters, the space and the x remain.
    QCOMPARE(hebrew.sets.at(0).name, u"\u05d0\u05d1 x"_qs);
}

void TstImport::ambiguousNameIsRefused()
{
    // Twisty Timer names each puzzle's first category "Normal".
    const ImportResult result = ImportFile(FixturePath(u"twisty_backup_megaminx.txt"_qs));
    QCOMPARE(result.sets.size(), std::size_t{2});
    // "Normal" is written exactly as in the file and "normal" is not, and both fit two sets. The
    // message repeats the choice as it was typed and gives each set with its event, the only part
    // by which the user can tell them apart.
    for (const QString &choice : {u"Normal"_qs, u"normal"_qs}) {
        QString error;
        QVERIFY(!ChooseDataSet(result, choice, &error));
        QVERIFY2(
            error.startsWith(u"Several sets are called \""_qs + choice
                             + u"\"; choose one by its number:\n1. Megaminx \u00b7 Normal, "_qs),
            qPrintable(error));
        QVERIFY2(error.contains(u"\n2. 3x3x3 \u00b7 Normal, 1 solve"_qs), qPrintable(error));
    }
    // The number is the way out that the message offers, so it has to work where the name does
    // not.
    QCOMPARE(ChooseDataSet(result, u"2"_qs, nullptr), std::optional<std::size_t>(1));

    // An exact name that one set has wins over names in other cases.
    ImportResult cased;
    // The two names differ only in case. "oh" fits the second one exactly and takes it, while "Oh"
    // fits neither exactly and both when case is ignored, so it is refused and both are listed.
    cased.sets.resize(2);
    cased.sets[0].name = u"OH"_qs;
    cased.sets[1].name = u"oh"_qs;
    QCOMPARE(ChooseDataSet(cased, u"oh"_qs, nullptr), std::optional<std::size_t>(1));
    QString error;
    QVERIFY(!ChooseDataSet(cased, u"Oh"_qs, &error));
    QVERIFY2(error.contains(u"\n1. OH"_qs) && error.contains(u"\n2. oh"_qs), qPrintable(error));
}

void TstImport::longListingIsCut()
{
    ImportResult result;
    result.sets.resize(100000);
    for (std::size_t i = 0; i < result.sets.size(); ++i)
        result.sets[i].name = u"Session %1"_qs.arg(i + 1);
    QString error;
    QVERIFY(!ChooseDataSet(result, QString(), &error));
    const QStringList lines = error.split(u'\n');
    QCOMPARE(lines.size(), 1 + 50 + 1);
    QCOMPARE(lines[50], u"50. Session 50, no solves"_qs);
    QCOMPARE(lines.last(), u"and 99950 more"_qs);
    // The names start at "Session 1", so this one fits no set. An unknown name gives the same
    // shortened list, 52 lines with 51 line feeds between them.
    QVERIFY(!ChooseDataSet(result, u"Session 0"_qs, &error));
    QCOMPARE(error.count(u'\n'), 51);
    // Sets that share a name are listed by their numbers in the file, as many.
    for (std::size_t i = 0; i < result.sets.size(); i += 2)
        result.sets[i].name = u"Normal"_qs;
    QVERIFY(!ChooseDataSet(result, u"Normal"_qs, &error));
    const QStringList shared = error.split(u'\n');
    QCOMPARE(shared.size(), 1 + 50 + 1);
    // Every second set is renamed, which gives the numbers 1, 3, 5 and so on. The second entry
    // must say 3, its number in the file and not its place in this list, because that is the
    // number the user will type. Of 50,000 such sets 50 are shown, which leaves 49,950.
    QCOMPARE(shared[2], u"3. Normal, no solves"_qs);
    QCOMPARE(shared.last(), u"and 49950 more"_qs);
}

// Messages are composed from parts that may end in a full stop of their own:
// none may end up with two.
void TstImport::messagesEndInOneFullStop()
{
    // Collects as many messages as the importer and ChooseDataSet() can easily be made to give,
    // then checks them all with the same rules. A new kind of refusal is covered by adding an
    // input for it here or a fixture in one of the two folders.
    QStringList messages;
    QDir fixtures(QStringLiteral(TAMBERLUNE_FIXTURES));
    for (const QString &folder : {u"formats"_qs, u"refused"_qs}) {
        const QDir dir(fixtures.filePath(folder));
        for (const QString &name : dir.entryList(QDir::Files))
            messages << ImportFile(dir.filePath(name)).error;
    }
    // Each of these breaks in a different way: cut off after a colon or inside an array, a bracket
    // missing, text after the end, an invalid escape and a missing colon. Each leads to a message
    // made of a position and a cause.
    for (const QByteArray &json : {QByteArray(R"({"a":)"), QByteArray(R"({"session1":[[[0,1])"),
                                   QByteArray(R"({"sessions":[{"id":1})"), QByteArray("{} x"),
                                   QByteArray(R"({"a":"\q"})"), QByteArray(R"({"a" 1})")})
        messages << ImportBytes(json).error;
    QTemporaryDir dir;
    messages << ImportFile(dir.filePath(u"missing.txt"_qs)).error << ImportFile(dir.path()).error;
    const ImportResult backup = ImportFile(FixturePath(u"cstimer_backup.txt"_qs));
    // No choice, a number out of range and an unknown name: all three are refused for this backup
    // of three sets, each with its own opening line before the list.
    for (const QString &choice : {QString(), u"9"_qs, u"Main"_qs}) {
        QString error;
        ChooseDataSet(backup, choice, &error);
        messages << error;
    }
    QString error;
    ChooseDataSet(ImportFile(FixturePath(u"twisty_backup_megaminx.txt"_qs)), u"Normal"_qs, &error);
    messages << error;
    // A result with no sets at all leaves nothing to list, and the message must still end
    // properly.
    ChooseDataSet(ImportResult(), QString(), &error);
    messages << error;
    // Files that were read without trouble add an empty error to the list. These are taken out so
    // that the check of the count below sees real messages only.
    messages.removeAll(QString());
    // Makes sure that messages were in fact collected. With a wrong path or with imports that
    // never fail, the loop below would have next to nothing to look at.
    QVERIFY(messages.size() > 15);
    for (const QString &message : messages) {
        // ".." is the mark of two full stops joined, and ".:" of a complete sentence used as the
        // beginning of another. The name of the JSON library is looked for as well, since it would
        // show that the parser's own text had leaked into a message.
        QVERIFY2(!message.contains(u".."_qs) && !message.contains(u".:"_qs), qPrintable(message));
        QVERIFY2(!message.contains(u"simdjson"_qs, Qt::CaseInsensitive), qPrintable(message));
    }
}

// A stream has no size to check up front: /dev/zero would otherwise be
// buffered up to the size limit before being refused.
void TstImport::streamRefusedAtFirstChunk()
{
    // Systems without this device, such as Windows, skip the test. Elsewhere the device gives zero
    // bytes without end, so the import can only finish if it gives up early, and the NULs make
    // "binary" the reason.
    if (!QFileInfo(u"/dev/zero"_qs).isReadable())
        QSKIP("no /dev/zero here");
    const ImportResult result = ImportFile(u"/dev/zero"_qs);
    QVERIFY(!result.ok());
    QVERIFY2(result.error.contains(u"binary"_qs), qPrintable(result.error));
}

// Runs the tests with a QCoreApplication only, so no display is needed. The importer and whatever
// it calls must therefore get by without fonts, widgets or a clipboard object; pasted text is
// handed over as a string.
QTEST_GUILESS_MAIN(TstImport)
#include "tst_import.moc"

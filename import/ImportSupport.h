// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "import/Import.h"

#include <QCoreApplication>
#include <QList>
#include <QStringView>

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

// Pieces shared by the format readers.

// Collects one set's solves as a reader meets them and puts them in solve
// order at the end. Times are summed in double and rounded to float once.
class SetBuilder
{
public:
    QString name;
    QString event;

    // A time from a timer's file as shown (`plusTwo`: a +2 is in it); one of
    // 0 or less is skipped and counted.
    void addTime(double value, std::optional<qint64> msecsSinceEpoch = std::nullopt,
                 bool plusTwo = false, std::vector<float> phases = {});
    // A raw time and the penalty the file keeps apart from it; a raw time of
    // 0 or less is skipped and counted, whatever the penalty.
    void addTimeWithPenalty(double raw, double penalty,
                            std::optional<qint64> msecsSinceEpoch = std::nullopt,
                            std::vector<float> phases = {});
    // A time of 0 or less that the reader met before adding anything to it.
    void addNonPositive()
    {
        ++skipped;
        ++nonPositive;
    }
    // A time of a plain list, read by ParseTimes' rules; one of 0 or less
    // is skipped and counted, as in a timer's file.
    void addListedTime(float value, bool plusTwo = false, std::vector<float> phases = {});
    // `stoppedAt`: where the timer stopped, when the file keeps it.
    void addDnf(std::optional<qint64> msecsSinceEpoch = std::nullopt,
                float stoppedAt = std::numeric_limits<float>::quiet_NaN(),
                std::vector<float> phases = {});
    void addUnreadable() { ++skipped; }
    void reserve(std::size_t solves)
    {
        seconds.reserve(solves);
        flags.reserve(solves);
    }
    bool empty() const { return seconds.empty() && skipped == 0; }

    // `sortByTime`: for files whose solves come in no set order, a stable
    // sort on the timestamps (a solve without one counts as the epoch).
    DataSet finish(bool sortByTime = false);

private:
    // Kept compact while reading (a float, a flag byte and, once any solve
    // has a date, a timestamp a solve; phases only where a solve has them)
    // and turned into attempts once, at their final count: a list of a
    // million attempts that grows by doubling would need three times its room.
    TimeList seconds;
    std::vector<std::uint8_t> flags;
    std::vector<qint64> stamps;
    std::vector<std::pair<std::size_t, std::vector<float>>> phaseLists;
    int skipped = 0;
    int nonPositive = 0;
    int phasesLeftOut = 0;
    void add(float time, bool plusTwo, bool dnf, std::optional<qint64> msecsSinceEpoch,
             std::vector<float> phases);
};

namespace importformats {

// After reading a large text, hands the freed heap back to the system: the
// allocator otherwise keeps what a million small token copies left behind.
void GiveBackMemory(qsizetype textSize);

// The readers of the table of formats (FormatTable.cpp), by the files they
// live in. Those that may return nothing find on a closer look that the
// content is not their format; a result may still hold an error.
ImportResult ReadCsTimerCsv(QStringView text);
ImportResult ReadCubeTimeCsv(QStringView text);
ImportResult ReadTwistyBackup(QStringView text, bool cubic);
ImportResult ReadBlockKeeperCsv(QStringView text);
ImportResult ReadCubeDeskCsv(QStringView text);
ImportResult ReadMateusCsv(QStringView text);
std::optional<ImportResult> ReadSpreadsheet(QStringView text);

bool IsCsTimerStatistics(const QList<QStringView> &lines);
bool IsDcTimer(const QList<QStringView> &lines);
ImportResult ReadCsTimerStatistics(QStringView text);
ImportResult ReadCubeTimeText(QStringView text);
ImportResult ReadCubeDeskText(QStringView text);
std::optional<ImportResult> ReadTwistyExport(QStringView text);
ImportResult ReadDcTimer(QStringView text);
ImportResult ReadPlainList(QStringView text);
// The smart-cube CSV (Cubeast), recognised by its columns.
std::optional<ImportResult> ReadSmartCubeCsv(QStringView text);

// A timer's backup or export that holds no solve at all is refused, naming
// what it is: "not a timer file" would send the user after the wrong fault.
ImportResult RefuseEmptyExport(ImportResult result);

// The error of a streamed read that stopped at broken JSON, never shown:
// WithJsonFault words it with its line and column.
inline const QString kBrokenJson = QStringLiteral("\x01broken JSON");

// Removes the characters that set a text's direction by hand: embeddings and
// overrides (U+202A-U+202E), isolates (U+2066-U+2069) and the marks U+200E,
// U+200F and U+061C.
void RemoveBidiControls(QString &text);

// A reader's result holding the one set it read.
ImportResult OneSet(QString format, DataSet set);

// A C-locale decimal number ("12.5", "-1e3") without the toolkit's costly
// locale checks; white space around it is allowed.
std::optional<double> ReadDecimal(QStringView text);

// "DNF" or "DNS" in a token.
bool IsDnfToken(QStringView token);

// What a shown token ("15.05+", "12.34=3.00+9.34") says beyond its time:
// whether a +2 is in it and its phases, first phase first.
struct ShownDetails
{
    bool plusTwo = false;
    std::vector<float> phases;
};
ShownDetails DetailsOfShownToken(QStringView token);

// A token as csTimer and CubeDesk show it, the +2 already counted in:
// a DNF, a time, or an unreadable solve.
// `phases`, when the file keeps them apart from the token, win over the
// token's own.
void AddShownToken(QStringView token, SetBuilder &set,
                   std::optional<qint64> msecsSinceEpoch = std::nullopt,
                   std::vector<float> phases = {});

} // namespace importformats

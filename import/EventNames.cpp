// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "import/EventNames.h"

#include <QCoreApplication>

namespace {

enum class Puzzle {
    Cube2,
    Cube3,
    Cube4,
    Cube5,
    Cube6,
    Cube7,
    Clock,
    Megaminx,
    Pyraminx,
    Skewb,
    SquareOne,
    Fto,
    BigFto,
    MirrorBlocks,
    Other,
};

enum class Way {
    Plain,
    OneHanded,
    Blindfolded,
    FewestMoves,
    MultiBlind,
};

struct Event
{
    QStringView id;
    Puzzle puzzle = Puzzle::Other;
    Way way = Way::Plain;
};

// Every id of csTimer's scramble types, CubeTime's, CubeDesk's cube types
// and Twisty and Cubic Timer's puzzles that names a known event. Ids are
// matched exactly: "333" and "333oh" are different events.
constexpr Event kEvents[] = {
    // csTimer
    {u"333", Puzzle::Cube3, Way::Plain},
    {u"222so", Puzzle::Cube2, Way::Plain},
    {u"444wca", Puzzle::Cube4, Way::Plain},
    {u"555wca", Puzzle::Cube5, Way::Plain},
    {u"666wca", Puzzle::Cube6, Way::Plain},
    {u"777wca", Puzzle::Cube7, Way::Plain},
    {u"333ni", Puzzle::Cube3, Way::Blindfolded},
    {u"333fm", Puzzle::Cube3, Way::FewestMoves},
    {u"333oh", Puzzle::Cube3, Way::OneHanded},
    {u"clkwca", Puzzle::Clock, Way::Plain},
    {u"mgmp", Puzzle::Megaminx, Way::Plain},
    {u"pyrso", Puzzle::Pyraminx, Way::Plain},
    {u"skbso", Puzzle::Skewb, Way::Plain},
    {u"ftoso", Puzzle::Fto, Way::Plain},
    {u"sqrs", Puzzle::SquareOne, Way::Plain},
    {u"444bld", Puzzle::Cube4, Way::Blindfolded},
    {u"555bld", Puzzle::Cube5, Way::Blindfolded},
    {u"r3ni", Puzzle::Cube3, Way::MultiBlind},
    // CubeTime writes 3x3 BLD as its own id
    {u"333bld", Puzzle::Cube3, Way::Blindfolded},
    // CubeDesk
    {u"222", Puzzle::Cube2, Way::Plain},
    {u"444", Puzzle::Cube4, Way::Plain},
    {u"555", Puzzle::Cube5, Way::Plain},
    {u"666", Puzzle::Cube6, Way::Plain},
    {u"777", Puzzle::Cube7, Way::Plain},
    {u"sq1", Puzzle::SquareOne, Way::Plain},
    {u"pyram", Puzzle::Pyraminx, Way::Plain},
    {u"clock", Puzzle::Clock, Way::Plain},
    {u"skewb", Puzzle::Skewb, Way::Plain},
    {u"minx", Puzzle::Megaminx, Way::Plain},
    {u"333mirror", Puzzle::MirrorBlocks, Way::Plain},
    {u"222oh", Puzzle::Cube2, Way::OneHanded},
    {u"333bl", Puzzle::Cube3, Way::Blindfolded},
    {u"other", Puzzle::Other, Way::Plain},
    // Twisty Timer and Cubic Timer
    {u"mega", Puzzle::Megaminx, Way::Plain},
    {u"pyra", Puzzle::Pyraminx, Way::Plain},
    {u"333mbld", Puzzle::Cube3, Way::MultiBlind},
    {u"333fmc", Puzzle::Cube3, Way::FewestMoves},
    {u"fto", Puzzle::Fto, Way::Plain},
    {u"bfto", Puzzle::BigFto, Way::Plain},
};

QString PuzzleName(Puzzle puzzle)
{
    switch (puzzle) {
    case Puzzle::Cube2:
        return QStringLiteral("2x2x2");
    case Puzzle::Cube3:
        return QStringLiteral("3x3x3");
    case Puzzle::Cube4:
        return QStringLiteral("4x4x4");
    case Puzzle::Cube5:
        return QStringLiteral("5x5x5");
    case Puzzle::Cube6:
        return QStringLiteral("6x6x6");
    case Puzzle::Cube7:
        return QStringLiteral("7x7x7");
    case Puzzle::Clock:
        return QCoreApplication::translate("TimesDistributionDialog", "Clock");
    case Puzzle::Megaminx:
        return QCoreApplication::translate("TimesDistributionDialog", "Megaminx");
    case Puzzle::Pyraminx:
        return QCoreApplication::translate("TimesDistributionDialog", "Pyraminx");
    case Puzzle::Skewb:
        return QCoreApplication::translate("TimesDistributionDialog", "Skewb");
    case Puzzle::SquareOne:
        return QCoreApplication::translate("TimesDistributionDialog", "Square-1");
    case Puzzle::Fto:
        return QCoreApplication::translate("TimesDistributionDialog", "FTO");
    case Puzzle::BigFto:
        return QCoreApplication::translate("TimesDistributionDialog", "Big FTO");
    case Puzzle::MirrorBlocks:
        return QCoreApplication::translate("TimesDistributionDialog", "Mirror Blocks");
    case Puzzle::Other:
        return QCoreApplication::translate("TimesDistributionDialog", "Other");
    }
    return {};
}

} // namespace

QString EventName(QStringView id)
{
    for (const Event &event : kEvents) {
        if (event.id != id)
            continue;
        QString puzzle = PuzzleName(event.puzzle);
        switch (event.way) {
        case Way::Plain:
            return puzzle;
        case Way::OneHanded:
            return QCoreApplication::translate("TimesDistributionDialog", "%1 One-Handed")
                .arg(puzzle);
        case Way::Blindfolded:
            return QCoreApplication::translate("TimesDistributionDialog", "%1 Blindfolded")
                .arg(puzzle);
        case Way::FewestMoves:
            return QCoreApplication::translate("TimesDistributionDialog", "%1 Fewest Moves")
                .arg(puzzle);
        case Way::MultiBlind:
            return QCoreApplication::translate("TimesDistributionDialog", "%1 Multi-Blind")
                .arg(puzzle);
        }
    }
    return id.toString();
}

QString DataSetTitle(const DataSet &set)
{
    QString event = set.event.isEmpty() ? QString() : EventName(set.event);
    if (event.isEmpty())
        return set.name;
    if (set.name.isEmpty() || set.name == event)
        return event;
    return event + u" \u00b7 "_qs + set.name;
}

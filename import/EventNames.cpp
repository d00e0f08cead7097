// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "import/EventNames.h"

#include <QCoreApplication>

namespace {

// Turns the short event ids that timers write into names for the user. A constant table, kEvents,
// pairs each known id with either a puzzle and a way of solving it or a text of its own; EventName
// scans it, builds the text and hands back the id itself when no row matches. DataSetTitle joins
// that name with the name of the set. The table holds untranslated strings and translation happens
// on each call, so a title follows the translators installed at that moment. The translated texts
// share one context, which must be the same where a text is marked and where it is looked up.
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
    // Default of Event::puzzle and the value Named() and Fixed() fill in. Its name is shown only
    // for a row that is named by its puzzle, such as the id "other".
    Other,
};

// Tells EventName how to build the text. From OneHanded to WithFeet the puzzle's name goes into
// the %1 of a translated pattern, while Named and Fixed use Event::name instead of the puzzle. A
// new value needs its own case in EventName; without one its rows are passed over and their ids
// shown raw.
enum class Way {
    Plain,
    OneHanded,
    Blindfolded,
    FewestMoves,
    MultiBlind,
    WithFeet,
    Named, // `name` is a text of its own, translated
    Fixed, // `name` is written the same in every language (PLL, 2x2x2 EG1)
};

// One row of kEvents. Its members are plain views, enums and pointers to literals, which lets the
// table be constexpr. The defaults keep rows short: {u"333", Puzzle::Cube3} leaves way at Plain
// and both pointers null. A Named or Fixed row must have a name, since EventName uses it untested;
// the two helpers below take it as an argument for that reason.
struct Event
{
    QStringView id;
    Puzzle puzzle = Puzzle::Other;
    Way way = Way::Plain;
    // For Named this is the source text that translate() uses as its key, for Fixed the finished
    // name in UTF-8. It stays null in rows that are named by their puzzle.
    const char *name = nullptr;
    const char *arg = nullptr; // fills the %1 of a Named text
};

// Builds a row whose text is translated. The caller wraps the text in QT_TRANSLATE_NOOP, which
// marks it for lupdate but leaves the string as it is; without the mark lupdate would not collect
// it from here. A text with %1 needs arg as well: "%1 edges" with "4x4x4" becomes "4x4x4 edges".
constexpr Event Named(QStringView id, const char *name, const char *arg = nullptr)
{
    return {id, Puzzle::Other, Way::Named, name, arg};
}

// Builds a row whose text carries no translation mark. arg is null because EventName fills no
// placeholder in a Fixed name: "2x2x2 EG1" is shown letter for letter.
constexpr Event Fixed(QStringView id, const char *name)
{
    return {id, Puzzle::Other, Way::Fixed, name, nullptr};
}

// Every id of csTimer's scramble types, CubeTime's, CubeDesk's cube types
// and Twisty and Cubic Timer's puzzles that names a known event. Ids are
// matched exactly: "333" and "333oh" are different events. A scrambler or a
// notation of its own (SiGN, random move, optimal) is the same event to a
// cuber, so it takes the puzzle's name.
constexpr Event kEvents[] = {
    // csTimer: the WCA events
    {u"333", Puzzle::Cube3},
    {u"222so", Puzzle::Cube2},
    {u"444wca", Puzzle::Cube4},
    {u"555wca", Puzzle::Cube5},
    {u"666wca", Puzzle::Cube6},
    {u"777wca", Puzzle::Cube7},
    {u"333ni", Puzzle::Cube3, Way::Blindfolded},
    {u"333fm", Puzzle::Cube3, Way::FewestMoves},
    {u"333oh", Puzzle::Cube3, Way::OneHanded},
    {u"clkwca", Puzzle::Clock},
    {u"mgmp", Puzzle::Megaminx},
    {u"pyrso", Puzzle::Pyraminx},
    {u"skbso", Puzzle::Skewb},
    {u"ftoso", Puzzle::Fto},
    {u"sqrs", Puzzle::SquareOne},
    {u"444bld", Puzzle::Cube4, Way::Blindfolded},
    {u"555bld", Puzzle::Cube5, Way::Blindfolded},
    {u"r3ni", Puzzle::Cube3, Way::MultiBlind},
    // csTimer: times typed in or from online rounds
    //: A session of times typed in by hand, not timed by the timer.
    Named(u"input", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Times typed in")),
    Named(u"remoteComp", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Online competition")),
    Named(u"remoteBattle", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Online battle")),
    Named(u"remoteOther", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Remote timer")),
    // csTimer: 3x3x3 and its training cases
    {u"333o", Puzzle::Cube3},
    {u"333noob", Puzzle::Cube3},
    Named(u"edges", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Edges only")),
    Named(u"corners", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Corners only")),
    Named(u"nocache_333bldspec", QT_TRANSLATE_NOOP("TimesDistributionDialog", "BLD helper")),
    {u"333ft", Puzzle::Cube3, Way::WithFeet},
    //: A 3x3x3 session with scrambles the user set up.
    Named(u"333custom", QT_TRANSLATE_NOOP("TimesDistributionDialog", "3x3x3 custom")),
    Fixed(u"pll", "PLL"),
    Fixed(u"oll", "OLL"),
    Named(u"lsll2", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Last slot + last layer")),
    Named(u"ll", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Last layer")),
    Fixed(u"zbll", "ZBLL"),
    Fixed(u"coll", "COLL"),
    Fixed(u"cll", "CLL"),
    Fixed(u"ell", "ELL"),
    Fixed(u"2gll", "2GLL"),
    Fixed(u"zzll", "ZZLL"),
    Fixed(u"zbls", "ZBLS"),
    Fixed(u"eols", "EOLS"),
    Fixed(u"wvls", "WVLS"),
    Fixed(u"vls", "VLS"),
    //: Scrambles with the cross already solved, to train the first two layers.
    Named(u"f2l", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Cross solved")),
    Fixed(u"eoline", "EOLine"),
    Named(u"easyc", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Easy cross")),
    Named(u"easyxc", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Easy XCross")),
    Named(u"sbrx", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Roux second block")),
    Fixed(u"cmll", "CMLL"),
    Fixed(u"lse", "LSE"),
    Fixed(u"lsemu", "LSE \u27e8M,U\u27e9"),
    Fixed(u"mt3qb", "Mehta 3QB"),
    Fixed(u"mteole", "Mehta EOLE"),
    Fixed(u"mttdr", "Mehta TDR"),
    Fixed(u"mt6cp", "Mehta 6CP"),
    Fixed(u"mtcdrll", "Mehta CDRLL"),
    Fixed(u"mtl5ep", "Mehta L5EP"),
    Fixed(u"ttll", "Mehta TTLL"),
    // csTimer: 3x3x3 subsets
    //: A 3x3x3 scrambled with R and U turns only; keep the angle brackets.
    Named(u"2gen", QT_TRANSLATE_NOOP("TimesDistributionDialog", "2-gen %1"), "\u27e8R,U\u27e9"),
    Named(u"2genl", QT_TRANSLATE_NOOP("TimesDistributionDialog", "2-gen %1"), "\u27e8L,U\u27e9"),
    Named(u"roux", QT_TRANSLATE_NOOP("TimesDistributionDialog", "2-gen %1"), "\u27e8M,U\u27e9"),
    //: A 3x3x3 scrambled with three faces' turns only; keep the angle brackets.
    Named(u"3gen_F", QT_TRANSLATE_NOOP("TimesDistributionDialog", "3-gen %1"), "\u27e8F,R,U\u27e9"),
    Named(u"3gen_L", QT_TRANSLATE_NOOP("TimesDistributionDialog", "3-gen %1"), "\u27e8R,U,L\u27e9"),
    Named(u"RrU", QT_TRANSLATE_NOOP("TimesDistributionDialog", "3-gen %1"), "\u27e8R,r,U\u27e9"),
    Named(u"half", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Half turns only")),
    Named(u"lsll", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Last slot + last layer")),
    // csTimer: the other puzzles' scramblers and training cases
    {u"222o", Puzzle::Cube2},
    Fixed(u"2223", "2x2x2 3-gen"),
    Fixed(u"222eg", "2x2x2 EG"),
    Fixed(u"222eg0", "2x2x2 CLL"),
    Fixed(u"222eg1", "2x2x2 EG1"),
    Fixed(u"222eg2", "2x2x2 EG2"),
    Fixed(u"222tcp", "2x2x2 TCLL+"),
    Fixed(u"222tcn", "2x2x2 TCLL-"),
    Fixed(u"222lsall", "2x2x2 LS"),
    //: A puzzle's scrambles that leave no solved bar.
    Named(u"222nb", QT_TRANSLATE_NOOP("TimesDistributionDialog", "%1 no bar"), "2x2x2"),
    {u"444m", Puzzle::Cube4},
    {u"444", Puzzle::Cube4},
    {u"444yj", Puzzle::Cube4},
    //: Only the edges of a big cube are scrambled.
    Named(u"4edge", QT_TRANSLATE_NOOP("TimesDistributionDialog", "%1 edges"), "4x4x4"),
    Fixed(u"RrUu", "4x4x4 \u27e8R,r,U,u\u27e9"),
    {u"555", Puzzle::Cube5},
    Named(u"5edge", QT_TRANSLATE_NOOP("TimesDistributionDialog", "%1 edges"), "5x5x5"),
    {u"666si", Puzzle::Cube6},
    {u"666p", Puzzle::Cube6},
    {u"666s", Puzzle::Cube6},
    Named(u"6edge", QT_TRANSLATE_NOOP("TimesDistributionDialog", "%1 edges"), "6x6x6"),
    {u"777si", Puzzle::Cube7},
    {u"777p", Puzzle::Cube7},
    {u"777s", Puzzle::Cube7},
    Named(u"7edge", QT_TRANSLATE_NOOP("TimesDistributionDialog", "%1 edges"), "7x7x7"),
    {u"clk", Puzzle::Clock},
    {u"clko", Puzzle::Clock},
    {u"clkc", Puzzle::Clock},
    {u"clke", Puzzle::Clock},
    {u"mgmc", Puzzle::Megaminx},
    {u"mgmo", Puzzle::Megaminx},
    //: A Megaminx scrambled with R and U turns only; keep the angle brackets.
    Named(u"minx2g", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Megaminx 2-gen %1"),
          "\u27e8R,U\u27e9"),
    Named(u"mlsll",
          QT_TRANSLATE_NOOP("TimesDistributionDialog", "Megaminx last slot + last layer")),
    Named(u"mgmpll", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Megaminx PLL")),
    Named(u"mgmll", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Megaminx last layer")),
    {u"pyro", Puzzle::Pyraminx},
    {u"pyrm", Puzzle::Pyraminx},
    Named(u"pyrl4e", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Pyraminx L4E")),
    Named(u"pyr4c", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Pyraminx 4 tips")),
    Named(u"pyrnb", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Pyraminx no bar")),
    {u"skbo", Puzzle::Skewb},
    {u"skb", Puzzle::Skewb},
    Named(u"skbnb", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Skewb no bar")),
    Named(u"sqrcsp", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Square-1 CSP")),
    {u"sq1h", Puzzle::SquareOne},
    {u"sq1t", Puzzle::SquareOne},
    Named(u"15prp", QT_TRANSLATE_NOOP("TimesDistributionDialog", "15 puzzle")),
    Named(u"15prap", QT_TRANSLATE_NOOP("TimesDistributionDialog", "15 puzzle")),
    Named(u"15prmp", QT_TRANSLATE_NOOP("TimesDistributionDialog", "15 puzzle")),
    Named(u"15p", QT_TRANSLATE_NOOP("TimesDistributionDialog", "15 puzzle")),
    Named(u"15pat", QT_TRANSLATE_NOOP("TimesDistributionDialog", "15 puzzle")),
    Named(u"15pm", QT_TRANSLATE_NOOP("TimesDistributionDialog", "15 puzzle")),
    Named(u"8prp", QT_TRANSLATE_NOOP("TimesDistributionDialog", "8 puzzle")),
    Named(u"8prap", QT_TRANSLATE_NOOP("TimesDistributionDialog", "8 puzzle")),
    Named(u"8prmp", QT_TRANSLATE_NOOP("TimesDistributionDialog", "8 puzzle")),
    Named(u"133", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Floppy Cube (1x3x3)")),
    Named(u"223", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Tower Cube (2x2x3)")),
    Named(u"233", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Domino (2x3x3)")),
    Fixed(u"334", "3x3x4"),
    Fixed(u"335", "3x3x5"),
    Fixed(u"336", "3x3x6"),
    Fixed(u"337", "3x3x7"),
    Fixed(u"888", "8x8x8"),
    Fixed(u"999", "9x9x9"),
    Fixed(u"101010", "10x10x10"),
    Fixed(u"111111", "11x11x11"),
    Fixed(u"cubennn", "NxNxN"),
    Named(u"gearso", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Gear Cube")),
    Named(u"gearo", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Gear Cube")),
    Named(u"gear", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Gear Cube")),
    Named(u"klmso", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Kilominx")),
    Named(u"klmp", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Kilominx")),
    Fixed(u"cm3", "Cmetrick"),
    Fixed(u"cm2", "Cmetrick Mini"),
    Named(u"giga", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Gigaminx")),
    Named(u"heli", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Helicopter Cube")),
    Named(u"redim", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Redi Cube")),
    Named(u"redi", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Redi Cube")),
    Named(u"ivyso", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Ivy Cube")),
    Named(u"ivyo", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Ivy Cube")),
    Named(u"ivy", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Ivy Cube")),
    Named(u"mpyr", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Master Pyraminx")),
    Named(u"prcp", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Pyraminx Crystal")),
    Named(u"prco", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Pyraminx Crystal")),
    //: A Siamese Cube, two 3x3x3s sharing a block of the size in %1.
    Named(u"sia113", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Siamese Cube (%1 block)"),
          "1x1x3"),
    Named(u"sia123", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Siamese Cube (%1 block)"),
          "1x2x3"),
    Named(u"sia222", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Siamese Cube (%1 block)"),
          "2x2x2"),
    Fixed(u"sq2", "Square-2"),
    Named(u"sfl", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Super Floppy")),
    Named(u"ssq1t", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Super Square-1")),
    Fixed(u"ufo", "UFO"),
    {u"fto", Puzzle::Fto},
    Named(u"bic", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Bicube")),
    Named(u"bsq", QT_TRANSLATE_NOOP("TimesDistributionDialog", "Bandaged Square-1")),
    // csTimer: relays; the WCA's scrambles make the same event
    //: A relay of several puzzles solved in one go; %1 names them ("2-4": 2x2x2 to 4x4x4).
    Named(u"r3", QT_TRANSLATE_NOOP("TimesDistributionDialog", "%1 relay"), "3x3x3"),
    Named(u"r234", QT_TRANSLATE_NOOP("TimesDistributionDialog", "%1 relay"), "2-4"),
    Named(u"r2345", QT_TRANSLATE_NOOP("TimesDistributionDialog", "%1 relay"), "2-5"),
    Named(u"r23456", QT_TRANSLATE_NOOP("TimesDistributionDialog", "%1 relay"), "2-6"),
    Named(u"r234567", QT_TRANSLATE_NOOP("TimesDistributionDialog", "%1 relay"), "2-7"),
    Named(u"r234w", QT_TRANSLATE_NOOP("TimesDistributionDialog", "%1 relay"), "2-4"),
    Named(u"r2345w", QT_TRANSLATE_NOOP("TimesDistributionDialog", "%1 relay"), "2-5"),
    Named(u"r23456w", QT_TRANSLATE_NOOP("TimesDistributionDialog", "%1 relay"), "2-6"),
    Named(u"r234567w", QT_TRANSLATE_NOOP("TimesDistributionDialog", "%1 relay"), "2-7"),
    Fixed(u"rmngf", "Mini Guildford"),
    // CubeTime writes 3x3 BLD as its own id
    {u"333bld", Puzzle::Cube3, Way::Blindfolded},
    // CubeDesk; its 444 and 555 are csTimer's too
    {u"222", Puzzle::Cube2},
    {u"666", Puzzle::Cube6},
    {u"777", Puzzle::Cube7},
    {u"sq1", Puzzle::SquareOne},
    {u"pyram", Puzzle::Pyraminx},
    {u"clock", Puzzle::Clock},
    {u"skewb", Puzzle::Skewb},
    {u"minx", Puzzle::Megaminx},
    {u"333mirror", Puzzle::MirrorBlocks},
    {u"222oh", Puzzle::Cube2, Way::OneHanded},
    {u"333bl", Puzzle::Cube3, Way::Blindfolded},
    {u"other", Puzzle::Other},
    // Twisty Timer and Cubic Timer
    {u"mega", Puzzle::Megaminx},
    {u"pyra", Puzzle::Pyraminx},
    {u"333mbld", Puzzle::Cube3, Way::MultiBlind},
    {u"333fmc", Puzzle::Cube3, Way::FewestMoves},
    {u"bfto", Puzzle::BigFto},
};

// Gives the name that stands alone for a Plain event or goes into the %1 of the patterns in
// EventName.
QString PuzzleName(Puzzle puzzle)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a puzzle added to the enum but not named here.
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
        // translate() is given literals here so that lupdate finds each text together with its
        // context. Where no translation is installed it returns the source text, so this stays
        // "Clock".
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
    // Reached only by a value outside the enum; the null string then reads as an empty name.
    return {};
}

} // namespace

// Looks the id up row by row and returns from the first match, so if an id stood in two rows the
// later one would have no effect. The result does not depend on the view passed in.
QString EventName(QStringView id)
{
    for (const Event &event : kEvents) {
        // The comparison is case-sensitive and takes the whole id: "pll" gives "PLL", while "Pll"
        // matches no row and comes back unchanged.
        if (event.id != id)
            continue;
        // Fetched once ahead of the switch, as six of the eight ways use it. Named and Fixed rows
        // have texts of their own and leave it aside.
        QString puzzle = PuzzleName(event.puzzle);
        switch (event.way) {
        // Several ids can lead to one name: "444wca", "444m" and "444yj" all give "4x4x4".
        case Way::Plain:
            return puzzle;
        // The pattern is translated first and the puzzle put in afterwards, so a language can
        // place the puzzle's name where its grammar wants it. "333oh" becomes "3x3x3 One-Handed"
        // and "222oh" becomes "2x2x2 One-Handed".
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
        case Way::WithFeet:
            return QCoreApplication::translate("TimesDistributionDialog", "%1 With Feet")
                .arg(puzzle);
        case Way::Named: {
            // The name is looked up at run time under the context its row was marked with; the two
            // must agree, or translate() finds nothing and returns the English text.
            QString name = QCoreApplication::translate("TimesDistributionDialog", event.name);
            // Only a row with an arg has a %1 to fill; calling arg() on a text without one makes
            // Qt print a warning. "r234" holds "%1 relay" and "2-4", so it gives "2-4 relay". The
            // arg is read as UTF-8 because some hold angle brackets outside ASCII, as "2gen" does.
            return event.arg != nullptr ? name.arg(QString::fromUtf8(event.arg)) : name;
        }
        case Way::Fixed:
            return QString::fromUtf8(event.name);
        }
    }
    // Each case above returns, so the loop ends only when no row has the id. The text is then
    // passed through: "my event" is shown as "my event", and an empty id gives an empty string.
    return id.toString();
}

// Builds the title from two parts, either of which may be empty; with both empty the title is
// empty too. The last line fills both placeholders with one arg() call, which replaces them in a
// single pass, so a %1 inside a set's name is kept as written.
QString DataSetTitle(const DataSet &set)
{
    QString event = set.event.isEmpty() ? QString() : EventName(set.event);
    if (event.isEmpty())
        return set.name;
    // Equal names would only repeat themselves: id "333" with a set named "3x3x3" gives "3x3x3",
    // not "3x3x3 · 3x3x3". The comparison is with the translated name, so a set that carries the
    // event's name in another language keeps both parts.
    if (set.name.isEmpty() || set.name == event)
        return event;
    //: A set named by its event and the name the timer gives it: "3x3x3 · Main".
    return QCoreApplication::translate("TimesDistributionDialog", "%1 · %2").arg(event, set.name);
}

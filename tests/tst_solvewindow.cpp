// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include <QtTest>

#include "stats/SolveWindow.h"

#include <cstdint>
#include <optional>

// Tests the functions that parse solve bounds, cut parts out of a solve list, describe a part and
// compare two parts. The helpers build lists in which a solve's time in seconds equals its 1-based
// number, so a part can be turned back into text such as "3 4 5" and compared with what a row
// expects. Undated lists exercise selection by number; a second list with fixed UTC dates
// exercises days, months and zone offsets. Table rows are written with the short text forms, so
// the selection and comparison tests also depend on the parsers. The metatype declarations let the
// test tables carry these types as columns.
Q_DECLARE_METATYPE(AttemptList)
Q_DECLARE_METATYPE(std::optional<SolveBound>)

namespace {

// The 64-bit type matters: milliseconds since 1970 for a date in 2024 are far beyond the 32-bit
// range.
constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kDay = 24 * kHour;

// Midnight UTC of a day, in ms.
std::int64_t Midnight(const char *day)
{
    // The result is dereferenced unchecked, so the text must be a valid day. Day 19782
    // (2024-02-29), for example, becomes 19782 * 86,400,000 = 1,709,164,800,000 ms.
    return *ParseDay(day) * kDay;
}

// Solve number k (1-based) takes k seconds, so a part's times name its solves.
AttemptList Numbered(int n)
{
    AttemptList attempts;
    for (int k = 1; k <= n; ++k)
        attempts.push_back({static_cast<float>(k), false, false, std::nullopt, {}});
    return attempts;
}

// Solves on known days: two on 2024-01-30, one undated, one at 23:30 UTC on
// 2024-01-31, two in February, one on 2024-03-01 at 00:30 UTC.
AttemptList Dated()
{
    // An index is the solve number minus one, so attempts[3] is solve 4. Index 2 is not assigned
    // below, which keeps solve 3 undated; many expected strings rely on that gap.
    AttemptList attempts = Numbered(7);
    attempts[0].date = Midnight("2024-01-30") + 10 * kHour;
    attempts[1].date = Midnight("2024-01-30") + 11 * kHour;
    // Half an hour before midnight: an offset of +60 minutes moves this solve to 2024-02-01.
    attempts[3].date = Midnight("2024-01-31") + 23 * kHour + kHour / 2;
    attempts[4].date = Midnight("2024-02-01") + 9 * kHour;
    attempts[5].date = Midnight("2024-02-29") + 20 * kHour;
    // Half an hour after midnight: an offset of -60 minutes moves this solve back to 2024-02-29.
    attempts[6].date = Midnight("2024-03-01") + kHour / 2;
    return attempts;
}

// Reads the times back as solve numbers, which works only for lists built on Numbered. An empty
// part gives an empty string.
QString Numbers(const SolvePart &part)
{
    QStringList numbers;
    for (const Attempt &a : part.attempts)
        numbers << QString::number(double(a.seconds));
    return numbers.join(QLatin1Char(' '));
}

// The text must parse. A mistyped bound would come back as nullopt, which SelectSolves takes as an
// open end, so the row would test a different range without saying so.
std::optional<SolveBound> Bound(const char *text)
{
    return ParseSolveBound(text);
}

} // namespace

// Qt Test finds the tests through the private slots. A slot ending in _data runs first and fills
// the table, then the slot of the same name runs once per row, so the two names must stay in step.
class TstSolveWindow : public QObject
{
    Q_OBJECT

private slots:
    void parseBound_data();
    void parseBound();
    void dayRoundTrip();
    void select_data();
    void select();
    void lastSolves();
    void datedBetween();
    void describe();
    void parseCompare_data();
    void parseCompare();
    void compare_data();
    void compare();
    void monthNeedsDates();
};

void TstSolveWindow::parseBound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<SolveBound>>("expected");
    // The value is wrapped in an optional because Qt Test requires a streamed value to have
    // exactly the type of its column. The same holds for `none` below, where a bare std::nullopt
    // would not match.
    const auto number = [](std::int64_t n) {
        return std::optional(SolveBound{SolveBound::Kind::Number, n});
    };
    const auto day = [](std::int64_t d) {
        return std::optional(SolveBound{SolveBound::Kind::Day, d});
    };
    const std::optional<SolveBound> none;
    QTest::newRow("number") << "250" << number(250);
    QTest::newRow("first solve") << "1" << number(1);
    QTest::newRow("zero") << "0" << none;
    QTest::newRow("negative") << "-3" << none;
    QTest::newRow("sign") << "+3" << none;
    // The value fits the 64-bit field of a bound, so the parser has to reject it by a limit of its
    // own.
    QTest::newRow("too large") << "99999999999" << none;
    QTest::newRow("epoch") << "1970-01-01" << day(0);
    // 54 years of 365 days give 19710, the 13 leap days from 1972 to 2020 make 19723 for
    // 2024-01-01, and 31 + 28 more days reach 19782.
    QTest::newRow("leap day") << "2024-02-29" << day(19782);
    // A negative day is valid, unlike a negative solve number.
    QTest::newRow("before the epoch") << "1969-12-31" << day(-1);
    QTest::newRow("not a leap year") << "2023-02-29" << none;
    QTest::newRow("month 13") << "2024-13-01" << none;
    QTest::newRow("short month") << "2024-1-01" << none;
    QTest::newRow("other separator") << "2024/01/01" << none;
    QTest::newRow("trailing text") << "12a" << none;
    QTest::newRow("empty") << "" << none;
}

void TstSolveWindow::parseBound()
{
    QFETCH(QString, text);
    QFETCH(std::optional<SolveBound>, expected);
    QCOMPARE(ParseSolveBound(text.toStdString()), expected);
}

void TstSolveWindow::dayRoundTrip()
{
    for (const char *day : {"1970-01-01", "1999-12-31", "2000-02-29", "2024-03-01", "1969-07-20"})
        QCOMPARE(QString::fromStdString(FormatDay(*ParseDay(day))), QString::fromLatin1(day));
    // A solve one ms before midnight belongs to the day before, also before 1970.
    QCOMPARE(DayOf(-1, 0), std::int64_t{-1});
    QCOMPARE(DayOf(kDay - 1, 0), std::int64_t{0});
    // 23:00 UTC plus 60 minutes is exactly midnight, which already counts as the next day.
    QCOMPARE(DayOf(kDay - kHour, 60), std::int64_t{1});
    // 00:30 minus 60 minutes is 30 minutes before the epoch. The division must round down;
    // rounding toward zero would give day 0.
    QCOMPARE(DayOf(kHour / 2, -60), std::int64_t{-1});
}

void TstSolveWindow::select_data()
{
    QTest::addColumn<AttemptList>("attempts");
    QTest::addColumn<std::optional<SolveBound>>("from");
    QTest::addColumn<std::optional<SolveBound>>("to");
    QTest::addColumn<int>("utcOffsetMinutes");
    QTest::addColumn<QString>("expected");

    const std::optional<SolveBound> open;
    QTest::newRow("all") << Numbered(5) << open << open << 0 << "1 2 3 4 5";
    QTest::newRow("numbers, inclusive") << Numbered(10) << Bound("3") << Bound("5") << 0 << "3 4 5";
    QTest::newRow("from a number") << Numbered(10) << Bound("8") << open << 0 << "8 9 10";
    QTest::newRow("to a number") << Numbered(10) << open << Bound("2") << 0 << "1 2";
    QTest::newRow("past the end is clamped")
        << Numbered(10) << Bound("9") << Bound("400") << 0 << "9 10";
    QTest::newRow("starting past the end") << Numbered(10) << Bound("11") << open << 0 << "";
    QTest::newRow("reversed") << Numbered(10) << Bound("5") << Bound("3") << 0 << "";
    QTest::newRow("one day: undated solves are left out")
        << Dated() << Bound("2024-01-30") << Bound("2024-01-31") << 0 << "1 2 4";
    // Solve 6, at 20:00 on the 29th, is in; solve 7, at 00:30 the next day, is out.
    QTest::newRow("the to-day is whole")
        << Dated() << Bound("2024-02-01") << Bound("2024-02-29") << 0 << "5 6";
    QTest::newRow("from a day on") << Dated() << Bound("2024-02-29") << open << 0 << "6 7";
    QTest::newRow("a zone ahead moves a late solve to the next day")
        << Dated() << Bound("2024-02-01") << Bound("2024-02-01") << 60 << "4 5";
    QTest::newRow("a zone behind moves an early solve to the day before")
        << Dated() << Bound("2024-02-29") << Bound("2024-02-29") << -60 << "6 7";
    // Solve 3 lies between the two ends by number, but one day bound is enough to leave out
    // undated solves.
    QTest::newRow("number and day") << Dated() << Bound("2") << Bound("2024-01-31") << 0 << "2 4";
    QTest::newRow("a day without solves")
        << Dated() << Bound("2024-02-10") << Bound("2024-02-11") << 0 << "";
}

void TstSolveWindow::select()
{
    QFETCH(AttemptList, attempts);
    QFETCH(std::optional<SolveBound>, from);
    QFETCH(std::optional<SolveBound>, to);
    QFETCH(int, utcOffsetMinutes);
    QFETCH(QString, expected);
    const SolvePart part = SelectSolves(attempts, from, to, utcOffsetMinutes);
    QCOMPARE(Numbers(part), expected);
    // front() and back() need a non-empty part. Since times equal solve numbers, they also show
    // that the part reports its numbers within the whole list, not within itself.
    if (!part.attempts.empty()) {
        QCOMPARE(part.firstNumber, static_cast<int>(part.attempts.front().seconds));
        QCOMPARE(part.lastNumber, static_cast<int>(part.attempts.back().seconds));
    }
}

void TstSolveWindow::lastSolves()
{

    QCOMPARE(Numbers(LastSolves(Numbered(10), 3)), QStringLiteral("8 9 10"));
    QCOMPARE(Numbers(LastSolves(Numbered(2), 100)), QStringLiteral("1 2"));
    // Asking for zero solves gives an empty part; QCOMPARE treats a null and an empty QString as
    // equal.
    QCOMPARE(Numbers(LastSolves(Numbered(2), 0)), QString());
    QCOMPARE(Numbers(AllSolves(Numbered(3))), QStringLiteral("1 2 3"));
}

// By ms, both ends inclusive and undated solves left out.
void TstSolveWindow::datedBetween()
{
    // This is the exact time of solve 2, so solve 1, an hour earlier, falls outside. The upper end
    // is likewise the exact time of solve 5.
    const std::int64_t from = Midnight("2024-01-30") + 11 * kHour;
    const SolvePart dated = SolvesDatedBetween(Dated(), from, *Dated()[4].date);
    QCOMPARE(Numbers(dated), QStringLiteral("2 4 5"));
    QCOMPARE(dated.firstDay, ParseDay("2024-01-30"));
    QCOMPARE(dated.lastDay, ParseDay("2024-02-01"));
    // Moving each end inward by 1 ms drops solves 2 and 5, which proves that both ends are
    // inclusive.
    QCOMPARE(Numbers(SolvesDatedBetween(Dated(), from + 1, *Dated()[4].date - 1)),
             QStringLiteral("4"));
}

void TstSolveWindow::describe()
{
    QCOMPARE(DescribePart(SelectSolves(Numbered(200), Bound("101"), std::nullopt)),
             std::string("solves 101–200 (100 solves)"));
    QCOMPARE(DescribePart(LastSolves(Numbered(5), 1)), std::string("solve 5 (1 solve)"));
    // Without a day bound the undated solve 3 is counted too; the date range comes from the dated
    // solves alone.
    QCOMPARE(DescribePart(AllSolves(Dated())),
             std::string("solves 1–7 (7 solves, 2024-01-30 to 2024-03-01)"));
    // When the first and last day are the same, the day is printed once.
    QCOMPARE(DescribePart(SelectSolves(Dated(), Bound("2024-01-30"), Bound("2024-01-30"))),
             std::string("solves 1–2 (2 solves, 2024-01-30)"));
    // Picked by date, the numbers span an undated solve the part leaves out.
    QCOMPARE(DescribePart(SelectSolves(Dated(), Bound("2024-01-30"), Bound("2024-01-31"))),
             std::string("solves 1–4 (3 solves, 2024-01-30 to 2024-01-31)"));
    QCOMPARE(DescribePart(SolvePart{}), std::string("no solves"));
}

void TstSolveWindow::parseCompare_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // The kind is stored as an int so that the enum needs no metatype. In invalid rows kind and
    // count are mere fillers, because parseCompare checks them only when parsing succeeded.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::newRow("halves") << "halves" << true << int(CompareSpec::Kind::Halves) << 0;
    QTest::newRow("month") << "month" << true << int(CompareSpec::Kind::Month) << 0;
    QTest::newRow("last:200") << "last:200" << true << int(CompareSpec::Kind::Last) << 200;
    QTest::newRow("last:0") << "last:0" << false << 0 << 0;
    QTest::newRow("last:") << "last:" << false << 0 << 0;
    QTest::newRow("last") << "last" << false << 0 << 0;
    QTest::newRow("last:-5") << "last:-5" << false << 0 << 0;
    QTest::newRow("Halves") << "Halves" << false << 0 << 0;
}

void TstSolveWindow::parseCompare()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, kind);
    QFETCH(int, count);
    const auto comparison = ParseCompareSpec(text.toStdString());
    QCOMPARE(comparison.has_value(), valid);
    if (comparison) {
        QCOMPARE(int(comparison->kind), kind);
        QCOMPARE(comparison->count, count);
    }
}

void TstSolveWindow::compare_data()
{
    QTest::addColumn<AttemptList>("attempts");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("newer");
    QTest::addColumn<QString>("older");

    QTest::newRow("halves, even") << Numbered(6) << "halves"
                                  << "4 5 6"
                                  << "1 2 3";
    QTest::newRow("halves, odd: the middle goes with the newer") << Numbered(5) << "halves"
                                                                 << "3 4 5"
                                                                 << "1 2";
    QTest::newRow("halves of one") << Numbered(1) << "halves"
                                   << "1"
                                   << "";
    QTest::newRow("halves of none") << AttemptList() << "halves"
                                    << ""
                                    << "";
    QTest::newRow("last:3") << Numbered(10) << "last:3"
                            << "8 9 10"
                            << "5 6 7";
    // The newer part is filled first: it takes solves 3 to 6, and the older gets the two that
    // remain.
    QTest::newRow("last:4 of six: the older is short") << Numbered(6) << "last:4"
                                                       << "3 4 5 6"
                                                       << "1 2";
    QTest::newRow("last:8 of six") << Numbered(6) << "last:8"
                                   << "1 2 3 4 5 6"
                                   << "";
    // Solve 7 makes March the newer month. January's solves and the undated solve 3 belong to
    // neither part.
    QTest::newRow("month: March against February") << Dated() << "month"
                                                   << "7"
                                                   << "5 6";

    // The latest solve decides the month, wherever it stands in solve order;
    // January of a new year is compared with December.
    AttemptList turn = Numbered(4);
    turn[0].date = Midnight("2023-12-01");
    turn[1].date = Midnight("2024-01-15");
    turn[2].date = Midnight("2023-12-31") + 23 * kHour;
    // Last in the list but dated in November, so solve 4 is in neither part: solve 2 sets January,
    // and December holds solves 1 and 3.
    turn[3].date = Midnight("2023-11-30");
    QTest::newRow("month across a new year") << turn << "month"
                                             << "2"
                                             << "1 3";
}

void TstSolveWindow::compare()
{
    QFETCH(AttemptList, attempts);
    QFETCH(QString, how);
    QFETCH(QString, newer);
    QFETCH(QString, older);
    // The spec is dereferenced unchecked, so each row's `how` must be a text that ParseCompareSpec
    // accepts.
    const auto comparison = CompareSolves(attempts, *ParseCompareSpec(how.toStdString()));
    // Even an empty list split into halves must give a result, with two empty parts. On failure
    // QVERIFY leaves the slot, so the lines below do not dereference an empty optional.
    QVERIFY(comparison);
    QCOMPARE(Numbers(comparison->newer), newer);
    QCOMPARE(Numbers(comparison->older), older);
}

void TstSolveWindow::monthNeedsDates()
{
    const CompareSpec month{CompareSpec::Kind::Month, 0};
    // With no dated solve there is no latest month, so the outcome is no value rather than two
    // empty parts.
    QVERIFY(!CompareSolves(Numbered(10), month));
    // In a zone one hour ahead, 2024-03-01 00:30 UTC is still March and
    // 2024-01-31 23:30 UTC is already February.
    const auto ahead = CompareSolves(Dated(), month, 60);
    QVERIFY(ahead);
    QCOMPARE(Numbers(ahead->newer), QStringLiteral("7"));
    QCOMPARE(Numbers(ahead->older), QStringLiteral("4 5 6"));
    // One hour behind, that solve falls on 2024-02-29 and February is the newer.
    const auto behind = CompareSolves(Dated(), month, -60);
    QVERIFY(behind);
    QCOMPARE(Numbers(behind->newer), QStringLiteral("5 6 7"));
    // Solve 4 moves to 22:30 on 2024-01-31 and stays in January, now the older month, along with
    // solves 1 and 2.
    QCOMPARE(Numbers(behind->older), QStringLiteral("1 2 4"));
}

// This main creates no application object, so tests added here must not need one. The .moc include
// below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TstSolveWindow)
#include "tst_solvewindow.moc"

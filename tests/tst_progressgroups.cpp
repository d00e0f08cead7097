// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include <QtTest>

#include "AttemptFixtures.h"
#include "stats/Density.h"
#include "stats/ProgressDensity.h"
#include "stats/ProgressGroups.h"
#include "stats/SummaryStats.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

// Tests the splitting of a solve list into months, ISO weeks or runs of N, the streaks at or under
// a target, and the density curves drawn per group with one shared width. A method ending in _data
// fills a table, and the slot named without that ending runs once for each of its rows. The
// helpers number solves by giving the k-th a time of k seconds, so the contents of a group can be
// read back as solve numbers. The metatype declarations let these types travel through the table
// columns.
Q_DECLARE_METATYPE(AttemptList)
Q_DECLARE_METATYPE(GroupingSpec)
Q_DECLARE_METATYPE(TimeList)
Q_DECLARE_METATYPE(std::vector<TimeList>)

namespace {

// Instants are in milliseconds. They need 64 bits: 2024-11-30 is day 20057 since 1970, and 20057 *
// 86,400,000 is about 1.73e12.
constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

// A UTC instant written "YYYY-MM-DD HH:MM".
std::int64_t At(const char *day, int hour = 12, int minute = 0)
{
    // The day must be one ParseDay accepts, since its result is dereferenced at once. Noon is the
    // default hour, so a row that gives no time stays well clear of the day's edges.
    return *ParseDay(day) * kDay + hour * kHour + minute * kMinute;
}

// Solves k seconds long at the given instants, in solve order.
AttemptList DatedAt(std::initializer_list<std::optional<std::int64_t>> dates)
{
    AttemptList attempts;
    // The time counts up for undated entries too, so a solve's seconds are its position in the
    // list. With {none, 2024-05-02, none} the dated solve is number 2, hence the expected
    // "2024-05:2".
    float seconds = 1.0f;
    for (const auto &date : dates)
        attempts.push_back({seconds++, false, false, date, {}});
    return attempts;
}

// Each group as "NAME:SOLVES", the solves the set's numbers (k-second times).
QStringList Described(const SolveGrouping &grouping)
{
    QStringList rows;
    for (const auto &group : grouping.groups) {
        // Solve numbers are listed in the order the group holds them, so a comparison with the
        // expected rows also checks the order inside each group. The cast to int loses nothing
        // because the times are small whole numbers.
        QStringList numbers;
        for (const auto &attempt : group.part.attempts)
            numbers << QString::number(static_cast<int>(attempt.seconds));
        rows << QString::fromStdString(GroupName(group)) + QLatin1Char(':')
                + numbers.join(QLatin1Char(','));
    }
    return rows;
}

// `count` solve-like times around `centre` with a slow tail, repeatable,
// rounded to the hundredth as timers record them.
TimeList Session(int count, float centre, unsigned seed)
{
    TimeList times;
    unsigned state = seed;
    for (int i = 0; i < count; ++i) {
        // Unsigned arithmetic wraps by definition, so a seed gives the same sequence on each run
        // without any library generator.
        state = state * 1664525U + 1013904223U;
        // The low 8 bits are dropped and the other 24 divided by 2^24. A float holds 24 bits
        // exactly, so u stays below 1 and is never rounded up to it.
        const float u = static_cast<float>(state >> 8) / 16777216.0f;
        // The tail starts from zero at u = 0.9 and grows to nearly 8 seconds. For u = 0.95 the
        // time is centre + 1.8 + 4.0, while times without a tail lie from 2 seconds under the
        // centre to 1.6 over it.
        const float tail = u > 0.9f ? (u - 0.9f) * 80.0f : 0.0f;
        times.push_back(std::round((centre + (u - 0.5f) * 4.0f + tail) * 100.0f) / 100.0f);
    }
    return times;
}

// Puts the groups end to end in their given order; an empty group adds nothing. The density rows
// need this list because the width is taken from the whole set, not from its parts.
TimeList Joined(const std::vector<TimeList> &groups)
{
    TimeList whole;
    for (const auto &group : groups)
        whole.insert(whole.end(), group.begin(), group.end());
    return whole;
}

} // namespace

// QtTest finds the slots by name and pairs each one with its _data method, so the two have to be
// renamed together.
class TstProgressGroups : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void groups_data();
    void groups();
    void undatedRefused();
    void streaks_data();
    void streaks();
    void groupDensity_data();
    void groupDensity();
};

void TstProgressGroups::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<GroupingSpec>("rule");
    using K = GroupingSpec::Kind;
    QTest::newRow("month") << "month" << true << GroupingSpec{K::Month, 0};
    QTest::newRow("any case") << "Week" << true << GroupingSpec{K::Week, 0};
    QTest::newRow("count") << "100" << true << GroupingSpec{K::Count, 100};
    // For rows marked invalid the rule is only a filler to complete the row, as the test reads it
    // just when the text should parse.
    QTest::newRow("one solve a group") << "1" << false << GroupingSpec{};
    QTest::newRow("zero") << "0" << false << GroupingSpec{};
    QTest::newRow("negative") << "-5" << false << GroupingSpec{};
    QTest::newRow("trailing") << "100x" << false << GroupingSpec{};
    // Larger than 2,147,483,647, the most a 32-bit int holds: it must be refused, not wrapped to
    // some other count.
    QTest::newRow("beyond int") << "99999999999" << false << GroupingSpec{};
    QTest::newRow("empty") << "" << false << GroupingSpec{};
}

void TstProgressGroups::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(GroupingSpec, rule);
    const auto parsed = ParseGroupingSpec(text.toStdString());
    // A failed QCOMPARE returns from the slot, so the dereference below is reached only when a
    // value is there.
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(*parsed, rule);
}

void TstProgressGroups::groups_data()
{
    QTest::addColumn<AttemptList>("attempts");
    QTest::addColumn<GroupingSpec>("rule");
    // Minutes to add to UTC for local time: 120 is two hours east, and negative values are west.
    QTest::addColumn<int>("offset");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("undated");
    using K = GroupingSpec::Kind;
    const GroupingSpec month{K::Month, 0};
    const GroupingSpec week{K::Week, 0};

    // The last minute of December and the first of January must part at midnight. February has no
    // solves and gets no empty group.
    QTest::newRow("months across the year's end")
        << DatedAt({At("2024-11-30"), At("2024-12-01"), At("2024-12-31", 23, 59),
                    At("2025-01-01", 0, 0), At("2025-03-15")})
        << month << 0 << QStringList{"2024-11:1", "2024-12:2,3", "2025-01:4", "2025-03:5"} << 0;
    // 23:30 UTC on the 31st is already the 1st two hours east, and 00:30 UTC on
    // the 1st still the 31st five hours west.
    QTest::newRow("a zone east moves a late solve on")
        << DatedAt({At("2024-12-31", 23, 30), At("2024-12-15")}) << month << 120
        << QStringList{"2024-12:2", "2025-01:1"} << 0;
    QTest::newRow("a zone west moves an early solve back")
        << DatedAt({At("2025-01-01", 0, 30), At("2025-01-02")}) << month << -300
        << QStringList{"2024-12:1", "2025-01:2"} << 0;
    // Groups come in calendar order, while the solves inside one keep their solve order: April's
    // solve 2 is listed first, then May with 1 and 3.
    QTest::newRow("dates out of solve order go to their own month")
        << DatedAt({At("2024-05-02"), At("2024-04-30"), At("2024-05-20")}) << month << 0
        << QStringList{"2024-04:2", "2024-05:1,3"} << 0;
    QTest::newRow("undated solves are counted, not grouped")
        << DatedAt({std::nullopt, At("2024-05-02"), std::nullopt}) << month << 0
        << QStringList{"2024-05:2"} << 2;
    // 2020-12-31 is a Thursday: its week is 2020's 53rd, and 2021-01-03 (a
    // Sunday) still in it; 2021-01-04 starts week 1 of 2021. 2024-12-30, a
    // Monday, starts week 1 of 2025.
    QTest::newRow("ISO weeks across the year's end")
        << DatedAt({At("2020-12-28"), At("2021-01-03"), At("2021-01-04"), At("2024-12-29"),
                    At("2024-12-30")})
        << week << 0 << QStringList{"2020-W53:1,2", "2021-W01:3", "2024-W52:4", "2025-W01:5"} << 0;
    // 1969-12-29 is a Monday three days before day 0, so its instant is negative. Its week
    // contains Thursday 1970-01-01, which makes it week 1 of 1970.
    QTest::newRow("a week before the epoch")
        << DatedAt({At("1969-12-29"), At("1970-01-04"), At("1970-01-05")}) << week << 0
        << QStringList{"1970-W01:1,2", "1970-W02:3"} << 0;
    QTest::newRow("every N, the last group short")
        << Ramp(7) << GroupingSpec{K::Count, 3} << 0
        << QStringList{"solves 1-3:1,2,3", "solves 4-6:4,5,6", "solves 7-7:7"} << 0;
    // The braces hold positions from zero, so solves 2 and 3 are the DNFs. Both still take a place
    // in their run, which keeps the groups at two solves each.
    QTest::newRow("every N, DNFs stay in their run")
        << Ramp(4, {1, 2}) << GroupingSpec{K::Count, 2} << 0
        << QStringList{"solves 1-2:1,2", "solves 3-4:3,4"} << 0;
    // A count rule on an empty set succeeds with no groups, whereas undatedRefused expects a month
    // rule on an empty set to give no result.
    QTest::newRow("every N of an empty set")
        << AttemptList{} << GroupingSpec{K::Count, 5} << 0 << QStringList{} << 0;
}

void TstProgressGroups::groups()
{
    QFETCH(AttemptList, attempts);
    QFETCH(GroupingSpec, rule);
    QFETCH(int, offset);
    QFETCH(QStringList, expected);
    QFETCH(int, undated);
    const auto grouping = GroupSolves(attempts, rule, offset);
    // A refused grouping tests false, and stopping here keeps the lines below from dereferencing
    // it.
    QVERIFY(grouping);
    QCOMPARE(Described(*grouping), expected);
    QCOMPARE(grouping->undated, undated);
    // Every attempt is in exactly one group or counted as undated.
    std::size_t grouped = 0;
    for (const auto &group : grouping->groups) {
        grouped += group.part.attempts.size();
        QVERIFY(group.part.firstNumber >= 1);
        QVERIFY(group.part.firstNumber <= group.part.lastNumber);
    }
    // Both sides count attempts, DNFs included, so a solve lost or put into two groups shows up
    // even where the names look right.
    QCOMPARE(grouped + static_cast<std::size_t>(undated), attempts.size());
}

void TstProgressGroups::undatedRefused()
{
    // A calendar rule needs at least one dated solve. Some undated solves among dated ones are
    // merely counted, as a row of groups_data shows.
    QVERIFY(!GroupSolves(Ramp(10), {GroupingSpec::Kind::Month, 0}));
    QVERIFY(!GroupSolves(Ramp(10), {GroupingSpec::Kind::Week, 0}));
    QVERIFY(!GroupSolves({}, {GroupingSpec::Kind::Month, 0}));
}

void TstProgressGroups::streaks_data()
{
    QTest::addColumn<AttemptList>("attempts");
    QTest::addColumn<float>("target");
    QTest::addColumn<int>("longest");
    QTest::addColumn<int>("current");
    // The runs here are 2, 3 and 1 long: the DNF ends the first and 12.00 the second, leaving 9.90
    // as the current run.
    QTest::newRow("a DNF ends a run")
        << Attempts("9.00 9.50 DNF 9.10 9.20 9.30 12.00 9.90") << 10.0f << 3 << 1;
    // The number before the plus already contains the penalty. 11.10 is over the target though
    // 9.10 without the penalty would not be, so only the last two solves form a run.
    QTest::newRow("a +2 that lands over the target ends it")
        << Attempts("9.00 11.10+ 9.50 9.60") << 10.0f << 2 << 2;
    QTest::newRow("a +2 still under the target keeps it")
        << Attempts("7.00 9.80+ 9.50") << 10.0f << 3 << 3;
    // The limit is inclusive: 10.00 twice makes a run of 2, and 10.01 at the end brings the
    // current one back to 0.
    QTest::newRow("at the target counts") << Attempts("10.00 10.00 10.01") << 10.0f << 2 << 0;
    QTest::newRow("the run to the last solve is the longest")
        << Attempts("12.00 9.00 13.00 9.00 9.00 9.00") << 10.0f << 3 << 3;
    QTest::newRow("none under") << Attempts("12.00 DNF 13.00") << 10.0f << 0 << 0;
    QTest::newRow("no solves") << AttemptList{} << 10.0f << 0 << 0;
}

void TstProgressGroups::streaks()
{
    QFETCH(AttemptList, attempts);
    QFETCH(float, target);
    QFETCH(int, longest);
    QFETCH(int, current);
    // The streak function takes bare times with no DNF flag, so a DNF is passed as NaN. Leaving it
    // out instead would join the runs on either side of it.
    TimeList values;
    for (const auto &attempt : attempts)
        values.push_back(attempt.dnf ? std::numeric_limits<float>::quiet_NaN() : attempt.seconds);
    QCOMPARE(StreaksAtOrUnder(values, target), (TargetStreaks{longest, current}));
}

void TstProgressGroups::groupDensity_data()
{
    QTest::addColumn<TimeList>("whole");
    QTest::addColumn<std::vector<TimeList>>("groups");
    QTest::addColumn<float>("lower");
    QTest::addColumn<float>("upper");

    const std::vector<TimeList> months{Session(300, 24.0f, 1), Session(61, 21.0f, 2),
                                       Session(4, 19.0f, 3), Session(5, 18.5f, 4),
                                       Session(1200, 17.0f, 5)};
    QTest::newRow("months getting faster, one too small")
        << Joined(months) << months << 14.0f << 40.0f;
    // Solves left out of every group (undated ones) still set the width.
    TimeList withUndated = Joined(months);
    const TimeList undated = Session(500, 60.0f, 6);
    withUndated.insert(withUndated.end(), undated.begin(), undated.end());
    QTest::newRow("the width is the whole set's") << withUndated << months << 14.0f << 40.0f;
    // Ties within and across groups, -0 next to +0, an empty group, a range
    // that cuts the curves.
    const std::vector<TimeList> ties{{12.5f, 12.5f, 12.5f, 13.0f, 12.5f, 11.0f},
                                     {},
                                     {12.5f, -0.0f, 0.0f, 12.5f, 14.0f, 12.5f, 9.0f, 12.5f}};
    // The range from 10 to 13 leaves 9, 14 and both zeros outside, yet those solves still count
    // towards their group's size and median.
    QTest::newRow("ties and an empty group") << Joined(ties) << ties << 10.0f << 13.0f;
    // Long enough that each group's estimate splits its own grid while the
    // groups run side by side.
    const std::vector<TimeList> big{Session(60'000, 11.0f, 7), Session(45'000, 10.0f, 8)};
    QTest::newRow("groups that split themselves") << Joined(big) << big << 5.0f << 30.0f;
}

void TstProgressGroups::groupDensity()
{
    QFETCH(TimeList, whole);
    QFETCH(std::vector<TimeList>, groups);
    QFETCH(float, lower);
    QFETCH(float, upper);
    constexpr float factor = 0.8f;
    const ProgressDensity density = GetProgressDensity(whole, groups, factor, lower, upper, 256);
    QCOMPARE(density.width, KernelWidth(whole, factor));
    QCOMPARE(density.groups.size(), groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const GroupDensity &group = density.groups[g];
        QCOMPARE(group.count, static_cast<int>(groups[g].size()));
        // An empty group keeps its place in the result with a count of 0 and a NaN median, so
        // indexes match those of the input groups.
        if (groups[g].empty())
            QVERIFY(std::isnan(group.median));
        else
            QCOMPARE(group.median, GetStats(groups[g]).median);
        // Groups below the minimum still have their count and median checked above; only the curve
        // is left out.
        if (group.count < kMinCurveSolves) {
            QVERIFY(group.samples.empty());
            continue;
        }
        // The reference gets the group's own times but the shared width. A width worked out from
        // the group alone would give a different curve.
        QCOMPARE(group.samples,
                 GetKernelDensityReference(groups[g], density.width, lower, upper, 256));
    }
}

QTEST_APPLESS_MAIN(TstProgressGroups)
#include "tst_progressgroups.moc"

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include <QtTest>

#include "stats/FigureChoice.h"
#include "stats/Phases.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

// Checks how a solve split into phases is offered, picked, validated and turned into figures.
// PhaseChoices builds the choices from the attempts and the step names, FindPhaseChoice matches a
// typed word against them, and SelectPhase makes attempts that hold the chosen phase's time. The
// split check is tested on its own, while the last test runs ChooseFigures and ChosenAttempts with
// solve or day bounds. Fixtures return fresh lists, so a test may alter its own, and Labels and
// Times flatten results to text that a data row can spell out.
Q_DECLARE_METATYPE(AttemptList)
Q_DECLARE_METATYPE(std::vector<float>)

namespace {

// The parameters take dnf before plusTwo, but the braces fill Attempt in member order, with
// plusTwo first. Both are bool, so a mix-up compiles quietly: Solve(14.0f, phases, false, true) is
// a +2, not a DNF.
Attempt Solve(float seconds, std::vector<float> phases, bool dnf = false, bool plusTwo = false)
{
    return {seconds, plusTwo, dnf, std::nullopt, std::move(phases)};
}

// A csTimer three-phase session as the backup stores it, [penalty, total,
// end of phase 2, end of phase 1] in ms, and the durations the importer
// makes of it:
//   [0,14340,10340,5000]    5.00 5.34 4.00
//   [2000,12000,8000,3500]  3.50 4.50 4.00, +2: 14.00 in all
//   [-1,9000,6000]          Esc in phase 3: a DNF with two phases recorded
//   [0,11000,7000,4000]     4.00 3.00 4.00
AttemptList CsTimerThreePhases()
{
    // Phases are differences of the stored ends, read from the back: 5000, then 10340 - 5000 =
    // 5.34 s, then 14340 - 10340 = 4.00 s. The second solve's phases add up to 12.00, and its
    // total here already includes the two seconds of penalty.
    return {Solve(14.34f, {5.0f, 5.34f, 4.0f}), Solve(14.0f, {3.5f, 4.5f, 4.0f}, false, true),
            Solve(9.0f, {6.0f, 3.0f}, true), Solve(11.0f, {4.0f, 3.0f, 4.0f})};
}

// These names apply only while an attempt has exactly seven phases; with another count the choices
// are numbered instead. The four F2L steps feed the F2L sum and the two steps after them the
// last-layer sum.
const std::vector<std::string> kSmartCubeSteps{
    "Cross", "F2L Slot 1", "F2L Slot 2", "F2L Slot 3", "F2L Slot 4", "OLL", "PLL"};

// A smart cube's seven steps per solve; the second solve lost its PLL split.
AttemptList SmartCubeSolves()
{
    // The first and third solves' steps add up to their totals, 12.00 and 11.00. The second adds
    // up to 11.50 of 13.00, the gap being the lost PLL. Keep this in step with selectPhase_data:
    // its F2L sums are 6.50, 7.00 and 6.00.
    return {Solve(12.0f, {1.5f, 1.75f, 2.0f, 1.25f, 1.5f, 2.0f, 2.0f}),
            Solve(13.0f, {2.0f, 2.0f, 2.0f, 2.0f, 1.0f, 2.5f}),
            Solve(11.0f, {1.0f, 1.0f, 1.5f, 2.0f, 1.5f, 1.5f, 2.5f}, true)};
}

// Keeps the order of the choices, so a comparison with the result checks order as well as content.
QStringList Labels(const std::vector<PhaseChoice> &choices)
{
    QStringList labels;
    for (const PhaseChoice &choice : choices)
        labels << QString::fromStdString(PhaseLabel(choice));
    return labels;
}

// Joins the attempts in order as one string, with two decimals and a DNF's time in brackets. A NaN
// time becomes "?", so an attempt without a known time can still be compared as text, where NaN
// itself would never equal NaN.
QString Times(const AttemptList &attempts)
{
    QStringList times;
    for (const Attempt &a : attempts) {
        QString time = std::isnan(a.seconds) ? QStringLiteral("?")
                                             : QString::number(double(a.seconds), 'f', 2);
        times << (a.dnf ? QStringLiteral("DNF(%1)").arg(time) : time);
    }
    return times.join(QLatin1Char(' '));
}

} // namespace

class TstPhases : public QObject
{
    Q_OBJECT

private slots:
    void choices_data();
    void choices();
    void selectPhase_data();
    void selectPhase();
    void totalKeepsAttempts();
    void sumsRoundOnce();
    void findChoice_data();
    void findChoice();
    void impossiblePhasesLeftOut_data();
    void impossiblePhasesLeftOut();
    void windowCountsTheFilesSolves_data();
    void windowCountsTheFilesSolves();
};

void TstPhases::choices_data()
{
    QTest::addColumn<int>("phaseCount");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no phases") << 0 << QStringList() << QStringList{"Total"};
    QTest::newRow("one phase is the total") << 1 << QStringList{"Solve"} << QStringList{"Total"};
    QTest::newRow("csTimer: numbered")
        << 3 << QStringList() << QStringList{"Total", "Phase 1", "Phase 2", "Phase 3"};
    QTest::newRow("names of another count are not used")
        << 3 << QStringList{"Cross", "F2L"}
        << QStringList{"Total", "Phase 1", "Phase 2", "Phase 3"};
    QStringList smart;
    for (const std::string &name : kSmartCubeSteps)
        smart << QString::fromStdString(name);
    // Ten labels in all: the total, the seven steps in file order, then the sums. Sums come last
    // so that a step's place still matches its number.
    QTest::newRow("smart cube: F2L and last layer as sums")
        << 7 << smart << (QStringList{"Total"} + smart + QStringList{"F2L", "Last layer"});
    // A sum needs at least two steps. The single F2L step is already a choice of its own, while
    // OLL and PLL after it still make a last layer.
    QTest::newRow("one F2L step: only the last layer is a sum")
        << 4 << QStringList{"Cross", "F2L", "OLL", "PLL"}
        << QStringList{"Total", "Cross", "F2L", "OLL", "PLL", "Last layer"};
    // The steps "f2l 1" and "F2L 2" go into one sum, so the match on F2L ignores case, yet the
    // single steps keep the spelling of the file.
    QTest::newRow("one step after F2L: no last-layer sum")
        << 4 << QStringList{"Cross", "f2l 1", "F2L 2", "LL"}
        << QStringList{"Total", "Cross", "f2l 1", "F2L 2", "LL", "F2L"};
    // The last layer is what follows the F2L steps; without one there is nothing to count from,
    // even though these names match the phase count.
    QTest::newRow("no F2L step: no sums")
        << 3 << QStringList{"EO", "Blocks", "ZBLL"} << QStringList{"Total", "EO", "Blocks", "ZBLL"};
}

void TstPhases::choices()
{
    QFETCH(int, phaseCount);
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    // The count comes from the attempt with the most phases.
    AttemptList attempts{
        Solve(10.0f, {}),
        Solve(10.0f, std::vector<float>(static_cast<std::size_t>(phaseCount), 1.0f))};
    std::vector<std::string> fileNames;
    for (const QString &name : names)
        fileNames.push_back(name.toStdString());
    QCOMPARE(Labels(PhaseChoices(attempts, fileNames)), expected);
}

void TstPhases::selectPhase_data()
{
    QTest::addColumn<AttemptList>("attempts");
    QTest::addColumn<std::vector<std::string>>("names");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("missing");

    const std::vector<std::string> none;
    QTest::newRow("csTimer phase 1") << CsTimerThreePhases() << none << "1"
                                     << "5.00 3.50 DNF(6.00) 4.00" << 0;
    QTest::newRow("csTimer phase 2: no +2 on a phase") << CsTimerThreePhases() << none << "2"
                                                       << "5.34 4.50 DNF(3.00) 3.00" << 0;
    // Only two phases were recorded here, so the time is unknown but the result is not: the
    // attempt keeps its place as a DNF. That is why missing stays 0.
    QTest::newRow("csTimer phase 3: a DNF without it stays a DNF")
        << CsTimerThreePhases() << none << "3"
        << "4.00 4.00 DNF(?) 4.00" << 0;
    QTest::newRow("smart cube cross") << SmartCubeSolves() << kSmartCubeSteps << "Cross"
                                      << "1.50 2.00 DNF(1.00)" << 0;
    QTest::newRow("smart cube F2L sum") << SmartCubeSolves() << kSmartCubeSteps << "F2L"
                                        << "6.50 7.00 DNF(6.00)" << 0;
    // Unlike a DNF, a finished solve without the phase has no result to show, so it is dropped and
    // counted in missing. The sum needs all its steps: the second solve's OLL of 2.50 alone does
    // not pass for a last layer.
    QTest::newRow("smart cube last layer: a solve without PLL is left out")
        << SmartCubeSolves() << kSmartCubeSteps << "last layer"
        << "4.00 DNF(4.00)" << 1;
    QTest::newRow("smart cube PLL") << SmartCubeSolves() << kSmartCubeSteps << "PLL"
                                    << "2.00 DNF(2.50)" << 1;
}

void TstPhases::selectPhase()
{
    QFETCH(AttemptList, attempts);
    QFETCH(std::vector<std::string>, names);
    QFETCH(QString, phase);
    QFETCH(QString, expected);
    QFETCH(int, missing);

    // The word is matched as a user would type it, so "last layer" finds "Last layer". The QVERIFY
    // has to come before *choice is read, since an unknown word gives an empty result.
    const auto choice = FindPhaseChoice(PhaseChoices(attempts, names), phase.toStdString());
    QVERIFY(choice);
    const PhaseAttempts selected = SelectPhase(attempts, *choice);
    QCOMPARE(Times(selected.attempts), expected);
    QCOMPARE(selected.missing, missing);
    // A selected attempt stands for one phase only. A kept +2 would claim a penalty that the
    // phase's time does not include, and kept phases would describe a split of the whole solve.
    for (const Attempt &a : selected.attempts) {
        QVERIFY(!a.plusTwo);
        QVERIFY(a.phases.empty());
    }
    // The date goes with the phase: windows by day still apply.
    AttemptList dated = attempts;
    // The last attempt of both fixtures has all its phases, so it is never the one left out, and
    // back() names the same solve before and after the selection.
    dated.back().date = 1700007200000;
    QCOMPARE(SelectPhase(dated, *choice).attempts.back().date, dated.back().date);
}

void TstPhases::totalKeepsAttempts()
{
    AttemptList attempts = CsTimerThreePhases();
    attempts[2].date = 1700003600000;
    // A default-constructed PhaseChoice stands for the total, so no lookup is needed here.
    const PhaseAttempts total = SelectPhase(attempts, PhaseChoice{});
    QCOMPARE(total.missing, 0);
    QCOMPARE(Times(total.attempts), QStringLiteral("14.34 14.00 DNF(9.00) 11.00"));
    QVERIFY(total.attempts[1].plusTwo);
    // All but the phases kept as they were.
    AttemptList withoutPhases = attempts;
    for (Attempt &a : withoutPhases)
        a.phases.clear();
    QVERIFY(total.attempts == withoutPhases);
}

// Steps summed in float one by one could differ from the double sum in the
// last bit; the sum is formed once.
void TstPhases::sumsRoundOnce()
{
    // Around 2^24 a float holds only even numbers: 1 + 2^24 + 1 is 2^24 in
    // float steps but 2^24 + 2 when summed once.
    const std::vector<float> steps{1.0f, 16777216.0f, 1.0f};
    const AttemptList attempts{Solve(20.0f, steps)};
    // Built by hand with zero-based phase indices, so the sum covers all three steps without going
    // through PhaseChoices or any step names.
    const PhaseChoice sum{PhaseChoice::Kind::Sum, {0, 1, 2}, "F2L"};
    QCOMPARE(SelectPhase(attempts, sum).attempts.front().seconds, 16777218.0f);
}

void TstPhases::findChoice_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected"); // the label found, empty for none
    QTest::newRow("total") << "total"
                           << "Total";
    // Numbers count the phases from 1, with the total left out: "1" would be Cross and "2" is F2L
    // Slot 1.
    QTest::newRow("by number") << "2"
                               << "F2L Slot 1";
    QTest::newRow("by name, any case") << "oll"
                                       << "OLL";
    // The whole label has to match. "F2L" is also the beginning of four step names, but it finds
    // the sum.
    QTest::newRow("a sum") << "F2L"
                           << "F2L";
    // There are seven phases, and the sums listed after them have no number, so 8 must not reach
    // the F2L sum.
    QTest::newRow("number past the phases") << "8"
                                            << "";
    QTest::newRow("zero") << "0"
                          << "";
    QTest::newRow("unknown name") << "ZBLL"
                                  << "";
    QTest::newRow("number with trailing text") << "2x"
                                               << "";
}

void TstPhases::findChoice()
{
    QFETCH(QString, word);
    QFETCH(QString, expected);
    const auto choice =
        FindPhaseChoice(PhaseChoices(SmartCubeSolves(), kSmartCubeSteps), word.toStdString());
    QCOMPARE(choice ? QString::fromStdString(PhaseLabel(*choice)) : QString(), expected);
}

void TstPhases::impossiblePhasesLeftOut_data()
{
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    QTest::addColumn<float>("total");
    QTest::addColumn<std::vector<float>>("phases");
    QTest::addColumn<int>("leftOut");
    // leftOut counts the recorded phases that are cleared, not the wrong ones: one negative step
    // among three gives 3, and NaN entries are not counted.
    QTest::newRow("csTimer split") << 12.34f << std::vector<float>{3.0f, 9.34f} << 0;
    // A +2 belongs to the total, not to a phase.
    QTest::newRow("+2 in the total") << 14.0f << std::vector<float>{3.5f, 4.5f, 4.0f} << 0;
    // The parts add up to 12.3405 against 12.34, half a millisecond over, which rounding may
    // cause. The row with 9.342 is 2 ms over and fails.
    QTest::newRow("within a millisecond") << 12.34f << std::vector<float>{3.0f, 9.3405f} << 0;
    QTest::newRow("an hour's solve") << 3600.5f << std::vector<float>{1800.25f, 1800.25f} << 0;
    QTest::newRow("unrecorded phase") << 12.0f << std::vector<float>{3.0f, kNan, 4.0f} << 0;
    // With a NaN total there is nothing to hold the sum against, so only the phases themselves can
    // rule the split out, as the row with -1.0 does.
    QTest::newRow("DNF stopped when unknown") << kNan << std::vector<float>{6.0f, 3.0f} << 0;
    QTest::newRow("parts over the total") << 12.34f << std::vector<float>{3.0f, 20.0f} << 2;
    QTest::newRow("parts 2 ms over") << 12.34f << std::vector<float>{3.0f, 9.342f} << 2;
    QTest::newRow("one phase over the total") << 12.0f << std::vector<float>{12.5f, kNan} << 1;
    QTest::newRow("smart cube's negative step")
        << 12.0f << std::vector<float>{-0.5f, 4.0f, 8.5f} << 3;
    // The parts add up to exactly 10.0, so a check of the sum alone would accept this; the
    // negative part gives it away. In the next row the sum is NaN, and comparisons with it are
    // false.
    QTest::newRow("phase end past the total") << 10.0f << std::vector<float>{12.0f, -2.0f} << 2;
    QTest::newRow("infinite phase") << 12.0f << std::vector<float>{kInf, -kInf} << 2;
    QTest::newRow("negative in a DNF") << kNan << std::vector<float>{-1.0f, 3.0f} << 2;
}

// A split that cannot be true is cleared whole; one that can is kept as it is.
void TstPhases::impossiblePhasesLeftOut()
{
    QFETCH(float, total);
    QFETCH(std::vector<float>, phases);
    QFETCH(int, leftOut);
    std::vector<float> checked = phases;
    QCOMPARE(LeaveOutImpossiblePhases(total, checked), leftOut);
    if (leftOut > 0) {
        QVERIFY(checked.empty());
    } else {
        QCOMPARE(checked.size(), phases.size());
        // NaN is unequal to itself, so an unrecorded phase that was kept needs the isnan test
        // beside the plain comparison.
        for (std::size_t i = 0; i < phases.size(); ++i)
            QVERIFY(checked[i] == phases[i] || (std::isnan(checked[i]) && std::isnan(phases[i])));
    }
}

void TstPhases::windowCountsTheFilesSolves_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("missing");
    // Solves 2 and 3 of the file lack their phases.
    QTest::newRow("numbers, a phase") << "3"
                                      << "5" << 0 << "1"
                                      << "4.00 5.00" << 1;
    QTest::newRow("numbers, the total") << "3"
                                        << "5" << 0 << "total"
                                        << "13.00 14.00 15.00" << 0;
    QTest::newRow("open end") << "2"
                              << "" << 0 << "2"
                              << "8.00 9.00 10.00" << 2;
    QTest::newRow("last N") << ""
                            << "" << 2 << "1"
                            << "5.00 6.00" << 0;
    // The range comes before the last N: 1 to 4, then its last two, 3 and 4. Solve 3 has no
    // phases, and solve 2 is not brought in to replace it.
    QTest::newRow("last N of a range") << "1"
                                       << "4" << 2 << "1"
                                       << "4.00" << 1;
    // Both days are included, and the dates select the same solves 3 to 5 as the numbers in the
    // first row.
    QTest::newRow("day bounds") << "2024-01-03"
                                << "2024-01-05" << 0 << "1"
                                << "4.00 5.00" << 1;
}

// --from, --to and a Range mean the file's solve numbers whatever phase the
// curve shows, as --compare does; the solves without the phase are then left
// out of what remains.
void TstPhases::windowCountsTheFilesSolves()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, last);
    QFETCH(QString, phase);
    QFETCH(QString, expected);
    QFETCH(int, missing);
    AttemptList attempts;
    for (int n = 1; n <= 6; ++n) {
        const bool split = n != 2 && n != 3;
        // Solve n takes 10 + n seconds with phases n and n + 4, so a value tells which solve it
        // came from: 8.00 in phase 2 is solve 4. The phases stay within the total up to n = 6,
        // where both are 16.
        Attempt solve =
            Solve(float(10 + n),
                  split ? std::vector<float>{float(n), float(n + 4)} : std::vector<float>{});
        // Solve n on 2024-01-0n, at noon.
        solve.date = (std::int64_t{19723} + n - 1) * 86'400'000 + 43'200'000;
        attempts.push_back(solve);
    }
    FigureChoice choice;
    choice.phase = phase.toStdString();
    // Bounds and the last count are set only when the row gives them, so the open cases run with
    // the members as FigureChoice leaves them.
    if (!from.isEmpty())
        choice.from = ParseSolveBound(from.toStdString());
    if (!to.isEmpty())
        choice.to = ParseSolveBound(to.toStdString());
    if (last > 0)
        choice.last = last;
    const ChosenFigures chosen = ChooseFigures(attempts, {}, choice);
    QVERIFY(chosen.phaseFound);
    QCOMPARE(chosen.phaseMissing, missing);
    QCOMPARE(Times(ChosenAttempts(attempts, {}, choice)), expected);
    AttemptList values;
    // The plain values are wrapped as attempts so that Times formats both results alike;
    // ChooseFigures and ChosenAttempts must agree on the same solves.
    for (const float value : chosen.values)
        values.push_back(Solve(value, {}));
    QCOMPARE(Times(values), expected);
}

// Runs without an application object, as nothing here uses an event loop or a window.
QTEST_APPLESS_MAIN(TstPhases)
#include "tst_phases.moc"

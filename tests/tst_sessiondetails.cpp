// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include <QtTest>

#include <clocale>
#include <string>

#include "stats/SessionDetails.h"

#include "AttemptFixtures.h"

#include <optional>

Q_DECLARE_METATYPE(AttemptList)
Q_DECLARE_METATYPE(std::optional<float>)

namespace {

// The lines of the averages that a set too short for them prints as "-".
QString Averages(const QStringList &best, const QStringList &current)
{
    const QStringList names{"mo3", "ao5", "ao12", "ao50", "ao100"};
    QString text;
    for (int k = 0; k < names.size(); ++k)
        text += QStringLiteral("Best %1: %2\n").arg(names[k], best.value(k, QStringLiteral("-")));
    for (int k = 0; k < names.size(); ++k)
        text +=
            QStringLiteral("Current %1: %2\n").arg(names[k], current.value(k, QStringLiteral("-")));
    return text;
}

} // namespace

class TstSessionDetails : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void figuresApartFromText();
    void labelsAndValuesMakeTheLines();
    void pointWhateverTheCLocale();
};

void TstSessionDetails::pointWhateverTheCLocale()
{
    // Qt's application object takes the C library's numbers from the
    // environment, where German writes a decimal comma; the details keep the
    // timers' point, as the panel does.
    // The test runs on one thread, and it puts the locale back before it ends.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr); // NOLINT(concurrency-mt-unsafe)
    bool comma = false;
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        comma =
            comma || std::setlocale(LC_NUMERIC, name) != nullptr; // NOLINT(concurrency-mt-unsafe)
    if (!comma)
        QSKIP("no locale with a decimal comma is installed");
    const std::string time = FormatDetailTime({DetailTime::Kind::Time, 18.32f});
    const std::string text = DetailsText(GetSessionDetails(Attempts("12.50 13.30 DNF"), 13.0f));
    std::setlocale(LC_NUMERIC, before.c_str()); // NOLINT(concurrency-mt-unsafe)
    QCOMPARE(time, std::string("18.32"));
    QVERIFY2(text.find("Mean: 12.90\n") != std::string::npos, text.c_str());
    QVERIFY2(text.find("33.3 % (1 of 3 attempts)") != std::string::npos, text.c_str());
}

void TstSessionDetails::lines_data()
{
    QTest::addColumn<AttemptList>("attempts");
    QTest::addColumn<std::optional<float>>("target");
    QTest::addColumn<QString>("expected");
    const std::optional<float> none;

    QTest::newRow("no solves") << AttemptList() << none
                               << "Solves: 0\nDNF: 0\nMean: -\nσ: -\nBest: -\nWorst: -\n"
            + Averages({}, {});
    // Valid 10 11 12 9 13: mean 11, squares 10 over 4. mo3 is a DNF until
    // 12 9 13; ao5 drops 9 and the DNF.
    QTest::newRow("a DNF among six, with a target")
        << Attempts("10 11 DNF 12 9 13") << std::optional(11.0f)
        << "Solves: 6\nDNF: 1\nMean: 11.00\nσ: 1.58\nBest: 9.00\nWorst: DNF\n"
            + Averages({"11.33", "11.00"}, {"11.33", "12.00"})
            + "≤ 11.00: 50.0 % (3 of 6 attempts)\n" + "Longest streak ≤ 11.00: 2 (current 0)\n";
    QTest::newRow("every attempt a DNF")
        << Attempts("DNF DNF(8.5) DNF") << std::optional(30.0f)
        << "Solves: 3\nDNF: 3\nMean: -\nσ: -\nBest: DNF\nWorst: DNF\n" + Averages({"DNF"}, {"DNF"})
            + "≤ 30.00: 0.0 % (0 of 3 attempts)\n" + "Longest streak ≤ 30.00: 0 (current 0)\n";
    QTest::newRow("one valid single has no σ")
        << Attempts("12.34+") << none
        << "Solves: 1\nDNF: 0\nMean: 12.34\nσ: -\nBest: 12.34\nWorst: 12.34\n" + Averages({}, {});
    // The current mo3 is a DNF though an earlier one was not.
    QTest::newRow("current DNF, best valid")
        << Attempts("10 11 12 DNF") << none
        << "Solves: 4\nDNF: 1\nMean: 11.00\nσ: 1.00\nBest: 10.00\nWorst: DNF\n"
            + Averages({"11.00"}, {"DNF"});
    // 1..100 s: ao100 keeps 6..95, ao50's best keeps 4..47 and its current
    // 54..97; σ = sqrt(100 · 101 / 12).
    QTest::newRow("a hundred")
        << Ramp(100) << std::optional(50.0f)
        << "Solves: 100\nDNF: 0\nMean: 50.50\nσ: 29.01\nBest: 1.00\nWorst: 100.00\n"
            + Averages({"2.00", "3.00", "6.50", "25.50", "50.50"},
                       {"99.00", "98.00", "94.50", "75.50", "50.50"})
            + "≤ 50.00: 50.0 % (50 of 100 attempts)\n" + "Longest streak ≤ 50.00: 50 (current 0)\n";
    // Six DNFs in 101 attempts (11, 21, …, 61 s): both ao100s are DNFs; the
    // best ao50 is the first with only three (32..81 s), the best ao12 drops
    // the DNF of 11 s.
    QTest::newRow("ao100 with more DNFs than it drops")
        << Ramp(101, {10, 20, 30, 40, 50, 60}) << none
        << "Solves: 101\nDNF: 6\nMean: 51.95\nσ: 29.65\nBest: 1.00\nWorst: DNF\n"
            + Averages({"2.00", "3.00", "6.60", "58.48", "DNF"},
                       {"100.00", "99.00", "95.50", "77.36", "DNF"});
}

void TstSessionDetails::lines()
{
    QFETCH(AttemptList, attempts);
    QFETCH(std::optional<float>, target);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(DetailsText(GetSessionDetails(attempts, target))), expected);
}

void TstSessionDetails::figuresApartFromText()
{
    const SessionDetails details = GetSessionDetails(Attempts("10 11 DNF 12 9 13"), 11.0f);
    QCOMPARE(details.solves, std::size_t{6});
    QCOMPARE(details.dnf, std::size_t{1});
    QCOMPARE(details.mean, (DetailTime{DetailTime::Kind::Time, 11.0f}));
    QCOMPARE(details.worst.kind, DetailTime::Kind::Dnf);
    // Unrounded: the text alone rounds to hundredths.
    QCOMPARE(details.bestAverage[0], (DetailTime{DetailTime::Kind::Time, float(34.0 / 3.0)}));
    QCOMPARE(details.currentAverage[1], (DetailTime{DetailTime::Kind::Time, 12.0f}));
    QCOMPARE(details.bestAverage[2].kind, DetailTime::Kind::None);
    QCOMPARE(details.targetShare, (SolveShare{3, 6}));
}

void TstSessionDetails::labelsAndValuesMakeTheLines()
{
    const SessionDetails details = GetSessionDetails(Ramp(12), 5.0f);
    const std::vector<DetailRow> rows = DetailRows(details);
    QCOMPARE(rows.size(), std::size_t{17});
    QCOMPARE(rows.back(), DetailRow::Target);
    QCOMPARE(DetailLabel(details, DetailRow::BestAo12), std::string("Best ao12"));
    QCOMPARE(DetailValue(details, DetailRow::BestAo12), std::string("6.50"));
    QCOMPARE(DetailLabel(details, DetailRow::Sigma), std::string("σ"));
    QCOMPARE(DetailValue(details, DetailRow::Target), std::string("41.7 % (5 of 12 attempts)"));
    QCOMPARE(DetailRows(GetSessionDetails(Ramp(12))).size(), std::size_t{16});
    // As the chart's readout: never "100.0 %" short of every solve, nor
    // "0.0 %" for some.
    QCOMPARE(DetailValue(GetSessionDetails(Ramp(4000), 3999.0f), DetailRow::Target),
             std::string("99.9 % (3,999 of 4,000 attempts)"));
    QCOMPARE(DetailValue(GetSessionDetails(Ramp(4000), 1.0f), DetailRow::Target),
             std::string("0.1 % (1 of 4,000 attempts)"));
}

QTEST_APPLESS_MAIN(TstSessionDetails)
#include "tst_sessiondetails.moc"

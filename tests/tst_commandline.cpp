// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// The command line as a user or a script meets it: the real program started
// without a display, its files, its standard output and error and its exit
// status; and beside it the real window, whose export the command line has
// to match pixel for pixel.

#include "FindChild.h"
#include "FormatFixtures.h"
#include "app/CommandLine.h"
#include "app/DataSetLoader.h"
#include "app/LoadNotice.h"
#include "app/SessionDetailsDialog.h"
#include "app/TimesDistributionDialog.h"
#include "chart/ChartLayout.h"
#include "chart/ChartScene.h"
#include "chart/FigureFormat.h"
#include "chart/StatsPanel.h"
#include "import/Import.h"
#include "import/TimesParser.h"
#include "stats/FigureChoice.h"
#include "stats/ProgressGroups.h"
#include "stats/SessionDetails.h"
#include "stats/SolveWindow.h"
#include "stats/SummaryStats.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <random>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the panel prints of a list of singles, times in seconds.
StatsInput SinglesInput(const TimeList &times)
{
    // The third argument is the DNF count, which printStatsOfAFigure fills from its rolling
    // figures. It is 0 here because a TimeList holds times alone, and singles get no DNF row in
    // the printed block.
    return StatsInputOf(times, ShownFigure::Single, 0, TimeFormat::Seconds);
}

// A wait that only ends a hung run; nothing here is timed.
constexpr int kPatience = 60000;

// What one start of the program left behind, filled by TstCommandLine::run(). The two streams stay
// raw bytes so that a test can compare them exactly, or decode them as it needs.
struct Run
{
    // -1 stands for a program that did not start, hung past kPatience or crashed. The tests expect
    // 0, 1 or 2, so such a run fails their comparison of the status.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Draws a comma-separated list from a seeded generator, so the same four arguments give the same
// text again within one build. sessionsOfABackup depends on this: it rebuilds the content of
// main.txt from the arguments initTestCase used. Changing one call without the other breaks that
// comparison.
QString TimesText(unsigned seed, int count, float mean, float spread)
{
    // The standard fixes the output of mt19937 but not how normal_distribution turns it into
    // numbers, so the list may differ from one standard library to the next. Tests therefore
    // compute what they expect from the list, or count its entries, and hold no time of it as a
    // literal.
    std::mt19937 random(seed);
    std::normal_distribution<float> times(mean, spread);
    QStringList list;
    // The floor of 1.0 keeps a far draw of the distribution from becoming zero or negative, which
    // the program would count as skipped. Two decimals are what the file then holds, so expected
    // values have to come from parsing this text, not from the floats drawn.
    for (int i = 0; i < count; ++i)
        list << QString::number(double(std::max(1.0f, times(random))), 'f', 2);
    return list.join(QStringLiteral(", "));
}

// Standard error of a run that read its data: at most the notice's counts of
// what was skipped or left out, never a failure.
bool OnlyCountsTold(const QByteArray &err)
{
    // Static, so the pattern is compiled once, and the lambda below can use it without capturing
    // it. The pattern is anchored at both ends: a line with anything after the number does not
    // match, nor does a notice of another kind, such as the guess about milliseconds.
    static const QRegularExpression line(QStringLiteral(
        "^tamberlune: .+: (Entries skipped|Phases left out|Of them, times of 0 or less): \\d+$"));
    const QStringList lines = QString::fromUtf8(err).split(u'\n', Qt::SkipEmptyParts);
    // An empty list satisfies all_of, so a run with a silent standard error passes too.
    return std::all_of(lines.begin(), lines.end(),
                       [](const QString &told) { return line.match(told).hasMatch(); });
}

// Two years of a cuber's 3x3 solves as a csTimer backup holds them: sittings
// of 5 to 24 solves on about half the days, getting faster, a slow tail, a
// few DNFs and +2s. Repeatable.
QString TwoYearBackup(int *solves)
{
    // The order of the draws is part of the data: one more or one fewer call of unit(random)
    // shifts each value after it and gives a different backup. The tests take the number of solves
    // from the out parameter and do not write it down.
    std::mt19937 random(33);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const qint64 start = 1735732800; // 2025-01-01 12:00 UTC
    QStringList entries;
    // 730 days are the whole of 2025 and 2026, neither a leap year. byGroupsInTimeOrder counts on
    // this when it expects 24 months from 2025-01 to 2026-12.
    for (int day = 0; day < 730; ++day) {
        if (unit(random) > 0.5)
            continue;
        // The cast cuts off the fraction: a draw of 0.0 gives 5 solves and one of 0.99 gives 5 +
        // 19 = 24.
        const int sitting = 5 + static_cast<int>(unit(random) * 20);
        // Falls in a straight line from 22 s on the first day to just above 14 s on the last: at
        // day 365 it is 22 - 4 = 18 s.
        const double median = 22.0 - 8.0 * day / 730.0;
        // The median of a lognormal distribution is e raised to its first parameter, so passing
        // the logarithm of the wanted median centres the day's solves on it. All values stay above
        // zero, with a longer tail to the slow side.
        std::lognormal_distribution<double> times(std::log(median), 0.16);
        for (int k = 0; k < sitting; ++k) {
            double seconds = times(random);
            // The slow tail: about one solve in 25 takes twice its time.
            if (unit(random) < 0.04)
                seconds *= 2.0;
            // One draw decides between three outcomes, so the shares do not overlap: below 0.02 is
            // a DNF, written -1; from there to 0.05 is a +2, written 2000 milliseconds; the rest
            // has no penalty. Two separate draws would give other shares.
            const double roll = unit(random);
            const int penalty = roll < 0.02 ? -1 : roll < 0.05 ? 2000 : 0;
            // The time is cut to whole hundredths and written in milliseconds: 17.239 s becomes
            // 1723, then 17230. The moment is the day's noon in UTC plus up to 30000 s and 50 s a
            // solve, which ends before 21:00 UTC on the same day. Within a sitting the moments
            // need not rise, because the random part is far larger than the 50 s step.
            entries << QStringLiteral("[[%1,%2],\"R U R' U'\",\"\",%3]")
                           .arg(penalty)
                           .arg(static_cast<int>(seconds * 100) * 10)
                           .arg(start + qint64{day} * 86400
                                + static_cast<qint64>(unit(random) * 30000) + qint64{k} * 50);
        }
    }
    *solves = static_cast<int>(entries.size());
    // In a csTimer backup sessionData is itself a JSON text stored in a JSON string. Its quotes
    // are therefore escaped once for JSON and once more for C++.
    return QStringLiteral("{\"session1\":[%1],\"properties\":{\"sessionData\":\"{\\\"1\\\":"
                          "{\\\"name\\\":\\\"3x3\\\"}}\"}}")
        .arg(entries.join(QLatin1Char(',')));
}

// The blocks of a grouped print, by their heading line.
QMap<QString, QString> BlocksByHeading(const QByteArray &out)
{
    // The map sorts by heading, so the order of the print is lost here; byGroupsInTimeOrder reads
    // the order from the raw output instead. Two blocks with the same heading would leave one
    // entry, the later one.
    QMap<QString, QString> blocks;
    // A blank line separates two blocks, which is the two line breaks in a row split on here. The
    // program's last line break stays on the last block and is removed by trimmed() below.
    for (const QString &block : QString::fromUtf8(out).split(QStringLiteral("\n\n"))) {
        // A block of a single line gives -1 here. left(-1) then returns the whole block and mid(0)
        // does too, so such a block is stored under itself.
        const qsizetype end = block.indexOf(QLatin1Char('\n'));
        blocks.insert(block.left(end), block.mid(end + 1).trimmed());
    }
    return blocks;
}

} // namespace

// One object runs the whole suite: Qt Test calls initTestCase first and then the other private
// slots in the order declared, once for each row of the slot named the same with _data. The
// temporary folder and its files are therefore shared between tests. A test that needs a file
// absent removes it first or uses a name of its own, and write() replaces a file of the same name.
class TstCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test knows this name and calls it once before the tests. If a check in it fails, none of
    // the tests below run, so they may rely on main.txt, second.txt and the runtime folder.
    void initTestCase();
    void pngEqualsTheWindowsExport_data();
    void pngEqualsTheWindowsExport();
    void defaultSizeIsTheChartAreaOfANewWindow();
    void vectorFilesAndScale_data();
    void vectorFilesAndScale();
    void printStatsPrintsThePanelsRows();
    void printStatsOfEveryFormat_data();
    void printStatsOfEveryFormat();
    void printStatsWithTarget_data();
    void printStatsWithTarget();
    void printStatsOfAFigure_data();
    void printStatsOfAFigure();
    void printDetails();
    void timeFormats_data();
    void timeFormats();
    void scriptOutputIsEnglish_data();
    void scriptOutputIsEnglish();
    void jsonHoldsThePanelsFigures();
    void phasesAndWindows_data();
    void phasesAndWindows();
    void standardInputIsData();
    void badCommandLines_data();
    void badCommandLines();
    void unreadableData_data();
    void unreadableData();
    void failedOutputLeavesTheOldFile();
    void failuresSayWhatHappened_data();
    void failuresSayWhatHappened();
    void outputThroughALinkWritesItsFile();
    void helpAndVersion();
    void qtOptionsAreLeftToQt();
    void windowRunLoadsTheFiles();
    void sessionsOfABackup_data();
    void sessionsOfABackup();
    void backupWithoutAChoiceIsRefused_data();
    void backupWithoutAChoiceIsRefused();
    void sessionListKeepsOneSetALine();
    void windowRunLoadsChosenSessions();
    void windowRunCompares_data();
    void windowRunCompares();
    void byGroupEqualsItsWindow_data();
    void byGroupEqualsItsWindow();
    void byGroupsInTimeOrder();
    void byRefusesUndatedSolves();
    void trimFitsTheSolves();
    void captionOfEachView_data();
    void captionOfEachView();
    void comparisonBlocksAreNamed();
    void comparisonWithAnEmptyPartIsRefused_data();
    void comparisonWithAnEmptyPartIsRefused();
    void everySetHasItsBlock();
    void shareIsTheSameEverywhere();
    void outputNeverReplacesAnInput_data();
    void outputNeverReplacesAnInput();
    void windowRunReadsAfterShowing_data();
    void windowRunReadsAfterShowing();
    void emptySelectionsAreRefused_data();
    void emptySelectionsAreRefused();
    void messagesSayWhatIsWrong_data();
    void messagesSayWhatIsWrong();

private:
    // Starts the program and waits for its end. input goes to its standard input, extra is laid
    // over the cleaned environment, and setUp may change the process just before it starts. These
    // helpers are not slots, so Qt Test does not take them for tests.
    Run run(const QStringList &arguments, const QByteArray &input = {},
            const QProcessEnvironment &extra = {},
            const std::function<void(QProcess &)> &setUp = {});
    // Returns the absolute path of the written file. That path also stands in the headings and
    // messages the program prints about it.
    QString write(const QString &name, const QString &text);

    // Working folder of each started program and home of all files the tests write. It is deleted
    // with this object, which needs its subfolders to be searchable; failuresSayWhatHappened gives
    // "locked" its rights back for that reason too.
    QTemporaryDir dir;
    // Path of a plain list of 500 times around 12 s. Having no dates and no set name is part of
    // its use: byRefusesUndatedSolves needs the first, the headings by file path need the second.
    QString mainFile;
    // Path of a plain list of 300 times around 14 s, the usual second file. Its length and its
    // mean differ from the main one's, so mixed-up sets show in a comparison.
    QString secondFile;
};

void TstCommandLine::initTestCase()
{
    // A QTemporaryDir that could not be made is reported by isValid() alone. Without this check
    // the paths below would lead to the wrong place.
    QVERIFY(dir.isValid());
    // The build passes the path of the program as a macro. A missing program would otherwise show
    // as status -1 in one test after another.
    QVERIFY(QFile::exists(QStringLiteral(TAMBERLUNE_EXECUTABLE)));
    // This folder becomes XDG_RUNTIME_DIR in run(). unreadableData also names it as data, to see a
    // folder refused.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("runtime")));
    // Owner rights alone, that is 0700: Qt warns on standard error about a runtime folder with
    // wider rights, and many tests require standard error to be empty.
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The arguments 1, 500, 12.0 and 1.5 are repeated in sessionsOfABackup, and
    // byRefusesUndatedSolves relies on the 500: in hundreds they make five blocks.
    mainFile = write(QStringLiteral("main.txt"), TimesText(1, 500, 12.0f, 1.5f));
    secondFile = write(QStringLiteral("second.txt"), TimesText(2, 300, 14.0f, 2.0f));
    // The windows built here keep their title and target in a store of their
    // own: none is read from the user's, none left in it.
    const QString config = dir.filePath(QStringLiteral("window-config"));
    // QSettings keeps a separate path for each format, so both are redirected. This has to come
    // before the first window is built, since setPath does not change QSettings objects that
    // already exist. The started program does not see this; run() gives it XDG_CONFIG_HOME.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
}

// Writes text as UTF-8 under the temporary folder. A folder in the name, as in "locked/times.txt",
// must exist already.
QString TstCommandLine::write(const QString &name, const QString &text)
{
    QString path = dir.filePath(name);
    QFile file(path);
    // WriteOnly empties an existing file, so a later row starts from fresh content. QVERIFY cannot
    // be used here, because it leaves with a plain return and this function has a value to give;
    // qFatal stops the whole run instead.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // The bytes may stay in a buffer until the QFile is destroyed on return. That happens before
    // the caller can hand the path to the program.
    file.write(text.toUtf8());
    return path;
}

// The steps depend on their order: environment, folder and setUp take effect at the start and so
// come before it; input is written and closed after the start; the output is read once the program
// has ended. A failure on the way returns a default Run with status -1 and empty streams.
Run TstCommandLine::run(const QStringList &arguments, const QByteArray &input,
                        const QProcessEnvironment &extra,
                        const std::function<void(QProcess &)> &setUp)
{
    // No display and no platform chosen: the program has to pick one itself.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Taken out of the copy, not set to empty, so the program finds no hint of a display. A test
    // that wants a platform puts it back through extra, as unreadableData does for its window run.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    // Both folders lie in the temporary folder, so a run neither reads the user's settings nor
    // writes to them.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    // Applied last, so a caller's value wins over the inherited one and over those set above.
    for (const QString &key : extra.keys())
        env.insert(key, extra.value(key));

    QProcess process;
    process.setProcessEnvironment(env);
    // Rows name files such as "x.png" or "nothere.txt" without a folder. The program resolves them
    // here, and the tests look for them in dir.
    process.setWorkingDirectory(dir.path());
    // Called before start() because redirecting standard output and installing a child process
    // modifier both act on a process that is yet to be started.
    if (setUp)
        setUp(process);
    process.start(QStringLiteral(TAMBERLUNE_EXECUTABLE), arguments);
    // A program that cannot be started leaves nothing to read, and its status stays -1.
    if (!process.waitForStarted(kPatience))
        return {};
    // The write may go no further than QProcess's buffer. closeWriteChannel() closes the pipe once
    // the buffered bytes are out, and the end of input this gives is what lets a program reading
    // "-" finish. Without it such a run would wait until kPatience.
    process.write(input);
    process.closeWriteChannel();
    // A hung program is killed and then waited for, so that the QProcess is not destroyed while
    // its child still runs.
    if (!process.waitForFinished(kPatience)) {
        process.kill();
        process.waitForFinished(kPatience);
        return {};
    }
    Run result;
    // exitCode() means something after a normal exit alone, so a crash is turned into -1 and
    // cannot pass for a status of the program's own.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Rows pair command line options with a size for the whole window. The chart's size is not in the
// rows: the test measures it from the window's export and passes it as --size.
void TstCommandLine::pngEqualsTheWindowsExport_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("withSecond");
    QTest::addColumn<QSize>("windowSize");
    QTest::newRow("defaults, one set") << QStringList{} << false << QSize(822, 392);
    // One row moves title, both sliders, both quartile boxes and both colours away from their
    // defaults, so an option the command line ignores changes the picture.
    QTest::newRow("everything set, two sets")
        << QStringList{QStringLiteral("--title"),        QStringLiteral("Sub-12 run"),
                       QStringLiteral("--detail"),       QStringLiteral("720"),
                       QStringLiteral("--trim"),         QStringLiteral("870"),
                       QStringLiteral("--quartiles"),    QStringLiteral("both"),
                       QStringLiteral("--color"),        QStringLiteral("#336699"),
                       QStringLiteral("--second-color"), QStringLiteral("#aa2200")}
        << true << QSize(1100, 600);
    // The title holds letters outside ASCII and an en dash, so the arguments' encoding is tested
    // on the way into the program as well. --no-stats takes no value, unlike its neighbours.
    QTest::newRow("no stats, second quartiles")
        << QStringList{QStringLiteral("--no-stats"), QStringLiteral("--quartiles"),
                       QStringLiteral("second"), QStringLiteral("--title"),
                       QStringLiteral("äöü – 3x3")}
        << true << QSize(900, 420);
    QTest::newRow("target, two sets")
        << QStringList{QStringLiteral("--target"), QStringLiteral("12.5"),
                       QStringLiteral("--title"), QStringLiteral("Goal")}
        << true << QSize(822, 392);
}

// Builds the chart twice from the same options: in a window, by turning its controls, and in a
// started program. Then it compares the two pixel by pixel. The window comes first, because the
// size of its export has to be passed to the program.
void TstCommandLine::pngEqualsTheWindowsExport()
{
    QFETCH(QStringList, options);
    QFETCH(bool, withSecond);
    QFETCH(QSize, windowSize);

    // The window, set by its own controls as a user would set it.
    TimesDistributionDialog dialog;
    // Stands in for the colour dialog, which would wait for a user. The colours wait in picks in
    // the order the options name them, and the picker hands out one at each call; with none left
    // it keeps the initial colour.
    QList<QColor> picks;
    dialog.setColorPicker([&picks](const QColor &initial, QWidget *, const QString &) {
        return picks.isEmpty() ? initial : picks.takeFirst();
    });
    // The window has to be shown and exposed before it is resized, since the size of the chart
    // area comes from a layout that has run.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.resize(windowSize);
    // A window system may grant a new size later or refuse it, so the size is waited for. The
    // event round after it lets the remaining resize and layout events reach the chart.
    QTRY_COMPARE(dialog.size(), windowSize);
    QCoreApplication::processEvents();

    QString title;
    // Steps over each element, values included. This works because no value in the rows spells an
    // option's name: "720" or "Goal" matches no branch and is passed by.
    for (qsizetype i = 0; i < options.size(); ++i) {
        const QString &option = options[i];
        const QString value = i + 1 < options.size() ? options[i + 1] : QString();
        if (option == QLatin1String("--title"))
            title = value;
        else if (option == QLatin1String("--detail"))
            Child<QSlider>(dialog, QStringLiteral("sigmaSlider"))->setValue(value.toInt());
        else if (option == QLatin1String("--trim"))
            Child<QSlider>(dialog, QStringLiteral("trimSlider"))->setValue(value.toInt());
        else if (option == QLatin1String("--no-stats"))
            Child<QCheckBox>(dialog, QStringLiteral("showStatsCheck"))->setChecked(false);
        else if (option == QLatin1String("--quartiles")) {
            // One option sets two boxes. "main" checks the first, "second" the other, "both"
            // checks them both, and the unnamed one is cleared explicitly instead of being left at
            // its default.
            Child<QCheckBox>(dialog, QStringLiteral("showQuartiles"))
                ->setChecked(value == QLatin1String("main") || value == QLatin1String("both"));
            Child<QCheckBox>(dialog, QStringLiteral("showQuartiles2"))
                ->setChecked(value == QLatin1String("second") || value == QLatin1String("both"));
        } else if (option == QLatin1String("--color")) {
            // Queued before the click, because the click is what makes the window ask the picker.
            // In the other order the picker would find an empty list and keep the old colour.
            picks << QColor(value);
            Child<QPushButton>(dialog, QStringLiteral("colorButton"))->click();
        } else if (option == QLatin1String("--second-color")) {
            picks << QColor(value);
            Child<QPushButton>(dialog, QStringLiteral("colorButton_2"))->click();
        } else if (option == QLatin1String("--target")) {
            // Set through the method, where the other options go through a control. The value is
            // parsed to a float from the same text the program gets.
            dialog.setTargetTime(value.toFloat());
        }
    }
    // Done after the loop and in every row: without --title the empty string clears whatever the
    // name field held, so the window's chart has no title the program does not know of.
    Child<QLineEdit>(dialog, QStringLiteral("nameEdit"))->setText(title);
    QString error;
    // Read by the command line's own loader, so a difference in the pictures cannot come from two
    // ways of parsing the file. An empty session name is enough, as a plain list holds one set.
    std::optional<TimeList> times = LoadCommandLineData(mainFile, QString(), &error);
    QVERIFY2(times, qPrintable(error));
    // Moves the list out. times is assigned anew below before it is used again for the second
    // file.
    dialog.replaceDataSet(TimesDistributionDialog::DataSetRole::Main, std::move(*times));
    if (withSecond) {
        times = LoadCommandLineData(secondFile, QString(), &error);
        QVERIFY2(times, qPrintable(error));
        dialog.replaceDataSet(TimesDistributionDialog::DataSetRole::Second, std::move(*times));
    }
    // QImage does not take two images of different formats for equal, so this one and the one read
    // from the PNG are both brought to ARGB32.
    const QImage window = dialog.Export().toImage().convertToFormat(QImage::Format_ARGB32);
    const QSize chartSize = window.size();

    // The rows share this file name. The status check below makes sure that the present run wrote
    // it before it is read.
    const QString output = dir.filePath(QStringLiteral("same.png"));
    QStringList arguments = options;
    arguments << QStringLiteral("--output") << output << QStringLiteral("--size")
              << QStringLiteral("%1x%2").arg(chartSize.width()).arg(chartSize.height()) << mainFile;
    if (withSecond)
        arguments << secondFile;
    const Run result = run(arguments);
    // Status first, with standard error as the message, so a refused command line shows its reason
    // and not just a missing picture.
    QVERIFY2(result.status == 0, result.err.constData());
    QCOMPARE(result.err, QByteArray());
    // Without --print-stats or --json nothing may appear on standard output.
    QCOMPARE(result.out, QByteArray());

    const QImage file = QImage(output, "PNG").convertToFormat(QImage::Format_ARGB32);
    // Placed ahead of the comparisons because a failed QCOMPARE leaves the function at once, and
    // the target would then stay behind.
    dialog.setTargetTime(std::nullopt); // the next row's window starts without one
    // The size is compared first: two pictures of different sizes are unequal as well, and this
    // tells which of the two went wrong.
    QCOMPARE(file.size(), chartSize);
    QCOMPARE(file, window);
}

// Ties a number in the program to a layout: DefaultChartSize() has to be the size that the
// window's chart widget has when it opens. If the window's layout changes its chart area, the
// constant must follow, or an export without --size stops matching.
void TstCommandLine::defaultSizeIsTheChartAreaOfANewWindow()
{
    TimesDistributionDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Measured once the window is exposed, since a widget that has not been laid out yet has a
    // provisional size.
    const QSize chartArea = Child(dialog, QStringLiteral("display"))->size();
    QCOMPARE(DefaultChartSize(), chartArea);

    const QString output = dir.filePath(QStringLiteral("default.png"));
    // No --size is given, so the PNG shows which size the program itself falls back to.
    const Run result = run({QStringLiteral("--output"), output, mainFile});
    QVERIFY2(result.status == 0, result.err.constData());
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(QImage(output, "PNG").size(), chartArea);
}

// The file's type is to follow its suffix, and the rows give the first bytes that prove it. The
// test passes --size 600x300, so expected is that size times the scale: 1.5 gives 900x450.
void TstCommandLine::vectorFilesAndScale_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<QSize>("expected"); // pixels, or the SVG's canvas, or PDF points
    QTest::newRow("svg") << "c.svg" << QStringList{} << QByteArray("<?xml") << QSize(600, 300);
    QTest::newRow("pdf") << "c.pdf" << QStringList{} << QByteArray("%PDF") << QSize(600, 300);
    // Suffixes are compared without regard to case. The escape \x89 ends before the P, which is no
    // hexadecimal digit, so the magic is the byte 0x89 followed by PNG.
    QTest::newRow("upper-case suffix")
        << "C.PNG" << QStringList{} << QByteArray("\x89PNG") << QSize(600, 300);
    QTest::newRow("png at 2x") << "c2.png"
                               << QStringList{QStringLiteral("--scale"), QStringLiteral("2")}
                               << QByteArray("\x89PNG") << QSize(1200, 600);
    QTest::newRow("png at 1.5x") << "c15.png"
                                 << QStringList{QStringLiteral("--scale"), QStringLiteral("1.5")}
                                 << QByteArray("\x89PNG") << QSize(900, 450);
    // A vector file is scaled as well: its canvas grows to 1200x600, though it has no pixels to
    // multiply.
    QTest::newRow("svg at 2x") << "c2.svg"
                               << QStringList{QStringLiteral("--scale"), QStringLiteral("2")}
                               << QByteArray("<?xml") << QSize(1200, 600);
}

// Runs the program once a row and reads the file as bytes. The magic decides which of three checks
// of the size follows, since PNG, SVG and PDF each state it in a form of their own.
void TstCommandLine::vectorFilesAndScale()
{
    QFETCH(QString, name);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, magic);
    QFETCH(QSize, expected);
    const QString output = dir.filePath(name);
    const Run result = run(options
                           + QStringList{QStringLiteral("--size"), QStringLiteral("600x300"),
                                         QStringLiteral("--title"), QStringLiteral("Scripted"),
                                         QStringLiteral("--output"), output, mainFile});
    QVERIFY2(result.status == 0, result.err.constData());
    QCOMPARE(result.err, QByteArray());
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Checked before the branches below, so a file of the wrong type fails here and is not
    // searched for a size it cannot have.
    QVERIFY(bytes.startsWith(magic));
    if (magic.startsWith("\x89PNG")) {
        QCOMPARE(QImage::fromData(bytes, "PNG").size(), expected);
    } else if (magic == "<?xml") {
        // The canvas is read from the opening svg element as whole numbers, so a size written with
        // decimals would fail as well.
        QVERIFY(bytes.contains(QStringLiteral("<svg width=\"%1\" height=\"%2\"")
                                   .arg(expected.width())
                                   .arg(expected.height())
                                   .toLatin1()));
        // The title "Scripted" is drawn in capitals. Finding it between two tags shows that it is
        // in the file as text and not as outlines.
        QVERIFY(bytes.contains(">SCRIPTED<"));
    } else {
        // Accepts 600 followed by a point and zeros, the way a PDF writer may print a real number.
        // A size such as 600.5 does not match, and so fails at hasMatch().
        const QRegularExpression mediaBox(
            QStringLiteral(R"(/MediaBox \[0 0 (\d+)\.0* (\d+)\.0*\])"));
        // Latin-1 maps each byte to one character, so the binary streams in the PDF survive the
        // conversion and cannot upset the search. UTF-8 decoding would replace bytes that form no
        // valid sequence.
        const QRegularExpressionMatch match = mediaBox.match(QString::fromLatin1(bytes));
        QVERIFY(match.hasMatch());
        QCOMPARE(QSize(match.captured(1).toInt(), match.captured(2).toInt()), expected);
    }
}

// Expected rows come from StatsRows, the function behind the panel, so the test checks that the
// program prints the same rows and does not hold their wording itself.
void TstCommandLine::printStatsPrintsThePanelsRows()
{
    QString error;
    const TimeList main = *LoadCommandLineData(mainFile, QString(), &error);
    const TimeList second = *LoadCommandLineData(secondFile, QString(), &error);
    // Two files: each block is headed by its file, as a plain list names no set.
    const QString expected = mainFile + u'\n'
        + StatsRows(SinglesInput(main)).join(QLatin1Char('\n')) + QStringLiteral("\n\n")
        + secondFile + u'\n' + StatsRows(SinglesInput(second)).join(QLatin1Char('\n'))
        + QLatin1Char('\n');

    // With two files the output is heading, rows, a blank line, heading, rows and one final line
    // break. The comparison is of the whole text, so an extra blank line at the end would fail it.
    Run result = run({QStringLiteral("--print-stats"), mainFile, secondFile});
    QCOMPARE(result.status, 0);
    QCOMPARE(QString::fromUtf8(result.out), expected);
    QCOMPARE(result.err, QByteArray());

    // With --output too, it does both; --no-stats leaves the printed rows.
    const QString output = dir.filePath(QStringLiteral("both.png"));
    // --no-stats removes the panel from the picture alone. One file is given, so the printed rows
    // have no heading.
    result = run({QStringLiteral("--print-stats"), QStringLiteral("--no-stats"),
                  QStringLiteral("--output"), output, mainFile});
    QCOMPARE(result.status, 0);
    QCOMPARE(QString::fromUtf8(result.out),
             StatsRows(SinglesInput(main)).join(QLatin1Char('\n')) + QLatin1Char('\n'));
    QVERIFY(!QImage(output, "PNG").isNull());
}

// A row for each file that the fixtures list as readable, so a format added there is tested here
// without a change.
void TstCommandLine::printStatsOfEveryFormat_data()
{
    QTest::addColumn<QString>("fixture");
    for (const QString &name : ReadableFormatFixtures())
        QTest::newRow(qPrintable(name)) << name;
}

// Imports the fixture in this process to learn what it holds, then expects the program to print
// those figures. It also builds the notice lines from the import's counters, so a loss the program
// does not report fails the test.
void TstCommandLine::printStatsOfEveryFormat()
{
    QFETCH(QString, fixture);
    const QString path = QStringLiteral(TAMBERLUNE_FIXTURES "/formats/") + fixture;
    const ImportResult expected = ImportFile(path);
    QVERIFY2(expected.ok(), qPrintable(expected.error));
    // Of several sets, the last that holds times, by its number: a set
    // without any is refused, as the test of unreadable data shows.
    std::size_t number = expected.sets.size();
    // Counts down from the number of sets, 1-based as --session takes it. With three sets of which
    // the last is empty it stops at 2, and sets[1] is the one compared.
    while (number > 0 && expected.sets[number - 1].times.empty())
        --number;
    // At 0 the index number - 1 below would wrap around, since number is unsigned.
    QVERIFY(number > 0);
    QStringList arguments{QStringLiteral("--print-stats")};
    // A file with a single set is read without a choice. One with several is refused without it,
    // as backupWithoutAChoiceIsRefused shows.
    if (expected.sets.size() > 1)
        arguments << QStringLiteral("--session") << QString::number(number);
    const Run result = run(arguments << path);
    // What the notice would say beyond the solves read, a line each on
    // standard error: what was skipped or left out, and a guess about units.
    const DataSet &read = expected.sets[number - 1];
    QByteArray told;
    // Appends a line in the program's own form when its condition holds. standard error is
    // compared whole, so the order of the calls below is the order in which the program must print
    // its lines.
    const auto tell = [&](bool shown, const QString &line) {
        if (shown)
            told += QStringLiteral("tamberlune: %1: %2\n").arg(path, line).toUtf8();
    };
    tell(read.skippedCount > 0, QStringLiteral("Entries skipped: %1").arg(read.skippedCount));
    // Times of 0 or less are among the skipped entries, and this line gives their part of them. It
    // has to follow the line it refers to.
    tell(read.nonPositiveCount > 0,
         QStringLiteral("Of them, times of 0 or less: %1").arg(read.nonPositiveCount));
    tell(read.phasesLeftOut > 0, QStringLiteral("Phases left out: %1").arg(read.phasesLeftOut));
    tell(read.millisecondsGuessed, QStringLiteral("Times read as milliseconds"));
    // Compared before the status, so that an unexpected message is shown in the failure and not
    // just its number.
    QCOMPARE(result.err, told);
    QCOMPARE(result.status, 0);
    QCOMPARE(QString::fromUtf8(result.out),
             StatsRows(SinglesInput(expected.sets[number - 1].times)).join(QLatin1Char('\n'))
                 + QLatin1Char('\n'));
}

// The six times, in order, are 12.50, 10.50, 11.25, 13.00, 9.75 and 12.00; the second set is 20
// and 30. Each row gives the share and the streaks counted over them by hand.
void TstCommandLine::printStatsWithTarget_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("shareLine");
    QTest::addColumn<QString>("secondShare"); // of "20, 30" behind the six
    // 12.50 10.50 11.25 13.00 9.75 12.00: the runs at or under the target.
    QTest::addColumn<QString>("streaks");
    // Six solves; 12.00 is one of them, so the share at 12 counts it.
    QTest::newRow("on a solve") << "12"
                                << "≤ 12.00 s: 66.7 % (4 of 6 attempts)"
                                << "0.0 % (0 of 2 attempts)"
                                << "2 (current 2)";
    // 10.50, 11.25 and 9.75 are under 11.5, which gives 3 of 6. The first two follow each other,
    // so the longest streak is 2; the last solve, 12.00, is over, so the current one is 0.
    QTest::newRow("between solves") << "11.5"
                                    << "≤ 11.50 s: 50.0 % (3 of 6 attempts)"
                                    << "0.0 % (0 of 2 attempts)"
                                    << "2 (current 0)";
    // 9.75 is the fastest, so nothing counts. A streak of none is printed as 0, and the line is
    // not left out.
    QTest::newRow("below the fastest") << "9.5"
                                       << "≤ 9.50 s: 0.0 % (0 of 6 attempts)"
                                       << "0.0 % (0 of 2 attempts)"
                                       << "0 (current 0)";
    // The slowest solve equals the target and counts, so all six are in and the streak runs from
    // the first solve to the last.
    QTest::newRow("on the slowest") << "13"
                                    << "≤ 13.00 s: 100.0 % (6 of 6 attempts)"
                                    << "0.0 % (0 of 2 attempts)"
                                    << "6 (current 6)";
    // The target is rounded to 10.50 before it is compared, so the solve of 10.50 counts together
    // with 9.75. Compared at 10.496 the share would be 1 of 6. The two are not neighbours, hence a
    // longest streak of 1.
    QTest::newRow("to the hundredth shown") << "10.496"
                                            << "≤ 10.50 s: 33.3 % (2 of 6 attempts)"
                                            << "0.0 % (0 of 2 attempts)"
                                            << "1 (current 0)";
    // More digits than a float holds: printed as given, not as 1000000000.00.
    QTest::newRow("nine digits") << "999999999"
                                 << "≤ 999999999.00 s: 100.0 % (6 of 6 attempts)"
                                 << "100.0 % (2 of 2 attempts)"
                                 << "6 (current 6)";
    // A float near 123456789 has steps of 8, so the text has to come from a value of higher
    // precision than the float.
    QTest::newRow("nine digits and hundredths") << "123456789.12"
                                                << "≤ 123456789.12 s: 100.0 % (6 of 6 attempts)"
                                                << "100.0 % (2 of 2 attempts)"
                                                << "6 (current 6)";
}

// Runs the target twice: over standard input alone, where the entire output is compared, and with
// a second set behind the file, where each block has to end in a share and a streak of its own.
void TstCommandLine::printStatsWithTarget()
{
    QFETCH(QString, target);
    QFETCH(QString, shareLine);
    QFETCH(QString, secondShare);
    QFETCH(QString, streaks);
    // The streak line repeats the label before the colon of the share line: "≤ 12.00 s: 66.7 % …"
    // gives "Longest streak ≤ 12.00 s: ". The row therefore does not have to state the target's
    // printed form twice.
    const QString streakLine = QStringLiteral("Longest streak ")
        + shareLine.section(QLatin1Char(':'), 0, 0) + QStringLiteral(": ") + streaks;
    const QByteArray text = "12.50, 10.50, 11.25, 13.00, 9.75, 12.00";
    const QString rows =
        StatsRows(SinglesInput(ParseTimes(QString::fromLatin1(text)))).join(QLatin1Char('\n'));
    const Run one = run(
        {QStringLiteral("--print-stats"), QStringLiteral("--target"), target, QStringLiteral("-")},
        text);
    QCOMPARE(one.status, 0);
    QCOMPARE(one.err, QByteArray());
    // The share and the streak follow the panel's rows, which are the same with and without a
    // target.
    QCOMPARE(QString::fromUtf8(one.out),
             rows + QLatin1Char('\n') + shareLine + QLatin1Char('\n') + streakLine
                 + QLatin1Char('\n'));

    // Each set's block ends in its own share.
    const QString path = write(QStringLiteral("six.txt"), QString::fromLatin1(text));
    const Run two = run({QStringLiteral("--print-stats"), QStringLiteral("--target"), target, path,
                         QStringLiteral("-")},
                        "20, 30");
    QCOMPARE(two.status, 0);
    const QStringList blocks = QString::fromUtf8(two.out).split(QStringLiteral("\n\n"));
    QCOMPARE(blocks.size(), 2);
    // Splitting took the line break off the end of the first block, so endsWith needs none.
    QVERIFY(blocks[0].endsWith(shareLine + QLatin1Char('\n') + streakLine));
    // A line break follows the share because the streak line comes after it. The label is not
    // compared, just the share counted over 20 and 30.
    QVERIFY2(blocks[1].contains(QStringLiteral(": ") + secondShare + QLatin1Char('\n')),
             qPrintable(blocks[1]));
}

// firstRow and secondFirstRow are the starts of the first printed row under the heading. They
// differ in the last case alone, where the second set shows singles against the first one's ao5.
void TstCommandLine::printStatsOfAFigure_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("second"); // --second-show, empty: as --show
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QString>("secondFirstRow");
    QTest::newRow("single") << "single"
                            << ""
                            << "Best: "
                            << "Best: ";
    QTest::newRow("mo3") << "mo3"
                         << ""
                         << "Best mo3: "
                         << "Best mo3: ";
    QTest::newRow("ao5") << "ao5"
                         << ""
                         << "Best ao5: "
                         << "Best ao5: ";
    QTest::newRow("ao12") << "ao12"
                          << ""
                          << "Best ao12: "
                          << "Best ao12: ";
    QTest::newRow("ao50") << "ao50"
                          << ""
                          << "Best ao50: "
                          << "Best ao50: ";
    QTest::newRow("ao100") << "ao100"
                           << ""
                           << "Best ao100: "
                           << "Best ao100: ";
    QTest::newRow("ao5 against singles") << "ao5"
                                         << "single"
                                         << "Best ao5: "
                                         << "Best: ";
}

// Recomputes both blocks from the attempts with the functions the program uses and compares the
// whole output. The checks after that hold literal labels, so a wrong label that came from the
// shared functions would still be noticed.
void TstCommandLine::printStatsOfAFigure()
{
    QFETCH(QString, figure);
    QFETCH(QString, second);
    QFETCH(QString, firstRow);
    QFETCH(QString, secondFirstRow);
    // Thousands of solves with DNFs (two in an ao5 now and then) and +2s.
    const QString path = QStringLiteral(TAMBERLUNE_FIXTURES "/sample_session.txt");
    const ImportResult file = ImportFile(path);
    QVERIFY2(file.ok(), qPrintable(file.error));
    // The same file is given twice with a different session for each side, so both sets come from
    // one fixture and are told apart by their set names.
    QStringList arguments{QStringLiteral("--print-stats"),
                          QStringLiteral("--show"),
                          figure,
                          QStringLiteral("--target"),
                          QStringLiteral("15"),
                          path,
                          path,
                          QStringLiteral("--session"),
                          "1",
                          QStringLiteral("--second-session"),
                          "2"};
    if (!second.isEmpty())
        arguments << QStringLiteral("--second-show") << second;
    const Run result = run(arguments);
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.status, 0);

    QStringList expected;
    for (const std::size_t set : {std::size_t(0), std::size_t(1)}) {
        // --second-show applies to the second set alone. When it is missing, both sets use the
        // figure of --show.
        const QString word = set == 1 && !second.isEmpty() ? second : figure;
        const ShownFigure shown = *ParseShownFigure(word.toStdString());
        const RollingFigures figures = GetRollingFigures(file.sets[set].attempts, shown);
        // For singles the count handed to the rows is 0, so no DNF row appears. For an average it
        // is the number of averages that are DNF, which the rows print. The share below counts
        // figures.dnfCount in either case.
        const int dnf = shown == ShownFigure::Single ? 0 : figures.dnfCount;
        // Each block headed by its set's name; the share counts every
        // attempt (or average), DNFs too.
        QStringList rows{file.sets[set].name};
        rows << StatsRows(StatsInputOf(figures.valid, shown, dnf, TimeFormat::Seconds));
        // The total is the valid values plus the DNFs. A DNF can thus lower the share but cannot
        // count as under the target.
        const SolveShare share{CountAtOrBelow(figures.valid, 15.0f).atOrBelow,
                               figures.valid.size() + std::size_t(figures.dnfCount)};
        rows << QStringLiteral("≤ 15.00 s: ") + FormatShare(share, shown);
        // The run of the figure's values in a row, a DNF average ending one.
        const TargetStreaks streaks = StreaksAtOrUnder(figures.values, 15.0f);
        rows << QStringLiteral("Longest streak ≤ 15.00 s: %1 (current %2)")
                    .arg(streaks.longest)
                    .arg(streaks.current);
        // Each block ends in a line break, and the join below adds one more between the two. That
        // gives the blank line between blocks and no blank line at the end.
        expected << rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    QCOMPARE(QString::fromUtf8(result.out), expected.join(QLatin1Char('\n')));
    const QStringList blocks = QString::fromUtf8(result.out).split(QStringLiteral("\n\n"));
    // section from 1 on drops the heading line with the set's name, so the start compared is that
    // of the first row.
    QVERIFY(blocks.at(0).section(u'\n', 1).startsWith(firstRow));
    QVERIFY(blocks.at(1).section(u'\n', 1).startsWith(secondFirstRow));
    // The DNF averages are counted, and the shares count the figure.
    if (figure != QLatin1String("single")) {
        QVERIFY(blocks.at(0).contains(QStringLiteral("\nDNF %1: ").arg(figure)));
        // Split on the blank line, the first block ends in its streak line, and the line before
        // that is the share. It has to end in the figure's own word, as in "… ao5)", where singles
        // say "attempts)".
        QVERIFY(blocks.at(0)
                    .section(QLatin1Char('\n'), -2, -2)
                    .endsWith(QStringLiteral(" %1)").arg(figure)));
    }
}

// --details replaces the panel's rows by the text of Session Details. The test checks that text
// for two sets, then with a target added, then the refusal of a phase the set does not hold.
void TstCommandLine::printDetails()
{
    const QString path = QStringLiteral(TAMBERLUNE_FIXTURES "/sample_session.txt");
    const ImportResult file = ImportFile(path);
    QVERIFY(file.ok());
    // Shared start of the three runs: two sessions of the same file, with the options under test
    // appended.
    const auto details = [&](const QStringList &extra) {
        return run(QStringList{QStringLiteral("--print-stats"), QStringLiteral("--details"), path,
                               path, QStringLiteral("--session"), "1",
                               QStringLiteral("--second-session"), "2"}
                   + extra);
    };
    Run result = details({});
    QCOMPARE(result.status, 0);
    // Each block headed by its set's name, as the panel's rows are.
    QCOMPARE(
        result.out,
        file.sets[0].name.toUtf8() + '\n'
            + QByteArray::fromStdString(DetailsText(GetSessionDetails(file.sets[0].attempts))
                                        + "\n")
            + file.sets[1].name.toUtf8() + '\n'
            + QByteArray::fromStdString(DetailsText(GetSessionDetails(file.sets[1].attempts))));
    // Literal text beside the computed one, so a change of the labels in DetailsText itself is
    // caught here.
    QVERIFY(result.out.startsWith(file.sets[0].name.toUtf8() + "\nSolves: 3000\nDNF: "));
    QVERIFY(result.out.contains("\nCurrent ao100: "));

    // With a target, each set ends in its line; what the curves show changes nothing.
    result = details({QStringLiteral("--target"), QStringLiteral("15"), QStringLiteral("--show"),
                      QStringLiteral("ao12")});
    QCOMPARE(result.status, 0);
    // Two blocks again: a target adds lines at the end of a set and no blank line before them.
    const QStringList blocks = QString::fromUtf8(result.out).split(QStringLiteral("\n\n"));
    QCOMPARE(blocks.size(), 2);
    // The share at the target, then the streaks under it.
    for (const QString &block : blocks) {
        // Trimmed because the last block still carries the output's final line break, which would
        // make the last section an empty one.
        const QString trimmed = block.trimmed();
        // In the details the label reads "≤ 15.00: ", without the "s" that the panel's rows put
        // after seconds.
        QVERIFY2(trimmed.section(QLatin1Char('\n'), -2, -2).startsWith(QStringLiteral("≤ 15.00: ")),
                 qPrintable(block));
        QVERIFY2(trimmed.section(QLatin1Char('\n'), -1)
                     .startsWith(QStringLiteral("Longest streak ≤ 15.00: ")),
                 qPrintable(block));
    }

    // A phase the set does not have is no chart of its totals.
    result = details({QStringLiteral("--phase"), QStringLiteral("Cross")});
    // Status 1 and an empty standard output: the command line is well formed, but the data cannot
    // answer it. Totals printed in place of the missing phase would be mistaken for its times.
    QCOMPARE(result.status, 1);
    QVERIFY(result.out.isEmpty());
    QVERIFY(result.err.contains("\"Cross\""));
}

// The nine attempts stand in timeFormats: eight times and a DNF. Sorted, the middle two times are
// 69.99 and 72.40, which gives the median 71.19. At or under 70 s are 58.31, 59.996, 65.20 and
// 69.99, that is 4 of 9 attempts.
void TstCommandLine::timeFormats_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lines"); // each must be a line of the output
    // A long event's session: times past a minute and an hour, one DNF, and
    // 59.996, which two decimals write as a whole minute.
    const QStringList stats{QStringLiteral("--print-stats")};
    const QStringList clock{QStringLiteral("--time-format"), QStringLiteral("clock")};
    const QStringList target{QStringLiteral("--target"), QStringLiteral("70")};
    const QStringList details{QStringLiteral("--details")};
    QTest::newRow("seconds by default")
        << stats + target
        << QStringList{"Best: 58.31", "Worst: 3725.50", "Median: 71.19",
                       "≤ 70.00 s: 44.4 % (4 of 9 attempts)"};
    QTest::newRow("seconds") << stats + QStringList{"--time-format", "seconds"}
                             << QStringList{"Worst: 3725.50", "Median: 71.19"};
    // The word is accepted in any case. 3725.50 s is one hour, two minutes and 5.50 s, hence
    // 1:02:05.50.
    QTest::newRow("any case") << stats + QStringList{"--time-format", "Clock"}
                              << QStringList{"Worst: 1:02:05.50", "Median: 1:11.19"};
    QTest::newRow("panel") << stats + clock + target
                           << QStringList{"Best: 58.31", "Worst: 1:02:05.50", "Median: 1:11.19",
                                          "≤ 1:10.00: 44.4 % (4 of 9 attempts)"};
    // Nine attempts have seven windows of three, and the DNF lies in three of them. The best is
    // the first, (58.31 + 65.20 + 76.16) / 3 = 66.56 s; the worst is the last, which holds the
    // hour-long solve.
    QTest::newRow("an average") << stats + clock + QStringList{"--show", "mo3"}
                                << QStringList{"Best mo3: 1:06.56", "Worst mo3: 21:29.30",
                                               "DNF mo3: 3"};
    // The last five are 81.02, 59.996, 72.40, 3725.50 and 69.99. Without the best and the worst
    // the mean is 74.47 s, written 1:14.47. The worst solve is the DNF, ahead of the slowest time.
    QTest::newRow("details") << stats + details + clock
            + target << QStringList{"Mean: 8:46.07",        "Best: 58.31",
                                    "Worst: DNF",           "Best mo3: 1:06.56",
                                    "Current ao5: 1:14.47", "≤ 1:10.00: 44.4 % (4 of 9 attempts)"};
    // The mean leaves the DNF out: 4208.576 s over 8 times is 526.07. No target is given, so no
    // share line is expected either.
    QTest::newRow("details in seconds")
        << stats + details << QStringList{"Mean: 526.07", "Current mo3: 1289.30"};
    // The target itself is written by the clock too. The slowest solve equals it and counts, so
    // the DNF alone is missing from 8 of 9.
    QTest::newRow("a target past an hour") << stats + clock + QStringList{"--target", "3725.5"}
                                           << QStringList{"≤ 1:02:05.50: 88.9 % (8 of 9 attempts)"};
}

// Writes the same nine attempts for each row, runs the program with the row's arguments and looks
// for each expected line as a whole line, so "Best: 58.31" cannot be found inside a longer one.
void TstCommandLine::timeFormats()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);
    const QString path = write(QStringLiteral("long.txt"),
                               QStringLiteral("58.31\n65.20\n76.16\nDNF(80.00)\n81.02\n59.996\n"
                                              "72.40\n3725.50\n69.99\n"));
    const Run result = run(arguments + QStringList{path});
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.status, 0);
    const QStringList out = QString::fromUtf8(result.out).split(u'\n');
    for (const QString &line : lines)
        QVERIFY2(out.contains(line), qPrintable(line + QStringLiteral(" in\n") + out.join(u'\n')));
    // Every time of a clock run past a minute is written as one.
    if (arguments.contains(QStringLiteral("clock"))) {
        // Looks for three or more digits before a point and two decimals, a time such as 526.07
        // left undivided. The character before them must be a space, a colon or the start of the
        // output. Percentages have one decimal and counts have no point, so neither matches.
        static const QRegularExpression longSeconds(QStringLiteral("(^|[ :])[0-9]{3,}\\.[0-9]{2}"));
        QVERIFY2(!longSeconds.match(QString::fromUtf8(result.out)).hasMatch(),
                 result.out.constData());
    }
}

// A row for each language code, in the form LANGUAGE takes.
void TstCommandLine::scriptOutputIsEnglish_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "es", "fr", "it", "ja", "ko", "pl", "pt_BR", "ru", "zh_CN"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Compares the output of two runs that differ in LANGUAGE alone. The last part shows that the
// language did reach the program: an error message has to differ from the English one. Without
// that, missing translations would make the equal outputs prove nothing.
void TstCommandLine::scriptOutputIsEnglish()
{
    // Labels and counts as in English, in every language: a script reads one
    // set of words. The messages on standard error stay the user's.
    QFETCH(QString, language);
    const QString path = QStringLiteral(TAMBERLUNE_FIXTURES "/sample_session.txt");
    const QStringList panel{
        QStringLiteral("--print-stats"), QStringLiteral("--show"), QStringLiteral("ao5"),
        QStringLiteral("--target"),      QStringLiteral("15"),     path,
        QStringLiteral("--session"),     QStringLiteral("1")};
    // English is asked for explicitly, as the machine running the tests may have another language
    // set.
    QProcessEnvironment english;
    english.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    QProcessEnvironment translated;
    translated.insert(QStringLiteral("LANGUAGE"), language);
    // The panel's rows and the details are written by different functions, so both are compared.
    for (const QStringList &arguments : {panel, panel + QStringList{"--details"}}) {
        const Run expected = run(arguments, {}, english);
        const Run result = run(arguments, {}, translated);
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, expected.out);
    }
    const Run expected = run(panel, {}, english);
    QVERIFY(expected.out.startsWith("Best ao5: "));
    // The number of averages runs into the thousands and must have a comma as separator here,
    // since other languages would use a point or a space.
    QVERIFY2(QString::fromUtf8(expected.out)
                 .contains(QRegularExpression(QStringLiteral("of [0-9],[0-9]{3} ao5\\)"))),
             expected.out.constData());

    // A trim of 0 is outside the range, which gives a message without depending on the data.
    const Run bad =
        run({QStringLiteral("--print-stats"), QStringLiteral("--trim"), QStringLiteral("0"), path},
            {}, translated);
    const Run badEnglish =
        run({QStringLiteral("--print-stats"), QStringLiteral("--trim"), QStringLiteral("0"), path},
            {}, english);
    QCOMPARE(bad.status, 2);
    QVERIFY(bad.err != badEnglish.err);
}

// Reads the JSON back and compares it with figures computed from the imported attempts. After that
// come the cases where a value is missing: DNF as null, and figures that too few solves cannot
// give as absent keys.
void TstCommandLine::jsonHoldsThePanelsFigures()
{
    const QString path = QStringLiteral(TAMBERLUNE_FIXTURES "/sample_session.txt");
    const ImportResult file = ImportFile(path);
    QVERIFY(file.ok());
    const Run result = run({QStringLiteral("--json"), QStringLiteral("--show"),
                            QStringLiteral("ao5"), QStringLiteral("--target"), QStringLiteral("15"),
                            path, path, QStringLiteral("--session"), QStringLiteral("1"),
                            QStringLiteral("--second-session"), QStringLiteral("2")});
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.status, 0);
    QJsonParseError error;
    // Parsing the whole of standard output also shows that nothing but the document was printed
    // there.
    const QJsonDocument document = QJsonDocument::fromJson(result.out, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QCOMPARE(document.object().value(QStringLiteral("target")).toDouble(), 15.0);
    const QJsonArray blocks = document.object().value(QStringLiteral("blocks")).toArray();
    QCOMPARE(blocks.size(), 2);
    // JSON numbers come back as doubles, while the figures are floats. Casting back gives the same
    // float if enough digits were written, so the comparisons below can be exact.
    const auto asFloat = [](const QJsonValue &value) {
        return static_cast<float>(value.toDouble());
    };
    for (qsizetype k = 0; k < 2; ++k) {
        const QJsonObject block = blocks.at(k).toObject();
        const DataSet &set = file.sets[std::size_t(k)];
        QCOMPARE(block.value(QStringLiteral("role")).toString(), k == 0 ? "main" : "second");
        QCOMPARE(block.value(QStringLiteral("name")).toString(), set.name);
        QCOMPARE(block.value(QStringLiteral("figure")).toString(), QStringLiteral("ao5"));
        // part names a half, a month or another piece of a set. Here whole sets are shown, so the
        // key holds null.
        QVERIFY(block.value(QStringLiteral("part")).isNull());

        // The panel's figures, as the chart computes them, to the last bit.
        const RollingFigures ao5 = GetRollingFigures(set.attempts, ShownFigure::Ao5);
        const SummaryFigures figures = GetStats(ao5.valid);
        const QJsonObject panel = block.value(QStringLiteral("panel")).toObject();
        QCOMPARE(asFloat(panel.value(QStringLiteral("best"))), figures.best);
        QCOMPARE(asFloat(panel.value(QStringLiteral("worst"))), figures.worst);
        QCOMPARE(asFloat(panel.value(QStringLiteral("average"))), figures.average);
        QCOMPARE(asFloat(panel.value(QStringLiteral("median"))), figures.median);
        QCOMPARE(asFloat(panel.value(QStringLiteral("mean"))), MeanOf(ao5.valid));
        QCOMPARE(panel.value(QStringLiteral("dnf")).toInt(), ao5.dnfCount);
        // count is the number of valid averages, whereas the total of the target further down adds
        // the DNF averages.
        QCOMPARE(panel.value(QStringLiteral("count")).toInteger(), qint64(ao5.valid.size()));
        // Of every ao5, DNF averages counted, as every share at a target is.
        const SolveShare share{CountAtOrBelow(ao5.valid, 15.0f).atOrBelow,
                               ao5.valid.size() + std::size_t(ao5.dnfCount)};
        const QJsonObject target = panel.value(QStringLiteral("target")).toObject();
        QCOMPARE(target.value(QStringLiteral("atOrBelow")).toInteger(), qint64(share.atOrBelow));
        QCOMPARE(target.value(QStringLiteral("total")).toInteger(), qint64(share.total));

        // The details, of the attempts the averages come from.
        const SessionDetails details = GetSessionDetails(set.attempts, 15.0f);
        const QJsonObject own = block.value(QStringLiteral("details")).toObject();
        QCOMPARE(own.value(QStringLiteral("solves")).toInteger(), qint64(details.solves));
        QCOMPARE(own.value(QStringLiteral("dnf")).toInteger(), qint64(details.dnf));
        QCOMPARE(asFloat(own.value(QStringLiteral("mean"))), details.mean.seconds);
        QCOMPARE(asFloat(own.value(QStringLiteral("best"))), details.best.seconds);
        // Index 2 of the best averages is the one written under "ao12".
        QCOMPARE(asFloat(own.value(QStringLiteral("bestAverages")).toObject().value("ao12")),
                 details.bestAverage[2].seconds);
        // A DNF is null, a figure the set cannot have is not there.
        if (details.worst.kind == DetailTime::Kind::Dnf) {
            QVERIFY(own.contains(QStringLiteral("worst")));
            QVERIFY(own.value(QStringLiteral("worst")).isNull());
        }
    }

    // A comparison's parts are blocks of one file; a DNF worst is null, and
    // what too few solves cannot give is left out.
    const QString shortFile =
        write(QStringLiteral("short.txt"), QStringLiteral("12.01\n11.50\nDNF(13.00)\n10.98\n"));
    const Run parts = run({QStringLiteral("--json"), QStringLiteral("--compare"),
                           QStringLiteral("halves"), shortFile});
    QCOMPARE(parts.status, 0);
    const QJsonArray halves =
        QJsonDocument::fromJson(parts.out).object().value(QStringLiteral("blocks")).toArray();
    // The newer part comes first, as it takes the place of the main set in a comparison.
    QCOMPARE(halves.size(), 2);
    QCOMPARE(halves.at(0).toObject().value(QStringLiteral("part")).toString(), "newer");
    QCOMPARE(halves.at(1).toObject().value(QStringLiteral("part")).toString(), "older");
    const QJsonObject newer = halves.at(0).toObject().value(QStringLiteral("details")).toObject();
    QCOMPARE(newer.value(QStringLiteral("dnf")).toInt(), 1);
    QVERIFY(newer.contains(QStringLiteral("worst"))
            && newer.value(QStringLiteral("worst")).isNull());
    QCOMPARE(newer.value(QStringLiteral("best")).toDouble(), 10.98);
    // Two solves have no ao5, so its key is absent. A null would claim that the average exists and
    // is a DNF.
    QVERIFY(
        !newer.value(QStringLiteral("bestAverages")).toObject().contains(QStringLiteral("ao5")));

    // Too few solves for one ao5: the panel counts none and writes no figure,
    // not the zeros of an empty list.
    const Run none = run({QStringLiteral("--json"), QStringLiteral("--show"), QStringLiteral("ao5"),
                          QStringLiteral("--target"), QStringLiteral("12"), shortFile});
    QCOMPARE(none.status, 0);
    const QJsonObject empty = QJsonDocument::fromJson(none.out)
                                  .object()
                                  .value(QStringLiteral("blocks"))
                                  .toArray()
                                  .at(0)
                                  .toObject()
                                  .value(QStringLiteral("panel"))
                                  .toObject();
    QCOMPARE(empty.value(QStringLiteral("count")).toInteger(), qint64(0));
    // The keys have to be absent altogether; a 0 would read as a time.
    for (const char *figure : {"best", "worst", "average", "median", "mean"})
        QVERIFY2(!empty.contains(QLatin1String(figure)), figure);
    QCOMPARE(empty.value(QStringLiteral("target")).toObject().value("total").toInteger(),
             qint64(0));
}

// Rows run the selection options: phases, ranges of solves and comparisons. The sample's first
// session holds 3000 solves, so the expected counts follow from the arguments.
void TstCommandLine::phasesAndWindows_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lines"); // each must be a line of the output
    const QString backup = QStringLiteral(TAMBERLUNE_FIXTURES "/formats/cstimer_backup.txt");
    const QString cube = QStringLiteral(TAMBERLUNE_FIXTURES "/formats/cubeast.csv");
    const QString sample = QStringLiteral(TAMBERLUNE_FIXTURES "/sample_session.txt");
    const QString stats = QStringLiteral("--print-stats");
    const QString details = QStringLiteral("--details");
    // csTimer keeps phase ends, last first: [0,14340,10340,5000] lasts 5.00, 5.34 and 4.00 s.
    QTest::newRow("csTimer phase 1") << QStringList{stats, backup, "--session", "2", "--phase", "1"}
                                     << QStringList{"Best: 5.00"};
    // A phase lasts from the end of the one before it: 10340 - 5000 = 5340 ms, hence 5.34.
    QTest::newRow("csTimer phase 2") << QStringList{stats, backup, "--session", "2", "--phase", "2"}
                                     << QStringList{"Best: 5.34"};
    QTest::newRow("csTimer phase 3") << QStringList{stats, backup, "--session", "2", "--phase", "3"}
                                     << QStringList{"Best: 4.00"};
    // "total" chooses the whole solve in place of a phase, here the first of the stored times,
    // 14340 ms.
    QTest::newRow("csTimer total")
        << QStringList{stats, backup, "--session", "2", "--phase", "total"}
        << QStringList{"Best: 14.34"};
    // The smart cube's named steps, by name in any case; the DNF stays a DNF.
    QTest::newRow("smart cube Cross") << QStringList{stats, details, cube, "--phase", "cross"}
                                      << QStringList{"Solves: 4", "DNF: 1", "Best: 1.53"};
    QTest::newRow("smart cube PLL by number")
        << QStringList{stats, details, cube, "--phase", "4"} << QStringList{"Solves: 4", "DNF: 1"};
    // Steps timed backwards or past the solve's total are in no phase's figures.
    const QString faults = QStringLiteral(TAMBERLUNE_FIXTURES "/formats/cubeast_phase_faults.csv");
    QTest::newRow("impossible steps left out")
        << QStringList{stats, details, faults, "--phase", "cross"}
        << QStringList{"Solves: 3", "Best: 1.50", "Worst: 2.00"};
    // The three numbers 2 to 4 leave a single solve. They count the solves of the file, those
    // whose step was left out included, and do not renumber the ones that remain.
    QTest::newRow("the file's solve numbers with a phase")
        << QStringList{stats, details, faults, "--phase", "cross", "--from", "2", "--to", "4"}
        << QStringList{"Solves: 1", "Best: 2.00"};
    // --last counts solves of the file in the same way: of the last two, one has times for this
    // step.
    QTest::newRow("the file's last solves with a phase")
        << QStringList{stats, details, faults, "--phase", "F2L", "--last", "2"}
        << QStringList{"Solves: 1", "Best: 6.00"};
    QTest::newRow("an unclosed quote costs its row")
        << QStringList{stats, details,
                       QStringLiteral(TAMBERLUNE_FIXTURES "/formats/cubeast_unclosed_quote.csv")}
        << QStringList{"Solves: 7", "Best: 11.13"};
    QTest::newRow("solve time beside the time of day")
        << QStringList{stats, QStringLiteral(TAMBERLUNE_FIXTURES "/formats/sheet_time_of_day.csv")}
        << QStringList{"Best: 11.87", "Worst: 13.01"};
    // The selected number of solves is read from the details, since the panel's rows do not show
    // it.
    QTest::newRow("last 100") << QStringList{stats, details,  sample, "--session",
                                             "1",   "--last", "100"}
                              << QStringList{"Solves: 100"};
    // Solves 2901 to 3000 with both ends counted are 100.
    QTest::newRow("from a number")
        << QStringList{stats, details, sample, "--session", "1", "--from", "2901"}
        << QStringList{"Solves: 100"};
    // Both ends belong to the range: 60 - 11 + 1 = 50.
    QTest::newRow("from and to numbers")
        << QStringList{stats, details, sample, "--session", "1", "--from", "11", "--to", "60"}
        << QStringList{"Solves: 50"};
    // 3000 solves in halves give 1500 a side. The test also counts two blocks, so the other half
    // has to be printed as well.
    QTest::newRow("compare halves")
        << QStringList{stats, details, sample, "--session", "1", "--compare", "halves"}
        << QStringList{"Solves: 1500"};
    QTest::newRow("compare last 200")
        << QStringList{stats, details, sample, "--session", "1", "--compare", "last:200"}
        << QStringList{"Solves: 200"};
}

// Standard error may hold the notice's counts here, because some of the fixtures have entries that
// are skipped or steps that are left out. Any other message fails at OnlyCountsTold.
void TstCommandLine::phasesAndWindows()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);
    const Run result = run(arguments);
    QVERIFY2(OnlyCountsTold(result.err), result.err.constData());
    QCOMPARE(result.status, 0);
    const QStringList out = QString::fromUtf8(result.out).split(u'\n');
    for (const QString &line : lines)
        QVERIFY2(out.contains(line), qPrintable(line + QStringLiteral(" in:\n") + result.out));
    // A comparison fills both sets from the one file.
    if (arguments.contains(QStringLiteral("--compare")))
        QCOMPARE(QString::fromUtf8(result.out).count(QStringLiteral("Solves: ")), 2);
}

// "-" in the place of a file means standard input. The output has to be the same as for a file
// with the same bytes, which also shows that a lone set gets no heading.
void TstCommandLine::standardInputIsData()
{
    const QByteArray text = "12.50, 10.50, 11.25, 13.00, 9.75, 12.00";
    const Run fromStdin = run({QStringLiteral("--print-stats"), QStringLiteral("-")}, text);
    QCOMPARE(fromStdin.status, 0);
    const QString path = write(QStringLiteral("six.txt"), QString::fromLatin1(text));
    const Run fromFile = run({QStringLiteral("--print-stats"), path});
    QCOMPARE(fromStdin.out, fromFile.out);
    QCOMPARE(QString::fromUtf8(fromStdin.out),
             StatsRows(SinglesInput(ParseTimes(QString::fromLatin1(text)))).join(QLatin1Char('\n'))
                 + QLatin1Char('\n'));

    // Standard input as the second set, behind a file.
    const Run second = run({QStringLiteral("--print-stats"), path, QStringLiteral("-")}, text);
    QCOMPARE(second.status, 0);
    // With two sets each one is headed, and standard input, having no path, is headed by those two
    // words. fromFile.out ends in a line break, so the one added after it makes the blank line.
    QCOMPARE(second.out, path.toUtf8() + '\n' + fromFile.out + "\nstandard input\n" + fromFile.out);
}

// Command lines that have to be refused before any data is used. named is the part the message
// must hold, mostly the option at fault. DATA is replaced by the path of the main list, so the
// file itself gives no reason to fail.
void TstCommandLine::badCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named"); // what the one line on standard error names
    const QString out = QStringLiteral("--output");
    const QString png = QStringLiteral("x.png");
    const QString data = QStringLiteral("DATA");
    // Takes plain C strings and decodes named as UTF-8, which keeps the many rows below short.
    auto row = [&](const char *name, const QStringList &arguments, const char *named) {
        QTest::newRow(name) << arguments << QString::fromUtf8(named);
    };
    row("unknown option", {QStringLiteral("--frobnicate"), data}, "frobnicate");
    row("missing value", {out}, "output");
    row("detail too high", {QStringLiteral("--detail"), QStringLiteral("1000"), out, png, data},
        "--detail");
    // The value starts and ends in digits, so a parser that stops at the first wrong character
    // would accept it as 5.
    row("detail not a number", {QStringLiteral("--detail"), QStringLiteral("5o0"), out, png, data},
        "--detail");
    row("trim zero", {QStringLiteral("--trim"), QStringLiteral("0"), out, png, data}, "--trim");
    row("trim fraction", {QStringLiteral("--trim"), QStringLiteral("9.5"), out, png, data},
        "--trim");
    // One letter more than "fit", the one word that --trim does take.
    row("trim word", {QStringLiteral("--trim"), QStringLiteral("fits"), out, png, data}, "--trim");
    row("size without height", {QStringLiteral("--size"), QStringLiteral("800"), out, png, data},
        "--size");
    row("size zero", {QStringLiteral("--size"), QStringLiteral("0x300"), out, png, data}, "--size");
    row("size negative", {QStringLiteral("--size"), QStringLiteral("-5x300"), out, png, data},
        "--size");
    row("size too large", {QStringLiteral("--size"), QStringLiteral("90000x90000"), out, png, data},
        "--size");
    // The size alone is allowed: 8000 a side and 64 million pixels. Times 4 it is 32000 a side,
    // over the limit of 30000, so the message has to blame the scale and not the size.
    row("scale makes it too large",
        {QStringLiteral("--size"), QStringLiteral("8000x8000"), QStringLiteral("--scale"),
         QStringLiteral("4"), out, png, data},
        "--scale");
    row("scale zero", {QStringLiteral("--scale"), QStringLiteral("0"), out, png, data}, "--scale");
    // "nan" is a number to many parsers, and comparisons with it are false, so a check written as
    // "smaller than the least" alone would let it through.
    row("scale not a number", {QStringLiteral("--scale"), QStringLiteral("nan"), out, png, data},
        "--scale");
    row("scale huge", {QStringLiteral("--scale"), QStringLiteral("1e9"), out, png, data},
        "--scale");
    row("quartiles unknown", {QStringLiteral("--quartiles"), QStringLiteral("all"), out, png, data},
        "--quartiles");
    row("colour by name", {QStringLiteral("--color"), QStringLiteral("red"), out, png, data},
        "--color");
    row("second colour short",
        {QStringLiteral("--second-color"), QStringLiteral("#12345"), out, png, data},
        "--second-color");
    row("unknown format", {out, QStringLiteral("chart.jpg"), data}, "chart.jpg");
    row("no format", {out, QStringLiteral("chart"), data}, "chart");
    // The name holds a line break, yet the message has to stay on one line: the test counts the
    // line breaks on standard error.
    row("a line break in the name", {out, QStringLiteral("two\nlines.jpg"), data}, "lines.jpg");
    row("no data", {out, png}, "data");
    row("three data files", {QStringLiteral("--print-stats"), data, data, data}, "data");
    // Standard input can be read to its end once, so it cannot be both sets.
    row("standard input twice",
        {QStringLiteral("--print-stats"), QStringLiteral("-"), QStringLiteral("-")},
        "standard input");
    // Neither --output nor --print-stats is given, so this would be a window run, where the option
    // has no use.
    row("title without output", {QStringLiteral("--title"), QStringLiteral("x"), data}, "--title");
    row("target without output", {QStringLiteral("--target"), QStringLiteral("10"), data},
        "--target");
    row("target zero", {QStringLiteral("--target"), QStringLiteral("0"), out, png, data},
        "--target");
    row("target negative", {QStringLiteral("--target"), QStringLiteral("-3"), out, png, data},
        "--target");
    row("target not a number",
        {QStringLiteral("--target"), QStringLiteral("sub10"), out, png, data}, "--target");
    row("target infinite", {QStringLiteral("--target"), QStringLiteral("inf"), out, png, data},
        "--target");
    // The largest float is about 3.4e38. A double holds 1e39, so this is a finite number that
    // turns infinite in the conversion.
    row("target beyond float", {QStringLiteral("--target"), QStringLiteral("1e39"), out, png, data},
        "--target");
    row("unknown figure",
        {QStringLiteral("--print-stats"), QStringLiteral("--show"), QStringLiteral("ao7"), data},
        "--show");
    row("second figure without second file",
        {QStringLiteral("--print-stats"), QStringLiteral("--second-show"), QStringLiteral("ao5"),
         data},
        "--second-show");
    row("last zero",
        {QStringLiteral("--print-stats"), QStringLiteral("--last"), QStringLiteral("0"), data},
        "--last");
    // The text has the form of a date, but February 2024 had 29 days, so the calendar has to be
    // asked too.
    row("from no date",
        {QStringLiteral("--print-stats"), QStringLiteral("--from"), QStringLiteral("2024-02-30"),
         data},
        "--from");
    row("to solve zero",
        {QStringLiteral("--print-stats"), QStringLiteral("--to"), QStringLiteral("0"), data},
        "--to");
    row("compare unknown",
        {QStringLiteral("--print-stats"), QStringLiteral("--compare"), QStringLiteral("last:0"),
         data},
        "--compare");
    // --compare splits one set into two parts, which leaves no place for a second file.
    row("compare two files",
        {QStringLiteral("--print-stats"), QStringLiteral("--compare"), QStringLiteral("halves"),
         data, data},
        "--compare");
    row("details without print-stats", {out, png, QStringLiteral("--details"), data}, "--details");
    row("time format unknown",
        {QStringLiteral("--print-stats"), QStringLiteral("--time-format"),
         QStringLiteral("minutes"), data},
        "--time-format");
    // Both write to standard output, and mixed they would be readable as neither.
    row("json and print-stats", {QStringLiteral("--print-stats"), QStringLiteral("--json"), data},
        "--json");
    row("second session without second file",
        {QStringLiteral("--print-stats"), QStringLiteral("--second-session"), QStringLiteral("2"),
         data},
        "--second-session");
    row("by unknown",
        {QStringLiteral("--print-stats"), QStringLiteral("--by"), QStringLiteral("fortnight"),
         data},
        "--by");
    // Groups of a single solve are refused, although --last takes a 1.
    row("by one solve",
        {QStringLiteral("--print-stats"), QStringLiteral("--by"), QStringLiteral("1"), data},
        "--by");
    row("by with compare",
        {QStringLiteral("--print-stats"), QStringLiteral("--by"), QStringLiteral("month"),
         QStringLiteral("--compare"), QStringLiteral("halves"), data},
        "--by");
    row("by without output", {QStringLiteral("--by"), QStringLiteral("month"), data}, "--by");
}

// A wrong command line gives status 2, one line on standard error that starts with the program's
// name, nothing on standard output and no file. Status 1 is kept for data or output that fails;
// see unreadableData.
void TstCommandLine::badCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    // Replaces the word anywhere in an argument, so no other value in the rows may contain DATA in
    // capitals.
    arguments.replaceInStrings(QStringLiteral("DATA"), mainFile);
    const Run result = run(arguments);
    QCOMPARE(result.status, 2);
    const QString err = QString::fromLocal8Bit(result.err);
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    QVERIFY2(err.startsWith(QStringLiteral("tamberlune: ")), qPrintable(err));
    // Compared without regard to case, as some rows name a word such as "data" that may open a
    // sentence in the message.
    QVERIFY2(err.contains(named, Qt::CaseInsensitive), qPrintable(err));
    QCOMPARE(result.out, QByteArray());
    // No other test writes x.png, so its absence shows that this run stopped before drawing.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.png"))));
}

// Capital words stand for paths that are known once the test runs: MAIN, EMPTY, FORMATS and
// REFUSED. Where named has several lines, the message goes on with the list of sets to choose
// from.
void TstCommandLine::unreadableData_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    const QString stats = QStringLiteral("--print-stats");
    QTest::newRow("missing file") << QStringList{stats, QStringLiteral("nothere.txt")}
                                  << "nothere.txt: The file does not exist.";
    QTest::newRow("missing second file")
        << QStringList{stats, QStringLiteral("MAIN"), QStringLiteral("gone.txt")}
        << "gone.txt: The file does not exist.";
    // The folder that initTestCase makes for XDG_RUNTIME_DIR, named relative to the program's
    // working folder.
    QTest::newRow("a folder") << QStringList{stats, QStringLiteral("runtime")}
                              << "runtime: This is a folder, not a file.";
    QTest::newRow("no times in it")
        << QStringList{stats, QStringLiteral("EMPTY")} << "holds no solve times";
    // The file holds one set, so the number 3 finds nothing. The answer lists what there is, even
    // for a single set without a name.
    QTest::newRow("no such session") << QStringList{stats, QStringLiteral("--session"),
                                                    QStringLiteral("3"), QStringLiteral("MAIN")}
                                     << "No set is called \"3\"; the file holds:\n1. 500 solves";
    // The message gives line and column, so a user can find the place; the row holds the exact
    // position for the fixture.
    QTest::newRow("broken JSON") << QStringList{stats, QStringLiteral("FORMATS/broken.json")}
                                 << "broken.json: The JSON is broken at line 1, column 43: a comma "
                                    "or a closing bracket is missing.";
    QTest::newRow("an emptied backup")
        << QStringList{stats, QStringLiteral("REFUSED/cstimer_backup_empty.txt")}
        << "cstimer_backup_empty.txt: This file is a csTimer backup with no solves.";
    QTest::newRow("an OpenDocument spreadsheet")
        << QStringList{stats, QStringLiteral("REFUSED/cubetime.ods")}
        << "cubetime.ods: This is an OpenDocument spreadsheet: save it as CSV and open that.";
    // Twisty Timer calls every puzzle's first category "Normal".
    QTest::newRow("a name several sets have")
        << QStringList{stats, QStringLiteral("--session"), QStringLiteral("Normal"),
                       QStringLiteral("FORMATS/twisty_backup_megaminx.txt")}
        << "Several sets are called \"Normal\"; choose one by its number:\n1. Megaminx · Normal, "
           "3 solves, 2023-11-14\n2. 3x3x3 · Normal, 1 solve, 2023-11-14";
    QTest::newRow("JSON of an unknown shape")
        << QStringList{stats, QStringLiteral("FORMATS/unknown.json")}
        << "unknown.json: This JSON is not a timer file";
    QTest::newRow("binary file") << QStringList{stats, QStringLiteral("FORMATS/binary.bin")}
                                 << "binary.bin: This is a binary file";
    QTest::newRow("second file broken")
        << QStringList{stats, QStringLiteral("MAIN"), QStringLiteral("FORMATS/broken.json")}
        << "broken.json: The JSON is broken";
    // No --print-stats, so this would open a window. The missing file still has to be reported on
    // standard error, with status 1.
    QTest::newRow("window run, missing file")
        << QStringList{QStringLiteral("nothere.txt")} << "nothere.txt: The file does not exist.";
}

// The command line is in order here but the data is not: status 1, the reason with the file's
// name, and no partial output.
void TstCommandLine::unreadableData()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    // Words without a number: the file can be opened and read, yet holds no time.
    const QString empty = write(QStringLiteral("empty.txt"), QStringLiteral("no times here\n"));
    arguments.replaceInStrings(QStringLiteral("MAIN"), mainFile);
    arguments.replaceInStrings(QStringLiteral("EMPTY"), empty);
    arguments.replaceInStrings(QStringLiteral("FORMATS"),
                               QStringLiteral(TAMBERLUNE_FIXTURES "/formats"));
    arguments.replaceInStrings(QStringLiteral("REFUSED"),
                               QStringLiteral(TAMBERLUNE_FIXTURES "/refused"));
    // A window run needs a platform before it can read its files; offscreen
    // stands in for the desktop.
    QProcessEnvironment platform;
    // Without --print-stats the program runs as a window, and run() has removed each variable that
    // could name a display or a platform.
    if (!arguments.contains(QStringLiteral("--print-stats")))
        platform.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const Run result = run(arguments, {}, platform);
    QCOMPARE(result.status, 1);
    const QString err = QString::fromLocal8Bit(result.err);
    // One line, and below it the sets to choose from, one a line.
    QCOMPARE(err.count(QLatin1Char('\n')), named.count(QLatin1Char('\n')) + 1);
    QVERIFY2(err.startsWith(QStringLiteral("tamberlune: ")), qPrintable(err));
    QVERIFY2(err.contains(named), qPrintable(err));
    // Two full stops in a row would mean that a reason with its own full stop was put into a
    // sentence that adds another.
    QVERIFY2(!err.contains(QStringLiteral("..")), qPrintable(err));
    QCOMPARE(result.out, QByteArray());
}

// An output that cannot be written has to give status 1 and one line. A good run over an existing
// file has to leave a full PNG under the old name and no working file beside it.
void TstCommandLine::failedOutputLeavesTheOldFile()
{
    const QString existing = write(QStringLiteral("old.png"), QStringLiteral("older chart"));
    // A folder where the file's folder should be cannot be written, even by root.
    const QString notAFolder = write(QStringLiteral("plain"), QString());
    Run result = run({QStringLiteral("--output"), notAFolder + QStringLiteral("/c.png"), mainFile});
    QCOMPARE(result.status, 1);
    QVERIFY2(result.err.startsWith("tamberlune: ") && result.err.count('\n') == 1,
             result.err.constData());

    // A good run replaces the old file whole.
    result = run({QStringLiteral("--output"), existing, mainFile});
    QCOMPARE(result.status, 0);
    // The file held plain text before, so being readable as PNG shows that it was replaced.
    QVERIFY(!QImage(existing, "PNG").isNull());
    // The pattern also finds names that go on after "old.png", as a temporary file next to it
    // might have.
    QStringList left =
        QDir(dir.path()).entryList({QStringLiteral("old.png*")}, QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList{QStringLiteral("old.png")});
}

namespace {

// What a row of failuresSayWhatHappened does to the run beside its arguments.
enum class Around { Nothing, FullStandardOutput, ClosedStandardInput, German, NoSearchRight };

} // namespace

// Beside its arguments each row names a change to the surroundings of the run, which
// failuresSayWhatHappened makes before the start. The expected texts are parts of the one line on
// standard error.
void TstCommandLine::failuresSayWhatHappened_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("around");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said"); // in the one line on standard error
    const QString out = QStringLiteral("--output");
    const QString stats = QStringLiteral("--print-stats");
    const QString scale = QStringLiteral("--scale");
    // The enum is stored as an int, since the column is of that type; the test casts it back.
    auto row = [](const char *name, const QStringList &arguments, Around around, int status,
                  const char *said) {
        QTest::newRow(name) << arguments << int(around) << status << QString::fromUtf8(said);
    };
    // Writing to /dev/full fails with "no space left on device". The program has to notice this at
    // the end of its output and say so, instead of leaving with 0.
    row("statistics into a full device", {stats, QStringLiteral("MAIN")},
        Around::FullStandardOutput, 1, "standard output cannot be written: No space left");
    row("help into a full device", {QStringLiteral("--help")}, Around::FullStandardOutput, 1,
        "standard output cannot be written");
    row("option error in German",
        {QStringLiteral("--detail"), QStringLiteral("1000"), stats, QStringLiteral("MAIN")},
        Around::German, 2, "ganze Zahl von 0 bis 999");
    // The first letter is left out, so the check holds whether the message writes the word with a
    // capital or not.
    row("unknown option in German", {QStringLiteral("--frobnicate"), QStringLiteral("MAIN")},
        Around::German, 2, "nbekannte Option: --frobnicate");
    // The same refusal in all three formats, vector files included, although these have no pixels
    // of their own.
    for (const char *suffix : {"png", "svg", "pdf"}) {
        const QString file = QStringLiteral("tiny.") + QLatin1String(suffix);
        row(qPrintable(QStringLiteral("scale under a pixel, %1").arg(QLatin1String(suffix))),
            {scale, QStringLiteral("0.0001"), out, file, QStringLiteral("MAIN")}, Around::Nothing,
            2, "less than 1 pixel a side");
    }
    // 800 and 400 times 0.0001 are 0.08 and 0.04, which round to 0x0. The message names the
    // resulting size, because neither value is wrong alone.
    row("size and scale under a pixel",
        {QStringLiteral("--size"), QStringLiteral("800x400"), scale, QStringLiteral("0.0001"), out,
         QStringLiteral("tiny.png"), QStringLiteral("MAIN")},
        Around::Nothing, 2, "0x0 pixels, less than 1 pixel a side");
    row("size far too large",
        {QStringLiteral("--size"), QStringLiteral("100000x100000"), out, QStringLiteral("huge.png"),
         QStringLiteral("MAIN")},
        Around::Nothing, 2, "\"100000x100000\" is too large");
    // Positive, but 0.00 at the two decimals a target is kept to. The message therefore speaks of
    // the rounding.
    row("target that rounds to nothing",
        {QStringLiteral("--target"), QStringLiteral("0.004"), stats, QStringLiteral("MAIN")},
        Around::Nothing, 2, "\"0.004\" rounds to 0.00 s");
    // loop-a.txt links to loop-b.txt and back. The reason must be the loop and not that the file
    // does not exist, which is how such a name may look at first.
    row("data through a loop of links", {stats, QStringLiteral("loop-a.txt")}, Around::Nothing, 1,
        "loop-a.txt: The name leads into a loop of symbolic links.");
    row("data in a folder that may not be searched", {stats, QStringLiteral("locked/times.txt")},
        Around::NoSearchRight, 1,
        "locked/times.txt: A folder on the way to the file may not be "
        "searched");
    row("closed standard input", {stats, QStringLiteral("-")}, Around::ClosedStandardInput, 1,
        "standard input: standard input is closed");
    // The link resolves to the named pipe, so the program has to look at what stands behind the
    // link and not at the link.
    row("output through a link to a pipe",
        {out, QStringLiteral("to-pipe.png"), QStringLiteral("MAIN")}, Around::Nothing, 1,
        "to-pipe.png: This is a device, a pipe or a socket");
    row("output onto a pipe", {out, QStringLiteral("pipe.png"), QStringLiteral("MAIN")},
        Around::Nothing, 1, "pipe.png: This is a device, a pipe or a socket");
    row("output through a loop of links",
        {out, QStringLiteral("loop-a.png"), QStringLiteral("MAIN")}, Around::Nothing, 1,
        "loop-a.png: The name leads into a loop of symbolic links");
}

// Builds the awkward files, changes the surroundings as the row asks, runs the program and gives
// the folders their rights back before the first comparison. It then checks that nothing was
// written and that the pipe is still there.
void TstCommandLine::failuresSayWhatHappened()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, around);
    QFETCH(int, status);
    QFETCH(QString, said);
    arguments.replaceInStrings(QStringLiteral("MAIN"), mainFile);
    const QDir here(dir.path());
    for (const char *name : {"loop-a.txt", "loop-a.png"}) {
        const QString a = QString::fromLatin1(name);
        // "loop-a.txt" gives "loop-b.txt". Each is linked to the other by a relative name. On
        // later rows the links exist already and link() just returns false, so its result is not
        // checked.
        const QString b = QString(a).replace(QStringLiteral("-a."), QStringLiteral("-b."));
        QFile::link(b, here.filePath(a));
        QFile::link(a, here.filePath(b));
    }
    const QString pipe = here.filePath(QStringLiteral("pipe.png"));
    // The folder is shared by the rows, and mkfifo fails on a name that exists.
    if (!QFileInfo::exists(pipe))
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QFile::link(QStringLiteral("pipe.png"), here.filePath(QStringLiteral("to-pipe.png")));
    QVERIFY(here.mkpath(QStringLiteral("locked")));
    // Written while the folder can still be entered; the rights are taken away in the switch
    // below.
    write(QStringLiteral("locked/times.txt"), QStringLiteral("12.34, 13.02"));

    QProcessEnvironment extra;
    std::function<void(QProcess &)> setUp;
    switch (static_cast<Around>(around)) {
    case Around::Nothing:
        break;
    case Around::FullStandardOutput:
        // /dev/full is not found on every system, so the row is skipped where it is missing.
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("needs /dev/full");
        // Redirects standard output for this row alone. Run::out stays empty then, and the test
        // looks at standard error and the status.
        setUp = [](QProcess &process) {
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
        };
        break;
    case Around::ClosedStandardInput:
        setUp = [](QProcess &process) {
            // Runs in the child, between fork and exec. The program starts with its descriptor 0
            // closed, which is something else than an empty input.
            process.setChildProcessModifier([] { ::close(STDIN_FILENO); });
        };
        break;
    case Around::German:
        extra.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        break;
    case Around::NoSearchRight:
        // Reading and writing without the execute right, 0600: on a folder the missing bit means
        // that names in it cannot be looked up.
        QFile::setPermissions(here.filePath(QStringLiteral("locked")),
                              QFile::ReadOwner | QFile::WriteOwner);
        // Root may search any folder: as root the run is made as nobody,
        // who may pass through the test's folder but not into "locked".
        if (::geteuid() == 0) {
            // The temporary folder belongs to its owner alone. The right to pass through it lets
            // the other user reach "locked", so that the refusal comes from there and not one
            // level higher.
            QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                      | QFile::ExeOther);
            setUp = [](QProcess &process) {
                process.setChildProcessModifier([] {
                    constexpr gid_t kNobody = 65534;
                    // The order matters: once setuid has given up root, the process may no longer
                    // change its groups. If a step fails the child ends at once with 99, a status
                    // no row expects, and does not run the program with root's rights.
                    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0
                        || ::setuid(kNobody) != 0)
                        ::_exit(99);
                });
            };
        }
        break;
    }
    const Run result = run(arguments, {}, extra, setUp);
    // Restored before the comparisons, since a failed one leaves the function and the locked
    // folder would then upset later rows and the removal of the temporary folder.
    QFile::setPermissions(here.filePath(QStringLiteral("locked")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(result.status, status);
    const QString err = QString::fromUtf8(result.err);
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    QVERIFY2(err.startsWith(QStringLiteral("tamberlune: ")), qPrintable(err));
    QVERIFY2(err.contains(said), qPrintable(err));
    // Nothing written, and the pipe still a pipe.
    for (const char *name : {"tiny.png", "tiny.svg", "tiny.pdf", "huge.png"})
        QVERIFY(!here.exists(QString::fromLatin1(name)));
    // A chart saved over the pipe would have turned it into a regular file, and isFile() would be
    // true.
    const QFileInfo pipeInfo(pipe);
    QVERIFY(pipeInfo.exists() && !pipeInfo.isFile() && !pipeInfo.isSymLink());
    // Looks for remains of an interrupted save, with a suffix after ".png" or as a hidden file.
    // QDir::System adds pipes and broken links, which the listing would leave out otherwise.
    QCOMPARE(here.entryList({QStringLiteral("*.png.*"), QStringLiteral(".*.png*")},
                            QDir::Files | QDir::Hidden | QDir::System),
             QStringList());
}

// Saving by writing a new file and renaming it would replace the link itself if the program did
// not follow it first. The test tells the two apart by looking at the link and at the file behind
// it.
void TstCommandLine::outputThroughALinkWritesItsFile()
{
    // A link to a regular file: the file gets the chart, the link stays.
    const QDir here(dir.path());
    QVERIFY(here.mkpath(QStringLiteral("charts")));
    const QString target = write(QStringLiteral("charts/real.png"), QStringLiteral("old chart"));
    const QString link = here.filePath(QStringLiteral("linked.png"));
    QFile::remove(link);
    // The target is given relative to the link's own folder, as users often make links, so the
    // program must not resolve it against something else.
    QVERIFY(QFile::link(QStringLiteral("charts/real.png"), link));
    const Run result = run({QStringLiteral("--output"), link, mainFile});
    QVERIFY2(result.status == 0, result.err.constData());
    QVERIFY(QFileInfo(link).isSymLink());
    // symLinkTarget() gives an absolute path, so the other side is made absolute as well.
    QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(target).absoluteFilePath());
    QVERIFY(!QImage(target, "PNG").isNull());
    // Nothing but the link may have a name of this start, so no working file was left next to it.
    QCOMPARE(here.entryList({QStringLiteral("linked.png*")}, QDir::Files | QDir::System),
             QStringList{QStringLiteral("linked.png")});
}

// These three options print to standard output and leave with 0. They run without a display like
// each run here, so they must not need a platform that fails to load.
void TstCommandLine::helpAndVersion()
{
    Run result = run({QStringLiteral("--help")});
    QCOMPARE(result.status, 0);
    for (const char *option : {"--output", "--print-stats", "--title", "--detail", "--trim",
                               "--size", "--scale", "--quartiles", "--no-stats", "--color",
                               "--second-color", "--session", "--second-session", "--target"})
        QVERIFY2(result.out.contains(option), option);
    QCOMPARE(result.err, QByteArray());
    // Defaults are named as such, so that no language leaves the word out.
    for (const char *text : {"(default 500)", "(default 1000)", "(default main)", "(default 1)",
                             "(default #66CCFF)", "(default #FF8200)", "(default seconds)"})
        QVERIFY2(result.out.simplified().contains(text), text);

    // Qt's options too, without a display as --help.
    const QByteArray help = result.out;
    result = run({QStringLiteral("--help-all")});
    QCOMPARE(result.status, 0);
    // Both helps share the text before "Options:", the usage and the description; behind it
    // --help-all has more entries.
    QVERIFY2(result.out.startsWith(help.left(help.indexOf("Options:"))), result.out.constData());
    QVERIFY2(result.out.contains("--platform"), result.out.constData());
    QVERIFY2(result.out.contains("--print-stats"), result.out.constData());
    QCOMPARE(result.err, QByteArray());

    result = run({QStringLiteral("--version")});
    QCOMPARE(result.status, 0);
    // Three numbers and one line break, nothing else. The version itself is left open, so a
    // release does not change the test.
    QVERIFY2(QRegularExpression(QStringLiteral("^Tamberlune \\d+\\.\\d+\\.\\d+\\n$"))
                 .match(QString::fromUtf8(result.out))
                 .hasMatch(),
             result.out.constData());
}

// The options are separated in two steps, each tested in this process: ParseCommandLine has to
// ignore Qt's options, and CommandLineStart has to hand Qt an argument list without the program's
// own.
void TstCommandLine::qtOptionsAreLeftToQt()
{
    // Qt takes -style and -platform itself; --session is this program's,
    // though Qt would take it for its session manager.
    const CommandLine line = ParseCommandLine(
        {QStringLiteral("tamberlune"), QStringLiteral("-style"), QStringLiteral("fusion"),
         QStringLiteral("--platform=offscreen"), QStringLiteral("--session"),
         QStringLiteral("Main"), QStringLiteral("a.txt"), QStringLiteral("b.txt"),
         QStringLiteral("--second-session=2")});
    // "-style fusion" has to be stepped over as a pair. If "fusion" were taken for a file, it
    // would be in data below.
    QCOMPARE(line.mode, CommandLine::Mode::Window);
    QCOMPARE(line.data, QStringList({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    QCOMPARE(line.session, QStringLiteral("Main"));
    QCOMPARE(line.secondSession, QStringLiteral("2"));

    // The byte arrays own the characters that argv points into. They have to outlive start and
    // must not be changed after the pointers are taken.
    QByteArrayList raw{"tamberlune", "--session",          "Main", "-style", "fusion",
                       "a.txt",      "--second-session=2", "b.txt"};
    std::vector<char *> argv;
    for (QByteArray &argument : raw)
        argv.push_back(argument.data());
    const CommandLineStart start(static_cast<int>(argv.size()), argv.data());
    QByteArrayList forQt;
    for (int i = 0; i < start.qtArgc; ++i)
        forQt << QByteArray(start.qtArgv[static_cast<std::size_t>(i)]);
    // "--session Main" is gone with its value and so is "--second-session=2", while the files
    // stay. Left in, --session would reach Qt's own option of that name.
    QCOMPARE(forQt, QByteArrayList({"tamberlune", "-style", "fusion", "a.txt", "b.txt"}));
    // An argument list in C ends in a null pointer after its last entry, and code that receives
    // argv may rely on it.
    QCOMPARE(start.qtArgv.back(), nullptr);
    QCOMPARE(start.commandLine.session, QStringLiteral("Main"));
}

// Calls LoadIntoWindow on a window in this process, four times in a row. The sets are compared
// right after the call and again once events have run, since the call merely begins the reading.
void TstCommandLine::windowRunLoadsTheFiles()
{
    QString error;
    const TimeList main = *LoadCommandLineData(mainFile, QString(), &error);
    const TimeList second = *LoadCommandLineData(secondFile, QString(), &error);

    TimesDistributionDialog dialog;
    // The files are read once the window runs, off its thread.
    QVERIFY(LoadIntoWindow(ParseCommandLine({QStringLiteral("tamberlune"), mainFile}), dialog));
    // Still empty, because no event has been processed since the call. QTRY_COMPARE below then
    // runs the event loop until the list is there.
    QVERIFY(dialog.chartState().mainTimes.empty());
    QTRY_COMPARE(dialog.chartState().mainTimes, main);
    QVERIFY(dialog.chartState().secondTimes.empty());

    // The files are given the other way round, so a window that kept its old sets or filled them
    // in a fixed order is found out.
    QVERIFY(LoadIntoWindow(ParseCommandLine({QStringLiteral("tamberlune"), secondFile, mainFile}),
                           dialog));
    QTRY_COMPARE(dialog.chartState().secondTimes, main);
    QTRY_COMPARE(dialog.chartState().mainTimes, second);
    // Waits for the loader to be done, so that no late result of this load falls into the next
    // check.
    QTRY_VERIFY(!dialog.dataSetLoader()->reading());

    // A name that is not there is told before the window opens, and
    // changes neither set.
    QVERIFY(!LoadIntoWindow(ParseCommandLine({QStringLiteral("tamberlune"), mainFile,
                                              dir.filePath(QStringLiteral("gone.txt"))}),
                            dialog));
    // A set that must not change cannot be waited for. The pause gives a wrongly started read the
    // time to show itself.
    QTest::qWait(50);
    QCOMPARE(dialog.chartState().mainTimes, second);
    QCOMPARE(dialog.chartState().secondTimes, main);

    // --time-format sets the window's choice, as its menu does; without it
    // the window keeps the one it has.
    QCOMPARE(dialog.timeFormat(), TimeFormat::Seconds);
    QVERIFY(LoadIntoWindow(
        ParseCommandLine({QStringLiteral("tamberlune"), QStringLiteral("--time-format"),
                          QStringLiteral("clock"), mainFile}),
        dialog));
    QCOMPARE(dialog.timeFormat(), TimeFormat::Clock);
    QVERIFY(dialog.clockTimesAction()->isChecked());
    // No --time-format here, so the clock chosen just before has to stay.
    QVERIFY(LoadIntoWindow(ParseCommandLine({QStringLiteral("tamberlune"), mainFile}), dialog));
    QCOMPARE(dialog.timeFormat(), TimeFormat::Clock);
    dialog.setTimeFormat(TimeFormat::Seconds);
}

namespace {

QString Backup()
{
    // Sessions 1 ("1": 11.23, 13.05+2 and a DNF), 2 ("OH & feet": 14.34),
    // 3 (empty, left out) and 4 ("Clock": 8.5, 7.2505 and an entry that is
    // no solve), listed in csTimer's order: 1, OH & feet, Clock.
    return QStringLiteral(TAMBERLUNE_FIXTURES "/formats/cstimer_backup.txt");
}

// Text of the statistics as the window would give it, from a chart state that holds the times
// alone. A test that expects headed blocks calls it once a set and puts the headings in itself.
QByteArray StatsOf(const TimeList &main, const TimeList &second = {})
{
    ChartState state;
    state.mainTimes = main;
    state.secondTimes = second;
    return StatsText(state).toUtf8();
}

} // namespace

// The numbers count the sets listed, not csTimer's own: the empty session 3 is left out, so
// "Clock", which is csTimer's session 4, has the number 3 here. DNFs are not in the expected
// lists, and 13.05 with its +2 is 15.05.
void TstCommandLine::sessionsOfABackup_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<TimeList>("main"); // empty: the times of the plain list MAIN
    QTest::addColumn<TimeList>("second");
    QTest::addColumn<QStringList>("heads"); // of two sets' blocks: MAIN stands for the plain list
    const TimeList first{11.23f, 15.05f};
    const TimeList oneHanded{14.34f};
    const TimeList clock{8.5f, 7.2505f};
    const QString session = QStringLiteral("--session");
    QTest::newRow("by number") << QStringList{session, QStringLiteral("3"), Backup()} << clock
                               << TimeList{} << QStringList{};
    // "1" is the number of the first set and also its name. Both lead to the same set, so the row
    // holds whichever is tried first.
    QTest::newRow("the number 1, also a name")
        << QStringList{session, QStringLiteral("1"), Backup()} << first << TimeList{}
        << QStringList{};
    QTest::newRow("by exact name") << QStringList{session, QStringLiteral("OH & feet"), Backup()}
                                   << oneHanded << TimeList{} << QStringList{};
    // Case is ignored, and the value may be joined to the option by "=".
    QTest::newRow("by name in another case")
        << QStringList{QStringLiteral("--session=cLOCK"), Backup()} << clock << TimeList{}
        << QStringList{};
    // The same backup for both sides: each side has its own choice, and the options may stand
    // between the files.
    QTest::newRow("both files, second session")
        << QStringList{session,
                       QStringLiteral("2"),
                       Backup(),
                       QStringLiteral("--second-session"),
                       QStringLiteral("Clock"),
                       Backup()}
        << oneHanded << clock << QStringList{"OH & feet", "Clock"};
    QTest::newRow("a plain list beside a chosen session")
        << QStringList{QStringLiteral("MAIN"), QStringLiteral("--second-session"),
                       QStringLiteral("1"), Backup()}
        << TimeList{} << first << QStringList{"MAIN", "1"};
}

// An empty main list stands for the plain file, whose times are made again from the arguments used
// in initTestCase.
void TstCommandLine::sessionsOfABackup()
{
    QFETCH(QStringList, arguments);
    QFETCH(TimeList, main);
    QFETCH(TimeList, second);
    QFETCH(QStringList, heads);
    arguments.replaceInStrings(QStringLiteral("MAIN"), mainFile);
    heads.replaceInStrings(QStringLiteral("MAIN"), mainFile);
    if (main.empty())
        main = ParseTimes(TimesText(1, 500, 12.0f, 1.5f));
    const Run result = run(QStringList{QStringLiteral("--print-stats")} + arguments);
    // The backup has entries that are no solve, which the program reports as counts. The plain
    // list adds nothing to standard error.
    QVERIFY2(OnlyCountsTold(result.err), result.err.constData());
    QCOMPARE(result.status, 0);
    // No heads in the row means one set, and the output of one set has no heading.
    if (heads.isEmpty()) {
        QCOMPARE(result.out, StatsOf(main, second));
    } else {
        // The set's name heads its block, else the file's.
        QCOMPARE(result.out,
                 heads[0].toUtf8() + '\n' + StatsOf(main) + '\n' + heads[1].toUtf8() + '\n'
                     + StatsOf(second));
    }
}

// A backup with several sets is not to be guessed at. The rows leave the choice out, for either
// file, or make one that fits no set.
void TstCommandLine::backupWithoutAChoiceIsRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no choice") << QStringList{Backup()}
                               << "The file holds 3 sets of solves; choose one:";
    QTest::newRow("no choice for the second file")
        << QStringList{QStringLiteral("--session"), QStringLiteral("1"), Backup(), Backup()}
        << "The file holds 3 sets of solves; choose one:";
    QTest::newRow("no such name") << QStringList{QStringLiteral("--session"),
                                                 QStringLiteral("Megaminx"), Backup()}
                                  << "No set is called \"Megaminx\"; the file holds:";
    // csTimer calls its last session 4, but the numbers offered go to 3, because the empty session
    // is not among them.
    QTest::newRow("a number past the last")
        << QStringList{QStringLiteral("--session"), QStringLiteral("4"), Backup()}
        << "No set is called \"4\"; the file holds:";
    QTest::newRow("the empty session is not there")
        << QStringList{QStringLiteral("--session"), QStringLiteral("12.18 pyrso"), Backup()}
        << "No set is called \"12.18 pyrso\"; the file holds:";
}

// The refusal doubles as help: after the reason it lists the sets with the numbers that --session
// takes.
void TstCommandLine::backupWithoutAChoiceIsRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const Run result = run(QStringList{QStringLiteral("--print-stats")} + arguments);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.out, QByteArray());
    const QString err = QString::fromLocal8Bit(result.err);
    // The reason on one line, then every set to choose from on a line of its own.
    const QStringList lines = err.split(QLatin1Char('\n'));
    // One reason and three sets, and the empty string that split gives behind the final line
    // break.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.back(), QString());
    QCOMPARE(lines[0],
             QStringLiteral("tamberlune: ") + QDir::toNativeSeparators(Backup())
                 + QStringLiteral(": ") + reason);
    const char *sets[] = {"1. 3x3x3 · 1, 3 solves, ", "2. 3x3x3 One-Handed · OH & feet, 1 solve, ",
                          "3. Clock, 2 solves, "};
    // The start of each line is compared; the date behind it may depend on the time zone of the
    // machine.
    for (int i = 0; i < 3; ++i)
        QVERIFY2(lines[i + 1].startsWith(QString::fromUtf8(sets[i])), qPrintable(lines[i + 1]));
}

// Makes a small backup with names that are hard to list. The name with a line break is the main
// point, since the list promises one line a set.
void TstCommandLine::sessionListKeepsOneSetALine()
{
    // csTimer's training events by the names cubers use, a session name
    // holding a line break, and a session of DNFs only: each set stays on
    // its line and says what it holds.
    const QString backup = write(
        QStringLiteral("training.txt"),
        QStringLiteral(
            R"({"session1":[[[0,11230],"R U","",1700000000]],"session2":[[[0,9000],"L U","",1700000100],)"
            R"([[0,9500],"L U","",1700000200]],"session3":[[[-1,7000],"R","",1700000300]],)"
            R"("properties":{"sessionData":"{\"1\":{\"name\":\"Edges\",\"opt\":{\"scrType\":\"edges\"}},)"
            R"(\"2\":{\"name\":\"left\\nhand\",\"opt\":{\"scrType\":\"2genl\"}},)"
            R"(\"3\":{\"name\":\"LSLL\",\"opt\":{\"scrType\":\"lsll2\"}}}"}})"));
    const Run result = run({QStringLiteral("--print-stats"), backup});
    QCOMPARE(result.status, 1);
    const QStringList lines = QString::fromLocal8Bit(result.err).split(QLatin1Char('\n'));
    // Were the line break in "left\nhand" printed as it is, there would be six.
    QCOMPARE(lines.size(), 5);
    QVERIFY2(lines[0].endsWith(QStringLiteral("The file holds 3 sets of solves; choose one:")),
             qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith(QStringLiteral("1. Edges only · Edges, 1 solve, ")),
             qPrintable(lines[1]));
    // The line break has become a blank, and the training event is shown under a readable name in
    // place of csTimer's key.
    QVERIFY2(lines[2].startsWith(QString::fromUtf8("2. 2-gen ⟨L,U⟩ · left hand, 2 solves, ")),
             qPrintable(lines[2]));
    // One entry, and that a DNF: the set is still offered, and the line says that it holds no
    // time.
    QVERIFY2(
        lines[3].startsWith(QStringLiteral("3. Last slot + last layer · LSLL, 1 solve, a DNF")),
        qPrintable(lines[3]));
}

namespace {

// Answers the window's choice of a set as the test sets it.
struct ChoosingPrompts final : LoadPrompts
{
    // Zero-based index of the set to choose. Without a value the answer is the one of a cancelled
    // menu.
    std::optional<std::size_t> choice;
    // Names of the sets in the order they were offered. It stays empty as long as the window did
    // not ask, so a test can tell "not asked" from "cancelled".
    QStringList offered;
    std::optional<std::size_t> chooseDataSet(QWidget *, const QPoint &,
                                             const ImportResult &result) override
    {
        for (const DataSet &set : result.sets)
            offered << set.name;
        return choice;
    }
    // The interface requires this and refuse(), but these tests open no file dialog and expect no
    // refusal.
    QString openFileName(QWidget *, const QString &, const QString &) override { return {}; }
    void refuse(QWidget *, const QString &, const QString &) override {}
};

} // namespace

// A window run has two ways to a set: the window asks when the command line makes no choice, and
// it does not when --session names one. Both are tested in the same window, one after the other.
void TstCommandLine::windowRunLoadsChosenSessions()
{
    TimesDistributionDialog dialog;
    auto owned = std::make_unique<ChoosingPrompts>();
    // The loader owns the prompts from setPrompts on. The plain pointer stays good as long as the
    // dialog keeps them, which is to the end of the test.
    ChoosingPrompts *prompts = owned.get();
    prompts->choice = 2;
    dialog.dataSetLoader()->setPrompts(std::move(owned));
    // Known values in both sets beforehand, so that an unchanged set can be told from one that was
    // emptied.
    dialog.replaceDataSet(TimesDistributionDialog::DataSetRole::Main, {1.0f});
    dialog.replaceDataSet(TimesDistributionDialog::DataSetRole::Second, {2.0f});
    // Without a choice the window opens and, once it runs, offers the sets
    // over the chart; the notice then says what was read.
    QVERIFY(LoadIntoWindow(ParseCommandLine({QStringLiteral("tamberlune"), Backup()}), dialog));
    // The call has returned, but no event has run since, so nothing was read or asked yet.
    QCOMPARE(dialog.chartState().mainTimes, TimeList{1.0f});
    QTRY_COMPARE(
        prompts->offered,
        (QStringList{QStringLiteral("1"), QStringLiteral("OH & feet"), QStringLiteral("Clock")}));
    QCOMPARE(dialog.chartState().mainTimes, (TimeList{8.5f, 7.2505f}));
    // One file fills the main set alone; the second keeps what it had.
    QCOMPARE(dialog.chartState().secondTimes, TimeList{2.0f});
    QVERIFY(dialog.dataSetLoader()->notice()->text().startsWith(QStringLiteral("Clock\n")));

    QVERIFY(
        LoadIntoWindow(ParseCommandLine({QStringLiteral("tamberlune"), QStringLiteral("--session"),
                                         QStringLiteral("Clock"),
                                         QStringLiteral("--second-session=1"), Backup(), Backup()}),
                       dialog));
    // The penalty is added here in float arithmetic as the import would add it. The lists are
    // compared exactly, and the literal 15.05f may differ from this sum in the last bit.
    QTRY_COMPARE(dialog.chartState().secondTimes, (TimeList{11.23f, 13.05f + 2.0f}));
    QTRY_COMPARE(dialog.chartState().mainTimes, (TimeList{8.5f, 7.2505f}));
    // The sets chosen with --session are named in one notice, as after a paste.
    QTRY_COMPARE(dialog.dataSetLoader()->notice()->text(),
                 QStringLiteral("Foreground\nClock\nSolves read: 2\nEntries skipped: 1\n\n"
                                "Background\n3x3x3 · 1\nSolves read: 2\nDNF left out: 1"));
}

// offered says whether the window has to ask for a session, chosen whether the stub answers with a
// set or cancels. When the session is given on the command line there is nothing to ask.
void TstCommandLine::windowRunCompares_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<bool>("chosen"); // in the window's menu, or cancelled
    const QStringList compare{QStringLiteral("--compare"), QStringLiteral("halves")};
    QTest::newRow("session given")
        << (QStringList{QStringLiteral("--session"), QStringLiteral("1")} + compare) << false
        << true;
    QTest::newRow("session chosen in the window") << compare << true << true;
    QTest::newRow("choice cancelled") << compare << true << false;
}

// The expected halves are computed from the imported attempts. After the load a second, unrelated
// one follows, which shows whether the wish to compare has ended with the file it was meant for.
void TstCommandLine::windowRunCompares()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, offered);
    QFETCH(bool, chosen);
    const QString sample = QStringLiteral(TAMBERLUNE_FIXTURES "/sample_session.txt");
    const ImportResult read = ImportFile(sample);
    QVERIFY(read.ok() && read.sets.size() > 1);
    // The kind decides what the number beside it means, and halves need none. The last argument is
    // an offset from UTC in minutes, which captionOfEachView passes for a comparison by month.
    const std::optional<SolveComparison> parts =
        CompareSolves(read.sets.front().attempts, {CompareSpec::Kind::Halves, 0}, 0);
    QVERIFY(parts);

    TimesDistributionDialog dialog;
    auto owned = std::make_unique<ChoosingPrompts>();
    ChoosingPrompts *prompts = owned.get();
    // Left unset for the cancelled row, where chooseDataSet then returns no set.
    if (chosen)
        prompts->choice = 0;
    dialog.dataSetLoader()->setPrompts(std::move(owned));
    QVERIFY(LoadIntoWindow(
        ParseCommandLine(QStringList{QStringLiteral("tamberlune")} << arguments << sample),
        dialog));
    QTRY_COMPARE(!prompts->offered.isEmpty(), offered);
    // After a cancelled choice the second set has to stay empty, so the same variable serves the
    // check at the end of the test.
    const TimeList older = chosen ? ValidTimes(parts->older.attempts) : TimeList{};
    if (chosen) {
        // The second set is waited for; the main one is then compared at once, as both halves have
        // to arrive together.
        QTRY_COMPARE(dialog.chartState().secondTimes, older);
        QCOMPARE(dialog.chartState().mainTimes, ValidTimes(parts->newer.attempts));
        QTRY_VERIFY2(
            dialog.dataSetLoader()->notice()->text().startsWith(QStringLiteral("Foreground: ")),
            qPrintable(dialog.dataSetLoader()->notice()->text()));
    } else {
        QCOMPARE(dialog.chartState().mainTimes, TimeList{});
    }

    // Only the file named on the command line is split, even when its choice
    // was cancelled: a later paste of two times is not halved.
    dialog.dataSetLoader()->load(LoadSource{{}, QStringLiteral("12.34, 13.50")},
                                 TimesDistributionDialog::DataSetRole::Main, QPoint());
    QCoreApplication::processEvents();
    QCOMPARE(dialog.chartState().mainTimes, (TimeList{12.34f, 13.5f}));
    QCOMPARE(dialog.chartState().secondTimes, older);
}

// Checks the fitted trim against the number worked out below, in the program and in the window.
// The neighbour 202 has to give a different picture, or the test could not tell that 203 is the
// least that fits.
void TstCommandLine::trimFitsTheSolves()
{
    // A 3x3 session of 9.00 to 25.9 s, median near 17 s, and three slow
    // outliers up to 88 s. The bulk ends below 26 s; the least trim whose axis
    // reaches 26 is 203 (ceil(0.203 x 79 + 9) = 26, ceil(0.202 x 79 + 9) = 25).
    QStringList list{QStringLiteral("9.00")};
    // Multiples of the golden ratio, taken modulo 1, spread evenly over 0 to 1 without a random
    // generator, so the list is the same with every library. For i = 0 this is 0.5, which gives
    // 9.0 + 16.9 x 0.4665 = 16.88 s.
    for (int i = 0; i < 1500; ++i) {
        const double u = std::fmod(0.5 + i * 0.6180339887498949, 1.0);
        list << QString::number(std::floor((9.0 + 16.9 * std::pow(u, 1.1)) * 100.0) / 100.0, 'f',
                                2);
    }
    list << QStringLiteral("61.07") << QStringLiteral("88.00") << QStringLiteral("55.20");
    const QString session = write(QStringLiteral("outliers.txt"), list.join(QStringLiteral(", ")));
    const QSize size(800, 400);
    // Runs the program with one trim and returns the picture. Each trim has its own file name, and
    // a refused run leaves a warning with the reason, as QVERIFY cannot be used in a lambda that
    // returns a value.
    const auto draw = [&](const QString &trim) {
        const QString output = dir.filePath(QStringLiteral("trim-%1.png").arg(trim));
        const Run result =
            run({QStringLiteral("--output"), output, QStringLiteral("--size"),
                 QStringLiteral("800x400"), QStringLiteral("--trim"), trim, session});
        if (result.status != 0)
            qWarning("%s", result.err.constData());
        return QImage(output, "PNG").convertToFormat(QImage::Format_ARGB32);
    };
    const QImage fitted = draw(QStringLiteral("fit"));
    // Two null images compare as equal, so without this check two failed runs would pass the next
    // line.
    QVERIFY(!fitted.isNull());
    QCOMPARE(fitted, draw(QStringLiteral("203")));
    QVERIFY(fitted != draw(QStringLiteral("202")));
    QVERIFY(fitted != draw(QStringLiteral("1000")));
    QCOMPARE(draw(QStringLiteral("FIT")), fitted);

    // The window's action sets the slider to the same value and draws the
    // same chart; every solve is still drawn from.
    TimesDistributionDialog dialog;
    dialog.resize(900, 600);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QAction *fit = dialog.fitTrimAction();
    QVERIFY(fit);
    QCOMPARE(fit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    auto *trim = Child<QSlider>(dialog, QStringLiteral("trimSlider"));
    // On an empty chart the action has to leave the slider alone, at its upper end of 1000.
    fit->trigger(); // nothing drawn: nothing to fit to
    QCOMPARE(trim->value(), 1000);
    QString error;
    // Loads the whole set with its attempts, as loadDataSet takes it, not just the list of times.
    std::optional<DataSet> set = LoadCommandLineSet(session, QString(), &error);
    QVERIFY2(set, qPrintable(error));
    dialog.loadDataSet(TimesDistributionDialog::DataSetRole::Main, *set);
    fit->trigger();
    QCOMPARE(trim->value(), 203);
    QCOMPARE(dialog.chartState().trim, 203);
    // One solve of 9.00, the 1500 and the three slow ones. Trimming shortens the axis and drops no
    // solve from the set.
    QCOMPARE(dialog.chartState().mainTimes.size(), std::size_t(1504));
    // The program was given no --title, so the window's chart must not have one either.
    Child<QLineEdit>(dialog, QStringLiteral("nameEdit"))->clear();
    // Rendered at the size and scale of the program's run, independent of how large the window is.
    QCOMPARE(QImage(dialog.chartScene().render(size, 1.0)).convertToFormat(QImage::Format_ARGB32),
             fitted);
    // Fitting again changes nothing; the slider still moves freely after it.
    fit->trigger();
    QCOMPARE(trim->value(), 203);
    trim->setValue(1000);
    QCOMPARE(dialog.chartState().trim, 1000);
}

// Each row reaches the file of times by another name. Comparing the two arguments as text would
// find the first case alone; for the others the files themselves have to be compared.
void TstCommandLine::outputNeverReplacesAnInput_data()
{
    QTest::addColumn<QString>("output"); // IN: the times' own file, named as given
    QTest::addColumn<QStringList>("data");
    // Times kept in a file of an image's name, as a careless script names them.
    QTest::newRow("the same name") << "IN" << QStringList{QStringLiteral("IN")};
    QTest::newRow("another spelling") << "./sub/../IN" << QStringList{QStringLiteral("IN")};
    QTest::newRow("a link to it") << "LINK" << QStringList{QStringLiteral("IN")};
    QTest::newRow("read through a link") << "IN" << QStringList{QStringLiteral("LINK")};
    QTest::newRow("a hard link") << "HARD" << QStringList{QStringLiteral("IN")};
    QTest::newRow("the second file")
        << "IN" << QStringList{QStringLiteral("MAIN"), QStringLiteral("IN")};
    QTest::newRow("with --print-stats")
        << "IN" << QStringList{QStringLiteral("--print-stats"), QStringLiteral("IN")};
}

// The program is asked to write its chart over a file it reads. It has to refuse with status 1,
// and the file must keep its bytes.
void TstCommandLine::outputNeverReplacesAnInput()
{
    QFETCH(QString, output);
    QFETCH(QStringList, data);
    const QByteArray times = "12.34, 13.50, 11.02, 14.20\n";
    // "./sub/../IN" is resolved folder by folder, so "sub" has to exist for that name to lead to
    // the file.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    const QString in = write(QStringLiteral("times.png"), QString::fromLatin1(times));
    const QString link = dir.filePath(QStringLiteral("times-link.png"));
    const QString hard = dir.filePath(QStringLiteral("times-hard.png"));
    // Left over from the row before; link() does not replace an existing name.
    QFile::remove(link);
    QFile::remove(hard);
    QVERIFY(QFile::link(in, link));
#ifdef Q_OS_UNIX
    // A second name for the same file, which no path comparison and no following of links can
    // reveal. Device and inode number are what the two have in common.
    QCOMPARE(::link(QFile::encodeName(in).constData(), QFile::encodeName(hard).constData()), 0);
#else
    if (output == QLatin1String("HARD"))
        QSKIP("hard links are POSIX here");
#endif
    const auto resolve = [&](QString name) {
        // IN has to be replaced last: LINK and MAIN both contain these letters and would be
        // damaged otherwise. The times get the relative name "times.png", so the working folder
        // plays a part too.
        return name.replace(QStringLiteral("LINK"), link)
            .replace(QStringLiteral("HARD"), hard)
            .replace(QStringLiteral("MAIN"), mainFile)
            .replace(QStringLiteral("IN"), QStringLiteral("times.png"));
    };
    QStringList arguments{QStringLiteral("--output"), resolve(output)};
    for (const QString &name : std::as_const(data))
        arguments << resolve(name);
    const Run result = run(arguments);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.out, QByteArray());
    const QString err = QString::fromLocal8Bit(result.err);
    QVERIFY2(err.startsWith(QStringLiteral("tamberlune: ")) && err.count(u'\n') == 1,
             qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("a file of solves read in this run")), qPrintable(err));
    QFile kept(in);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Byte for byte, so a file that was emptied or rewritten on the way to the refusal would be
    // noticed.
    QCOMPARE(kept.readAll(), times);
    QVERIFY(QFileInfo(link).isSymLink());
}

// first is a file or an option. The test adds the backup behind an option, so both rows end up
// with something to read.
void TstCommandLine::windowRunReadsAfterShowing_data()
{
    QTest::addColumn<QString>("first"); // a file that cannot be read, as named
    QTest::addColumn<QString>("reason");
    // Read once the window runs, as a dropped file is: told in the window,
    // and both sets stay as they were.
    QTest::newRow("unknown JSON") << QStringLiteral(TAMBERLUNE_FIXTURES "/formats/unknown.json")
                                  << "This JSON is not a timer file";
    QTest::newRow("no such session")
        << QStringLiteral("--session=Megaminx") << "No set is called \"Megaminx\"";
}

namespace {

QString Sample()
{
    return QStringLiteral(TAMBERLUNE_FIXTURES "/sample_session.txt");
}

// Flattens a caption to plain strings for comparing. A line that belongs to one of the sets gets
// that set in brackets, and a line about the whole chart gets nothing.
QStringList CaptionOf(const ChartView &view)
{
    QStringList texts;
    for (const CaptionLine &line : view.caption)
        texts << line.text
                + (line.set ? line.set == ChartSet::Main ? QStringLiteral(" [main]")
                                                         : QStringLiteral(" [second]")
                            : QString());
    return texts;
}

} // namespace

// The options are applied to the sample's first session of 3000 solves. MONTH stands for lines the
// test has to compute, as they depend on the time zone.
void TstCommandLine::captionOfEachView_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("caption"); // a line's set in brackets; MONTH: computed
    QTest::newRow("all singles") << QStringList{} << QStringList{};
    QTest::newRow("last N") << QStringList{"--last", "100"} << QStringList{"Last 100 solves"};
    QTest::newRow("last one") << QStringList{"--last", "1"} << QStringList{"The last solve"};
    // The range is applied first and the last ten are taken from it, solves 51 to 60. The caption
    // names the two in that order.
    QTest::newRow("last N of a range") << QStringList{"--last", "10", "--from", "11", "--to", "60"}
                                       << QStringList{"Solves 11–60 · Last 10 solves"};
    QTest::newRow("range") << QStringList{"--from", "11", "--to", "60"}
                           << QStringList{"Solves 11–60"};
    QTest::newRow("dates") << QStringList{"--from", "2024-05-02", "--to", "2024-05-09"}
                           << QStringList{"2024-05-02 to 2024-05-09"};
    QTest::newRow("phase") << QStringList{"--phase", "2"} << QStringList{"Phase 2"};
    QTest::newRow("ao5") << QStringList{"--show", "ao5"} << QStringList{"ao5"};
    QTest::newRow("halves") << QStringList{"--compare", "halves"}
                            << QStringList{"Newer: solves 1501–3000 [main]",
                                           "Older: solves 1–1500 [second]"};
    // The comparison is with as many solves before: 2801 to 3000 against 2601 to 2800, not against
    // the whole rest.
    QTest::newRow("last against before")
        << QStringList{"--compare", "last:200"}
        << QStringList{"Newer: solves 2801–3000 [main]", "Older: solves 2601–2800 [second]"};
    QTest::newRow("month against before")
        << QStringList{"--compare", "month"} << QStringList{"MONTH"};
}

// Prepares the chart in this process and stops short of drawing it, so the caption can be read as
// text. --print-stats is there just to make the run a headless one.
void TstCommandLine::captionOfEachView()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, caption);
    const CommandLine commandLine =
        ParseCommandLine(QStringList{QStringLiteral("tamberlune"), QStringLiteral("--print-stats"),
                                     Sample(), QStringLiteral("--session"), QStringLiteral("1")}
                         + options);
    QCOMPARE(commandLine.mode, CommandLine::Mode::Headless);
    QString error;
    const std::optional<HeadlessChart> chart = PrepareHeadlessChart(commandLine, &error);
    QVERIFY2(chart, qPrintable(error));
    if (caption == QStringList{"MONTH"}) {
        // The parts' days, in the zone the run counts days in.
        QString err;
        const DataSet set = *LoadCommandLineSet(Sample(), QStringLiteral("1"), &err);
        // Takes the offset from the parsed command line. Near midnight another offset would put a
        // solve on another day, and the expected days would not match.
        const SolveComparison parts = *CompareSolves(set.attempts, {CompareSpec::Kind::Month, 0},
                                                     commandLine.figureChoice.utcOffsetMinutes);
        const auto days = [](const SolvePart &part) {
            return QString::fromStdString(FormatDay(*part.firstDay) + " to "
                                          + FormatDay(*part.lastDay));
        };
        caption = QStringList{QStringLiteral("Newer: ") + days(parts.newer) + " [main]",
                              QStringLiteral("Older: ") + days(parts.older) + " [second]"};
    }
    QCOMPARE(CaptionOf(chart->state), caption);
    // The scene that draws --output keeps the caption it is given.
    ChartScene scene;
    scene.setState(chart->state);
    QCOMPARE(scene.view().caption, chart->state.caption);
}

// Parts of one set would share the set's name, so the heading is the comparison's own line, the
// same text that captionOfEachView expects in the chart.
void TstCommandLine::comparisonBlocksAreNamed()
{
    const Run result =
        run({QStringLiteral("--print-stats"), QStringLiteral("--compare"), QStringLiteral("halves"),
             Sample(), QStringLiteral("--session"), QStringLiteral("1")});
    QCOMPARE(result.status, 0);
    const QStringList blocks = QString::fromUtf8(result.out).split(QStringLiteral("\n\n"));
    QCOMPARE(blocks.size(), 2);
    QVERIFY(blocks[0].startsWith(QStringLiteral("Newer: solves 1501–3000\nBest: ")));
    QVERIFY(blocks[1].startsWith(QStringLiteral("Older: solves 1–1500\nBest: ")));
    const Run details = run({QStringLiteral("--print-stats"), QStringLiteral("--details"),
                             QStringLiteral("--compare"), QStringLiteral("last:100"), Sample(),
                             QStringLiteral("--session"), QStringLiteral("1")});
    QCOMPARE(details.status, 0);
    const QStringList detailBlocks = QString::fromUtf8(details.out).split(QStringLiteral("\n\n"));
    QCOMPARE(detailBlocks.size(), 2);
    QVERIFY(detailBlocks[0].startsWith(QStringLiteral("Newer: solves 2901–3000\nSolves: 100\n")));
    QVERIFY(detailBlocks[1].startsWith(QStringLiteral("Older: solves 2801–2900\nSolves: 100\n")));
}

// Three reasons for an empty part: one solve cannot be halved; the last 1000 need at least one
// solve before them, hence 1,001; and months need dates, which a plain list does not have.
void TstCommandLine::comparisonWithAnEmptyPartIsRefused_data()
{
    QTest::addColumn<QString>("times"); // a plain list: no dates
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<QString>("reason");
    QTest::newRow("halves of one solve") << "12.34"
                                         << "halves"
                                         << "--compare halves: too few solves in";
    QTest::newRow("last 1000 of 240") << TimesText(3, 240, 12.0f, 1.0f) << "last:1000"
                                      << "(240): it needs at least 1,001";
    QTest::newRow("month of undated solves") << TimesText(4, 40, 12.0f, 1.0f) << "month"
                                             << "holds no dated solves";
}

// The same refusal in two places. The program must not write either of its outputs, and the window
// has to keep the set whole.
void TstCommandLine::comparisonWithAnEmptyPartIsRefused()
{
    QFETCH(QString, times);
    QFETCH(QString, comparison);
    QFETCH(QString, reason);
    const QString path = write(QStringLiteral("compare.txt"), times);
    const QString png = dir.filePath(QStringLiteral("compare.png"));
    // An earlier row uses the same name, and the check below is that the file does not exist.
    QFile::remove(png);
    const Run result = run({QStringLiteral("--print-stats"), QStringLiteral("--output"), png,
                            QStringLiteral("--compare"), comparison, path});
    QCOMPARE(result.status, 1);
    QCOMPARE(result.out, QByteArray());
    QVERIFY2(QString::fromUtf8(result.err).contains(reason), result.err.constData());
    QVERIFY(!QFile::exists(png));

    // A window run reads the file once the window shows, then refuses the
    // comparison as the Compare menu does: the set read stays whole, and
    // nothing is split into an empty part.
    const CommandLine windowRun = ParseCommandLine(
        {QStringLiteral("tamberlune"), QStringLiteral("--compare"), comparison, path});
    QCOMPARE(windowRun.mode, CommandLine::Mode::Window);
    TimesDistributionDialog dialog;
    QVERIFY(LoadIntoWindow(windowRun, dialog));
    QTRY_VERIFY(!dialog.chartState().mainTimes.empty());
    // One more round of events after the set has arrived, so that a split that follows the load
    // would have taken place before the comparisons.
    QCoreApplication::processEvents();
    // In a plain list there is one comma fewer than there are times; "12.34" has none and counts
    // as one.
    QCOMPARE(dialog.chartState().mainTimes.size(), std::size_t(times.count(QLatin1Char(',')) + 1));
    QVERIFY(dialog.chartState().secondTimes.empty());
}

// A set without a valid value must still be printed, in its place, or a script would take the
// second block for the first. Both orders are run for that reason.
void TstCommandLine::everySetHasItsBlock()
{
    // No valid ao5: two DNFs in every window of five.
    const QString noAo5 =
        write(QStringLiteral("noao5.txt"), QStringLiteral("DNF, 12.00, DNF, 13.00, 14.00, DNF"));
    const QString plenty = write(QStringLiteral("plenty.txt"), TimesText(5, 50, 12.0f, 1.0f));
    const QString show = QStringLiteral("--show");
    const QString ao5 = QStringLiteral("ao5");
    const QString stats = QStringLiteral("--print-stats");
    for (const QStringList &order : {QStringList{noAo5, plenty}, QStringList{plenty, noAo5}}) {
        const Run result = run(QStringList{stats, show, ao5} + order);
        QCOMPARE(result.status, 0);
        const QStringList blocks = QString::fromUtf8(result.out).split(QStringLiteral("\n\n"));
        QCOMPARE(blocks.size(), 2);
        // The empty set's block has to be where its file stands among the arguments.
        const QString &empty = blocks[order.front() == noAo5 ? 0 : 1];
        // A dash stands for the missing best, while the count of DNF averages is still given.
        QVERIFY2(empty.startsWith(noAo5 + QStringLiteral("\nBest ao5: -\n")), qPrintable(empty));
        QVERIFY2(empty.contains(QStringLiteral("\nDNF ao5: 2")), qPrintable(empty));
        QVERIFY(!blocks[order.front() == noAo5 ? 1 : 0].contains(QStringLiteral("ao5: -")));
    }
    // Alone, it still prints its block; a chart of it has nothing to draw.
    const Run alone = run({stats, show, ao5, noAo5});
    QCOMPARE(alone.status, 0);
    QVERIFY(alone.out.startsWith("Best ao5: -\n"));
    QVERIFY(alone.out.contains("\nDNF ao5: 2\n"));
    const QString png = dir.filePath(QStringLiteral("blank.png"));
    // Text can say that there is no value, but a chart needs at least one. The run ends with 1 and
    // leaves no blank picture.
    const Run drawn = run({QStringLiteral("--output"), png, show, ao5, noAo5});
    QCOMPARE(drawn.status, 1);
    QVERIFY2(drawn.err.contains("nothing to draw: no set holds a valid ao5"),
             drawn.err.constData());
    QVERIFY(!QFile::exists(png));
}

// Takes the share from the readout on the chart and follows it through the pinned target, the
// details in the window and two printed forms. The text has to be the same in all five, so they
// must count alike and format alike.
void TstCommandLine::shareIsTheSameEverywhere()
{
    // A set with DNFs and +2s: every text counts them all, DNFs never at or under.
    const QString path = Sample();
    QString error;
    const DataSet set = *LoadCommandLineSet(path, QStringLiteral("1"), &error);
    // Conditions on the fixture: without DNFs and +2s the places could agree although one of them
    // counts wrongly.
    QVERIFY(set.dnfCount > 0);
    QVERIFY(std::any_of(set.attempts.begin(), set.attempts.end(),
                        [](const Attempt &attempt) { return attempt.plusTwo; }));

    // The readout at a place on the chart, and the target pinned at its time.
    ChartScene scene;
    scene.setAttempts(ChartSet::Main, set.attempts);
    scene.setSize(QSize(800, 400));
    QImage screen(800, 400, QImage::Format_ARGB32_Premultiplied);
    {
        // Painting is what lays the chart out; layout() and readoutAt() are used after it. The
        // inner block ends the painter, so that the image is free for the second one below.
        QPainter painter(&screen);
        scene.paint(painter);
    }
    const QRect plot = scene.layout()->plot;
    // A place at two fifths of the plot's width, so that some solves lie on either side of the
    // time found there.
    const std::optional<HoverReadout> readout =
        scene.readoutAt(QPointF(plot.left() + plot.width() * 0.4, plot.center().y()));
    QVERIFY(readout);
    const float target = readout->seconds;
    // Row 1 of the readout is the share, and the pinned target has its share in the same row.
    const QString share = ReadoutRows(*readout).at(1).text;
    // The number named is that of all attempts, DNFs included, written with the program's own
    // separators.
    QVERIFY2(
        share.endsWith(QStringLiteral(" of %1 attempts)").arg(FormatCount(set.attempts.size()))),
        qPrintable(share));

    // The target's rows are part of the layout, so the chart is painted once more before they are
    // read.
    scene.setTargetTime(target);
    {
        QPainter painter(&screen);
        scene.paint(painter);
    }
    QVERIFY(scene.layout()->target);
    QCOMPARE(scene.layout()->target->rows.at(1).text, share);

    // Session Details, in the window and on the command line.
    const SessionDetails details = GetSessionDetails(set.attempts, target);
    const QString lines = DetailsLines(details);
    QVERIFY2(lines.contains(QStringLiteral(": ") + share + u'\n'), qPrintable(lines));
    // The streaks under the target, counted once over the singles in solve order.
    const TargetStreaks streaks =
        StreaksAtOrUnder(GetRollingFigures(set.attempts, ShownFigure::Single).values, target);
    // With a longest streak of 0 the texts below could match without showing that anything was
    // counted.
    QVERIFY(streaks.longest > 0);
    const QString longest = FormatCount(static_cast<std::size_t>(streaks.longest));
    const QString current = FormatCount(static_cast<std::size_t>(streaks.current));
    QVERIFY2(lines.endsWith(QStringLiteral(": %1\nCurrent streak: %2\n").arg(longest, current)),
             qPrintable(lines));
    // The program gets the target as text with two decimals, the precision in which it shows one.
    const QString targetText = QString::number(double(target), 'f', 2);
    const Run printed = run({QStringLiteral("--print-stats"), QStringLiteral("--target"),
                             targetText, path, QStringLiteral("--session"), QStringLiteral("1")});
    QCOMPARE(printed.status, 0);
    // The share's line, then the streaks' under the same target.
    QVERIFY2(printed.out.contains((QStringLiteral(": ") + share + u'\n').toUtf8()),
             printed.out.constData());
    QVERIFY2(
        printed.out.contains(QStringLiteral(": %1 (current %2)\n").arg(longest, current).toUtf8()),
        printed.out.constData());
    const Run detailed = run({QStringLiteral("--print-stats"), QStringLiteral("--details"),
                              QStringLiteral("--target"), targetText, path,
                              QStringLiteral("--session"), QStringLiteral("1")});
    QCOMPARE(detailed.status, 0);
    QVERIFY2(detailed.out.contains((QStringLiteral(": ") + share + u'\n').toUtf8()),
             detailed.out.constData());
    // The streak is the last line of the details, hence endsWith; the panel's output above is
    // searched instead.
    QVERIFY2(
        detailed.out.endsWith(QStringLiteral(": %1 (current %2)\n").arg(longest, current).toUtf8()),
        detailed.out.constData());
}

namespace {

// Keeps what the window would say in a message box.
struct RefusalPrompts final : LoadPrompts
{
    // One entry for each message box the window would have shown, with its text alone. The title
    // is dropped.
    QStringList refusals;
    std::optional<std::size_t> chooseDataSet(QWidget *, const QPoint &,
                                             const ImportResult &) override
    {
        // The answer of a cancelled choice. The tests with these prompts expect a refusal and no
        // question.
        return std::nullopt;
    }
    QString openFileName(QWidget *, const QString &, const QString &) override { return {}; }
    void refuse(QWidget *, const QString &, const QString &text) override { refusals << text; }
};

} // namespace

// The window opens first and reports the fault afterwards, where a started program with
// --print-stats would write it to standard error. The set put in beforehand has to survive the
// failed load.
void TstCommandLine::windowRunReadsAfterShowing()
{
    QFETCH(QString, first);
    QFETCH(QString, reason);
    TimesDistributionDialog dialog;
    auto owned = std::make_unique<RefusalPrompts>();
    RefusalPrompts *prompts = owned.get();
    dialog.dataSetLoader()->setPrompts(std::move(owned));
    dialog.replaceDataSet(TimesDistributionDialog::DataSetRole::Main, {1.0f});
    QStringList arguments{QStringLiteral("tamberlune"), first};
    // A row that starts with an option still needs a file to apply it to.
    if (first.startsWith(QLatin1String("--")))
        arguments << Backup();
    // The window is to show at once: nothing is read yet.
    QVERIFY(LoadIntoWindow(ParseCommandLine(arguments), dialog));
    // True was returned and nothing was said: the fault has not been met yet, because the file is
    // read once events run.
    QVERIFY(prompts->refusals.isEmpty());
    // Exactly one message; a fault reported by the reader and again by the window would make two.
    QTRY_COMPARE(prompts->refusals.size(), 1);
    QVERIFY2(prompts->refusals.front().contains(reason), qPrintable(prompts->refusals.front()));
    QVERIFY(prompts->refusals.front().endsWith(QStringLiteral("Both data sets are as they were.")));
    QCOMPARE(dialog.chartState().mainTimes, TimeList{1.0f});
}

// Ranges that are well formed but hold no solve. The reason names the cause, so that the user need
// not guess whether the order, the length or a missing date is to blame.
void TstCommandLine::emptySelectionsAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    const QString forty = QStringLiteral("FORTY");
    const QString dated = QStringLiteral(TAMBERLUNE_FIXTURES "/formats/cubeast.csv");
    const auto from = QStringLiteral("--from");
    const auto to = QStringLiteral("--to");
    QTest::newRow("from after to")
        << QStringList{from, QStringLiteral("10"), to, QStringLiteral("5"), forty}
        << "--from 10 comes after --to 5, so no solve is between them.";
    QTest::newRow("from past the end") << QStringList{from, QStringLiteral("41"), forty}
                                       << "--from 41 is past the last solve: there are 40.";
    QTest::newRow("dates of undated solves")
        << QStringList{from, QStringLiteral("2026-01-01"), forty}
        << "No solve has a date, so a range of dates holds none of them.";
    QTest::newRow("days in the wrong order")
        << QStringList{from, QStringLiteral("2026-02-01"), to, QStringLiteral("2026-01-01"), dated}
        << "--from 2026-02-01 comes after --to 2026-01-01";
    QTest::newRow("no solve on those days")
        << QStringList{from, QStringLiteral("2000-01-01"), to, QStringLiteral("2000-01-31"), dated}
        << "No solve is dated in that range.";
    // 300 is within the 500 solves of the first file and past the 40 of the second. The range has
    // to be checked for each file separately.
    QTest::newRow("the second file's range")
        << QStringList{from, QStringLiteral("300"), QStringLiteral("MAIN"), forty}
        << "--from 300 is past the last solve: there are 40.";
}

// Each selection is run with --print-stats and with --output, as both must refuse it with the same
// reason and leave nothing behind.
void TstCommandLine::emptySelectionsAreRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    QStringList times;
    // Forty times from 11.00 to 13.22 s in a pattern of seven. The figures do not matter; the
    // number does, as the messages name it.
    for (int i = 0; i < 40; ++i)
        times << QString::number(11.0 + (i % 7) * 0.37, 'f', 2);
    const QString forty = write(QStringLiteral("forty.txt"), times.join(QStringLiteral(", ")));
    arguments.replaceInStrings(QStringLiteral("FORTY"), forty);
    arguments.replaceInStrings(QStringLiteral("MAIN"), mainFile);
    const QString out = dir.filePath(QStringLiteral("empty-selection.png"));
    QFile::remove(out);
    for (const QStringList &mode : {QStringList{QStringLiteral("--print-stats")},
                                    QStringList{QStringLiteral("--output"), out}}) {
        const Run result = run(mode + arguments);
        QCOMPARE(result.status, 1);
        QCOMPARE(result.out, QByteArray());
        const QString err = QString::fromLocal8Bit(result.err);
        QVERIFY2(err.count(u'\n') == 1 && err.contains(reason), qPrintable(err));
        QVERIFY(!QFile::exists(out));
    }
}

// Rows with status 0 and an empty message are runs that have to succeed; the rest pin down the
// wording of a refusal.
void TstCommandLine::messagesSayWhatIsWrong_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // empty: the run succeeds
    const QString stats = QStringLiteral("--print-stats");
    const QString data = QStringLiteral("MAIN");
    QTest::newRow("a count beyond any set")
        << QStringList{stats, QStringLiteral("--last"), QStringLiteral("1000000000000"), data} << 2
        << "--last: \"1000000000000\" is too large: at most 2147483647";
    // Twenty digits do not fit in 64 bits, so reading the number fails before it can be compared.
    // The message has to be the same as for one that is merely over the limit.
    QTest::newRow("a solve number beyond any set")
        << QStringList{stats, QStringLiteral("--from"), QStringLiteral("99999999999999999999"),
                       data}
        << 2 << "--from: \"99999999999999999999\" is too large: at most 2147483647";
    // An empty value after "=" is a fault of the command line and gives 2, while a phase the file
    // does not have gives 1.
    QTest::newRow("an empty phase") << QStringList{stats, QStringLiteral("--phase="), data} << 2
                                    << "--phase: the phase is empty";
    // Like a session the file does not hold: the file, not the value, is
    // what the run cannot use.
    QTest::newRow("a phase the file lacks")
        << QStringList{stats, QStringLiteral("--phase"), QStringLiteral("4"), data} << 1
        << "has no phase \"4\"";
    // Each side is just allowed, but the product of 900 million pixels is over the cap of 100
    // million. The message therefore states both limits.
    QTest::newRow("the pixel cap")
        << QStringList{QStringLiteral("--output"), QStringLiteral("big.png"),
                       QStringLiteral("--size"), QStringLiteral("30000x30000"), data}
        << 2 << "at most 30000 a side, 100,000,000 pixels in all";
    QTest::newRow("--show in capitals")
        << QStringList{stats, QStringLiteral("--show"), QStringLiteral("AO5"), data} << 0
        << QString();
    QTest::newRow("--second-show in mixed case")
        << QStringList{stats, QStringLiteral("--second-show"), QStringLiteral("Mo3"), data, data}
        << 0 << QString();
}

// Refused rows are checked for status, reason and a silent standard output. Accepted ones are run
// a second time with the figure in lower case, and the two outputs have to match.
void TstCommandLine::messagesSayWhatIsWrong()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    arguments.replaceInStrings(QStringLiteral("MAIN"), mainFile);
    const Run result = run(arguments);
    QCOMPARE(result.status, status);
    const QString err = QString::fromLocal8Bit(result.err);
    if (message.isEmpty()) {
        QCOMPARE(err, QString());
        // The same rows as the value in lower case gives.
        QStringList lowered = arguments;
        // Lowers the figure's word alone. The arguments also hold the path of a file, which in
        // lower case could be a different one.
        for (QString &argument : lowered) {
            if (argument == QLatin1String("AO5") || argument == QLatin1String("Mo3"))
                argument = argument.toLower();
        }
        QVERIFY(!result.out.isEmpty());
        QCOMPARE(result.out, run(lowered).out);
        return;
    }
    QCOMPARE(result.out, QByteArray());
    QVERIFY2(err.count(u'\n') == 1 && err.contains(message), qPrintable(err));
}

// Each row has a grouped command line, the group's heading and a second command line that selects
// the same solves by --from and --to. The days are the first and last of the group.
void TstCommandLine::byGroupEqualsItsWindow_data()
{
    QTest::addColumn<QStringList>("by");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("window");
    const QString stats = QStringLiteral("--print-stats");
    QTest::newRow("a month") << QStringList{stats, "--by", "month"} << "2025-03"
                             << QStringList{stats, "--from", "2025-03-01", "--to", "2025-03-31"};
    QTest::newRow("a month's streak under the target")
        << QStringList{stats, "--by", "month", "--target", "17"} << "2026-02"
        << QStringList{stats, "--from", "2026-02-01", "--to", "2026-02-28", "--target", "17"};
    // ISO week 10 of 2026 runs from Monday 2 March to Sunday 8 March.
    QTest::newRow("a week's ao5s")
        << QStringList{stats, "--by", "week", "--show", "ao5"} << "2026-W10"
        << QStringList{stats, "--from", "2026-03-02", "--to", "2026-03-08", "--show", "ao5"};
    // Groups by count are named by their solve numbers, and the second group of a thousand starts
    // at 1001.
    QTest::newRow("a thousand solves' details")
        << QStringList{stats, "--by", "1000", "--details"} << "solves 1001-2000"
        << QStringList{stats, "--from", "1001", "--to", "2000", "--details"};
}

// Each group's block is what the same solves print as a window of their own.
void TstCommandLine::byGroupEqualsItsWindow()
{
    QFETCH(QStringList, by);
    QFETCH(QString, heading);
    QFETCH(QStringList, window);
    int solves = 0;
    const QString backup = write(QStringLiteral("two_years.txt"), TwoYearBackup(&solves));
    // Appends the backup to the row's own copy of the arguments, so the next row is not affected.
    const Run grouped = run(by << backup);
    QCOMPARE(grouped.status, 0);
    QCOMPARE(grouped.err, QByteArray());
    const Run alone = run(window << backup);
    QCOMPARE(alone.status, 0);
    const QMap<QString, QString> blocks = BlocksByHeading(grouped.out);
    // A heading may go on with the number of solves in brackets. The blank and the bracket are
    // part of the comparison, so that a longer heading with the same start is not taken.
    const auto found = std::find_if(blocks.keyBegin(), blocks.keyEnd(), [&](const QString &key) {
        return key == heading || key.startsWith(heading + QStringLiteral(" ("));
    });
    QVERIFY2(found != blocks.keyEnd(), grouped.out.left(400).constData());
    // The block was trimmed when it was stored and its heading cut off. A lone window prints no
    // heading, so the two texts are comparable as they are.
    QCOMPARE(blocks.value(*found), QString::fromUtf8(alone.out).trimmed());
    if (by.contains(QStringLiteral("--target")))
        QVERIFY(blocks.value(*found).contains(QStringLiteral("Longest streak ≤ 17.00 s: ")));
}

// The grouped run in its three outputs: text, JSON and chart. For text and JSON the counts of the
// groups are added up and have to give the number of solves, so none is lost or counted in two
// groups.
void TstCommandLine::byGroupsInTimeOrder()
{
    int solves = 0;
    const QString backup = write(QStringLiteral("two_years.txt"), TwoYearBackup(&solves));
    const Run months = run(
        {QStringLiteral("--print-stats"), QStringLiteral("--by"), QStringLiteral("month"), backup});
    QCOMPARE(months.status, 0);
    // Anchored at both ends, so that no row of figures is taken for a heading. The two groups
    // captured are the month and its number of solves.
    static const QRegularExpression heading(
        QStringLiteral("^(\\d{4}-\\d{2}) \\((\\d+) solves\\)$"));
    QStringList names;
    int counted = 0;
    for (const QString &line : QString::fromUtf8(months.out).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = heading.match(line);
        if (match.hasMatch()) {
            names << match.captured(1);
            counted += match.captured(2).toInt();
        }
    }
    QCOMPARE(names.size(), 24);
    QCOMPARE(names.front(), QStringLiteral("2025-01"));
    QCOMPARE(names.back(), QStringLiteral("2026-12"));
    QStringList sorted = names;
    // Year and month with leading zeros sort as text in the order of time, so an ordinary sort is
    // enough to check the order.
    sorted.sort();
    QCOMPARE(names, sorted);
    QCOMPARE(counted, solves);

    // Runs of a count: the last one short.
    const Run runs = run(
        {QStringLiteral("--print-stats"), QStringLiteral("--by"), QStringLiteral("1000"), backup});
    QCOMPARE(runs.status, 0);
    const QStringList keys = BlocksByHeading(runs.out).keys();
    QVERIFY(keys.contains(QStringLiteral("solves 1-1000")));
    // The whole division finds the start of the last group: 5,290 solves, for instance, give 5 x
    // 1000 + 1 = 5001, and the heading would be "solves 5001-5290".
    QVERIFY(
        keys.contains(QStringLiteral("solves %1-%2").arg(solves / 1000 * 1000 + 1).arg(solves)));

    // --json: a block a group, named as the headings name it.
    const Run json =
        run({QStringLiteral("--json"), QStringLiteral("--by"), QStringLiteral("month"), backup});
    QCOMPARE(json.status, 0);
    const QJsonArray blocks =
        QJsonDocument::fromJson(json.out).object().value(QStringLiteral("blocks")).toArray();
    QCOMPARE(blocks.size(), 24);
    // part holds the month alone, without the number of solves that the printed heading adds.
    QCOMPARE(blocks.first().toObject().value(QStringLiteral("part")).toString(),
             QStringLiteral("2025-01"));
    int total = 0;
    for (const auto &block : blocks)
        total += block.toObject()
                     .value(QStringLiteral("details"))
                     .toObject()
                     .value(QStringLiteral("solves"))
                     .toInt();
    QCOMPARE(total, solves);

    // --output: the ridge chart, of the chart area's size.
    const QString png = dir.filePath(QStringLiteral("progress.png"));
    const Run chart =
        run({QStringLiteral("--output"), png, QStringLiteral("--by"), QStringLiteral("month"),
             QStringLiteral("--size"), QStringLiteral("800x600"), backup});
    QCOMPARE(chart.status, 0);
    QCOMPARE(QImage(png).size(), QSize(800, 600));
}

// Refusing the calendar groups must not affect the groups by count, which need nothing but the
// order of the list.
void TstCommandLine::byRefusesUndatedSolves()
{
    // A plain list has no dates: months and weeks are refused with the
    // reason, a count is not.
    for (const char *by : {"month", "week"}) {
        const Run refused = run({QStringLiteral("--print-stats"), QStringLiteral("--by"),
                                 QString::fromLatin1(by), mainFile});
        // The command line is correct and the data has no dates, so the status is 1 and not 2.
        QCOMPARE(refused.status, 1);
        QVERIFY2(refused.err.contains("no dated solves"), refused.err.constData());
        QCOMPARE(refused.out, QByteArray());
    }
    const Run counted = run(
        {QStringLiteral("--print-stats"), QStringLiteral("--by"), QStringLiteral("100"), mainFile});
    QCOMPARE(counted.status, 0);
    // 500 solves in hundreds. The map keeps one entry for each heading, so five entries also mean
    // five different headings.
    QCOMPARE(BlocksByHeading(counted.out).size(), 5);
}

// Supplies main() with an application object, which the tests that build a window need, and runs
// the slots of the class.
QTEST_MAIN(TstCommandLine)
#include "tst_commandline.moc"

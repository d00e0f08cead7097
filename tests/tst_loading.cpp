// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// Every way into the window's data sets but the command line (which has its
// own test): the paste buttons with a text or a copied file, drops on each
// target, Ctrl+O and Ctrl+Shift+O; the choice among several sets, the
// refusals that keep both sets, and the notice that says what was read.

#include "FindChild.h"
#include "FormatFixtures.h"
#include "app/DataSetChooser.h"
#include "app/DataSetLoader.h"
#include "app/LoadNotice.h"
#include "app/TimesDistributionDialog.h"
#include "chart/ChartLayout.h"
#include "import/Import.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// The notice lies inside the window, in the chart area above its time axis,
// over no control.
void NoticeHidesNoControl(const QWidget &dialog, const QWidget &notice)
{
    // The notice is a top-level window, so its pos() is already in screen coordinates; the dialog,
    // the chart and the controls are mapped to the screen before they are compared with it. A
    // failed QVERIFY leaves only this helper: the failure is recorded, but the calling test goes
    // on.
    const QRect shown(notice.pos(), notice.size());
    QVERIFY(QRect(dialog.mapToGlobal(QPoint(0, 0)), dialog.size()).contains(shown));
    const auto *chart = dialog.findChild<QWidget *>(QStringLiteral("display"));
    QVERIFY(chart);
    // The lowest 30 pixels of the chart count as the strip of the time axis.
    // noticeKeepsClearOfTheChart uses the same 30 in its expected positions, so the two must
    // change together.
    const QRect aboveAxis(chart->mapToGlobal(QPoint(0, 0)),
                          QSize(chart->width(), chart->height() - 30));
    QVERIFY2(aboveAxis.contains(shown),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())));
    // Skips the chart, which the notice is meant to cover, hidden and unnamed widgets, and any
    // widget that holds others, since the rectangle of a container spans its children and the
    // space between them. isVisible() is false for the children of a dialog that is not shown, so
    // the caller must show the dialog first, or this loop checks nothing.
    for (const QWidget *control : dialog.findChildren<QWidget *>()) {
        if (control == chart || !control->isVisible() || control->objectName().isEmpty()
            || !control->findChildren<QWidget *>().isEmpty())
            continue;
        QVERIFY2(!QRect(control->mapToGlobal(QPoint(0, 0)), control->size()).intersects(shown),
                 qPrintable(control->objectName()));
    }
}

using Role = TimesDistributionDialog::DataSetRole;

// Builds a path without looking at the disk: failuresKeepBothSets passes a name that is meant not
// to exist.
QString Fixture(const QString &name)
{
    // The macro has to expand to a string literal, since it is joined to "/formats/" at compile
    // time.
    return QStringLiteral(TAMBERLUNE_FIXTURES "/formats/") + name;
}

// A clipboard carries text, not bytes: the fixture as the importer decodes
// it (UTF-16 by its mark, else UTF-8, else Latin-1).
QString FixtureText(const QString &name)
{
    // A fixture that cannot be opened ends the whole run with qFatal, because this function is
    // also called while data rows are built, and an empty text would turn up later as a puzzling
    // mismatch.
    QFile file(Fixture(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(name));
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(
        QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    // The decoder does its work only when its result is turned into a QString, so the text must be
    // made here before hasError() is asked. Bytes that are not valid in the chosen encoding, such
    // as a lone 0xE9 under UTF-8, set the error and send the text down the Latin-1 path.
    const QString text = decoder(bytes);
    return decoder.hasError() ? QString::fromLatin1(bytes) : text;
}

// Answers the loader's questions as a test sets them, and remembers them.
struct FakePrompts final : LoadPrompts
{
    // The answer to the next choice among sets, as an index from 0. Left empty it stands for a
    // menu closed without a pick; an index past the end is passed on as it is, which
    // severalSetsAskWhichOne uses.
    std::optional<std::size_t> choice;
    // The answer of the file dialog. Left empty it stands for a cancelled dialog.
    QString fileName;
    int menus = 0;
    QPoint menuPos;
    QStringList setsOffered;
    QStringList captions;
    QStringList refusals;

    std::optional<std::size_t> chooseDataSet(QWidget *, const QPoint &globalPos,
                                             const ImportResult &result) override
    {
        ++menus;
        menuPos = globalPos;
        // Only the sets of the latest menu are kept, whereas captions and refusals grow with each
        // call, so that their size also counts the calls.
        setsOffered.clear();
        for (const DataSet &set : result.sets)
            setsOffered << set.name;
        return choice;
    }
    QString openFileName(QWidget *, const QString &caption, const QString &) override
    {
        captions << caption;
        return fileName;
    }
    // Keeps the body of the message alone; the other string is not recorded, so no test here can
    // check it.
    void refuse(QWidget *, const QString &, const QString &text) override { refusals << text; }
};

// A dialog whose loader asks FakePrompts instead of opening real menus and message boxes, which
// would block a test. It starts with known times in both sets. The dialog is not shown by the
// constructor; a test that needs geometry on the screen, focus or visible controls calls show()
// itself.
struct Window
{
    // Must stay declared before the loader pointer, because members are initialised in the order
    // of their declaration and the loader is looked up inside the dialog.
    TimesDistributionDialog dialog;
    DataSetLoader *loader = dialog.findChild<DataSetLoader *>();
    // A borrowed pointer to the prompts handed over to the loader; tests set answers and read the
    // records through it, and must not delete it.
    FakePrompts *prompts = nullptr;

    Window()
    {
        auto owned = std::make_unique<FakePrompts>();
        // Taken before the move below, after which `owned` is null.
        prompts = owned.get();
        loader->setPrompts(std::move(owned));
        // Sets that a failed load must leave as they are.
        dialog.replaceDataSet(Role::Main, {1.0f, 2.0f});
        // The sets differ in length and in values, so a load that lands in the wrong set, or swaps
        // them, shows up. unchanged() and several tests repeat these numbers and must be changed
        // along with them.
        dialog.replaceDataSet(Role::Second, {3.0f});
    }
    TimeList times(Role role) const
    {
        // Asks the dialog anew at each call, so a result read before a load does not follow later
        // changes.
        const ChartState state = dialog.chartState();
        return role == Role::Main ? state.mainTimes : state.secondTimes;
    }
    bool unchanged() const
    {
        // Compares floats exactly, which holds because these are the same literals that the
        // constructor put in.
        return times(Role::Main) == TimeList{1.0f, 2.0f} && times(Role::Second) == TimeList{3.0f};
    }
    QWidget *widget(const QString &name) { return Child(dialog, name); }
    QPoint centreOf(const QString &name)
    {
        // The result is in the dialog's coordinates, as drag() expects. For the menu's position a
        // test maps it on to the screen.
        QWidget *target = widget(name);
        return target->mapTo(&dialog, target->rect().center());
    }

    // A drag that enters at `pos`, and drops there when `drop` is set. The
    // answer to the drag enter: whether the window took it.
    bool drag(const QMimeData &data, const QPoint &pos, bool drop = true)
    {
        // The events are made by hand and sent straight to the dialog, so no mouse and no real
        // drag session is needed. `pos` is in the dialog's coordinates, and finding the control
        // under it is left to the dialog's side.
        QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&dialog, &enter);
        // A refused enter ends the drag here, as Qt sends no move or drop to a widget that did not
        // accept the enter.
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(pos, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&dialog, &move);
        // Without the drop the drag stays open after the return, so a caller can look at the
        // highlight and send further moves or a leave.
        if (drop) {
            QDropEvent dropEvent(QPointF(pos), Qt::CopyAction | Qt::MoveAction, &data,
                                 Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &dropEvent);
            // The load runs once the drag has ended.
            QCoreApplication::processEvents();
        }
        return true;
    }
};

// Offers a file as a URL list, the form a file manager uses for copying and dragging. The path is
// not checked, so missing files and folders can be offered too.
std::unique_ptr<QMimeData> FileData(const QString &path)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

std::unique_ptr<QMimeData> TextData(const QString &text)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

} // namespace

// QTest runs the private slots in the order of their declaration, once for each row that the
// matching _data slot adds, and once if there is none. initTestCase runs before the others, and
// cleanup after each row, also after a failed one. Most tests build a fresh Window, so what they
// share is the clipboard, the temporary folder and the process-wide settings path.
class TstLoading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyWayInReadsTheFixture_data();
    void everyWayInReadsTheFixture();
    void sourceOfClipboardOrDrop_data();
    void sourceOfClipboardOrDrop();
    void emptyClipboardChangesNothing();
    void textWithoutTimesEmptiesTheSet();
    void severalSetsAskWhichOne_data();
    void severalSetsAskWhichOne();
    void realMenuPicksOrLoadsNothing_data();
    void realMenuPicksOrLoadsNothing();
    void manySetsListOnlyWhatIsShown();
    void pipeIsReadWhileTheWindowRuns();
    void eachSetKeepsItsOwnPendingRead_data();
    void eachSetKeepsItsOwnPendingRead();
    void emptyChoicesKeepTheChart_data();
    void emptyChoicesKeepTheChart();
    void realListFiltersAndPicks_data();
    void realListFiltersAndPicks();
    void listFindsEveryWordItShows_data();
    void listFindsEveryWordItShows();
    void listMarksSetsWithoutTimes();
    void longRowsAreElidedNotScrolled();
    void failuresKeepBothSets_data();
    void failuresKeepBothSets();
    void cancelledFileDialogChangesNothing();
    void describesWhatWasRead_data();
    void describesWhatWasRead();
    void describesEventAndUnit();
    void noticeIsAnAlertThatGoesAway();
    void noticeKeepsClearOfTheChart_data();
    void noticeKeepsClearOfTheChart();
    void dragShowsItsTarget();
    void titleLineTakesTextButNotFiles();

private:
    // Holds the pipes and the oversized file. Qt removes the folder with its contents when the
    // test object goes, but not between rows, so a name used in two rows is met again by the
    // second.
    QTemporaryDir dir;
};

void TstLoading::initTestCase()
{
    // Points the writable locations of QStandardPaths at test folders, so that the user's own are
    // left alone. It has to come before the first dialog is made.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
}

void TstLoading::cleanup()
{
    // The clipboard outlives a test's Window; left full, it would carry one row's data into the
    // next.
    QGuiApplication::clipboard()->clear();
}

void TstLoading::everyWayInReadsTheFixture_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<Role>("role");
    // These names are more than labels. The test below reads the role, the kind of data, the
    // button and the drop target out of them, so a reworded name can change what a row does.
    const QStringList ways{
        QStringLiteral("paste text"),           QStringLiteral("paste 2nd text"),
        QStringLiteral("paste file"),           QStringLiteral("paste 2nd file"),
        QStringLiteral("drop file on chart"),   QStringLiteral("drop text on chart"),
        QStringLiteral("drop file on 2nd"),     QStringLiteral("drop text on 2nd"),
        QStringLiteral("drop on color button"), QStringLiteral("Ctrl+O"),
        QStringLiteral("Ctrl+Shift+O")};
    // Every format and encoding comes in by the ways users take most; a few
    // of them also by every other way.
    const QStringList mainWays{QStringLiteral("paste text"), QStringLiteral("paste file"),
                               QStringLiteral("drop file on chart"), QStringLiteral("Ctrl+O")};
    const QStringList everyFixture = ReadableFormatFixtures();
    const QStringList someFixtures{
        QStringLiteral("twisty_export.txt"), QStringLiteral("cubetime.csv"),
        QStringLiteral("cstimer_stats_ja.txt"), QStringLiteral("sheet_semicolon.csv")};
    for (const QString &way : ways) {
        // The role follows from the name: "paste 2nd file" and "Ctrl+Shift+O" lead to the second
        // set, "Ctrl+O" and "drop on color button" to the main one.
        const Role role = way.contains(QLatin1String("2nd")) || way.contains(QLatin1String("Shift"))
            ? Role::Second
            : Role::Main;
        // A way in mainWays runs over each readable fixture, the other seven over the four picked
        // ones, which gives 28 rows for those.
        for (const QString &fixture : mainWays.contains(way) ? everyFixture : someFixtures)
            QTest::addRow("%s, %s", qPrintable(way), qPrintable(fixture)) << way << fixture << role;
    }
}

// Takes one fixture in by one way and compares the result with a direct ImportFile of the same
// fixture. The importer thus sets the expected times and names, and the test is about the way from
// the user's action to the set, the menu and the notice.
void TstLoading::everyWayInReadsTheFixture()
{
    QFETCH(QString, way);
    QFETCH(QString, fixture);
    QFETCH(Role, role);
    // True for the paste and drop ways that name a text. "drop on color button" and the two
    // shortcuts do not contain the word, so they use the file.
    const bool asText = way.contains(QLatin1String("text"));
    // Pasted as text or as a file, it reads as the file.
    const ImportResult expected = ImportFile(Fixture(fixture));
    QVERIFY2(expected.ok(), qPrintable(expected.error));
    QVERIFY(!expected.sets.empty());
    // Of several sets, the menu picks the last.
    const bool several = expected.sets.size() > 1;
    // A reference into `expected`, valid while that lives. With one set, the last is also the only
    // one, and no choice needs to be prepared.
    const DataSet &chosen = expected.sets.back();

    Window window;
    if (several)
        window.prompts->choice = expected.sets.size() - 1;
    window.dialog.show();
    window.dialog.activateWindow();
    // The shortcut ways send a key press, and Qt matches a window's shortcuts only while that
    // window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window.dialog));
    const auto data = asText ? TextData(FixtureText(fixture)) : FileData(Fixture(fixture));
    const QString button =
        role == Role::Main ? QStringLiteral("pasteButton") : QStringLiteral("pasteButton_2");
    // Where the choice menu is expected for paste and open: at the lower left corner of the paste
    // button, which is the point (0, height) in the button's own coordinates. A drop replaces it
    // with the drop point below.
    QPoint noticeAt =
        window.widget(button)->mapToGlobal(QPoint(0, window.widget(button)->height()));
    if (way.startsWith(QLatin1String("paste"))) {
        // The clipboard takes ownership of what it is given, hence release() on a second object;
        // `data` stays with the test.
        QGuiApplication::clipboard()->setMimeData(
            (asText ? TextData(FixtureText(fixture)) : FileData(Fixture(fixture))).release());
        Child<QPushButton>(window.dialog, button)->click();
    } else if (way.startsWith(QLatin1String("drop"))) {
        // "2nd" leads to the second paste button. The last case, the color button, is no target of
        // its own, and the row expects its drop to load the main set, like a drop on the chart.
        const QString target = way.endsWith(QLatin1String("chart")) ? QStringLiteral("display")
            : way.endsWith(QLatin1String("2nd")) ? QStringLiteral("pasteButton_2")
                                                 : QStringLiteral("colorButton");
        const QPoint at = window.centreOf(target);
        QVERIFY(window.drag(*data, at));
        noticeAt = window.dialog.mapToGlobal(at);
    } else {
        // Has to be set before the key is sent, because the loader asks for the name while
        // keyClick is still running.
        window.prompts->fileName = Fixture(fixture);
        QTest::keyClick(&window.dialog, Qt::Key_O,
                        role == Role::Main ? Qt::ControlModifier
                                           : Qt::ControlModifier | Qt::ShiftModifier);
        // The caption tells which of the two shortcuts was taken, and a list of exactly one entry
        // shows that the dialog was asked for once.
        QCOMPARE(window.prompts->captions,
                 QStringList{role == Role::Main ? QStringLiteral("Open data")
                                                : QStringLiteral("Open 2nd data")});
    }

    // Compared without waiting: the load of an ordinary file has to be finished when the click,
    // the drag or the key press returns. Only pipes are waited for, in the tests further down.
    QCOMPARE(window.times(role), chosen.times);
    // The other set stays.
    if (role == Role::Main)
        QCOMPARE(window.times(Role::Second), TimeList{3.0f});
    else
        QCOMPARE(window.times(Role::Main), (TimeList{1.0f, 2.0f}));
    QCOMPARE(window.prompts->refusals, QStringList());
    // A fixture with a single set must load without a question, and one with several must ask
    // once.
    QCOMPARE(window.prompts->menus, several ? 1 : 0);
    if (several) {
        QStringList names;
        for (const DataSet &set : expected.sets)
            names << set.name;
        QCOMPARE(window.prompts->setsOffered, names);
        QCOMPARE(window.prompts->menuPos, noticeAt);
    }
    LoadNotice *notice = window.loader->notice();
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), DescribeLoad(chosen));
    NoticeHidesNoControl(window.dialog, *notice);
}

void TstLoading::sourceOfClipboardOrDrop_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("urls");
    // The order of precedence these rows fix: a text that is more than the name of the file wins,
    // then the first local file, then nothing.
    QTest::addColumn<QString>("path"); // expected; "-" for nothing to load
    QTest::addColumn<QString>("expectedText");
    const QString file = QStringLiteral("/home/cuber/times.txt");
    const QString url = QUrl::fromLocalFile(file).toString();
    // A null text or an empty URL list means that the format is not put into the data at all,
    // which is not the same as an empty text being there.
    QTest::newRow("text only") << "12.34, 13.5" << QStringList{} << QString() << "12.34, 13.5";
    QTest::newRow("a file only") << QString() << QStringList{url} << file << QString();
    QTest::newRow("the file's path as text") << file << QStringList{url} << file << QString();
    // The line end after the URL must not make the text count as one of its own: it still names
    // the same file, so the file is taken and the text is dropped.
    QTest::newRow("the file's URL as text")
        << url + QStringLiteral("\r\n") << QStringList{url} << file << QString();
    // Here the text does not name the file, so it is loaded and the path stays empty.
    QTest::newRow("a text of times beside a file")
        << "12.34" << QStringList{url} << QString() << "12.34";
    QTest::newRow("two files: the first")
        << QString() << QStringList{url, QStringLiteral("file:///tmp/b.csv")} << file << QString();
    QTest::newRow("a web link is never fetched")
        << QString() << QStringList{QStringLiteral("https://example.org/times.txt")}
        << QStringLiteral("-") << QString();
    QTest::newRow("nothing") << QString() << QStringList{} << QStringLiteral("-") << QString();
    QTest::newRow("white space is a text, as a paste took it")
        << " \n"
        << QStringList{} << QString() << " \n";
}

void TstLoading::sourceOfClipboardOrDrop()
{
    QFETCH(QString, text);
    QFETCH(QStringList, urls);
    QFETCH(QString, path);
    QFETCH(QString, expectedText);
    QMimeData data;
    // Tests for null and not for empty, so that only the rows without a text skip setText.
    if (!text.isNull())
        data.setText(text);
    QList<QUrl> list;
    for (const QString &url : urls)
        list << QUrl(url);
    if (!list.isEmpty())
        data.setUrls(list);
    const std::optional<LoadSource> source = LoadSourceOf(data);
    if (path == u"-") {
        // An absent source ends the row here, since there is nothing to look into below.
        QVERIFY(!source);
        return;
    }
    QVERIFY(source);
    QCOMPARE(source->path, path);
    QCOMPARE(source->text, expectedText);
}

void TstLoading::emptyClipboardChangesNothing()
{
    Window window;
    // The clipboard belongs to the system and may hold something from before the run, so it is
    // emptied here and not taken to be empty.
    QGuiApplication::clipboard()->clear();
    Child<QPushButton>(window.dialog, QStringLiteral("pasteButton"))->click();
    Child<QPushButton>(window.dialog, QStringLiteral("pasteButton_2"))->click();
    QVERIFY(window.unchanged());
    QCOMPARE(window.loader->notice()->text(),
             QStringLiteral("The clipboard holds no text or file."));
}

// A typed or dropped text with no times in it is accepted and leaves an empty set, while a file
// without times is refused, as failuresKeepBothSets checks. Only the start of the notice is
// compared, because lines with further counts may follow.
void TstLoading::textWithoutTimesEmptiesTheSet()
{
    Window window;
    const auto data = TextData(QStringLiteral("no times in here"));
    QVERIFY(window.drag(*data, window.centreOf(QStringLiteral("pasteButton_2"))));
    QCOMPARE(window.times(Role::Second), TimeList{});
    QCOMPARE(window.times(Role::Main), (TimeList{1.0f, 2.0f}));
    QVERIFY(window.loader->notice()->text().startsWith(
        QStringLiteral("No solve times found: the set is now empty.")));
}

void TstLoading::severalSetsAskWhichOne_data()
{
    QTest::addColumn<std::optional<std::size_t>>("choice");
    QTest::addColumn<TimeList>("loaded"); // empty: nothing loaded
    // The second time is written as a sum of floats because the lists are compared exactly, and
    // 15.05f might differ from 13.05f + 2.0f in its last bit.
    QTest::newRow("first") << std::optional<std::size_t>(0) << TimeList{11.23f, 13.05f + 2.0f};
    QTest::newRow("last") << std::optional<std::size_t>(2) << TimeList{8.5f, 7.2505f};
    QTest::newRow("escape") << std::optional<std::size_t>() << TimeList{};
    // The backup has three sets, so 3 is the first index that is out of range. It has to count as
    // no choice, not reach past the end of the list.
    QTest::newRow("past the end") << std::optional<std::size_t>(3) << TimeList{};
}

void TstLoading::severalSetsAskWhichOne()
{
    QFETCH(std::optional<std::size_t>, choice);
    QFETCH(TimeList, loaded);
    // Both ways have to ask the same question but at different places: a drop at the drop point,
    // an opened file under the paste button of its set.
    for (const bool dropped : {true, false}) {
        Window window;
        window.prompts->choice = choice;
        QPoint expectedAt;
        if (dropped) {
            const QPoint at = window.centreOf(QStringLiteral("pasteButton_2"));
            // The temporary drag data lives until the whole expression is done. That is long
            // enough, because drag() runs the queued load before it returns.
            QVERIFY(window.drag(*FileData(Fixture(QStringLiteral("cstimer_backup.txt"))), at));
            expectedAt = window.dialog.mapToGlobal(at);
        } else {
            window.prompts->fileName = Fixture(QStringLiteral("cstimer_backup.txt"));
            window.loader->open(Role::Second);
            QWidget *button = window.widget(QStringLiteral("pasteButton_2"));
            expectedAt = button->mapToGlobal(QPoint(0, button->height()));
        }
        QCOMPARE(window.prompts->menus, 1);
        QCOMPARE(window.prompts->menuPos, expectedAt);
        QCOMPARE(window.prompts->setsOffered,
                 (QStringList{QStringLiteral("1"), QStringLiteral("OH & feet"),
                              QStringLiteral("Clock")}));
        QCOMPARE(window.times(Role::Main), (TimeList{1.0f, 2.0f}));
        if (loaded.empty()) {
            QCOMPARE(window.times(Role::Second), TimeList{3.0f});
            // Giving up the choice leaves no notice and no refusal. In the other branch the notice
            // is visible although the dialog was never shown, which works because it is a window
            // of its own.
            QVERIFY(!window.loader->notice()->isVisible());
        } else {
            QCOMPARE(window.times(Role::Second), loaded);
            QVERIFY(window.loader->notice()->isVisible());
        }
    }
}

void TstLoading::realMenuPicksOrLoadsNothing_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<std::optional<std::size_t>>("chosen");
    QTest::newRow("Return on the first")
        << QList<int>{Qt::Key_Return} << std::optional<std::size_t>(0);
    // The menu opens with its first entry current, so two steps down lead from index 0 to 2. Were
    // no entry current at first, the same keys would end on index 1.
    QTest::newRow("Down twice, Return")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << std::optional<std::size_t>(2);
    QTest::newRow("Escape") << QList<int>{Qt::Key_Escape} << std::optional<std::size_t>();
    QTest::newRow("Down, Escape") << QList<int>{Qt::Key_Down, Qt::Key_Escape}
                                  << std::optional<std::size_t>();
}

// Runs the real menu, which blocks in an event loop of its own until it closes. Keys can therefore
// only be sent from a timer that was started beforehand.
void TstLoading::realMenuPicksOrLoadsNothing()
{
    QFETCH(QList<int>, keys);
    QFETCH(std::optional<std::size_t>, chosen);
    const ImportResult backup = ImportFile(Fixture(QStringLiteral("cstimer_backup.txt")));
    QCOMPARE(backup.sets.size(), std::size_t{3});
    QWidget parent;
    parent.show();
    QStringList entries;
    // Fires as soon as the menu's event loop runs. The captures by reference hold because the menu
    // call below returns before these locals end.
    QTimer::singleShot(0, &parent, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        // The texts are read before a key is sent, since a key may close the menu. If no menu was
        // found, `entries` stays empty and the last comparison fails.
        for (const QAction *action : menu->actions())
            entries << action->text();
        for (const int key : keys)
            QTest::keyClick(menu, Qt::Key(key));
    });
    QCOMPARE(ChooseDataSetFromMenu(&parent, QPoint(10, 10), backup), chosen);
    // An "&" in a name is shown, not taken for a shortcut key.
    QCOMPARE(entries,
             (QStringList{
                 DescribeDataSet(backup.sets[0]),
                 DescribeDataSet(backup.sets[1]).replace(QStringLiteral("&"), QStringLiteral("&&")),
                 DescribeDataSet(backup.sets[2])}));
}

namespace {

// `count` one-solve sets called "Day 1", "Day 2", ..., the event of every
// tenth "clock".
ImportResult ManySets(std::size_t count)
{
    ImportResult result;
    result.sets.resize(count);
    // Names count from 1 and indexes from 0, so "Day 4321" is index 4320, and the clock sets are
    // at 9, 19, 29 and so on. Times go up by 0.1 and start again after 100 sets: index 4 has 10.4,
    // index 123 has 12.3.
    for (std::size_t i = 0; i < count; ++i) {
        result.sets[i].name = QStringLiteral("Day %1").arg(i + 1);
        result.sets[i].event = i % 10 == 9 ? QStringLiteral("clock") : QStringLiteral("333");
        result.sets[i].times = {10.0f + float(i % 100) / 10.0f};
        // The sets lie a minute apart and each starts and ends at the same moment, so a row has
        // one day to show and not a span.
        const QDateTime day = QDateTime::fromSecsSinceEpoch(1700000000 + qint64(i) * 60, Qt::UTC);
        result.sets[i].firstSolve = day;
        result.sets[i].lastSolve = day;
    }
    return result;
}

} // namespace

void TstLoading::manySetsListOnlyWhatIsShown()
{
    // A million sets make any step that builds all rows at once stand out; the model has to get by
    // with the few rows a view asks for.
    const ImportResult result = ManySets(1000000);
    DataSetListModel model(result.sets);
    // Nothing is made before a view asks, and then a screenful at a time.
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.canFetchMore({}));
    model.fetchMore({});
    const int firstFetch = model.rowCount();
    QVERIFY(firstFetch > 0 && firstFetch < 1000);
    // The row starts with the set's number counted from 1, so index 4 is shown as "5. ".
    QCOMPARE(model.data(model.index(4), Qt::DisplayRole).toString(),
             QStringLiteral("5. ") + DescribeDataSet(result.sets[4]));

    // A filter by name finds its one set, however far down it is.
    model.setFilter(QStringLiteral("day 999999"));
    // A new filter empties the list again; rows appear only with the next fetch.
    QCOMPARE(model.rowCount(), 0);
    // One fetch need not get as far as the match near the end, so the loop goes on until the model
    // says there is no more. Only then does a row count of 1 prove that there is a single match.
    while (model.canFetchMore({}))
        model.fetchMore({});
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.setAt(0), std::size_t{999998});
    // By event, and by number.
    model.setFilter(QStringLiteral("CLOCK"));
    // One fetch is enough here, as the first two clock sets are at indexes 9 and 19. The
    // upper-case filter also shows that case does not matter.
    model.fetchMore({});
    QCOMPARE(model.setAt(0), std::size_t{9});
    QCOMPARE(model.setAt(1), std::size_t{19});
    model.setFilter(QStringLiteral("123456"));
    while (model.canFetchMore({}))
        model.fetchMore({});
    QCOMPARE(model.rowCount(), 1);
    // The number typed is the one shown, counted from 1, so 123456 is index 123455. Among a
    // million sets no other number contains these six digits.
    QCOMPARE(model.setAt(0), std::size_t{123455});
}

void TstLoading::pipeIsReadWhileTheWindowRuns()
{
#ifndef Q_OS_UNIX
    QSKIP("named pipes are POSIX");
#else
    // Two pipes: the first is read to its end, the second is overtaken by a newer load.
    const QString pipe = dir.filePath(QStringLiteral("times.fifo"));
    const QString late = dir.filePath(QStringLiteral("late.fifo"));
    for (const QString &name : {pipe, late})
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    Window window;
    // Opening a pipe waits for its writer; the load returns at once.
    window.loader->load(LoadSource{pipe, QString()}, Role::Main, QPoint(10, 10));
    QVERIFY(window.loader->reading());
    QVERIFY(window.unchanged());
    QVERIFY2(window.loader->notice()->text().contains(QDir::toNativeSeparators(pipe)),
             qPrintable(window.loader->notice()->text()));
    {
        // The inner block matters: leaving it closes the pipe, and that end of file tells the
        // reader that the data is complete. Opening for writing waits for a reader, so a loader
        // that read on this thread could not get here at all.
        QFile writer(pipe);
        QVERIFY(writer.open(QIODevice::WriteOnly));
        writer.write("12.50, 13.25, 11.00");
    }
    // The data arrives from outside this thread's flow, so the check runs the event loop until the
    // times are there or its time is up.
    QTRY_COMPARE(window.times(Role::Main), (TimeList{12.5f, 13.25f, 11.0f}));
    QVERIFY(!window.loader->reading());
    QCOMPARE(window.loader->notice()->text(), QStringLiteral("Solves read: 3"));

    // A load that comes while a pipe waits wins; the pipe's data, when it
    // comes after all, is dropped.
    window.loader->load(LoadSource{late, QString()}, Role::Second, QPoint(10, 10));
    QVERIFY(window.loader->reading());
    window.loader->load(LoadSource{QString(), QStringLiteral("9.50")}, Role::Second,
                        QPoint(10, 10));
    // A text needs no waiting, so the newer load is already in place although the older read is
    // still pending.
    QCOMPARE(window.times(Role::Second), TimeList{9.5f});
    {
        // This open again needs a reader at the other end, so it counts on the overtaken read
        // still waiting there; without one it would block.
        QFile writer(late);
        QVERIFY(writer.open(QIODevice::WriteOnly));
        writer.write("20.00, 21.00");
    }
    // What is tested is that nothing happens, and there is no condition to wait for. A fixed pause
    // gives the late data the time to arrive and do harm.
    QTest::qWait(300);
    QCOMPARE(window.times(Role::Second), TimeList{9.5f});
    QVERIFY(!window.loader->reading());
#endif
}

void TstLoading::eachSetKeepsItsOwnPendingRead_data()
{
    QTest::addColumn<bool>("replaceByPipe"); // else by a pasted text
    QTest::newRow("replaced by a text") << false;
    QTest::newRow("replaced by another pipe") << true;
}

// Has a read pending for each set at the same time, replaces only the second one, and then feeds
// the old pipes. The stale data must be dropped, and the other set's read must still end normally.
void TstLoading::eachSetKeepsItsOwnPendingRead()
{
#ifndef Q_OS_UNIX
    QSKIP("named pipes are POSIX");
#else
    QFETCH(bool, replaceByPipe);
    const QString front = dir.filePath(QStringLiteral("front.fifo"));
    const QString back = dir.filePath(QStringLiteral("back.fifo"));
    const QString newer = dir.filePath(QStringLiteral("newer.fifo"));
    for (const QString &name : {front, back, newer}) {
        // The folder is shared by both rows, and mkfifo fails if the name is already there, so the
        // pipes of the row before are removed first.
        QFile::remove(name);
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    }
    Window window;
    window.loader->load(LoadSource{front, QString()}, Role::Main, QPoint(10, 10));
    window.loader->load(LoadSource{back, QString()}, Role::Second, QPoint(10, 10));
    QVERIFY(window.loader->reading(Role::Main) && window.loader->reading(Role::Second));

    // A newer load of the background gives up the background's read, says
    // so, and leaves the foreground's be.
    if (replaceByPipe) {
        window.loader->load(LoadSource{newer, QString()}, Role::Second, QPoint(10, 10));
        QFile writer(newer);
        QVERIFY(writer.open(QIODevice::WriteOnly));
        writer.write("9.50");
    } else {
        window.loader->load(LoadSource{QString(), QStringLiteral("9.50")}, Role::Second,
                            QPoint(10, 10));
    }
    // Waits in both rows, though only the pipe needs it: there the new times come through the
    // event loop, while the pasted text is loaded at once.
    QTRY_COMPARE(window.times(Role::Second), TimeList{9.5f});
    // Read while the main set's pipe is still silent, so the one notice has to tell both stories:
    // the read that was given up and the one that goes on.
    const QString notice = window.loader->notice()->text();
    QVERIFY2(notice.contains(QStringLiteral("The unfinished read of %1 for the background was "
                                            "given up for this one.")
                                 .arg(QDir::toNativeSeparators(back))),
             qPrintable(notice));
    QVERIFY2(notice.contains(QStringLiteral("Still reading %1 for the foreground.")
                                 .arg(QDir::toNativeSeparators(front))),
             qPrintable(notice));
    QVERIFY(window.loader->reading(Role::Main));
    QVERIFY(!window.loader->reading(Role::Second));

    // The given-up pipe is written first. By the time the main set has its 12.5, the stale 20.00
    // and 21.00 have had a chance to arrive, and the second set must still hold 9.5.
    for (const auto &[pipe, text] : {std::pair{back, "20.00, 21.00"}, std::pair{front, "12.5"}}) {
        QFile writer(pipe);
        QVERIFY(writer.open(QIODevice::WriteOnly));
        writer.write(text);
    }
    QTRY_COMPARE(window.times(Role::Main), TimeList{12.5f});
    QTRY_VERIFY(!window.loader->reading());
    QTest::qWait(100);
    QCOMPARE(window.times(Role::Second), TimeList{9.5f});
    // With the last read done, the notice speaks only of the one solve just loaded; the lines
    // about other reads are gone.
    QCOMPARE(window.loader->notice()->text(), QStringLiteral("Solves read: 1"));
#endif
}

void TstLoading::emptyChoicesKeepTheChart_data()
{
    // The test relies on three more places in that order: index 0 is the single solve, 2 is ao5,
    // and the rows use 3 for ao12 and 5 for ao100.
    QTest::addColumn<int>("figure"); // an index of kShownFigures
    QTest::addColumn<QString>("reason");
    // Seven solves hold no ao12, whatever the other set holds.
    QTest::newRow("ao12 of 7") << 3 << "No set holds a valid ao12";
    QTest::newRow("ao100 of 7") << 5 << "No set holds a valid ao100";
}

void TstLoading::emptyChoicesKeepTheChart()
{
    QFETCH(int, figure);
    QFETCH(QString, reason);
    // The Show menu stores its choice: in a store of this test's own, which
    // the other windows here never see.
    const QTemporaryDir store;
    QVERIFY(store.isValid());
    // The path applies to settings objects made after this call, so it has to come before the
    // Window. As locals end in reverse order, the window goes first, then the path is put back,
    // and the folder is removed last.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, store.path());
    // A guard and not a plain call at the end, because a failed check returns early and would
    // leave the later tests with a path into a removed folder.
    const auto restore = qScopeGuard([] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    });
    Window window;
    window.dialog.loadDataSet(
        Role::Main,
        ImportText(QStringLiteral("12.1, 11.5, 13.0, 12.7, 10.9, 12.2, 11.8")).sets.front());
    // The second set is emptied so that the seven solves of the main set alone decide which
    // figures can be drawn.
    window.dialog.replaceDataSet(Role::Second, {});
    window.dialog.setShownFigure(ShownFigure::Single);
    const ChartData before = window.dialog.chartData();
    QVERIFY(!before.empty());

    QAction *entry = window.dialog.shownFigureActions().at(figure);
    entry->trigger();
    // The refused entry must leave no trace: the figure stays, the check mark goes back to the
    // entry for it, and the curve is still there.
    QCOMPARE(window.dialog.shownFigure(), ShownFigure::Single);
    QVERIFY(window.dialog.shownFigureActions().at(0)->isChecked());
    QVERIFY(!entry->isChecked());
    QVERIFY(!window.dialog.chartData().empty());
    QCOMPARE(window.times(Role::Main).size(), std::size_t{7});
    const QString notice = window.loader->notice()->text();
    QVERIFY2(notice.startsWith(reason), qPrintable(notice));
    // What can be drawn still is.
    window.dialog.shownFigureActions().at(2)->trigger();
    QCOMPARE(window.dialog.shownFigure(), ShownFigure::Ao5);

    // A window chosen before the set came (on the command line) that holds
    // none of it: the notice of the load says why the chart is empty.
    FigureChoice past = window.dialog.figureChoice();
    past.figure = ShownFigure::Single;
    // A range that begins with solve number 41 holds nothing of a set of three. Unlike the menu's
    // entries above, a choice set through setFigureChoice is kept although it leaves the chart
    // empty.
    past.from = SolveBound{SolveBound::Kind::Number, 41};
    window.dialog.setFigureChoice(past);
    window.loader->load(LoadSource{QString(), QStringLiteral("12.1, 11.5, 13.0")}, Role::Main,
                        QPoint());
    // The reason is expected at the end of the notice, after the lines on what was read.
    QVERIFY2(window.loader->notice()->text().endsWith(
                 QStringLiteral("No set holds a solve in the chosen range of solves.")),
             qPrintable(window.loader->notice()->text()));
}

void TstLoading::realListFiltersAndPicks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<std::optional<std::size_t>>("chosen");
    QTest::newRow("Return on the first")
        << QString() << QList<int>{Qt::Key_Return} << std::optional<std::size_t>(0);
    // Other sets contain these digits too, "Day 14321" for one, but rows stay in the file's order,
    // so Return takes the lowest, index 4320.
    QTest::newRow("filter, Return")
        << "Day 4321" << QList<int>{Qt::Key_Return} << std::optional<std::size_t>(4320);
    // The matches are indexes 9, 19, 29 and so on; the first is current after typing, so one step
    // down picks 19.
    QTest::newRow("filter, Down, Return")
        << "clock" << QList<int>{Qt::Key_Down, Qt::Key_Return} << std::optional<std::size_t>(19);
    // With no row left, Return has nothing to pick. Should the dialog stay open after it, the
    // timer below closes it, and the answer is empty either way.
    QTest::newRow("no match, Return")
        << "Megaminx" << QList<int>{Qt::Key_Return} << std::optional<std::size_t>();
    QTest::newRow("Escape") << "Day 7" << QList<int>{Qt::Key_Escape}
                            << std::optional<std::size_t>();
}

void TstLoading::realListFiltersAndPicks()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, keys);
    QFETCH(std::optional<std::size_t>, chosen);
    const ImportResult result = ManySets(100000);
    QWidget parent;
    parent.show();
    // The chooser blocks in its own event loop, as the menu does, so it is worked from a timer
    // started before it opens.
    QTimer::singleShot(0, &parent, [&] {
        auto *chooser = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (chooser == nullptr)
            return;
        auto *filter = chooser->findChild<QLineEdit *>();
        // The keys go to the filter field and not to the list, so Down and Return must act on the
        // list while the user is still typing.
        QTest::keyClicks(filter, typed);
        for (const int key : keys)
            QTest::keyClick(filter, Qt::Key(key));
        // Whatever the keys did, the test never hangs on an open dialog.
        if (chooser->isVisible())
            chooser->reject();
    });
    QCOMPARE(ChooseDataSetFromList(&parent, result), chosen);
}

namespace {

// A session file's sets as a chooser meets them: events by their ids, one
// set empty, one of DNFs only, then days of 3x3x3 up to 40 sets.
std::vector<DataSet> ChooserSets()
{
    std::vector<DataSet> sets(40);
    // Fills one set by index. Dates stay unset unless they are added afterwards, as they are for
    // index 4 only.
    const auto set = [&sets](std::size_t i, const char *name, const char *event, TimeList times,
                             int dnfs) {
        sets[i].name = QString::fromUtf8(name);
        sets[i].event = QString::fromUtf8(event);
        sets[i].times = std::move(times);
        sets[i].dnfCount = dnfs;
    };
    set(0, "Main", "444wca", {40.5f, 42.0f, 39.25f}, 0);
    set(1, "OH", "333oh", {18.0f}, 0);
    set(2, "Empty", "333", {}, 0);
    set(3, "bad day", "clkwca", {}, 2);
    set(4, "Practice", "edges", {3.5f}, 0);
    // Noon is far from midnight on both sides, so the day shown does not hang on a small shift of
    // the clock.
    sets[4].firstSolve = QDateTime(QDate(2023, 11, 14), QTime(12, 0));
    sets[4].lastSolve = QDateTime(QDate(2023, 11, 20), QTime(12, 0));
    // Indexes 5 to 39 are called "Day 6" to "Day 40", the name again one ahead of the index.
    for (std::size_t i = 5; i < sets.size(); ++i)
        set(i, qPrintable(QStringLiteral("Day %1").arg(i + 1)), "333", {12.0f}, 0);
    return sets;
}

// Fetches until the model has nothing more, then turns each row into the index of its set. The
// order is kept, so a caller can check the ranking as well as the matches.
std::vector<std::size_t> AllRows(DataSetListModel &model)
{
    while (model.canFetchMore({}))
        model.fetchMore({});
    std::vector<std::size_t> rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.push_back(model.setAt(row));
    return rows;
}

} // namespace

void TstLoading::listFindsEveryWordItShows_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::vector<std::size_t>>("sets");
    // Holds 34 indexes, 5 to 39 without 32, which is listed apart because its number is the one
    // typed.
    std::vector<std::size_t> days; // every 3x3x3 day but the 33rd
    for (std::size_t i = 5; i < 40; ++i) {
        if (i != 32)
            days.push_back(i);
    }
    // The event as the row names it, and as the timer's id.
    QTest::newRow("event name") << "4x4x4" << std::vector<std::size_t>{0};
    // As a number, 444 would be past the last of 40 sets, so it is looked for as digits and found
    // in the id "444wca".
    QTest::newRow("event id") << "444" << std::vector<std::size_t>{0};
    QTest::newRow("name of a training event") << "edges only" << std::vector<std::size_t>{4};
    // Every word must be found, anywhere in the row, in any order.
    QTest::newRow("two words") << "oh 3X3X3" << std::vector<std::size_t>{1};
    // No row has all three words: the days show "1 solve" and not "solves", and the one other row
    // with "day" in it, "bad day", has no 3.
    QTest::newRow("words of name and count") << "day 3 solves" << std::vector<std::size_t>{};
    QTest::newRow("words of name and count, 1") << "1 solve day 12" << std::vector<std::size_t>{11};
    QTest::newRow("a word nowhere") << "oh megaminx" << std::vector<std::size_t>{};
    // The days a row shows: a year, a month, a day.
    QTest::newRow("a year") << "2023" << std::vector<std::size_t>{4};
    QTest::newRow("a month and a word") << "2023-11 edges" << std::vector<std::size_t>{4};
    QTest::newRow("the last day") << "11-20" << std::vector<std::size_t>{4};
    // The 17th lies between the first and the last day of index 4, but the row does not print it,
    // so it must not be found.
    QTest::newRow("a day not shown") << "11-17" << std::vector<std::size_t>{};
    // A number puts its set first, then the rows that hold its digits (here
    // the 3x3x3 sets, whose id is "333"), in the file's order.
    std::vector<std::size_t> thirtyThree{32, 1, 2};
    // In all 37 of the 40 sets: number 33 itself, then indexes 1 and 2, then the 34 days. Indexes
    // 0, 3 and 4 have other events and no "33" in their rows.
    thirtyThree.insert(thirtyThree.end(), days.begin(), days.end());
    QTest::newRow("number among digits") << "33" << thirtyThree;
    // The blanks around the number are ignored, and no other row contains "40".
    QTest::newRow("number alone") << " 40 " << std::vector<std::size_t>{39};
    QTest::newRow("number past the last") << "41" << std::vector<std::size_t>{};
    // There is no set number 0, so only digits count, which gives numbers 10, 20, 30 and 40. The
    // dates of index 4 contain zeros as well, yet its row is not expected: a digit inside a year
    // or a day is no match here.
    QTest::newRow("number zero is digits") << "0" << std::vector<std::size_t>{9, 19, 29, 39};
}

void TstLoading::listFindsEveryWordItShows()
{
    QFETCH(QString, typed);
    QFETCH(std::vector<std::size_t>, sets);
    const std::vector<DataSet> all = ChooserSets();
    DataSetListModel model(all);
    model.setFilter(typed);
    // Compares whole lists, so a right set at the wrong place fails too.
    QCOMPARE(AllRows(model), sets);
}

void TstLoading::listMarksSetsWithoutTimes()
{
    const std::vector<DataSet> all = ChooserSets();
    DataSetListModel model(all);
    // An empty filter lets each set through in the file's order, so from here on the row is the
    // same as the index of the set.
    model.setFilter(QString());
    QCOMPARE(AllRows(model).size(), all.size());
    const auto text = [&model](int row) {
        return model.data(model.index(row), Qt::DisplayRole).toString();
    };
    // Two kinds of set without times are told apart: no times and no DNF reads "no solves", no
    // times but two DNFs reads "2 solves, all DNF".
    QCOMPARE(text(2), QStringLiteral("3. 3x3x3 \u00b7 Empty, no solves"));
    QCOMPARE(text(3), QStringLiteral("4. Clock \u00b7 bad day, 2 solves, all DNF"));
    QCOMPARE(text(4),
             QStringLiteral("5. Edges only \u00b7 Practice, 1 solve, 2023-11-14 to 2023-11-20"));
    // Greyed as a row that holds nothing to chart; the others keep the view's colour.
    const QVariant empty = model.data(model.index(2), Qt::ForegroundRole);
    QVERIFY(empty.isValid());
    QCOMPARE(model.data(model.index(3), Qt::ForegroundRole), empty);
    // An invalid value means that the model gives no colour, so the view uses its own.
    QVERIFY(!model.data(model.index(0), Qt::ForegroundRole).isValid());
    QVERIFY(!model.data(model.index(4), Qt::ForegroundRole).isValid());
    // The whole row in its tool tip, whatever the view leaves out.
    for (int row = 0; row < 5; ++row)
        QCOMPARE(model.data(model.index(row), Qt::ToolTipRole).toString(), text(row));
}

void TstLoading::longRowsAreElidedNotScrolled()
{
    ImportResult result = ManySets(300);
    // Twelve times 26 characters and the 7 of the ending make a name of 319 characters.
    result.sets[1].name =
        QStringLiteral("A session named at length ").repeated(12) + QStringLiteral("the end");
    QWidget parent;
    parent.show();
    // What the open list shows, looked at before it is closed: a failed
    // check inside would leave the dialog open.
    bool looked = false;
    // This and the other values start out as the wrong answers. If the timer finds no dialog or no
    // list, the checks after the call fail instead of passing on untouched values.
    bool wider = false;
    bool scrollBar = true;
    int scrollRange = -1;
    bool rowInside = false;
    QString tip;
    QTimer::singleShot(0, &parent, [&] {
        auto *chooser = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (chooser == nullptr)
            return;
        if (auto *list = chooser->findChild<QListView *>(); list != nullptr) {
            // The list has its real size only once the dialog is on the screen, so this wait comes
            // before the measurements.
            looked = QTest::qWaitForWindowExposed(chooser);
            wider = list->fontMetrics().horizontalAdvance(result.sets[1].name) > list->width();
            scrollBar = list->horizontalScrollBar()->isVisible();
            // A maximum of 0 means that there is nothing to scroll to, which is more than a bar
            // that is merely hidden: keys or a wheel could still move such a view.
            scrollRange = list->horizontalScrollBar()->maximum();
            const QModelIndex row = list->model()->index(1, 0);
            rowInside = list->visualRect(row).right() <= list->viewport()->width();
            tip = list->model()->data(row, Qt::ToolTipRole).toString();
        }
        // Closes the dialog whatever was found, so the blocking call below returns, and with no
        // choice.
        chooser->reject();
    });
    QCOMPARE(ChooseDataSetFromList(&parent, result), std::optional<std::size_t>());
    QVERIFY(looked);
    // The row is wider than the list, and still no scroll bar to the side;
    // the tool tip holds the whole row.
    QVERIFY(wider);
    QVERIFY(!scrollBar);
    QCOMPARE(scrollRange, 0);
    QVERIFY(rowInside);
    // The comparison stops before the day, which follows the solve count in the row.
    QVERIFY2(tip.startsWith(u"2. 3x3x3 \u00b7 "_qs + result.sets[1].name + u", 1 solve, "_qs),
             qPrintable(tip));
}

void TstLoading::failuresKeepBothSets_data()
{
    QTest::addColumn<QString>("path"); // empty: the text below, dropped
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << Fixture(QStringLiteral("nothere.txt")) << QString()
                             << "The file does not exist.";
    QTest::newRow("a folder") << QStringLiteral(TAMBERLUNE_FIXTURES) << QString()
                              << "This is a folder, not a file.";
    QTest::newRow("binary") << Fixture(QStringLiteral("binary.bin")) << QString()
                            << "This is a binary file";
    // "BIG" is a mark and not a path. The file is made only when the row runs, as the test then
    // has its folder and can set the size.
    QTest::newRow("larger than 1 GiB")
        << QStringLiteral("BIG") << QString() << "The file is larger than 1 GiB.";
    QTest::newRow("broken JSON") << Fixture(QStringLiteral("broken.json")) << QString()
                                 << "The JSON is broken";
    QTest::newRow("JSON of an unknown shape")
        << Fixture(QStringLiteral("unknown.json")) << QString() << "This JSON is not a timer file";
    QTest::newRow("broken JSON as text")
        << QString() << FixtureText(QStringLiteral("broken.json")) << "The JSON is broken";
    // An emptied backup is what it is, not an unknown file; the sets stay.
    QTest::newRow("emptied csTimer backup")
        << QStringLiteral(TAMBERLUNE_FIXTURES "/refused/cstimer_backup_empty.txt") << QString()
        << "This file is a csTimer backup with no solves.";
    QTest::newRow("OpenDocument spreadsheet")
        << QStringLiteral(TAMBERLUNE_FIXTURES "/refused/cubetime.ods") << QString()
        << "This is an OpenDocument spreadsheet: save it as CSV and open that.";
    // A file read by mistake must not empty a set, nor must JSON of no
    // timer's shape or binary data, however they come in.
    QTest::newRow("an empty file")
        << Fixture(QStringLiteral("empty.txt")) << QString() << "The file is empty.";
    QTest::newRow("a file without solve times")
        << Fixture(QStringLiteral("no_times.txt")) << QString() << "The file holds no solve times.";
    QTest::newRow("a JSON array") << Fixture(QStringLiteral("json_array.json")) << QString()
                                  << "This JSON is not a timer file";
    QTest::newRow("a JSON array as text")
        << QString() << FixtureText(QStringLiteral("json_array.json"))
        << "This JSON is not a timer file";
    // The explicit length keeps the zero byte in the data; without it the array would end there.
    // Latin-1 then turns each byte into one character, so none of them is lost on the way to the
    // text.
    QTest::newRow("binary data as text")
        << QString() << QString::fromLatin1(QByteArray("12.5\n\0\x9c\xff 13.5\n", 11))
        << "This is binary data";
}

// Meets each failure by the ways that can lead to it, two for each set when it is a file, and
// expects one refusal and no change to either set.
void TstLoading::failuresKeepBothSets()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    if (path == u"BIG") {
        // Sparse: it takes no room on the disk.
        path = dir.filePath(QStringLiteral("big.txt"));
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // One byte past the limit, so the row tests the limit itself and not just some huge file.
        QVERIFY(big.resize(kMaxImportBytes + 1));
    }
    // The first line of the message names the file in the platform's own notation, or speaks of
    // "the text" if there is no file.
    const QString named = path.isEmpty()
        ? QStringLiteral("The text cannot be read.")
        : QStringLiteral("\"%1\" cannot be read.").arg(QDir::toNativeSeparators(path));
    // Each way in that can meet the failure: paste, drop on either target, open.
    for (int way = 0; way < 4; ++way) {
        // A new window for each way, so that the refusal counted below belongs to this way alone.
        Window window;
        const auto data = path.isEmpty() ? TextData(text) : FileData(path);
        if (way == 0) {
            QGuiApplication::clipboard()->setMimeData(
                (path.isEmpty() ? TextData(text) : FileData(path)).release());
            Child<QPushButton>(window.dialog, QStringLiteral("pasteButton"))->click();
        } else if (way == 1) {
            QVERIFY(window.drag(*data, window.centreOf(QStringLiteral("display"))));
        } else if (way == 2) {
            QVERIFY(window.drag(*data, window.centreOf(QStringLiteral("pasteButton_2"))));
        } else {
            // A text cannot come in by the file dialog, so those rows have three ways.
            if (path.isEmpty())
                continue;
            window.prompts->fileName = path;
            window.loader->open(Role::Second);
        }
        QVERIFY2(window.unchanged(), qPrintable(QString::number(way)));
        QCOMPARE(window.prompts->refusals.size(), 1);
        const QString message = window.prompts->refusals.constFirst();
        QVERIFY2(message.startsWith(named + QLatin1Char('\n') + reason), qPrintable(message));
        QVERIFY2(message.endsWith(QStringLiteral("Both data sets are as they were.")),
                 qPrintable(message));
        // A refusal takes the place of the notice; showing both would suggest that something had
        // been loaded.
        QVERIFY(!window.loader->notice()->isVisible());
    }
}

void TstLoading::cancelledFileDialogChangesNothing()
{
    Window window;
    // The prompts were given no file name, which is what a cancelled dialog returns. Both roles
    // ask once, and neither asks again or complains.
    window.loader->open(Role::Main);
    window.loader->open(Role::Second);
    QCOMPARE(window.prompts->captions.size(), 2);
    QVERIFY(window.unchanged());
    QCOMPARE(window.prompts->refusals, QStringList());
    QVERIFY(!window.loader->notice()->isVisible());
}

void TstLoading::describesWhatWasRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("dnf");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<int>("nonPositive");
    QTest::addColumn<QString>("notice");
    // A line for DNFs or skipped entries appears only if its count is above 0, and the name has a
    // line only if there is one.
    QTest::newRow("a plain list") << QString() << 12 << 0 << 0 << 0 << "Solves read: 12";
    QTest::newRow("one solve") << QString() << 1 << 0 << 0 << 0 << "Solves read: 1";
    QTest::newRow("named, with DNF and skipped")
        << "OH & feet" << 3 << 2 << 1 << 0
        << "OH & feet\nSolves read: 3\nDNF left out: 2\nEntries skipped: 1";
    QTest::newRow("only DNF") << "Clock" << 0 << 4 << 0 << 0
                              << "Clock\nNo solve times found: the set is now empty.\nDNF left "
                                 "out: 4";
    QTest::newRow("nothing usable") << QString() << 0 << 0 << 3 << 0
                                    << "No solve times found: the set is now empty.\nEntries "
                                       "skipped: 3";
    // The times of 0 or less are part of the skipped entries and not added to them: 3 were
    // skipped, and 2 of those 3 for this reason.
    QTest::newRow("times of 0 or less")
        << QString() << 5 << 0 << 3 << 2
        << "Solves read: 5\nEntries skipped: 3\nOf them, times of 0 or less: 2";
}

// A set read from a timer's file is named by its event and name, and a
// table whose unit was guessed says so.
void TstLoading::describesEventAndUnit()
{
    DataSet set;
    set.name = QStringLiteral("Normal");
    // The set carries the timer's id, and the notice shows the event's full name in front of the
    // set's own.
    set.event = QStringLiteral("mega");
    set.times = {61.23f, 65.45f};
    QCOMPARE(DescribeLoad(set), QStringLiteral("Megaminx \u00b7 Normal\nSolves read: 2"));
    DataSet table;
    table.times = {11.23f};
    table.millisecondsGuessed = true;
    QCOMPARE(DescribeLoad(table), QStringLiteral("Solves read: 1\nTimes read as milliseconds"));
    DataSet phased;
    phased.times = {12.34f, 13.0f};
    phased.phasesLeftOut = 3;
    QCOMPARE(DescribeLoad(phased), QStringLiteral("Solves read: 2\nPhases left out: 3"));
}

void TstLoading::describesWhatWasRead()
{
    QFETCH(QString, name);
    QFETCH(int, times);
    QFETCH(int, dnf);
    QFETCH(int, skipped);
    QFETCH(int, nonPositive);
    QFETCH(QString, notice);
    DataSet set;
    set.name = name;
    // The notice gives only the number of times, so one value serves for all of them.
    set.times.assign(static_cast<std::size_t>(times), 10.0f);
    set.dnfCount = dnf;
    set.skippedCount = skipped;
    set.nonPositiveCount = nonPositive;
    QCOMPARE(DescribeLoad(set), notice);
}

void TstLoading::noticeIsAnAlertThatGoesAway()
{
    Window window;
    window.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.dialog));
    const auto data = FileData(Fixture(QStringLiteral("twisty_export.txt")));
    QVERIFY(window.drag(*data, window.centreOf(QStringLiteral("display"))));
    LoadNotice *notice = window.loader->notice();
    QVERIFY(notice->isVisible());
    // Being a window of its own is what lets the other tests read its pos() as a screen position
    // and see it without the dialog being shown.
    QVERIFY(notice->isWindow());
    // The notice must not take the keyboard away from the control the user is working with, so a
    // screen reader has to learn of it by its role as an alert.
    QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(notice);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::AlertMessage);
    QCOMPARE(accessible->text(QAccessible::Name), notice->text());
    QVERIFY(notice->text().startsWith(QStringLiteral("Solves read: ")));
    // It hides itself within a few seconds, whatever it says.
    QVERIFY(LoadNotice::shownMilliseconds(notice->text()) <= 10000);
    // The time shown is held between two bounds: 5000 characters do not keep it up longer than 10
    // seconds, and an empty text still gives 3.
    QVERIFY(LoadNotice::shownMilliseconds(QString(5000, QLatin1Char('x'))) <= 10000);
    QVERIFY(LoadNotice::shownMilliseconds(QString()) >= 3000);
    // The limit is 2 seconds above the longest time allowed; the usual limit of such a check is
    // shorter than that time.
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 12000);
}

namespace {

// A list of `count` solves around `centre`, skewed to the slow side.
QString SessionText(int count, double centre, double spread)
{
    QStringList times;
    for (int i = 0; i < count; ++i) {
        // The fractional parts of evenly spaced steps spread over 0 to 1 without a random
        // generator, so each run draws the same curve and a failure can be repeated.
        const double u = std::fmod(0.5 + i * 0.6180339887498949, 1.0);
        const double v = std::fmod(0.25 + i * 0.7548776662466927, 1.0);
        // Sums of two uniforms: a peaked, roughly bell-shaped session.
        times << QString::number(centre + spread * (u + v - 1.0) + spread * 0.5 * u * u * u, 'f',
                                 2);
    }
    // Times lie between centre - spread and centre + 1.5 * spread; for 12 and 3 that is 9 to 16.5.
    // The first, with u = 0.5 and v = 0.25, is 12 - 0.75 + 0.1875, written as 11.44. The cubic
    // term stretches the slow side only.
    return times.join(QStringLiteral(", "));
}

// The global rectangles the notice must leave in view, from the chart's
// layout value: every text box over the plot (the panel's rows among them)
// and each curve's highest point.
std::vector<QRect> KeptClear(const TimesDistributionDialog &dialog, const QWidget &chart)
{
    std::vector<QRect> boxes;
    // Before the first layout there is nothing to keep clear, and the list is empty. The caller
    // has to wait for a layout of the current size, or its checks pass without looking at
    // anything.
    const ChartLayout *layout = dialog.chartScene().layout();
    if (!layout)
        return boxes;
    const QPoint origin = chart.mapToGlobal(QPoint(0, 0));
    for (const StatsBlock &block : layout->stats) {
        const QFontMetricsF metrics(layout->fonts.statsFont);
        for (qsizetype i = 0; i < block.rows.size(); ++i) {
            // The stored point is the baseline of the row, so the box starts one ascent above it.
            // The rows and their baselines run in parallel and must have the same length.
            const QPointF at = block.baselines.at(std::size_t(i));
            boxes.push_back(QRectF(at.x(), at.y() - metrics.ascent(),
                                   metrics.horizontalAdvance(block.rows[i]), metrics.height())
                                .toAlignedRect()
                                .translated(origin));
        }
    }
    for (const TextBox &text : TextBoxesOf(*layout)) {
        // Tick labels are left out of the list; the layout's boxes are relative to the chart and
        // are moved to the screen here.
        if (text.kind != ChartText::TickLabel)
            boxes.push_back(text.box.toAlignedRect().translated(origin));
    }
    for (const std::optional<CurveShape> *shape : {&layout->main, &layout->second}) {
        if (!*shape)
            continue;
        const QPainterPath &path = (*shape)->path;
        // On the screen y grows downwards, so the highest point is the one with the smallest y,
        // and the start value lies below any real one.
        QPointF peak(0, 1e9);
        for (int i = 0; i < path.elementCount(); ++i) {
            if (path.elementAt(i).y < peak.y())
                peak = path.elementAt(i);
        }
        // The peak and the columns beside it down to the axis, so its shape shows.
        boxes.push_back(QRectF(QPointF(peak.x() - 16, peak.y() - 2),
                               QPointF(peak.x() + 16, layout->baseline.y1()))
                            .toAlignedRect()
                            .translated(origin));
    }
    return boxes;
}

} // namespace

void TstLoading::noticeKeepsClearOfTheChart_data()
{
    QTest::addColumn<QString>("mainText");
    QTest::addColumn<QString>("secondText");
    // Two sessions 1.8 s apart, and two far apart: the slower set's peak
    // then lies in the lower right corner, where the notice starts.
    QTest::newRow("close sessions") << SessionText(1000, 12.0, 3.0) << SessionText(1000, 13.8, 3.0);
    QTest::newRow("far apart") << SessionText(800, 11.0, 2.0) << SessionText(300, 41.0, 4.0);
}

void TstLoading::noticeKeepsClearOfTheChart()
{
    QFETCH(QString, mainText);
    QFETCH(QString, secondText);
    Window window;
    window.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.dialog));
    std::vector<DataSet> sets;
    // Goes through the importer so that the sets look like loaded ones; a text that split into
    // several sets would break the use of front() here.
    for (const QString &text : {mainText, secondText}) {
        ImportResult read = ImportText(text);
        QVERIFY2(read.ok() && read.sets.size() == 1, qPrintable(read.error));
        sets.push_back(read.sets.front());
    }
    window.dialog.loadDataSet(Role::Main, sets[0]);
    window.dialog.loadDataSet(Role::Second, sets[1]);
    // The notice that says what both sets hold is the tallest.
    window.loader->tellBoth(sets[0], sets[1]);
    LoadNotice *notice = window.loader->notice();
    QVERIFY(notice->isVisible());
    QWidget *chart = window.widget(QStringLiteral("display"));

    // The default size, then growing to 1920 x 1080 and 4K, and back down.
    for (const QSize size : {window.dialog.size(), QSize(1920, 1080), QSize(3840, 2160),
                             window.dialog.minimumSizeHint().expandedTo(QSize(900, 560))}) {
        // The list of sizes was filled before the first round, so its first entry is the dialog's
        // original size, though the window is resized in each round.
        window.dialog.resize(size);
        // The window system may grant a new size late or in steps, so the test waits for it before
        // it measures.
        QTRY_COMPARE(window.dialog.size(), size);
        chart->repaint();
        // A layout of the old size would give boxes that no longer match the screen. Only when it
        // has the chart's size can it be compared with the notice.
        QTRY_VERIFY(window.dialog.chartScene().layout()
                    && window.dialog.chartScene().layout()->size == chart->size());
        // Lets a queued move of the notice run before its position is read.
        QCoreApplication::processEvents();
        const QRect shown(notice->pos(), notice->size());
        const QString where = QStringLiteral("at %1x%2: %3,%4 %5x%6")
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(shown.x())
                                  .arg(shown.y())
                                  .arg(shown.width())
                                  .arg(shown.height());
        NoticeHidesNoControl(window.dialog, *notice);
        for (const QRect &box : KeptClear(window.dialog, *chart))
            QVERIFY2(!box.intersects(shown), qPrintable(where));
        // Along the top of the card or just above the axis, and in the lower
        // right corner of the plot whenever that leaves everything in view.
        const QRect area(chart->mapToGlobal(QPoint(0, 0)), chart->size());
        // The two places allowed: 4 pixels above the 30 of the axis, or 13 below the top. For a
        // chart at y = 100 that is 500 high, bottom() is 599, so the notice must end at 565 or
        // start at 113.
        const bool atEdge =
            shown.bottom() == area.bottom() - 30 - 4 || shown.top() == area.top() + 5 + 4 + 4;
        QVERIFY2(atEdge, qPrintable(where));
        // The same size at the preferred place, 20 pixels from the right edge. It is tried against
        // the kept boxes, each grown by 4 pixels: if none is touched, the notice must be exactly
        // there; otherwise the two checks above are enough.
        QRect corner(shown);
        corner.moveBottomRight(QPoint(area.right() - 20, area.bottom() - 30 - 4));
        const std::vector<QRect> kept = KeptClear(window.dialog, *chart);
        if (std::none_of(kept.begin(), kept.end(), [&corner](const QRect &box) {
                return box.adjusted(-4, -4, 4, 4).intersects(corner);
            }))
            QCOMPARE(shown, corner);
    }
}

void TstLoading::dragShowsItsTarget()
{
    Window window;
    window.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.dialog));
    QWidget *highlight = window.loader->dropHighlight();
    // The highlight's geometry is compared in the dialog's coordinates, so the target is mapped to
    // the dialog and not to the screen.
    const auto geometryIn = [&](const QString &name) {
        QWidget *target = window.widget(name);
        return QRect(target->mapTo(&window.dialog, QPoint(0, 0)), target->size());
    };
    const auto data = FileData(Fixture(QStringLiteral("twisty_export.txt")));

    // Enters and moves without a drop, so the highlight can be looked at while the drag is still
    // on.
    QVERIFY(window.drag(*data, window.centreOf(QStringLiteral("pasteButton_2")), false));
    QVERIFY(highlight->isVisible());
    QCOMPARE(highlight->geometry(), geometryIn(QStringLiteral("pasteButton_2")));

    // Sent by hand, since drag() would begin again with an enter. The save button has no set of
    // its own, so the highlight goes to the chart, which stands for the main set.
    QDragMoveEvent move(window.centreOf(QStringLiteral("saveButton")), Qt::CopyAction, data.get(),
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window.dialog, &move);
    QVERIFY(move.isAccepted());
    QCOMPARE(highlight->geometry(), geometryIn(QStringLiteral("display")));

    QDragLeaveEvent leave;
    QApplication::sendEvent(&window.dialog, &leave);
    QVERIFY(!highlight->isVisible());
    QVERIFY(window.unchanged());

    // Nothing to load: the window does not take the drag.
    QMimeData image;
    // An image brings neither a text nor a URL, so the enter itself has to be refused and no
    // highlight may appear.
    image.setImageData(QImage(4, 4, QImage::Format_RGB32));
    QVERIFY(!window.drag(image, window.centreOf(QStringLiteral("display"))));
    QVERIFY(!highlight->isVisible());
    QVERIFY(window.unchanged());
}

void TstLoading::titleLineTakesTextButNotFiles()
{
    Window window;
    window.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.dialog));
    auto *title = Child<QLineEdit>(window.dialog, QStringLiteral("nameEdit"));
    title->setText(QStringLiteral("Title"));
    const QPoint at = title->rect().center();
    // Sends the events to the title field and in its coordinates, as Qt hands a drag to the widget
    // under the pointer. The field would take any text by itself, so a file has to be caught
    // before the field handles it.
    const auto send = [&](const QMimeData &data) {
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(title, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(title, &drop);
        // The load of a dropped file is queued, so it has to run before the caller looks at the
        // sets.
        QCoreApplication::processEvents();
        return enter.isAccepted() && drop.isAccepted();
    };

    // A file is the foreground set, not a name typed into the title. File
    // managers drag its URL with its path as text.
    const QString file = Fixture(QStringLiteral("twisty_export.txt"));
    const auto dragged = FileData(file);
    // The text is what tempts the field: without special treatment it would insert the path into
    // the title.
    dragged->setText(file);
    QVERIFY(send(*dragged));
    QCOMPARE(title->text(), QStringLiteral("Title"));
    QCOMPARE(window.times(Role::Main), ImportFile(file).sets.at(0).times);
    QCOMPARE(window.times(Role::Second), TimeList{3.0f});

    // Text dropped on a text field is typing.
    QVERIFY(send(*TextData(QStringLiteral(" 12.5"))));
    // Checks only that the text is in there, as the place where it is inserted depends on the drop
    // point.
    QVERIFY2(title->text().contains(QStringLiteral("12.5")), qPrintable(title->text()));
    QCOMPARE(window.times(Role::Main), ImportFile(file).sets.at(0).times);
}

// Makes the main function with an application object and runs the slots of the class. The moc file
// is included below because the class is declared in a source file and not in a header.
QTEST_MAIN(TstLoading)
#include "tst_loading.moc"

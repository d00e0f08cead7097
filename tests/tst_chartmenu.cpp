// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// The chart area's context menu in the real window: how it opens, what it
// holds, and the images its entries copy and save.

#include "app/TimesDistributionDialog.h"
#include "export/ChartExport.h"
#include "import/Import.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stands in for the save dialogs so a save runs with no user: it answers the file name question
// with a name the test chose, agrees to any replacement and ignores reported failures. A failed
// save therefore shows up only through the file the test reads back.
class NamePrompts : public SavePrompts
{
public:
    QString fileName;
    // Counts the questions for a name, so a test can tell that one click led to exactly one
    // prompt.
    int asked = 0;
    QString askFileName(QWidget *) override
    {
        ++asked;
        return fileName;
    }
    bool confirmReplace(QWidget *, const QString &) override { return true; }
    void reportFailure(QWidget *, const QString &, const QString &) override {}
};

// Builds 200 undated times with no randomness, so the charts repeat from run to run. The two
// remainders spread them from 10 s up to about 15.16 s: i = 184 gives 10 + 36 x 0.11 + 4 x 0.3.
// The trim position expected in fitsTheSolvesFromAnywhere() depends on that maximum.
TimeList SomeTimes()
{
    TimeList times;
    for (int i = 0; i < 200; ++i)
        times.push_back(10.0f + float(i % 37) * 0.11f + float(i % 5) * 0.3f);
    return times;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each of its data rows, so every
// row gets a window of its own. A slot ending in _data fills the table that the slot of the same
// name reads with QFETCH.
class TstChartMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensBy_data();
    void opensBy();
    void holdsItsEntriesInOrder();
    void copiesAtBothSizes_data();
    void copiesAtBothSizes();
    void savesAtBothSizes_data();
    void savesAtBothSizes();
    void tabReachesTheChartAfterSave();
    void fitsTheSolvesFromAnywhere();
    void progressByDateWantsDates();
    void progressIsDrawnAndKept_data();
    void progressIsDrawnAndKept();

private:
    // Looks the menu up by object name on each call instead of keeping a pointer, so entry() and
    // progressEntry() still work after a test has replaced the dialog.
    QMenu *menu() const { return dialog->findChild<QMenu *>(QStringLiteral("chartMenu")); }
    QAction *entry(const QString &text) const;
    QAction *progressEntry(const QString &text) const;

    std::unique_ptr<TimesDistributionDialog> dialog;
    // Points into the current dialog and has to be looked up again whenever that dialog is
    // replaced.
    QWidget *display = nullptr;
    // Not owned here: init() hands the object over to the dialog, so this may be used only while
    // that dialog lives.
    NamePrompts *prompts = nullptr;
};

void TstChartMenu::init()
{
    dialog = std::make_unique<TimesDistributionDialog>();
    auto owned = std::make_unique<NamePrompts>();
    // The raw pointer has to be taken before the move below, which leaves the unique_ptr empty.
    prompts = owned.get();
    dialog->setSavePrompts(std::move(owned));
    dialog->replaceDataSet(TimesDistributionDialog::DataSetRole::Main, SomeTimes());
    dialog->show();
    // The tests need a window that is really on screen, since they move keyboard focus and compare
    // images with the size of the chart area.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    display = dialog->findChild<QWidget *>(QStringLiteral("display"));
    QVERIFY(display);
    QVERIFY(menu());
    QVERIFY(!menu()->isVisible());
}

void TstChartMenu::cleanup()
{
    dialog.reset();
}

// Finds a top-level entry by its exact visible text, including the "…" and "×" characters, and
// returns null if there is none. Renaming an entry breaks the tests that look it up here as well
// as the list in holdsItsEntriesInOrder().
QAction *TstChartMenu::entry(const QString &text) const
{
    for (QAction *action : menu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Does the same one level down, in the Progress submenu, and also returns null when that entry or
// its submenu is missing.
QAction *TstChartMenu::progressEntry(const QString &text) const
{
    QAction *progress = entry(QStringLiteral("Progress"));
    if (!progress || !progress->menu())
        return nullptr;
    for (QAction *action : progress->menu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void TstChartMenu::opensBy_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("right click") << 0;
    QTest::newRow("Menu key") << 1;
    QTest::newRow("Shift+F10") << 2;
}

void TstChartMenu::opensBy()
{
    QFETCH(int, way);
    if (way == 0) {
        // The event is built and sent by hand, with the same point in widget and in screen
        // coordinates; sendEvent() delivers it before returning.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(30, 40),
                                display->mapToGlobal(QPoint(30, 40)));
        QCoreApplication::sendEvent(display, &event);
    } else {
        display->setFocus();
        // Key presses go to the chart area only once it has focus, and focus may arrive some time
        // after the request, hence the wait.
        QTRY_VERIFY(display->hasFocus());
        if (way == 1)
            QTest::keyClick(display, Qt::Key_Menu);
        else
            QTest::keyClick(display, Qt::Key_F10, Qt::ShiftModifier);
    }
    QTRY_VERIFY(menu()->isVisible());
    menu()->close();

    // Only the chart area's keys open it: F10 alone does nothing.
    display->setFocus();
    QTest::keyClick(display, Qt::Key_F10);
    QVERIFY(!menu()->isVisible());
}

void TstChartMenu::holdsItsEntriesInOrder()
{
    QStringList texts;
    for (const QAction *action : menu()->actions()) {
        // Separators are skipped, so regrouping the entries doesn't fail the test, while
        // reordering them does. A submenu counts as one entry under its own title.
        if (!action->isSeparator())
            texts << action->text();
    }
    QCOMPARE(texts,
             QStringList(
                 {QStringLiteral("Copy Image"), QStringLiteral("Copy Image at 2×"),
                  QStringLiteral("Save As…"), QStringLiteral("Save at 2×…"), QStringLiteral("Show"),
                  QStringLiteral("Fit to the Solves"), QStringLiteral("Clock Times (1:16.16)"),
                  QStringLiteral("Phase"), QStringLiteral("Solves"), QStringLiteral("Compare"),
                  QStringLiteral("Progress"), QStringLiteral("Session Details…"),
                  QStringLiteral("Set Target Time…"), QStringLiteral("Remove Target Line")}));
}

void TstChartMenu::copiesAtBothSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("factor");
    QTest::newRow("1x") << "Copy Image" << 1;
    QTest::newRow("2x") << "Copy Image at 2×" << 2;
}

void TstChartMenu::copiesAtBothSizes()
{
    QFETCH(QString, text);
    QFETCH(int, factor);
    // Without this, an image left by an earlier row could pass for the new copy.
    QGuiApplication::clipboard()->clear();
    QAction *action = entry(text);
    QVERIFY(action);
    action->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), display->size() * factor);
    const QImage expected =
        factor == 1 ? dialog->Export().toImage() : dialog->exportAt(2.0).toImage();
    // QImage also compares the pixel format, and a trip through the clipboard may change it, so
    // both sides are brought to one format first.
    QCOMPARE(copied.convertToFormat(QImage::Format_ARGB32),
             expected.convertToFormat(QImage::Format_ARGB32));
}

void TstChartMenu::savesAtBothSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("factor");
    QTest::newRow("Save As") << "Save As…" << 1;
    QTest::newRow("Save at 2x") << "Save at 2×…" << 2;
    // A row with no entry text makes the test press the dialog's button instead, which must save
    // at the plain size.
    QTest::newRow("the Save button") << QString() << 1;
}

void TstChartMenu::savesAtBothSizes()
{
    QFETCH(QString, text);
    QFETCH(int, factor);
    QTemporaryDir dir;
    // The name is given without a suffix, yet the file is read back as chart.png, so this also
    // checks that saving adds the suffix.
    prompts->fileName = dir.filePath(QStringLiteral("chart"));
    if (text.isEmpty()) {
        dialog->findChild<QPushButton *>(QStringLiteral("saveButton"))->click();
    } else {
        QAction *action = entry(text);
        QVERIFY(action);
        action->trigger();
    }
    QCOMPARE(prompts->asked, 1);
    const QImage saved(dir.filePath(QStringLiteral("chart.png")), "PNG");
    // A missing or unreadable file loads as a null image of size 0 x 0, so it fails here.
    QCOMPARE(saved.size(), display->size() * factor);
    QCOMPARE(saved.convertToFormat(QImage::Format_ARGB32),
             dialog->exportAt(factor).toImage().convertToFormat(QImage::Format_ARGB32));
}

void TstChartMenu::tabReachesTheChartAfterSave()
{
    auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit"));
    QTRY_VERIFY(nameEdit->hasFocus());
    auto *save = dialog->findChild<QPushButton *>(QStringLiteral("saveButton"));
    save->setFocus();
    QTRY_VERIFY(save->hasFocus());
    // Tab goes from the Save button to the chart and from there back to the title, which closes
    // the focus circle.
    QTest::keyClick(save, Qt::Key_Tab);
    QTRY_VERIFY(display->hasFocus());
    QTest::keyClick(display, Qt::Key_Tab);
    QTRY_VERIFY(nameEdit->hasFocus());
}

void TstChartMenu::fitsTheSolvesFromAnywhere()
{
    // A session with one attempt far beyond the rest: 10..15.4 s and 95 s.
    TimeList times = SomeTimes();
    times.push_back(95.0f);
    dialog->replaceDataSet(TimesDistributionDialog::DataSetRole::Main, times);
    auto *trim = dialog->findChild<QSlider *>(QStringLiteral("trimSlider"));
    QVERIFY(trim);
    QCOMPARE(trim->value(), 1000);
    // The shortcut works with the focus on the title, not only in the menu.
    auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit"));
    dialog->activateWindow();
    nameEdit->setFocus();
    QTRY_VERIFY(nameEdit->hasFocus());
    const QString title = nameEdit->text();
    QTest::keyClick(nameEdit, Qt::Key_F, Qt::ControlModifier);
    // An unchanged title shows that the field did not take the key press as typing.
    QCOMPARE(nameEdit->text(), title);
    // ceil(t / 1000 x 85 + 10) reaches 16 s first at t = 59.
    QCOMPARE(trim->value(), 59);
    // Fitting narrows the view only: the 95 s attempt stays in the data.
    QCOMPARE(dialog->chartState().mainTimes.size(), times.size());

    // Back to the full range, so that the menu entry has to move the slider itself.
    trim->setValue(1000);
    entry(QStringLiteral("Fit to the Solves"))->trigger();
    QCOMPARE(trim->value(), 59);
}

namespace {

// Three months of dated solves, 40 a month, getting faster.
DataSet DatedSession()
{
    DataSet set;
    const std::int64_t start = 1735689600000; // 2025-01-01 00:00 UTC, in ms
    for (int i = 0; i < 120; ++i) {
        Attempt attempt;
        // The base falls by a second every 40 solves, 14, 13, then 12 s, with up to 1.2 s added on
        // top.
        attempt.seconds = 14.0f - float(i / 40) + float(i % 7) * 0.2f;
        // One solve every 18 hours: the last, i = 119, falls 89.25 days after the start, on 31
        // March UTC, so the dates cover three months. The cast comes first because the product in
        // milliseconds would overflow a 32-bit int.
        attempt.date = start + std::int64_t(i) * 86400000 * 3 / 4;
        set.attempts.push_back(attempt);
        set.times.push_back(attempt.seconds);
    }
    return set;
}

} // namespace

void TstChartMenu::progressByDateWantsDates()
{
    // The plain list of init() has no dates: only the counts can be chosen.
    QAction *progress = entry(QStringLiteral("Progress"));
    QVERIFY(progress && progress->menu());
    // Emitted by hand in place of opening the submenu, so that whatever is connected to the signal
    // brings the entries up to date with the loaded data.
    emit progress->menu()->aboutToShow();
    for (const char *text : {"By Month", "By Week"}) {
        QAction *action = progressEntry(QString::fromLatin1(text));
        QVERIFY(action);
        QVERIFY(!action->isEnabled());
        // A tool tip of its own, not the entry's text that QAction falls back to.
        QVERIFY(action->toolTip() != action->text());
    }
    QVERIFY(progressEntry(QStringLiteral("Every 100 Solves"))->isEnabled());
    QVERIFY(progressEntry(QStringLiteral("Off"))->isChecked());

    dialog->loadDataSet(TimesDistributionDialog::DataSetRole::Main, DatedSession());
    emit progress->menu()->aboutToShow();
    QVERIFY(progressEntry(QStringLiteral("By Month"))->isEnabled());
    QCOMPARE(progressEntry(QStringLiteral("By Month"))->toolTip(), QStringLiteral("By Month"));
}

void TstChartMenu::progressIsDrawnAndKept_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("groups");
    QTest::newRow("by month") << "By Month" << 3;
    // 120 solves make one full group of 100 and a second one of 20.
    QTest::newRow("every 100") << "Every 100 Solves" << 2;
}

void TstChartMenu::progressIsDrawnAndKept()
{
    QFETCH(QString, text);
    QFETCH(int, groups);
    dialog->loadDataSet(TimesDistributionDialog::DataSetRole::Main, DatedSession());
    const QImage curves = dialog->Export().toImage();
    QAction *action = progressEntry(text);
    QVERIFY(action);
    action->trigger();
    QVERIFY(action->isChecked());
    const QImage ridges = dialog->Export().toImage();
    // With equal sizes, the difference checked next must come from what is drawn.
    QCOMPARE(ridges.size(), curves.size());
    QVERIFY(ridges != curves);
    QVERIFY2(display->accessibleDescription().contains(
                 QStringLiteral("A progress chart of %1 groups").arg(groups)),
             qPrintable(display->accessibleDescription()));

    // The clipboard holds the same ridge chart.
    QGuiApplication::clipboard()->clear();
    entry(QStringLiteral("Copy Image"))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32),
             ridges.convertToFormat(QImage::Format_ARGB32));

    // A new window starts with the view it was left in.
    dialog = std::make_unique<TimesDistributionDialog>();
    dialog->loadDataSet(TimesDistributionDialog::DataSetRole::Main, DatedSession());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    display = dialog->findChild<QWidget *>(QStringLiteral("display"));
    QVERIFY(progressEntry(text)->isChecked());
    QVERIFY(display->accessibleDescription().contains(QStringLiteral("progress chart")));

    // Ctrl+G goes on to the next entry, and from the last back to Off.
    for (int i = 0; i < 5 && !progressEntry(QStringLiteral("Off"))->isChecked(); ++i)
        QTest::keyClick(dialog.get(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(progressEntry(QStringLiteral("Off"))->isChecked());
    QVERIFY(!display->accessibleDescription().contains(QStringLiteral("progress chart")));
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TstChartMenu)
#include "tst_chartmenu.moc"

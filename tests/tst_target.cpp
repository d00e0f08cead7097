// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "RecordingDevice.h"

#include "app/ChartPointer.h"
#include "app/TimesDistributionDialog.h"
#include "chart/ChartLayout.h"
#include "chart/ChartPainter.h"
#include "chart/ChartStyle.h"
#include "chart/FigureFormat.h"
#include "chart/HoverReadout.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace {

const QString kOrganization = QStringLiteral("Vantrel");
const QString kApplication = QStringLiteral("Tamberlune");
const QString kTargetKey = QStringLiteral("targetTime");

// Two of the three times, 10.2 and 11.7, are at or below 12.0, which is where the expected "66.7 %
// (2 of 3)" comes from. The median is the middle value, 11.7.
const TimeList kSession{10.2f, 11.7f, 13.4f}; // axis 10..14 s

void ClearStore()
{
    QSettings settings(kOrganization, kApplication);
    settings.clear();
    settings.sync();
}

QVariant StoredTarget()
{
    return QSettings(kOrganization, kApplication).value(kTargetKey);
}

// Finds the chart widget by its object name. Callers use the result directly, so the dialog has to
// keep a child widget called "display".
QWidget *ChartArea(QWidget &dialog)
{
    return dialog.findChild<QWidget *>(QStringLiteral("display"));
}

// Positions are worked out from the widget's current size, so tests that depend on the screen call
// this first. The extra event pass handles what is still queued after exposure. It returns false
// if the window is never exposed, and callers wrap it in QVERIFY to stop there.
bool ShowAndSettle(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    QCoreApplication::processEvents();
    return true;
}

// Mouse events straight to the chart area, in the order Qt 6 delivers them.
void Send(QWidget *widget, QEvent::Type type, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
    // The event carries both the button that caused it and the buttons still down. On a release
    // nothing is held any more, so the second value is empty; a move made with NoButton also has
    // none held, which makes it a hover and not a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress
            || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove
        ? Qt::MouseButtons(button)
        : Qt::MouseButtons(Qt::NoButton);
    // The event can live on the stack because sendEvent delivers it before returning and takes no
    // ownership. Event filters on the widget still see it.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void Hover(QWidget *widget, QPointF pos)
{
    Send(widget, QEvent::MouseMove, pos, Qt::NoButton);
}

// A bare QEvent is enough for Leave, which carries no position. Moving the real pointer is
// avoided, so the result does not depend on where the desktop cursor happens to be.
void Leave(QWidget *widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

void Click(QWidget *widget, QPointF pos)
{
    Send(widget, QEvent::MouseButtonPress, pos);
    Send(widget, QEvent::MouseButtonRelease, pos);
}

// The full sequence starts with an ordinary click, so the single-click handling runs before the
// double click arrives. A test that expects the target to be gone therefore also covers the target
// which that first click may have set.
void DoubleClick(QWidget *widget, QPointF pos)
{
    Click(widget, pos);
    Send(widget, QEvent::MouseButtonPress, pos);
    Send(widget, QEvent::MouseButtonDblClick, pos);
    Send(widget, QEvent::MouseButtonRelease, pos);
}

// The time axis of the chart area of a dialog holding kSession.
TimeScale SessionScale(QWidget *display)
{
    // The range is fixed and not read from the dialog, so it holds only while the data keeps the
    // axis at 10 to 14. The second sets used along with it, such as {12.0, 12.0, 13.0}, lie inside
    // the range of kSession for that reason. The width is read on each call, so a resize is
    // followed.
    return {10.0f, 14.0f, display->width() - kPlotLeft - kPlotRightInset};
}

// Where `seconds` stands on the chart area of a dialog holding kSession.
QPointF PointAt(QWidget *display, double seconds)
{
    // Half the height is well inside the plot, away from the title above and the tick labels
    // below, where the pointer gives no readout.
    return QPointF(double(SessionScale(display).xOf(seconds)), display->height() / 2.0);
}

// The chart area as the screen shows it, through the dialog's own paint.
QImage Screen(QWidget *display)
{
    // Grabbing renders the widget and so sends it a paint event of its own. Take it after the
    // paint counts have been checked, or it adds to them. The fixed pixel format lets colours be
    // read and compared in the same way as in the exported images.
    return display->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage Exported(TimesDistributionDialog &dialog)
{
    return dialog.Export().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A column of pixels down the plot at `x`, above the quartile labels (whose
// dark glyphs may stand on any x).
QList<QRgb> Column(const QImage &image, int x)
{
    // Rows run from 45 to height - 71, so an image needs a height of at least 116 to give any
    // pixel. For a shorter one the list is empty: two such columns compare equal and no colour is
    // found in them.
    QList<QRgb> pixels;
    for (int y = 45; y < image.height() - 70; ++y)
        pixels << image.pixel(x, y);
    return pixels;
}

// The tolerance applies to each channel on its own, so with 40 a red of 100 accepts 60 to 140.
// This lets a line blended with its background by antialiasing still match. One matching pixel is
// enough, which also finds dashed lines. For a check that a colour is absent, a larger tolerance
// is the stricter one.
bool HasColorNear(const QList<QRgb> &pixels, const QColor &color, int tolerance = 40)
{
    for (const QRgb p : pixels) {
        if (std::abs(qRed(p) - color.red()) <= tolerance
            && std::abs(qGreen(p) - color.green()) <= tolerance
            && std::abs(qBlue(p) - color.blue()) <= tolerance)
            return true;
    }
    return false;
}

// Paints onto a device of 800 by 400, the size behind the fixed coordinates in the chart tests.
// Painting is ended before the record is read, and the record is returned by value, so it outlives
// the device.
RecordingDevice::Record Record(const ChartState &state)
{
    RecordingDevice device({800, 400});
    QPainter painter(&device);
    PaintChart(painter, state);
    painter.end();
    return device.record();
}

// Holds foreground times only; the second set stays empty although its colour is given. Tests that
// need the statistics panel switch showStats on themselves.
ChartState SessionState(std::optional<float> target)
{
    ChartState state;
    state.mainTimes = kSession;
    state.mainColor = QColor(QStringLiteral("#66CCFF"));
    state.secondColor = QColor(QStringLiteral("#FF8200"));
    state.targetTime = target;
    return state;
}

// Matches the whole text exactly and returns the first hit, or null. The pointer leads into the
// record passed in, so keep that record in a local variable for as long as the result is used.
const RecordingDevice::Text *FindText(const RecordingDevice::Record &record, const QString &text)
{
    for (const auto &t : record.texts) {
        if (t.text == text)
            return &t;
    }
    return nullptr;
}

// Counts the paint events of one widget; installed after the dialog's filter,
// it sees them first.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for a paint event and 0 for anything else. Returning false lets
        // the event go on to the other filters and the widget, so counting does not change what is
        // painted.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Stops context menu events from going any further, so no menu opens and blocks the test. The
// count also shows that the event got as far as this filter, which means that the filters ahead of
// it passed it on.
class MenuEater : public QObject
{
public:
    int eaten = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        ++eaten;
        return true;
    }
};

} // namespace

class TstTarget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void storedTargetIsRead_data();
    void storedTargetIsRead();
    void targetKeptAcrossRestart();
    void heldStoreDoesNotStallTheClick();
    void targetStaysWhenPasting();
    void targetMovesOnlyByIntent();
    void promptSetsExactTime();
    void unusableTargetIsNone_data();
    void unusableTargetIsNone();
    void actionsReachTheTarget();
    void hoverIsOnScreenOnly();
    void hoverRepaintsOnlyWhatChanges();
    void hoverRebuildsNothing();
    void exportHoldsTargetLine();

    void chartDrawsTargetInItsOwnStyle();
    void targetLabelKeepsClearOfStatsPanel();
    void noTargetWithoutTimes();

private:
    // A member, so that the directory exists for the whole run; it is removed when the test object
    // is destroyed.
    QTemporaryDir configDir;
};

void TstTarget::initTestCase()
{
    QVERIFY(configDir.isValid());
    // A new path applies to QSettings objects created afterwards, so this has to come before the
    // first init(), which already opens the store.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configDir.path());
}

void TstTarget::init()
{
    ClearStore();
}

void TstTarget::storedTargetIsRead_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<std::optional<float>>("target");
    QTest::newRow("absent") << QVariant() << std::optional<float>();
    QTest::newRow("a time") << QVariant(12.5) << std::optional<float>(12.5f);
    // Text has to be accepted as well as numbers, because a settings file in text form can hand a
    // number back as a string.
    QTest::newRow("as text") << QVariant(QStringLiteral("9.87")) << std::optional<float>(9.87f);
    QTest::newRow("not a number") << QVariant(QStringLiteral("soon")) << std::optional<float>();
    // "nan" and "inf" do parse as floating-point numbers, so a successful conversion is not
    // enough: these rows need a check that the result is finite.
    QTest::newRow("nan") << QVariant(QStringLiteral("nan")) << std::optional<float>();
    QTest::newRow("infinite") << QVariant(QStringLiteral("inf")) << std::optional<float>();
    // 1e39 is a finite double but lies above the largest float, about 3.4e38, so the range matters
    // when the value is narrowed.
    QTest::newRow("beyond float") << QVariant(1e39) << std::optional<float>();
    QTest::newRow("zero") << QVariant(0.0) << std::optional<float>();
    QTest::newRow("negative") << QVariant(QStringLiteral("-2.5")) << std::optional<float>();
}

void TstTarget::storedTargetIsRead()
{
    QFETCH(QVariant, stored);
    QFETCH(std::optional<float>, target);
    if (stored.isValid())
        QSettings(kOrganization, kApplication).setValue(kTargetKey, stored);
    TimesDistributionDialog dialog;
    QCOMPARE(dialog.targetTime(), target);
    QCOMPARE(dialog.chartState().targetTime, target);
    QCOMPARE(dialog.targetActions().at(1)->isEnabled(), target.has_value());
}

// The scopes stand in for restarts: each dialog is destroyed before the next one is built, so the
// value can only come back through the store. The comparison is exact, so 10.01f must survive
// writing and reading without loss.
void TstTarget::targetKeptAcrossRestart()
{
    {
        TimesDistributionDialog dialog;
        QCOMPARE(dialog.targetTime(), std::nullopt);
        dialog.setTargetTime(10.01f);
    }
    {
        TimesDistributionDialog dialog;
        QCOMPARE(dialog.targetTime(), std::optional<float>(10.01f));
        dialog.setTargetTime(std::nullopt);
    }
    // Removing the target must delete the key, not leave a zero or an empty value behind.
    QVERIFY(!StoredTarget().isValid());
    TimesDistributionDialog third;
    QCOMPARE(third.targetTime(), std::nullopt);
}

void TstTarget::heldStoreDoesNotStallTheClick()
{
    TimesDistributionDialog dialog;
    dialog.setTargetTime(10.5f);
    // Another instance (or a lock left behind that is not ours to remove)
    // holds the settings file's lock.
    QLockFile held(QSettings(kOrganization, kApplication).fileName() + QStringLiteral(".lock"));
    QVERIFY(held.tryLock(0));
    // The store gives up after its lock wait, where QSettings would wait for
    // ever; the target holds for this run and the store keeps the old one.
    dialog.setTargetTime(12.0f);
    QCOMPARE(dialog.targetTime(), std::optional<float>(12.0f));
    held.unlock();
    QCOMPARE(StoredTarget().toFloat(), 10.5f);
    dialog.setTargetTime(12.0f);
    QCOMPARE(StoredTarget().toFloat(), 12.0f);
}

void TstTarget::targetStaysWhenPasting()
{
    TimesDistributionDialog dialog;
    dialog.setTargetTime(12.0f);
    QWidget *display = ChartArea(dialog);
    QCOMPARE(display->accessibleDescription(), QStringLiteral("No times pasted yet."));

    QGuiApplication::clipboard()->setText(QStringLiteral("10.2, 11.7, 13.4"));
    dialog.findChild<QPushButton *>(QStringLiteral("pasteButton"))->click();
    QCOMPARE(dialog.targetTime(), std::optional<float>(12.0f));
    QCOMPARE(display->accessibleDescription(),
             QStringLiteral("Foreground: 3 solve times, median 11.70 s. Target 12.00 s. "
                            "Foreground: 66.7 % (2 of 3 attempts) at or below it."));

    QGuiApplication::clipboard()->setText(QStringLiteral("12, 12, 14, 9"));
    dialog.findChild<QPushButton *>(QStringLiteral("pasteButton_2"))->click();
    QCOMPARE(dialog.targetTime(), std::optional<float>(12.0f));
    QCOMPARE(display->accessibleDescription(),
             QStringLiteral(
                 "Foreground: 3 solve times, median 11.70 s. Background: 4 solve times, median "
                 "12.00 s. Target 12.00 s. Foreground: 66.7 % (2 of 3 attempts) at or below "
                 "it. Background: 75.0 % (3 of 4 attempts) at or below it."));
}

void TstTarget::targetMovesOnlyByIntent()
{
    TimesDistributionDialog dialog;
    QVERIFY(ShowAndSettle(dialog));
    QWidget *display = ChartArea(dialog);

    // Without times there is no axis to pick from.
    DoubleClick(display, PointAt(display, 12.0));
    QCOMPARE(dialog.targetTime(), std::nullopt);
    dialog.replaceDataSet(TimesDistributionDialog::DataSetRole::Main, kSession);

    // A plain click, as to give the chart the focus, picks nothing.
    Hover(display, PointAt(display, 12.0));
    Click(display, PointAt(display, 12.0));
    QCOMPARE(dialog.targetTime(), std::nullopt);

    // A double click pins the time the readout shows there.
    const QPointF at = PointAt(display, 12.3);
    Hover(display, at);
    const std::optional<HoverReadout> shown = dialog.chartPointer()->readout();
    QVERIFY(shown);
    DoubleClick(display, at);
    QCOMPARE(dialog.targetTime(), std::optional<float>(shown->seconds));
    QCOMPARE(StoredTarget().toFloat(), shown->seconds);

    // Neither a click elsewhere, nor another button, nor a press dragged
    // from off the line moves it; nor does a double click remove it.
    const std::optional<float> pinned = dialog.targetTime();
    Click(display, PointAt(display, 13.0));
    Send(display, QEvent::MouseButtonPress, PointAt(display, 13.0), Qt::RightButton);
    Send(display, QEvent::MouseButtonRelease, PointAt(display, 13.0), Qt::RightButton);
    Send(display, QEvent::MouseButtonPress, PointAt(display, 10.5));
    Send(display, QEvent::MouseMove, PointAt(display, 11.0));
    Send(display, QEvent::MouseButtonRelease, PointAt(display, 11.0));
    QCOMPARE(dialog.targetTime(), pinned);
    DoubleClick(display, at);
    QCOMPARE(dialog.targetTime(), pinned);

    // The line itself, dragged, takes the target where it is let go; a click
    // on it leaves it.
    const auto lineAt = [&] {
        QTest::qWait(0); // the chart lays the target out as it paints
        display->repaint();
        return QPointF(double(dialog.chartScene().layout()->target->line->x1()),
                       display->height() / 2.0);
    };
    Click(display, lineAt());
    QCOMPARE(dialog.targetTime(), pinned);
    const QPointF to = PointAt(display, 13.4);
    Send(display, QEvent::MouseButtonPress, lineAt());
    QVERIFY(dialog.chartPointer()->dragging());
    Send(display, QEvent::MouseMove, to);
    Send(display, QEvent::MouseButtonRelease, to);
    QCOMPARE(dialog.targetTime(),
             std::optional<float>(SnapToHundredths(SessionScale(display).timeAt(to.x()))));

    // Escape lets go of a drag without moving the target, and the window stays.
    const std::optional<float> dragged = dialog.targetTime();
    Send(display, QEvent::MouseButtonPress, lineAt());
    Send(display, QEvent::MouseMove, PointAt(display, 10.4));
    QTest::keyClick(display, Qt::Key_Escape);
    QVERIFY(!dialog.chartPointer()->dragging());
    Send(display, QEvent::MouseButtonRelease, PointAt(display, 10.4));
    QCOMPARE(dialog.targetTime(), dragged);
    QVERIFY(dialog.isVisible());

    // The shortcut removes it, as the menu does.
    dialog.targetActions().at(1)->trigger();
    QCOMPARE(dialog.targetTime(), std::nullopt);
    QVERIFY(!StoredTarget().isValid());
}

void TstTarget::promptSetsExactTime()
{
    TimesDistributionDialog dialog;
    dialog.replaceDataSet(TimesDistributionDialog::DataSetRole::Main, kSession);
    QList<double> asked;
    std::optional<double> answer = 9.99;
    // The prompt is replaced so that no modal dialog opens. It captures answer by reference, so
    // changing that variable between triggers changes the next reply; an empty one stands for
    // cancelling.
    dialog.setTargetPrompt([&](QWidget *parent, double initial) {
        // QCOMPARE leaves the enclosing function with a plain return when it fails, which does not
        // compile in a lambda that returns a value. The inner lambda returns void and gives it a
        // place to do so.
        [&] { QCOMPARE(parent, &dialog); }();
        asked << initial;
        return answer;
    });
    QAction *set = dialog.targetActions().at(0);

    set->trigger(); // no target yet: starts at the foreground's median
    QCOMPARE(dialog.targetTime(), std::optional<float>(9.99f));
    answer.reset(); // cancelled
    set->trigger();
    QCOMPARE(dialog.targetTime(), std::optional<float>(9.99f));
    answer = std::numeric_limits<double>::infinity();
    set->trigger();
    QCOMPARE(dialog.targetTime(), std::nullopt);
    // Offered as the hundredths the prompt shows, not as float noise.
    QCOMPARE(asked, (QList<double>{11.7, 9.99, 9.99}));
}

void TstTarget::unusableTargetIsNone_data()
{
    QTest::addColumn<float>("seconds");
    QTest::newRow("zero") << 0.0f;
    QTest::newRow("negative") << -3.0f;
    QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity();
}

void TstTarget::unusableTargetIsNone()
{
    QFETCH(float, seconds);
    TimesDistributionDialog dialog;
    // A usable target is set first, so the test shows that a bad value removes the existing target
    // and its stored key, and is not merely ignored.
    dialog.setTargetTime(11.0f);
    dialog.setTargetTime(seconds);
    QCOMPARE(dialog.targetTime(), std::nullopt);
    QVERIFY(!StoredTarget().isValid());
    QVERIFY(!dialog.targetActions().at(1)->isEnabled());
}

void TstTarget::actionsReachTheTarget()
{
    TimesDistributionDialog dialog;
    const QList<QAction *> actions = dialog.targetActions();
    // Other tests index this list directly, with 0 for setting and 1 for removing, so both the
    // size and the order are fixed here.
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->text(), QStringLiteral("Set Target Time…"));
    QCOMPARE(actions[1]->text(), QStringLiteral("Remove Target Line"));
    // The chart's context menu holds them, last; the window holds them too,
    // so the shortcuts reach them from the keyboard wherever the focus is.
    const auto *menu = dialog.findChild<QMenu *>(QStringLiteral("chartMenu"));
    QVERIFY(menu);
    QCOMPARE(menu->actions().mid(menu->actions().size() - 2), actions);
    QVERIFY(menu->actions().at(menu->actions().size() - 3)->isSeparator());
    for (QAction *action : actions)
        QVERIFY(dialog.actions().contains(action));
    QCOMPARE(actions[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    QCOMPARE(actions[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));

    QVERIFY(!actions[1]->isEnabled());
    dialog.setTargetTime(11.0f);
    QVERIFY(actions[1]->isEnabled());
    actions[1]->trigger();
    QCOMPARE(dialog.targetTime(), std::nullopt);
    QVERIFY(!actions[1]->isEnabled());
}

void TstTarget::hoverIsOnScreenOnly()
{
    TimesDistributionDialog dialog;
    QVERIFY(ShowAndSettle(dialog));
    QWidget *display = ChartArea(dialog);
    dialog.replaceDataSet(TimesDistributionDialog::DataSetRole::Main, kSession);
    dialog.replaceDataSet(TimesDistributionDialog::DataSetRole::Second, {12.0f, 12.0f, 13.0f});
    const QImage before = Exported(dialog);

    const QPointF at = PointAt(display, 12.0);
    Hover(display, at);
    const std::optional<HoverReadout> readout = dialog.chartPointer()->readout();
    QVERIFY(readout);
    QCOMPARE(readout->seconds, 12.0f);
    QCOMPARE(readout->sets.size(), std::size_t(2));
    QCOMPARE(readout->sets[0].share, (SolveShare{2, 3})); // foreground first
    QCOMPARE(readout->sets[1].share, (SolveShare{2, 3})); // a tie on the time counts
    // Cuts the position down to a whole pixel column, the one in which the guide line is looked
    // for.
    const int guide = int(at.x());
    QVERIFY(HasColorNear(Column(Screen(display), guide), kHoverGuideColor, 8));

    // Exports never hold the readout.
    QCOMPARE(Exported(dialog), before);
    // Uses a wider tolerance than the check that found the guide, 20 against 8, so that even a
    // faint trace of it in the export would fail.
    QVERIFY(!HasColorNear(Column(before, guide), kHoverGuideColor, 20));

    // Over the tick labels there is no readout; leaving takes it away.
    Hover(display, QPointF(at.x(), display->height() - 10));
    QVERIFY(!dialog.chartPointer()->readout());
    Hover(display, at);
    QVERIFY(dialog.chartPointer()->readout());
    Leave(display);
    QVERIFY(!dialog.chartPointer()->readout());
    QCOMPARE(Column(Screen(display), guide), Column(before, guide));
}

void TstTarget::hoverRepaintsOnlyWhatChanges()
{
    TimesDistributionDialog dialog;
    QVERIFY(ShowAndSettle(dialog));
    QWidget *display = ChartArea(dialog);
    dialog.replaceDataSet(TimesDistributionDialog::DataSetRole::Main, kSession);
    QCoreApplication::processEvents();
    PaintCounter counter;
    display->installEventFilter(&counter);
    const QPointF at = PointAt(display, 12.0);
    // Sets the count back to zero, runs the step and then lets the event loop deliver the queued
    // paints. Update requests made within one step are merged, so the result tells whether
    // anything was repainted, not how often it was asked for.
    auto paintsAfter = [&](const std::function<void()> &step) {
        counter.paints = 0;
        step();
        QCoreApplication::processEvents();
        return counter.paints;
    };

    QCOMPARE(paintsAfter([&] { Hover(display, QPointF(at.x(), 20)); }), 0); // over the title
    QCOMPARE(paintsAfter([&] { Leave(display); }), 0);
    QCOMPARE(paintsAfter([&] { Hover(display, at); }), 1);
    // Moves between two frames cost one paint.
    QCOMPARE(paintsAfter([&] {
                 for (int dx = 1; dx <= 5; ++dx)
                     Hover(display, at + QPointF(dx, 0));
             }),
             1);
    QCOMPARE(paintsAfter([&] { Hover(display, QPointF(at.x(), 20)); }), 1); // the readout goes
    QCOMPARE(paintsAfter([&] { Leave(display); }), 0);

    // The chart's context menu takes the readout away.
    Hover(display, at);
    QVERIFY(dialog.chartPointer()->readout());
    // Behind the pointer's filter, the menu itself is kept from opening.
    MenuEater eater;
    // Qt calls the filter installed last first. Taking the pointer's filter out and putting it
    // back after the eater places it ahead; otherwise the eater would swallow the event before the
    // pointer could drop its readout.
    display->removeEventFilter(dialog.chartPointer());
    display->installEventFilter(&eater);
    display->installEventFilter(dialog.chartPointer());
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at.toPoint(),
                           display->mapToGlobal(at.toPoint()));
    QCoreApplication::sendEvent(display, &menu);
    QCOMPARE(eater.eaten, 1);
    QVERIFY(!dialog.chartPointer()->readout());
}

void TstTarget::hoverRebuildsNothing()
{
    TimesDistributionDialog dialog;
    QVERIFY(ShowAndSettle(dialog));
    QWidget *display = ChartArea(dialog);
    dialog.replaceDataSet(TimesDistributionDialog::DataSetRole::Main, kSession);
    dialog.replaceDataSet(TimesDistributionDialog::DataSetRole::Second, {12.0f, 12.5f});
    QCoreApplication::processEvents();
    const auto before = dialog.chartWork();
    // Makes sure the counters move at all. If they stayed at zero, the later checks that they are
    // unchanged would pass without meaning anything.
    QVERIFY(before.derives > 0 && before.layouts > 0);

    PaintCounter counter;
    display->installEventFilter(&counter);
    for (const double seconds : {10.5, 11.0, 12.0, 13.5}) {
        Hover(display, PointAt(display, seconds));
        QCoreApplication::processEvents();
    }
    Leave(display);
    QCoreApplication::processEvents();
    // Four hovers and one leave, each followed by its own pass of the event loop, give five
    // paints.
    QCOMPARE(counter.paints, 5);
    // The hover paints drew the kept chart: nothing derived or laid out.
    QCOMPARE(dialog.chartWork().derives, before.derives);
    QCOMPARE(dialog.chartWork().layouts, before.layouts);
    QCOMPARE(dialog.chartWork().targetLayouts, before.targetLayouts);

    // A new target or title lays out the target alone, and derives nothing.
    dialog.setTargetTime(11.0f);
    dialog.findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Goal"));
    QCoreApplication::processEvents();
    QCOMPARE(dialog.chartWork().derives, before.derives);
    QCOMPARE(dialog.chartWork().layouts, before.layouts);
    // Both the target and the title changed before a single pass of the event loop, and at least
    // one target layout is expected for each. More are allowed, which is why this is not an exact
    // count.
    QVERIFY(dialog.chartWork().targetLayouts >= before.targetLayouts + 2);
    // A hover over a chart with a target draws the kept target too.
    const int targetLayouts = dialog.chartWork().targetLayouts;
    Hover(display, PointAt(display, 12.0));
    QCoreApplication::processEvents();
    QCOMPARE(dialog.chartWork().targetLayouts, targetLayouts);
    QVERIFY(HasColorNear(Column(Screen(display), int(PointAt(display, 11.0).x())), kTargetColor));
}

void TstTarget::exportHoldsTargetLine()
{
    TimesDistributionDialog dialog;
    QVERIFY(ShowAndSettle(dialog));
    QWidget *display = ChartArea(dialog);
    dialog.replaceDataSet(TimesDistributionDialog::DataSetRole::Main, kSession);
    const int x = int(PointAt(display, 11.0).x());
    const QImage without = Exported(dialog);
    QVERIFY(!HasColorNear(Column(without, x), kTargetColor, 20));

    dialog.setTargetTime(11.0f);
    Hover(display, PointAt(display, 13.0));
    const QImage with = Exported(dialog);
    QVERIFY(HasColorNear(Column(with, x), kTargetColor, 20));
    // The target is all that changed: away from its line and its label, the
    // images agree.
    const ChartLayout *laidOut = dialog.chartScene().layout();
    QVERIFY(laidOut && laidOut->target);
    const QRectF label = laidOut->target->labelBox.adjusted(-3, 0, 3, 0);
    int far = -1;
    for (double seconds = 13.6; seconds >= 12.4 && far < 0; seconds -= 0.1) {
        const int column = int(PointAt(display, seconds).x());
        if (column < label.left() || column > label.right())
            far = column;
    }
    QVERIFY(far >= 0);
    QCOMPARE(Column(with, far), Column(without, far));
    QCOMPARE(Exported(dialog), with);

    // At twice the resolution it is drawn too, where the chart has it.
    const QImage twice = dialog.exportAt(2.0).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(twice.size(), with.size() * 2);
    QVERIFY(HasColorNear(Column(twice, 2 * x), kTargetColor, 20));
}

void TstTarget::chartDrawsTargetInItsOwnStyle()
{
    const auto record = Record(SessionState(12.0f));
    QList<const RecordingDevice::Line *> targetLines;
    for (const auto &l : record.lines) {
        if (l.pen.style() == Qt::DashDotLine)
            targetLines << &l;
        // Nothing else shares its pattern or its colour.
        else
            QVERIFY(l.pen.color() != kTargetColor);
    }
    // From the plot's top down, broken only where a text lies across it
    // (here the median's label, at the same time).
    QVERIFY(!targetLines.isEmpty());
    // The plot's top: y = 40, or lower where the panel needs room above the curves.
    QCOMPARE(targetLines.front()->line.x1(), 400.0);
    QVERIFY(targetLines.front()->line.y1() >= 40.0 && targetLines.front()->line.y1() < 100.0);
    for (const auto *line : targetLines) {
        QCOMPARE(line->line.x1(), 400.0);
        QCOMPARE(line->line.x2(), 400.0);
        QVERIFY(line->line.y2() <= 370.0);
        QCOMPARE(line->pen.color(), kTargetColor);
        QCOMPARE(line->pen.widthF(), kTargetWidth);
    }
    QVERIFY(FindText(record, QStringLiteral("Target 12.00 s")));
    // The three solves' curve runs high under the whole top: the label may
    // have dropped its counts rather than cover a peak.
    QVERIFY(FindText(record, QStringLiteral("66.7 % (2 of 3 attempts)"))
            || FindText(record, QStringLiteral("66.7 %")));

    const auto plain = Record(SessionState(std::nullopt));
    for (const auto &l : plain.lines)
        QVERIFY(l.pen.style() != Qt::DashDotLine);
    QVERIFY(!FindText(plain, QStringLiteral("Target 12.00 s")));
}

void TstTarget::targetLabelKeepsClearOfStatsPanel()
{
    // Near the slow end the label would run into the panel at the top right.
    ChartState state = SessionState(13.9f);
    state.showStats = true;
    const auto record = Record(state);
    const auto *head = FindText(record, QStringLiteral("Target 13.90 s"));
    const RecordingDevice::Text *lastRow = nullptr;
    for (const auto &t : record.texts) {
        if (t.text.startsWith(QStringLiteral("MoXAo5: ")))
            lastRow = &t;
    }
    QVERIFY(head);
    QVERIFY(lastRow);
    // The label and the panel's rows stand apart, whichever moved.
    const auto extent = [](const RecordingDevice::Text &text) {
        return QFontMetricsF(text.font).boundingRect(text.text).translated(text.baseline);
    };
    const QRectF headBox = extent(*head);
    for (const auto &t : record.texts) {
        if (t.font == lastRow->font && t.pen.color() == lastRow->pen.color()
            && t.text.contains(QStringLiteral(": ")))
            QVERIFY2(!extent(t).intersects(headBox), qPrintable(t.text));
    }

    state.showStats = false;
    const auto withoutPanel = Record(state);
    const auto *high = FindText(withoutPanel, QStringLiteral("Target 13.90 s"));
    QVERIFY(high);
    QVERIFY(high->baseline.y() < 70);
}

// The state does carry a target, but without times there is no axis to place it on, so neither the
// line nor its label may be drawn.
void TstTarget::noTargetWithoutTimes()
{
    ChartState state = SessionState(12.0f);
    state.mainTimes.clear();
    state.title = QStringLiteral("Goal");
    const auto record = Record(state);
    QVERIFY(record.lines.empty());
    QCOMPARE(record.texts.size(), std::size_t(1)); // the title alone
}

// The moc file has to be included after the class, because a class with Q_OBJECT declared in a
// .cpp file gets its generated code from there.
QTEST_MAIN(TstTarget)
#include "tst_target.moc"

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/TimesDistributionDialog.h"

#include "app/ChartContextMenu.h"
#include "app/ChartDescription.h"
#include "app/ChartPointer.h"
#include "app/DataSetLoader.h"
#include "app/PhaseNames.h"
#include "app/SessionDetailsDialog.h"
#include "app/SettingsStore.h"
#include "app/TimesDistributionForm.h"
#include "chart/ChartLayout.h"
#include "export/ChartExport.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QInputDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QSlider>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

std::optional<double> AskTargetTime(QWidget *parent, double initial)
{
    bool ok = false;
    const double seconds = QInputDialog::getDouble(
        parent, QCoreApplication::translate("TimesDistributionDialog", "Set Target Time"),
        QCoreApplication::translate("TimesDistributionDialog", "Target time in seconds:"), initial,
        0.01, 1e7, 2, &ok);
    if (!ok)
        return std::nullopt;
    return seconds;
}

// What an empty chart says on screen, inside its plot: how to start.
QString FigureText(ShownFigure figure)
{
    if (figure == ShownFigure::Single)
        //: In the "Show" menu: each solve's own time, as against an average of several.
        return QCoreApplication::translate("TimesDistributionDialog", "Single");
    const std::string_view name = FigureName(figure);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

void PaintEmptyHint(QPainter &painter, const ChartLayout &layout)
{
    QRectF room(layout.plot);
    room.setTop(std::max(room.top(), layout.labelCeiling));
    room.adjust(kLabelPadding, kLabelPadding, -kLabelPadding, -kLabelPadding);
    if (room.isEmpty())
        return;
    painter.setOpacity(1.0);
    painter.setFont(ChartFonts::fromBase(painter.font()).statsFont);
    painter.setPen(ChartPen(kHintColor, 1.0));
    painter.drawText(
        room, Qt::AlignCenter | Qt::TextWordWrap,
        QCoreApplication::translate("TimesDistributionDialog",
                                    "Paste times, drop a timer's file here, or press Ctrl+O"));
}

// The chart's keyboard focus, on screen only: a frame around the card.
void PaintFocusFrame(QPainter &painter, const QWidget &chartArea)
{
    painter.setOpacity(1.0);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        ChartPen(chartArea.palette().color(QPalette::Highlight), kFocusFrameWidth, Qt::DotLine));
    const qreal inset = kFocusFrameInset + kFocusFrameWidth / 2;
    painter.drawRoundedRect(QRectF(chartArea.rect()).adjusted(inset, inset, -inset, -inset),
                            kCardRadius, kCardRadius, Qt::AbsoluteSize);
}

} // namespace

TimesDistributionDialog::TimesDistributionDialog(QWidget *parent)
    : QDialog(parent)
    , form(std::make_unique<TimesDistributionForm>())
    , colorPicker([](const QColor &initial, QWidget *pickerParent, const QString &title) {
        return QColorDialog::getColor(initial, pickerParent, title);
    })
    , savePrompts(std::make_unique<DialogSavePrompts>())
    , targetPrompt(AskTargetTime)
{
    form->setupForm(this);
    // The chart follows the controls from here on; exports before the first
    // paint already measure in the chart area's font.
    scene.setBaseFont(form->display->font());
    scene.setDetail(form->sigmaSlider->value());
    scene.setTrim(form->trimSlider->value());
    scene.setShowQuartiles(ChartSet::Main, form->showQuartiles->isChecked());
    scene.setShowQuartiles(ChartSet::Second, form->showQuartiles2->isChecked());
    scene.setShowStats(form->showStatsCheck->isChecked());
    scene.setTitle(form->nameEdit->text());
    // Deleting forward (the Delete key) changes the title without moving the
    // cursor, so the cursor slot alone would leave a stale title on the chart.
    connect(form->nameEdit, &QLineEdit::textChanged, this, [this](const QString &title) {
        scene.setTitle(title);
        repaintDisplay();
    });
    setWindowIcon(QIcon(QStringLiteral(":/icons/tamberlune.png")));

    form->display->setAccessibleName(
        QCoreApplication::translate("TimesDistributionDialog", "Solve time distribution chart"));
    form->display->installEventFilter(this);
    setUpChartMenu();
    // Not in the initializer list: it needs the widgets setupForm() makes.
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer)
    loader = new DataSetLoader(*this, *form->display, *form->pasteButton, *form->pasteButton_2);
    connect(loader, &DataSetLoader::loaded, this,
            [this](DataSetRole role, const DataSet &set) { loadDataSet(role, set); });

    pointer = new ChartPointer(form->display, [this] {
        return form ? &scene : nullptr; // none while being destroyed
    });
    connect(pointer, &ChartPointer::targetPicked, this, [this](float seconds) {
        // A click at the axis's 0 s picks no time, and keeps the target.
        if (seconds > 0.0f)
            setTargetTime(seconds);
    });
    connect(pointer, &ChartPointer::targetRemoved, this, [this] { setTargetTime(std::nullopt); });
    scene.setTargetTime(LoadTargetTime());
    removeTargetAction->setEnabled(targetTime().has_value());
    describeChart();

    // A stored empty title is still the user's choice, so only an absent key
    // keeps the default text.
    storedTitle = LoadTitle();
    if (storedTitle)
        form->nameEdit->setText(*storedTitle);
}

TimesDistributionDialog::~TimesDistributionDialog()
{
    // Another instance may have stored its title since this one started; a
    // stored title this run left alone must not overwrite it. With none
    // stored yet, the title shown is kept, as it always was.
    if (!storedTitle || form->nameEdit->text() != *storedTitle)
        StoreTitle(form->nameEdit->text());
    form.reset();
}

ChartView TimesDistributionDialog::chartView() const
{
    return scene.view();
}

ChartState TimesDistributionDialog::chartState() const
{
    return scene.state();
}

void TimesDistributionDialog::Paint(QPainter &painter)
{
    scene.render(painter);
}

void TimesDistributionDialog::Paint()
{
    QWidget &display = *form->display;
    scene.setSize(display.size());
    scene.setDevicePixelRatio(display.devicePixelRatioF());
    scene.setBaseFont(display.font());
    QPainter painter(&display);
    scene.paint(painter);
    // The hint, the readout and the focus frame belong to the screen only;
    // images of the chart never hold them.
    const ChartLayout *layout = scene.layout();
    if (layout && scene.data().empty())
        PaintEmptyHint(painter, *layout);
    pointer->paintOverlay(painter);
    if (display.hasFocus())
        PaintFocusFrame(painter, display);
    // What gave way at this size, for the description.
    if (layout && layout->gaveWay != describedGaveWay)
        describeChart();
}

QPixmap TimesDistributionDialog::Export()
{
    // Never an empty image, even for a chart area not laid out yet or forced
    // below its minimum: a painter on a null pixmap draws nothing.
    const QSize size =
        form->display->size().expandedTo(QSize(kChartMinimumWidth, kChartMinimumHeight));
    return QPixmap::fromImage(scene.render(size, 1.0));
}

QPixmap TimesDistributionDialog::exportAt(qreal scale)
{
    return QPixmap::fromImage(scene.render(form->display->size(), scale));
}

void TimesDistributionDialog::setUpChartMenu()
{
    // The chart takes the focus so that the Menu key and Shift+F10 reach its
    // menu. It stands first among the widgets, so Tab reaches it after "Save";
    // the title line keeps the focus a new window starts with.
    form->display->setFocusPolicy(Qt::StrongFocus);
    form->nameEdit->setFocus(Qt::OtherFocusReason);
    auto *menu = new ChartContextMenu(form->display);
    menu->addAction(tr("Copy Image"), [this] { copyChart(1.0); });
    menu->addAction(tr("Copy Image at 2×"), [this] { copyChart(2.0); });
    menu->addSeparator();
    menu->addAction(tr("Save As…"), [this] { saveChart(1.0); });
    menu->addAction(tr("Save at 2×…"), [this] { saveChart(2.0); });
    setUpShowMenu(*menu);
    //: Opens a small window with each set's count, mean, σ, best and current averages.
    detailsAction = menu->addAction(tr("Session Details…"), [this] { showSessionDetails(); });
    detailsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    addAction(detailsAction);

    // The dialog holds the target's actions too, so that their shortcuts work
    // wherever the focus is, not only while the menu is open.
    menu->addSeparator();
    //: "Set" is the verb: asks for a goal time and draws it as a line on the chart.
    setTargetAction = menu->addAction(tr("Set Target Time…"), [this] { askTargetTime(); });
    setTargetAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    removeTargetAction =
        menu->addAction(tr("Remove Target Line"), [this] { setTargetTime(std::nullopt); });
    removeTargetAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    addActions(targetActions());
}

void TimesDistributionDialog::setUpShowMenu(ChartContextMenu &menu)
{
    menu.addSeparator();
    //: A submenu of the chart: what the curves are drawn from, singles or an average.
    QMenu *show = menu.menu()->addMenu(tr("Show"));
    auto *group = new QActionGroup(show);
    group->setExclusive(true);
    int digit = 0;
    for (const ShownFigure figure : kShownFigures) {
        QAction *action = show->addAction(FigureText(figure));
        action->setCheckable(true);
        // Ctrl+1 to Ctrl+6, in the menu's order, switch without the menu.
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + digit++)));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, figure] { setShownFigure(figure); });
        figureActions.push_back(action);
    }
    addActions(figureActions);
    const ShownFigure stored = LoadShownFigure();
    scene.setShownFigure(stored);
    figureActions.at(static_cast<qsizetype>(stored))->setChecked(true);
}

std::vector<NamedDetails> TimesDistributionDialog::sessionDetails() const
{
    std::vector<NamedDetails> sets;
    for (const ChartSet set : {ChartSet::Main, ChartSet::Second}) {
        const AttemptList &attempts = scene.attempts(set);
        if (attempts.empty())
            continue;
        sets.push_back({set == ChartSet::Main ? tr("Foreground") : tr("Background"),
                        GetSessionDetails(attempts, targetTime())});
    }
    return sets;
}

void TimesDistributionDialog::showSessionDetails()
{
    auto *details = new SessionDetailsDialog(sessionDetails(), this);
    details->setAttribute(Qt::WA_DeleteOnClose);
    details->open();
}

void TimesDistributionDialog::setShownFigure(ShownFigure figure)
{
    figureActions.at(static_cast<qsizetype>(figure))->setChecked(true);
    if (figure == shownFigure())
        return;
    scene.setShownFigure(figure);
    StoreShownFigure(figure);
    describeChart();
    repaintDisplay();
}

void TimesDistributionDialog::copyChart(qreal scale)
{
    QGuiApplication::clipboard()->setPixmap(scale == 1.0 ? Export() : exportAt(scale),
                                            QClipboard::Clipboard);
}

void TimesDistributionDialog::saveChart(qreal scale)
{
    SaveChart(this, *savePrompts, form->display->size(), scale,
              [this](QPainter &painter) { scene.render(painter); });
}

void TimesDistributionDialog::setColorPicker(ColorPicker picker)
{
    colorPicker = std::move(picker);
}

void TimesDistributionDialog::setSavePrompts(std::unique_ptr<SavePrompts> prompts)
{
    savePrompts = std::move(prompts);
}

void TimesDistributionDialog::setTargetPrompt(TargetPrompt prompt)
{
    targetPrompt = std::move(prompt);
}

void TimesDistributionDialog::setTargetTime(std::optional<float> seconds)
{
    scene.setTargetTime(seconds);
    removeTargetAction->setEnabled(targetTime().has_value());
    StoreTargetTime(targetTime());
    describeChart();
    repaintDisplay();
}

QList<QAction *> TimesDistributionDialog::targetActions() const
{
    return {setTargetAction, removeTargetAction};
}

void TimesDistributionDialog::askTargetTime()
{
    // Starts at the current target, else at the foreground's median solve.
    float initial = 10.0f;
    const ChartData &derived = scene.data();
    if (const std::optional<float> target = targetTime())
        initial = *target;
    else if (derived.main)
        initial = derived.main->sortedTimes[derived.main->sortedTimes.size() / 2];
    // Offered in the hundredths the prompt edits, not with a float's noise.
    const std::optional<double> chosen =
        targetPrompt(this, std::round(double(initial) * 100.0) / 100.0);
    if (chosen)
        setTargetTime(static_cast<float>(*chosen));
}

bool TimesDistributionDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The chart area never paints itself: its paint events are the chart.
    if (form && watched == form->display && event->type() == QEvent::Paint) {
        Paint();
        return true;
    }
    if (form && watched == form->display
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        form->display->update(); // the focus frame

    return QDialog::eventFilter(watched, event);
}

void TimesDistributionDialog::repaintDisplay()
{
    form->display->repaint();
}

void TimesDistributionDialog::describeChart()
{
    const ChartData &derived = scene.data();
    QString description =
        DescribeDataSets(scene.times(ChartSet::Main), scene.times(ChartSet::Second), derived);
    if (const std::optional<float> target = targetTime(); target && !derived.empty())
        description += u' ' + DescribeTarget(*target, derived);
    if (const ShownFigure figure = shownFigure(); figure != ShownFigure::Single && !derived.empty())
        description += u' '
            + tr("The curves show the sets' %1s; %n DNF averages are left out.", nullptr,
                 chartView().mainDnfFigures + chartView().secondDnfFigures)
                  .arg(FigureText(figure));
    if (const ChartLayout *layout = scene.layout())
        describedGaveWay = layout->gaveWay;
    if (describedGaveWay.any())
        description += u' ' + DescribeGaveWay(describedGaveWay);
    form->display->setAccessibleDescription(description);
}

void TimesDistributionDialog::replaceDataSet(DataSetRole role, TimeList times)
{
    scene.setTimes(role == DataSetRole::Main ? ChartSet::Main : ChartSet::Second, std::move(times));
    describeChart();
    repaintDisplay();
}

void TimesDistributionDialog::loadDataSet(DataSetRole role, const DataSet &set)
{
    scene.setAttempts(role == DataSetRole::Main ? ChartSet::Main : ChartSet::Second, set.attempts,
                      PhaseNamesOf(set.phaseNames));
    describeChart();
    repaintDisplay();
}

void TimesDistributionDialog::pasteInto(DataSetRole role)
{
    loader->paste(role);
}

void TimesDistributionDialog::chooseColor(ChartSet set, const QString &title)
{
    const QColor chosen = colorPicker(ColorOf(set, scene.view()), this, title);
    // A cancelled picker answers with an invalid colour, which would paint
    // the set opaque black and seed the next picker with it.
    if (chosen.isValid())
        scene.setColor(set, chosen);
    raise();
    repaintDisplay();
}

void TimesDistributionDialog::on_pasteButton_clicked()
{
    pasteInto(DataSetRole::Main);
}

void TimesDistributionDialog::on_clipboardButton_clicked()
{
    QGuiApplication::clipboard()->setPixmap(Export(), QClipboard::Clipboard);
}

void TimesDistributionDialog::on_saveButton_clicked()
{
    saveChart(1.0);
}

void TimesDistributionDialog::on_nameEdit_cursorPositionChanged(int, int)
{
    scene.setTitle(form->nameEdit->text());
    repaintDisplay();
}

void TimesDistributionDialog::on_sigmaSlider_valueChanged(int value)
{
    scene.setDetail(value);
    repaintDisplay();
}

void TimesDistributionDialog::on_trimSlider_valueChanged(int value)
{
    scene.setTrim(value);
    repaintDisplay();
}

void TimesDistributionDialog::on_colorButton_clicked()
{
    chooseColor(ChartSet::Main,
                QCoreApplication::translate("TimesDistributionDialog",
                                            "Choose the main chart color", nullptr));
}

void TimesDistributionDialog::on_pasteButton_2_clicked()
{
    pasteInto(DataSetRole::Second);
}

void TimesDistributionDialog::on_colorButton_2_clicked()
{
    chooseColor(ChartSet::Second,
                QCoreApplication::translate("TimesDistributionDialog",
                                            "Choose the secondary chart color", nullptr));
}

void TimesDistributionDialog::on_showQuartiles2_stateChanged(int)
{
    scene.setShowQuartiles(ChartSet::Second, form->showQuartiles2->isChecked());
    repaintDisplay();
}

void TimesDistributionDialog::on_showQuartiles_stateChanged(int)
{
    scene.setShowQuartiles(ChartSet::Main, form->showQuartiles->isChecked());
    repaintDisplay();
}

void TimesDistributionDialog::on_showStatsCheck_stateChanged(int)
{
    scene.setShowStats(form->showStatsCheck->isChecked());
    repaintDisplay();
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/TimesDistributionDialog.h"

#include "app/ChartContextMenu.h"
#include "app/ChartDescription.h"
#include "app/ChartPointer.h"
#include "app/ComparisonText.h"
#include "app/DataSetLoader.h"
#include "app/LoadNotice.h"
#include "app/PhaseNames.h"
#include "app/RangeDialog.h"
#include "app/SessionDetailsDialog.h"
#include "app/SettingsStore.h"
#include "app/TimesDistributionForm.h"
#include "app/Translations.h"
#include "chart/ChartLayout.h"
#include "chart/FigureFormat.h"
#include "export/ChartExport.h"
#include "stats/Phases.h"
#include "stats/SolveWindow.h"
#include "stats/TrimFit.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDateTime>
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
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

std::optional<std::pair<QString, QString>> AskRange(QWidget *parent, const RangeLimits &limits)
{
    RangeDialog dialog(limits, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.range();
}

// What a part of a compared set holds, for the notice.
QString PartText(const SolvePart &part)
{
    if (part.attempts.empty())
        //: What a data set holds after a comparison split the foreground.
        return QCoreApplication::translate("TimesDistributionDialog", "no solves");
    const int count = static_cast<int>(part.attempts.size());
    //: What a data set holds after a comparison: the first and last solve's numbers.
    QString text = QCoreApplication::translate("TimesDistributionDialog",
                                               "solves %1–%2 (%n solves)", nullptr, count)
                       .arg(part.firstNumber)
                       .arg(part.lastNumber);
    if (part.firstDay && part.lastDay)
        //: %1 is what the set holds ("solves 1–200 (200 solves)"), %2 and %3 are dates.
        text = QCoreApplication::translate("TimesDistributionDialog", "%1, %2 to %3")
                   .arg(text, QString::fromStdString(FormatDay(*part.firstDay)),
                        QString::fromStdString(FormatDay(*part.lastDay)));
    return text;
}

int UtcOffsetMinutes()
{
    return QDateTime::currentDateTime().offsetFromUtc() / 60;
}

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

// The highest point of a curve's outline; none for a curve without one.
std::optional<QPointF> PeakOf(const QPainterPath &path)
{
    std::optional<QPointF> peak;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPointF point = path.elementAt(i);
        if (std::isfinite(point.x()) && std::isfinite(point.y())
            && (!peak || point.y() < peak->y()))
            peak = point;
    }
    return peak;
}

// What the notice of a load must leave in view, from the chart as last laid
// out at the chart area's size: the texts over the plot, and each curve's
// peak with the columns around it down to the axis.
std::vector<QRect> NoticeKeepClear(const ChartScene &scene, const QWidget &chartArea)
{
    const ChartLayout *layout = scene.layout();
    if (!layout || layout->size != chartArea.size())
        return {};
    std::vector<QRect> keep;
    // The tick labels lie below the axis, where the notice never goes.
    for (const TextBox &text : TextBoxesOf(*layout)) {
        if (text.kind != ChartText::TickLabel)
            keep.push_back(text.box.toAlignedRect());
    }
    // About a quarter of an inch either side, so the peak's shape shows.
    constexpr double kPeakSide = 16.0;
    for (const std::optional<CurveShape> *shape : {&layout->second, &layout->main}) {
        if (!*shape)
            continue;
        if (const std::optional<QPointF> peak = PeakOf((*shape)->path)) {
            keep.push_back(QRectF(QPointF(peak->x() - kPeakSide, peak->y() - kCurveOutlineReach),
                                  QPointF(peak->x() + kPeakSide, double(layout->baseline.y1())))
                               .toAlignedRect());
        }
    }
    return keep;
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
    , rangePrompt(AskRange)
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
    connect(loader, &DataSetLoader::loaded, this, [this](DataSetRole role, const DataSet &set) {
        loadDataSet(role, set);
        // A window of solves chosen before (on the command line) may hold
        // none of them: the empty chart says why instead of how to start.
        if (const std::optional<QString> reason = nothingToDraw(figureChoice(), false))
            loader->notice()->showIn(*form->display,
                                     loader->notice()->text() + QStringLiteral("\n\n") + *reason);
    });
    loader->notice()->setKeepClear([this] { return NoticeKeepClear(scene, *form->display); });

    pointer = new ChartPointer(form->display, [this] {
        return form ? &scene : nullptr; // none while being destroyed
    });
    connect(pointer, &ChartPointer::targetPicked, this, [this](float seconds) {
        // A pick at the axis's 0 s picks no time, and keeps the target.
        if (seconds > 0.0f)
            setTargetTime(seconds);
    });
    scene.setTargetTime(LoadTargetTime());
    removeTargetAction->setEnabled(targetTime().has_value());
    describeChart();

    // A stored empty title is still the user's choice, so only an absent key
    // keeps the default text. Earlier builds stored the default itself, in
    // the language of the day; that is no choice of the user's either, and
    // each language shows its own.
    storedTitle = LoadTitle();
    if (storedTitle && InEveryLanguage(kDefaultTitle).contains(*storedTitle))
        staleDefaultTitle = std::exchange(storedTitle, std::nullopt);
    if (storedTitle)
        form->nameEdit->setText(*storedTitle);
    startTitle = form->nameEdit->text();

    if (const std::optional<QString> problem = SettingsFileProblem()) {
        ReportSettingsProblem(*problem);
        loader->setNote(*problem);
        loader->whenRunning([this] { loader->showNote(); });
    }
}

TimesDistributionDialog::~TimesDistributionDialog()
{
    // Only a title the user typed is stored: the default stays each
    // language's own. Another instance may have stored its title since this
    // one started; a title this run left alone must not overwrite it.
    if (form->nameEdit->text() != startTitle)
        StoreTitle(form->nameEdit->text());
    else if (staleDefaultTitle)
        ForgetTitle(*staleDefaultTitle);
    form.reset();
}

void TimesDistributionDialog::tellNotStored(bool stored, const QString &message)
{
    if (!stored)
        loader->notice()->showIn(*form->display, message);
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
    loader->notice()->chartChanged();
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
    //: Sets Trim so that the axis ends just past most solves, short of the slow outliers.
    fitAction = menu->addAction(tr("Fit to the Solves"), [this] { fitTrim(); });
    fitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    addAction(fitAction);
    //: A check item of the chart menu: times of a minute or more written as
    //: timers write them, such as 1:16.16 for 76.16 seconds.
    clockAction = menu->addAction(tr("Clock Times (1:16.16)"), [this] {
        setTimeFormat(clockAction->isChecked() ? TimeFormat::Clock : TimeFormat::Seconds);
    });
    clockAction->setCheckable(true);
    {
        const TimeFormat stored = LoadTimeFormat();
        scene.setTimeFormat(stored);
        clockAction->setChecked(stored == TimeFormat::Clock);
    }
    //: A submenu of the chart: which phase of each solve the curves show.
    phases = menu->menu()->addMenu(tr("Phase"));
    phases->menuAction()->setVisible(false);
    phaseGroup = new QActionGroup(phases);
    setUpSolvesMenus(*menu->menu());
    setUpProgressMenu(*menu->menu());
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

void TimesDistributionDialog::fitTrim()
{
    // What the curves show (an average, a phase, a window of solves) is what
    // the axis fits; with nothing drawn, the slider stays.
    const std::optional<int> trim =
        FitTrim(scene.times(ChartSet::Main), scene.times(ChartSet::Second));
    if (trim)
        form->trimSlider->setValue(*trim);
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
        sets.push_back(
            {set == ChartSet::Main ? tr("Foreground") : tr("Background"),
             GetSessionDetails(ChosenAttempts(attempts, scene.phaseNames(set), figureChoice()),
                               targetTime())});
    }
    return sets;
}

void TimesDistributionDialog::showSessionDetails()
{
    auto *details = new SessionDetailsDialog(sessionDetails(), timeFormat(), this);
    details->setAttribute(Qt::WA_DeleteOnClose);
    details->open();
}

std::optional<QString> TimesDistributionDialog::nothingToDraw(const FigureChoice &choice,
                                                              bool refused) const
{
    bool anySet = false;
    for (const ChartSet set : {ChartSet::Main, ChartSet::Second}) {
        const AttemptList &attempts = scene.attempts(set);
        if (attempts.empty())
            continue;
        anySet = true;
        if (!ChooseFigures(attempts, scene.phaseNames(set), choice).values.empty())
            return std::nullopt;
    }
    if (!anySet)
        return std::nullopt;
    if (choice.figure == ShownFigure::Single)
        return refused ? tr("No set holds a solve there, so the chart stays as it was.")
                       : tr("No set holds a solve in the chosen range of solves.");
    //: %1 is an average's name, such as ao12.
    return (refused ? tr("No set holds a valid %1 (too few solves, or only DNF averages), so the "
                         "chart stays as it was.")
                    //: %1 is an average's name, such as ao12.
                    : tr("No set holds a valid %1 among the chosen solves (too few solves, or "
                         "only DNF averages)."))
        .arg(FigureText(choice.figure));
}

void TimesDistributionDialog::refuseChoice(const QString &reason)
{
    // The menus show what is still drawn.
    figureActions.at(static_cast<qsizetype>(shownFigure()))->setChecked(true);
    markShownSolves();
    loader->notice()->showIn(*form->display, reason);
}

void TimesDistributionDialog::markShownSolves()
{
    // All, Last 100, Last 1,000, Range…: the Solves menu's entries in order.
    const FigureChoice &current = figureChoice();
    const QList<QAction *> entries = solves->actions();
    const int shown = current.from || current.to ? 3
        : !current.last                          ? 0
        : *current.last == 100                   ? 1
                                                 : 2;
    entries.at(shown)->setChecked(true);
}

void TimesDistributionDialog::setShownFigure(ShownFigure figure)
{
    if (figure != shownFigure()) {
        FigureChoice changed = figureChoice();
        changed.figure = figure;
        if (const std::optional<QString> reason = nothingToDraw(changed, true)) {
            refuseChoice(*reason);
            return;
        }
    }
    figureActions.at(static_cast<qsizetype>(figure))->setChecked(true);
    if (figure == shownFigure())
        return;
    scene.setShownFigure(figure);
    QString message;
    tellNotStored(StoreShownFigure(figure, kTargetLockWait, &message), message);
    choiceChanged();
}

void TimesDistributionDialog::setTimeFormat(TimeFormat format)
{
    clockAction->setChecked(format == TimeFormat::Clock);
    if (format == timeFormat())
        return;
    scene.setTimeFormat(format);
    QString message;
    tellNotStored(StoreTimeFormat(format, kTargetLockWait, &message), message);
    repaintDisplay();
}

void TimesDistributionDialog::setFigureChoice(const FigureChoice &choice)
{
    const bool figureChanged = choice.figure != shownFigure();
    scene.setFigureChoice(choice);
    if (QString message; figureChanged)
        tellNotStored(StoreShownFigure(choice.figure, kTargetLockWait, &message), message);
    figureActions.at(static_cast<qsizetype>(choice.figure))->setChecked(true);
    updatePhaseMenu();
    choiceChanged();
}

void TimesDistributionDialog::setUpSolvesMenus(QMenu &menu)
{
    //: A submenu of the chart: which of each set's solves the curves are drawn
    //: from. Not the count of solves in Session Details, which is a text of its own.
    solves = menu.addMenu(tr("Solves", "submenu"));
    auto *group = new QActionGroup(solves);
    const auto add = [this, group](const QString &text, std::function<void()> chosen) {
        QAction *action = solves->addAction(text);
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, std::move(chosen));
        return action;
    };
    //: In the "Solves" menu: every solve of each set.
    add(tr("All"), [this] {
        setWindow(std::nullopt, std::nullopt, std::nullopt);
    })->setChecked(true);
    // The counts are written by the program, grouped as every count of the language.
    for (const int count : {100, 1000}) {
        //: In the "Solves" menu: the most recent solves of each set; %1 is how many
        //: (100 or 1 000), written as the language groups counts.
        add(tr("Last %1").arg(FormatCount(static_cast<std::size_t>(count))),
            [this, count] { setWindow(count, std::nullopt, std::nullopt); });
    }
    //: In the "Solves" menu: asks for the first and last solve, by number or date.
    add(tr("Range…"), [this] { askRange(); });

    //: A submenu of the chart: splits the foreground into a newer part (in front)
    //: and an older one (behind).
    comparisons = menu.addMenu(tr("Compare"));
    // Each item says why when it cannot split the foreground.
    comparisons->setToolTipsVisible(true);
    const auto compare = [this](const QString &text, CompareSpec comparison) {
        QAction *action =
            comparisons->addAction(text, this, [this, comparison] { compareSolves(comparison); });
        compareActions.emplace_back(action, comparison);
    };
    compare(tr("Second Half against First"), {CompareSpec::Kind::Halves, 0});
    for (const int count : {100, 1000}) {
        //: In the "Compare" menu: the most recent solves against as many before them;
        //: %1 is how many (100 or 1 000), written as the language groups counts.
        compare(
            tr("Last %1 against the %1 Before").arg(FormatCount(static_cast<std::size_t>(count))),
            {CompareSpec::Kind::Last, count});
    }
    compare(tr("This Month against the One Before"), {CompareSpec::Kind::Month, 0});
    connect(comparisons, &QMenu::aboutToShow, this, [this] { updateCompareMenu(); });
}

void TimesDistributionDialog::setUpProgressMenu(QMenu &menu)
{
    //: A submenu of the chart: draws each set's distribution group by group
    //: (month by month, say), stacked, to show how the times change.
    progressMenu = menu.addMenu(tr("Progress"));
    // Month and week say why when no solve has a date.
    progressMenu->setToolTipsVisible(true);
    auto *group = new QActionGroup(progressMenu);
    const auto add = [this, group](const QString &text, std::optional<GroupingSpec> grouping) {
        QAction *action = progressMenu->addAction(text);
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, grouping] { setProgressGrouping(grouping); });
        progressActions.emplace_back(action, grouping);
    };
    //: In the "Progress" menu: the usual chart, not split into groups.
    add(tr("Off"), std::nullopt);
    //: In the "Progress" menu: one curve for each calendar month.
    add(tr("By Month"), GroupingSpec{GroupingSpec::Kind::Month, 0});
    //: In the "Progress" menu: one curve for each week, Monday to Sunday.
    add(tr("By Week"), GroupingSpec{GroupingSpec::Kind::Week, 0});
    for (const int count : {100, 1000}) {
        //: In the "Progress" menu: one curve for each run of %1 solves in solve
        //: order; %1 is 100 or 1 000, written as the language groups counts.
        add(tr("Every %1 Solves").arg(FormatCount(static_cast<std::size_t>(count))),
            GroupingSpec{GroupingSpec::Kind::Count, count});
    }
    connect(progressMenu, &QMenu::aboutToShow, this, [this] { updateProgressMenu(); });
    // Cycles through the menu's entries that can be drawn, wherever the focus is.
    auto *next = new QAction(this);
    next->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(next, &QAction::triggered, this, [this] { nextProgressGrouping(); });
    addAction(next);

    const std::optional<GroupingSpec> stored = LoadProgressGrouping();
    scene.setProgressGrouping(stored);
    for (const auto &[action, grouping] : progressActions)
        action->setChecked(grouping == stored);
}

void TimesDistributionDialog::updateProgressMenu()
{
    bool dated = false;
    for (const ChartSet set : {ChartSet::Main, ChartSet::Second}) {
        const AttemptList &attempts = scene.attempts(set);
        dated = dated || std::any_of(attempts.begin(), attempts.end(), [](const Attempt &attempt) {
                    return attempt.date;
                });
    }
    for (const auto &[action, grouping] : progressActions) {
        const bool byDate = grouping && grouping->kind != GroupingSpec::Kind::Count;
        action->setEnabled(dated || !byDate);
        //: A tool tip of "By Month" and "By Week" when they cannot be chosen.
        action->setToolTip(byDate && !dated ? tr("No solve of these sets has a date.") : QString());
    }
}

void TimesDistributionDialog::setProgressGrouping(std::optional<GroupingSpec> grouping)
{
    scene.setProgressGrouping(grouping);
    for (const auto &[action, entry] : progressActions)
        action->setChecked(entry == grouping);
    QString message;
    tellNotStored(StoreProgressGrouping(grouping, kTargetLockWait, &message), message);
    describeChart();
    form->display->update();
}

void TimesDistributionDialog::nextProgressGrouping()
{
    updateProgressMenu();
    std::size_t current = 0;
    for (std::size_t i = 0; i < progressActions.size(); ++i)
        if (progressActions[i].second == scene.progressGrouping())
            current = i;
    for (std::size_t step = 1; step <= progressActions.size(); ++step) {
        const auto &[action, grouping] = progressActions[(current + step) % progressActions.size()];
        if (action->isEnabled()) {
            setProgressGrouping(grouping);
            return;
        }
    }
}

void TimesDistributionDialog::updateCompareMenu()
{
    const int offset = UtcOffsetMinutes();
    const std::size_t solvesRead = scene.readAttempts().size();
    for (const auto &[action, comparison] : compareActions) {
        const std::optional<CompareProblem> problem = scene.compareProblem(comparison, offset);
        action->setEnabled(!problem);
        action->setToolTip(problem ? CompareRefusalText(*problem, comparison, solvesRead)
                                   : QString());
    }
}

void TimesDistributionDialog::setWindow(std::optional<int> last, std::optional<SolveBound> from,
                                        std::optional<SolveBound> to)
{
    FigureChoice changed = figureChoice();
    changed.last = last;
    changed.from = from;
    changed.to = to;
    changed.utcOffsetMinutes = UtcOffsetMinutes();
    if (const std::optional<QString> reason = nothingToDraw(changed, true)) {
        refuseChoice(*reason);
        return;
    }
    setFigureChoice(changed);
}

void TimesDistributionDialog::setRangePrompt(RangePrompt prompt)
{
    rangePrompt = std::move(prompt);
}

void TimesDistributionDialog::askRange()
{
    const RangeLimits limits = RangeLimitsOf(scene.attempts(ChartSet::Main),
                                             scene.attempts(ChartSet::Second), UtcOffsetMinutes());
    const std::optional<std::pair<QString, QString>> range = rangePrompt(this, limits);
    std::optional<SolveBound> from;
    std::optional<SolveBound> to;
    // A prompt of the dialog's own has checked the range; another is held to
    // the same rules.
    if (range && !RangeProblem(range->first, range->second, limits)) {
        from = ParseSolveBound(range->first.toStdString());
        to = ParseSolveBound(range->second.toStdString());
    }
    // Nothing readable keeps the window as it was, and its check mark.
    if (!from && !to) {
        markShownSolves();
        return;
    }
    setWindow(std::nullopt, from, to);
}

bool TimesDistributionDialog::compareSolves(const CompareSpec &comparison)
{
    const std::size_t solvesRead = scene.readAttempts().size();
    const CheckedComparison checked = scene.compare(comparison, UtcOffsetMinutes());
    QString noticeText;
    if (checked.parts) {
        //: The notice after a comparison; %1 and %2 say what each set now holds.
        noticeText = tr("Foreground: %1. Background: %2.")
                         .arg(PartText(checked.parts->newer), PartText(checked.parts->older));
        // The parts are windows already.
        setWindow(std::nullopt, std::nullopt, std::nullopt);
        solves->actions().at(0)->setChecked(true);
    } else if (checked.problem) {
        noticeText = CompareRefusalText(*checked.problem, comparison, solvesRead);
    }
    loader->notice()->showIn(*form->display, noticeText);
    return checked.parts.has_value();
}

void TimesDistributionDialog::choiceChanged()
{
    describeChart();
    repaintDisplay();
}

void TimesDistributionDialog::updatePhaseMenu()
{
    // The foreground's phases, else the background's: both sets take the
    // same word, each finding its own phase by it.
    std::vector<PhaseChoice> choices;
    for (const ChartSet set : {ChartSet::Second, ChartSet::Main}) {
        std::vector<PhaseChoice> own = PhaseChoices(scene.attempts(set), scene.phaseNames(set));
        if (own.size() > 1)
            choices = std::move(own);
    }
    // Deleting the old entries takes them out of the group as well.
    phases->clear();
    phases->menuAction()->setVisible(choices.size() > 1);
    for (const PhaseChoice &choice : choices) {
        QString text;
        std::string word;
        switch (choice.kind) {
        case PhaseChoice::Kind::Total:
            //: In the "Phase" menu: each solve's whole time, not one of its phases.
            text = tr("Total");
            break;
        case PhaseChoice::Kind::Phase:
            word = std::to_string(choice.steps.front() + 1);
            //: In the "Phase" menu, for a phase the file does not name.
            text = choice.name.empty() ? tr("Phase %1").arg(choice.steps.front() + 1)
                                       : QString::fromStdString(choice.name);
            break;
        case PhaseChoice::Kind::Sum:
            word = choice.name;
            //: In the "Phase" menu: the steps after the F2L slots, summed.
            text = choice.name == "Last layer" ? tr("Last layer")
                                               : QString::fromStdString(choice.name);
            break;
        }
        QAction *action = phases->addAction(text);
        action->setCheckable(true);
        action->setChecked(figureChoice().phase == word
                           || (word.empty() && figureChoice().phase == "total"));
        phaseGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, word] {
            FigureChoice changed = figureChoice();
            changed.phase = word;
            setFigureChoice(changed);
        });
    }
}

void TimesDistributionDialog::copyChart(qreal scale)
{
    QGuiApplication::clipboard()->setPixmap(scale == 1.0 ? Export() : exportAt(scale),
                                            QClipboard::Clipboard);
}

void TimesDistributionDialog::saveChart(qreal scale)
{
    SaveChart(
        this, *savePrompts, form->display->size(), scale,
        [this](QPainter &painter) { scene.render(painter); }, loader->filesRead());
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
    QString message;
    tellNotStored(StoreTargetTime(targetTime(), kTargetLockWait, &message), message);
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
    QStringList description{
        DescribeDataSets(scene.times(ChartSet::Main), scene.times(ChartSet::Second), derived)};
    if (const ProgressChart *progress = scene.progressChart()) {
        int groups = 0;
        for (const ProgressSet &set : progress->sets)
            groups += static_cast<int>(set.ridges.size());
        //: Read by screen readers: the chart shows one stacked curve per group of solves.
        description << tr("A progress chart of %n groups, the oldest at the top.", nullptr, groups);
    }
    if (const std::optional<float> target = targetTime(); target && !derived.empty())
        description << DescribeTarget(*target, derived, scene.view());
    if (const ShownFigure figure = shownFigure(); figure != ShownFigure::Single && !derived.empty())
        //: Read by screen readers. %1 is the average's name (ao5, mo3), which stays as it is.
        description << tr("The curves show each set's %1; %n DNF averages are left out.", nullptr,
                          chartView().mainDnfFigures + chartView().secondDnfFigures)
                           .arg(FigureText(figure));
    if (const std::vector<CaptionLine> &caption = chartView().caption;
        !caption.empty() && !derived.empty()) {
        // The caption in words: what the image says beside its title.
        QString lines = caption.front().text;
        for (std::size_t i = 1; i < caption.size(); ++i)
            //: Joins the items of a list: timers' names, or the parts of a set's description.
            lines = tr("%1, %2").arg(lines, caption[i].text);
        //: Read by screen readers: %1 is the chart's caption ("Last 100 solves", "Newer:
        //: solves 121–240; Older: solves 1–120").
        description << tr("Shown: %1.").arg(lines);
    }
    if (const ChartLayout *layout = scene.layout())
        describedGaveWay = layout->gaveWay;
    if (describedGaveWay.any())
        description << DescribeGaveWay(describedGaveWay);
    form->display->setAccessibleDescription(JoinSentences(description));
}

void TimesDistributionDialog::replaceDataSet(DataSetRole role, TimeList times)
{
    scene.setTimes(role == DataSetRole::Main ? ChartSet::Main : ChartSet::Second, std::move(times));
    updatePhaseMenu();
    describeChart();
    repaintDisplay();
}

void TimesDistributionDialog::loadDataSet(DataSetRole role, const DataSet &set)
{
    scene.setAttempts(role == DataSetRole::Main ? ChartSet::Main : ChartSet::Second, set.attempts,
                      PhaseNamesOf(set.phaseNames));
    updatePhaseMenu();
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

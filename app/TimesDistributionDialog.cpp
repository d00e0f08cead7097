// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/TimesDistributionDialog.h"

#include "app/ChartContextMenu.h"
#include "app/ChartDescription.h"
#include "app/ChartPointer.h"
#include "app/TargetStore.h"
#include "app/TimesDistributionForm.h"
#include "chart/ChartPainter.h"
#include "export/ChartExport.h"
#include "import/TimesParser.h"
#include "stats/SolveShares.h"
#include "stats/TimeRange.h"

#include <QAction>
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
#include <QPainter>
#include <QSettings>
#include <QSlider>
#include <QVariant>

#include <cmath>

namespace {

const char *const titleKey = "timeDistributionName";

// The fastest and slowest solve of a sorted set: all the shared time range
// depends on, so the pointer never scans a whole set.
TimeList Ends(const TimeList &sorted)
{
    if (sorted.empty())
        return {};
    return {sorted.front(), sorted.back()};
}

std::optional<double> AskTargetTime(QWidget *parent, double initial)
{
    bool ok = false;
    const double seconds = QInputDialog::getDouble(
        parent, QCoreApplication::translate("TimesDistributionDialog", "Set Target Time"),
        QCoreApplication::translate("TimesDistributionDialog", "Target time in seconds:"), initial,
        -1e7, 1e7, 2, &ok);
    if (!ok)
        return std::nullopt;
    return seconds;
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
    // Deleting forward (the Delete key) changes the title without moving the
    // cursor, so the cursor slot alone would leave a stale title on the chart.
    connect(form->nameEdit, &QLineEdit::textChanged, this,
            &TimesDistributionDialog::repaintDisplay);
    setWindowIcon(QIcon(QStringLiteral(":/icons/tamberlune.png")));

    form->display->setAccessibleName(
        QCoreApplication::translate("TimesDistributionDialog", "Solve time distribution chart"));
    form->display->installEventFilter(this);

    pointer = new ChartPointer(form->display, [this] {
        ChartPointer::Chart chart;
        if (!form) // being destroyed
            return chart;
        if (!sortedMain.empty() || !sortedSecond.empty()) {
            chart.axis = ChartTimeToX(
                form->display->width(),
                SharedTimeRange(Ends(sortedMain), Ends(sortedSecond), form->trimSlider->value()));
        }
        chart.sets = {{&sortedMain, mainColor}, {&sortedSecond, secondColor}};
        return chart;
    });
    connect(pointer, &ChartPointer::targetPicked, this,
            [this](float seconds) { setTargetTime(seconds); });
    connect(pointer, &ChartPointer::targetRemoved, this, [this] { setTargetTime(std::nullopt); });

    // The shortcuts reach the target from the keyboard wherever the focus is.
    setTargetAction = new QAction(
        QCoreApplication::translate("TimesDistributionDialog", "Set Target Time…"), this);
    setTargetAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(setTargetAction, &QAction::triggered, this, &TimesDistributionDialog::askTargetTime);
    removeTargetAction = new QAction(
        QCoreApplication::translate("TimesDistributionDialog", "Remove Target Line"), this);
    removeTargetAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    connect(removeTargetAction, &QAction::triggered, this, [this] { setTargetTime(std::nullopt); });
    AddChartActions(form->display, targetActions());
    target = LoadTargetTime();
    removeTargetAction->setEnabled(target.has_value());
    describeChart();

    QSettings settings(QStringLiteral("Vantrel"), QStringLiteral("Tamberlune"));
    mainColor = QColor(QStringLiteral("#66CCFF"));
    secondColor = QColor(QStringLiteral("#FF8200"));
    // A stored empty title is still the user's choice, so only an absent key
    // keeps the default text.
    const QVariant storedTitle = settings.value(QLatin1String(titleKey), QVariant());
    if (storedTitle.isValid())
        form->nameEdit->setText(storedTitle.toString());
}

TimesDistributionDialog::~TimesDistributionDialog()
{
    QSettings settings(QStringLiteral("Vantrel"), QStringLiteral("Tamberlune"));
    settings.setValue(QLatin1String(titleKey), QVariant(form->nameEdit->text()));
    form.reset();
}

ChartState TimesDistributionDialog::chartState() const
{
    ChartState state;
    state.mainTimes = mainTimes;
    state.secondTimes = secondTimes;
    state.mainColor = mainColor;
    state.secondColor = secondColor;
    state.detail = form->sigmaSlider->value();
    state.trim = form->trimSlider->value();
    state.showMainQuartiles = form->showQuartiles->isChecked();
    state.showSecondQuartiles = form->showQuartiles2->isChecked();
    state.showStats = form->showStatsCheck->isChecked();
    state.title = form->nameEdit->text();
    state.targetTime = target;
    return state;
}

void TimesDistributionDialog::Paint(QPainter &painter)
{
    PaintChart(painter, chartState());
}

void TimesDistributionDialog::Paint()
{
    QPainter painter(form->display);
    Paint(painter);
    // The readout belongs to the screen only; images of the chart come from
    // Paint(QPainter &) alone.
    pointer->paintOverlay(painter);
}

QPixmap TimesDistributionDialog::Export()
{
    return RenderToPixmap(form->display->size(), [this](QPainter &painter) { Paint(painter); });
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
    if (seconds && !std::isfinite(*seconds))
        seconds.reset();
    target = seconds;
    removeTargetAction->setEnabled(target.has_value());
    StoreTargetTime(target);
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
    if (target)
        initial = *target;
    else if (!sortedMain.empty())
        initial = sortedMain[sortedMain.size() / 2];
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
    return QObject::eventFilter(watched, event);
}

void TimesDistributionDialog::repaintDisplay()
{
    form->display->repaint();
}

void TimesDistributionDialog::describeChart()
{
    QString description = DescribeDataSets(mainTimes, secondTimes);
    if (target && (!sortedMain.empty() || !sortedSecond.empty()))
        description += u' ' + DescribeTarget(*target, sortedMain, sortedSecond);
    form->display->setAccessibleDescription(description);
}

void TimesDistributionDialog::replaceDataSet(DataSetRole role, TimeList times)
{
    (role == DataSetRole::Main ? sortedMain : sortedSecond) = SortedSolves(times);
    (role == DataSetRole::Main ? mainTimes : secondTimes) = std::move(times);
    describeChart();
    repaintDisplay();
}

void TimesDistributionDialog::pasteInto(DataSetRole role)
{
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    // An empty clipboard is no data set; any other text replaces the list,
    // even one that holds no usable time.
    if (text.isEmpty())
        repaintDisplay();
    else
        replaceDataSet(role, ParseTimes(text));
}

void TimesDistributionDialog::chooseColor(QColor &color, const QString &title)
{
    const QColor chosen = colorPicker(color, this, title);
    // A cancelled picker answers with an invalid colour, which would paint
    // the set opaque black and seed the next picker with it.
    if (chosen.isValid())
        color = chosen;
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
    SaveChart(this, *savePrompts, [this] { return Export(); });
}

void TimesDistributionDialog::on_nameEdit_cursorPositionChanged(int, int)
{
    repaintDisplay();
}

void TimesDistributionDialog::on_sigmaSlider_valueChanged(int)
{
    repaintDisplay();
}

void TimesDistributionDialog::on_trimSlider_valueChanged(int)
{
    repaintDisplay();
}

void TimesDistributionDialog::on_colorButton_clicked()
{
    chooseColor(mainColor,
                QCoreApplication::translate("TimesDistributionDialog",
                                            "Choose the main chart color", nullptr));
}

void TimesDistributionDialog::on_pasteButton_2_clicked()
{
    pasteInto(DataSetRole::Second);
}

void TimesDistributionDialog::on_colorButton_2_clicked()
{
    chooseColor(secondColor,
                QCoreApplication::translate("TimesDistributionDialog",
                                            "Choose the secondary chart color", nullptr));
}

void TimesDistributionDialog::on_showQuartiles2_stateChanged(int)
{
    repaintDisplay();
}

void TimesDistributionDialog::on_showQuartiles_stateChanged(int)
{
    repaintDisplay();
}

void TimesDistributionDialog::on_showStatsCheck_stateChanged(int)
{
    repaintDisplay();
}

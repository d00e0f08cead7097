// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/TimesDistributionDialog.h"

#include "app/ChartContextMenu.h"
#include "app/ChartDescription.h"
#include "app/ChartPointer.h"
#include "app/DataSetLoader.h"
#include "app/TargetStore.h"
#include "app/TimesDistributionForm.h"
#include "app/TitleStore.h"
#include "chart/ChartPainter.h"
#include "chart/TargetLine.h"
#include "export/ChartExport.h"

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
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QVariant>

#include <cmath>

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
    setUpChartMenu();
    // Not in the initializer list: it needs the widgets setupForm() makes.
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer)
    loader = new DataSetLoader(*this, *form->display, *form->pasteButton, *form->pasteButton_2);

    pointer = new ChartPointer(form->display, [this] {
        if (!form) // being destroyed
            return ChartPointer::Chart{};
        return ChartPointer::Chart{&laidOut, &data};
    });
    connect(pointer, &ChartPointer::targetPicked, this, [this](float seconds) {
        // A click at the axis's 0 s picks no time, and keeps the target.
        if (seconds > 0.0f)
            setTargetTime(seconds);
    });
    connect(pointer, &ChartPointer::targetRemoved, this, [this] { setTargetTime(std::nullopt); });
    target = LoadTargetTime();
    removeTargetAction->setEnabled(target.has_value());
    describeChart();

    QSettings settings(QStringLiteral("Vantrel"), QStringLiteral("Tamberlune"));
    mainColor = QColor(QStringLiteral("#66CCFF"));
    secondColor = QColor(QStringLiteral("#FF8200"));
    // A stored empty title is still the user's choice, so only an absent key
    // keeps the default text.
    const QVariant storedTitle = settings.value(QLatin1String(kTitleKey), QVariant());
    if (storedTitle.isValid())
        form->nameEdit->setText(storedTitle.toString());
}

TimesDistributionDialog::~TimesDistributionDialog()
{
    StoreTitle(form->nameEdit->text());
    form.reset();
}

ChartView TimesDistributionDialog::chartView() const
{
    ChartView view;
    view.mainColor = mainColor;
    view.secondColor = secondColor;
    view.showMainQuartiles = form->showQuartiles->isChecked();
    view.showSecondQuartiles = form->showQuartiles2->isChecked();
    view.showStats = form->showStatsCheck->isChecked();
    view.title = form->nameEdit->text();
    view.targetTime = target;
    return view;
}

ChartState TimesDistributionDialog::chartState() const
{
    ChartState state;
    static_cast<ChartView &>(state) = chartView();
    state.mainTimes = mainTimes;
    state.secondTimes = secondTimes;
    state.detail = form->sigmaSlider->value();
    state.trim = form->trimSlider->value();
    return state;
}

void TimesDistributionDialog::Paint(QPainter &painter)
{
    const ChartView view = chartView();
    const QPaintDevice *device = painter.device();
    LayoutKey key{painter.viewport().size(),
                  ChartFonts::fromBase(painter.font()),
                  device->logicalDpiX(),
                  device->logicalDpiY(),
                  view.showMainQuartiles,
                  view.showSecondQuartiles,
                  view.showStats};
    TargetKey forTarget{view.title, view.targetTime};
    if (layoutKey != key) {
        laidOut = LayOut(data, view, key.size, key.fonts, device);
        ++work.layouts;
        layoutKey = std::move(key);
        targetKey = std::move(forTarget);
    } else if (targetKey != forTarget) {
        laidOut.target = LayOutTarget(data, laidOut, view, layoutKey->fonts, device);
        ++work.targetLayouts;
        targetKey = std::move(forTarget);
    }
    PaintChart(painter, laidOut, view, curveLayers);
}

void TimesDistributionDialog::Paint()
{
    QPainter painter(form->display);
    Paint(painter);
    // The readout belongs to the screen only; images of the chart come from
    // Paint(QPainter &) alone.
    pointer->paintOverlay(painter, chartView());
}

QPixmap TimesDistributionDialog::Export()
{
    // Never an empty image, even for a chart area not laid out yet or forced
    // below its minimum: a painter on a null pixmap draws nothing.
    const QSize size =
        form->display->size().expandedTo(QSize(kChartMinimumWidth, kChartMinimumHeight));
    return RenderToPixmap(size, [this](QPainter &painter) { Paint(painter); });
}

QPixmap TimesDistributionDialog::exportAt(qreal scale)
{
    return RenderToPixmap(form->display->size(), scale,
                          [this](QPainter &painter) { Paint(painter); });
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

void TimesDistributionDialog::copyChart(qreal scale)
{
    QGuiApplication::clipboard()->setPixmap(scale == 1.0 ? Export() : exportAt(scale),
                                            QClipboard::Clipboard);
}

void TimesDistributionDialog::saveChart(qreal scale)
{
    SaveChart(this, *savePrompts, form->display->size(), scale,
              [this](QPainter &painter) { Paint(painter); });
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
    // No solve takes no time: a target at or below 0 s, like one that is no
    // number, is no target.
    if (seconds && !(std::isfinite(*seconds) && *seconds > 0.0f))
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
    else if (data.main)
        initial = data.main->sortedTimes[data.main->sortedTimes.size() / 2];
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
    return QDialog::eventFilter(watched, event);
}

void TimesDistributionDialog::repaintDisplay()
{
    form->display->repaint();
}

void TimesDistributionDialog::describeChart()
{
    QString description = DescribeDataSets(mainTimes, secondTimes, data);
    if (target && !data.empty())
        description += u' ' + DescribeTarget(*target, data);
    form->display->setAccessibleDescription(description);
}

void TimesDistributionDialog::rederive()
{
    data = Derive(mainTimes, secondTimes, form->sigmaSlider->value(), form->trimSlider->value());
    ++work.derives;
    layoutKey.reset();
}

void TimesDistributionDialog::rederiveCurves()
{
    RederiveCurves(data, mainTimes, secondTimes, form->sigmaSlider->value(),
                   form->trimSlider->value());
    ++work.derives;
    layoutKey.reset();
}

void TimesDistributionDialog::replaceDataSet(DataSetRole role, TimeList times)
{
    (role == DataSetRole::Main ? mainTimes : secondTimes) = std::move(times);
    rederive();
    describeChart();
    repaintDisplay();
}

void TimesDistributionDialog::pasteInto(DataSetRole role)
{
    loader->paste(role);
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
    saveChart(1.0);
}

void TimesDistributionDialog::on_nameEdit_cursorPositionChanged(int, int)
{
    repaintDisplay();
}

void TimesDistributionDialog::on_sigmaSlider_valueChanged(int)
{
    rederiveCurves();
    repaintDisplay();
}

void TimesDistributionDialog::on_trimSlider_valueChanged(int)
{
    rederiveCurves();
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

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/TimesDistributionDialog.h"

#include "app/ChartContextMenu.h"
#include "app/ChartDescription.h"
#include "app/DataSetLoader.h"
#include "app/TimesDistributionForm.h"
#include "app/TitleStore.h"
#include "chart/ChartPainter.h"
#include "export/ChartExport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QVariant>

TimesDistributionDialog::TimesDistributionDialog(QWidget *parent)
    : QDialog(parent)
    , form(std::make_unique<TimesDistributionForm>())
    , colorPicker([](const QColor &initial, QWidget *pickerParent, const QString &title) {
        return QColorDialog::getColor(initial, pickerParent, title);
    })
    , savePrompts(std::make_unique<DialogSavePrompts>())
{
    form->setupForm(this);
    // Deleting forward (the Delete key) changes the title without moving the
    // cursor, so the cursor slot alone would leave a stale title on the chart.
    connect(form->nameEdit, &QLineEdit::textChanged, this,
            &TimesDistributionDialog::repaintDisplay);
    setWindowIcon(QIcon(QStringLiteral(":/icons/tamberlune.png")));

    form->display->setAccessibleName(
        QCoreApplication::translate("TimesDistributionDialog", "Solve time distribution chart"));
    describeChart();
    form->display->installEventFilter(this);
    setUpChartMenu();
    // Not in the initializer list: it needs the widgets setupForm() makes.
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer)
    loader = new DataSetLoader(*this, *form->display, *form->pasteButton, *form->pasteButton_2);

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
    if (layoutKey != key) {
        laidOut = LayOut(data, view, key.size, key.fonts, device);
        layoutKey = std::move(key);
    }
    PaintChart(painter, laidOut, view, curveLayers);
}

void TimesDistributionDialog::Paint()
{
    QPainter painter(form->display);
    Paint(painter);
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
    form->display->setAccessibleDescription(DescribeDataSets(mainTimes, secondTimes));
}

void TimesDistributionDialog::rederive()
{
    data = Derive(mainTimes, secondTimes, form->sigmaSlider->value(), form->trimSlider->value());
    layoutKey.reset();
}

void TimesDistributionDialog::rederiveCurves()
{
    RederiveCurves(data, mainTimes, secondTimes, form->sigmaSlider->value(),
                   form->trimSlider->value());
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

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/TimesDistributionDialog.h"

#include "app/ChartDescription.h"
#include "app/TimesDistributionForm.h"
#include "chart/ChartPainter.h"
#include "export/ChartExport.h"
#include "import/TimesParser.h"

#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QSettings>
#include <QSlider>
#include <QVariant>

namespace {

const char *const titleKey = "timeDistributionName";

} // namespace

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

void TimesDistributionDialog::replaceDataSet(DataSetRole role, TimeList times)
{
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

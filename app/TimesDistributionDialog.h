// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartState.h"
#include "stats/TimeList.h"

#include <QColor>
#include <QDialog>
#include <QPixmap>

#include <functional>
#include <memory>

class QPainter;
class SavePrompts;
struct TimesDistributionForm;

// The program's one window: holds both data sets and their colours, paints
// the chart area from them and from the controls, and keeps the chart title
// between runs.
class TimesDistributionDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimesDistributionDialog)

public:
    // Asks the user for a colour; returns an invalid colour when cancelled.
    using ColorPicker =
        std::function<QColor(const QColor &initial, QWidget *parent, const QString &title)>;

    explicit TimesDistributionDialog(QWidget *parent = nullptr);
    ~TimesDistributionDialog() override;

    // What the next paint will draw, read from the data sets and the controls.
    ChartState chartState() const;

    void Paint(QPainter &painter);
    // The chart at the chart area's current size, on a transparent pixmap.
    QPixmap Export();

    // Which data set a load replaces: the foreground ("Paste data") or the
    // background ("Paste 2nd Data").
    enum class DataSetRole { Main, Second };
    // Replaces one data set and repaints; every way in (paste, drop, open,
    // command line) ends here.
    void replaceDataSet(DataSetRole role, TimeList times);

    void setColorPicker(ColorPicker picker);
    void setSavePrompts(std::unique_ptr<SavePrompts> prompts);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_pasteButton_clicked();
    void on_clipboardButton_clicked();
    void on_saveButton_clicked();
    void on_nameEdit_cursorPositionChanged(int, int);
    void on_sigmaSlider_valueChanged(int);
    void on_trimSlider_valueChanged(int);
    void on_colorButton_clicked();
    void on_pasteButton_2_clicked();
    void on_colorButton_2_clicked();
    void on_showQuartiles2_stateChanged(int);
    void on_showQuartiles_stateChanged(int);
    void on_showStatsCheck_stateChanged(int);

private:
    void Paint();
    void repaintDisplay();
    void describeChart();
    void pasteInto(DataSetRole role);
    void chooseColor(QColor &color, const QString &title);

    std::unique_ptr<TimesDistributionForm> form;
    TimeList mainTimes;
    TimeList secondTimes;
    QColor mainColor;
    QColor secondColor;

    ColorPicker colorPicker;
    std::unique_ptr<SavePrompts> savePrompts;
};

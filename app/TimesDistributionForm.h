// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

class QCheckBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

// The title line's text until the user types one; translated where it is set.
inline constexpr char kDefaultTitle[] = "Chart Title";

// The chart area's least size: room for the time axis with a few ticks and,
// beside the curve, the statistics panel. The window cannot shrink below it,
// so the chart never vanishes and an export is never an empty image.
inline constexpr int kChartMinimumWidth = 250;
inline constexpr int kChartMinimumHeight = 150;

// Builds the dialog's widgets and keeps a pointer to each of them. The
// pointers own nothing: widgets and layouts belong to the dialog's object
// tree, spacers to their layout, so deleting a form frees only this record.
struct TimesDistributionForm
{
    QHBoxLayout *horizontalLayout = nullptr;
    QWidget *display = nullptr;
    QWidget *options = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLineEdit *nameEdit = nullptr;
    QWidget *widget_4 = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QLabel *label = nullptr;
    QSlider *sigmaSlider = nullptr;
    QWidget *widget_3 = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QLabel *label_2 = nullptr;
    QSlider *trimSlider = nullptr;
    QCheckBox *showStatsCheck = nullptr;
    QPushButton *pasteButton = nullptr;
    QWidget *widget = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QPushButton *colorButton = nullptr;
    QCheckBox *showQuartiles = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    QPushButton *pasteButton_2 = nullptr;
    QWidget *widget_2 = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QPushButton *colorButton_2 = nullptr;
    QCheckBox *showQuartiles2 = nullptr;
    QSpacerItem *verticalSpacer_2 = nullptr;
    QPushButton *clipboardButton = nullptr;
    QPushButton *saveButton = nullptr;

    // Creates the whole widget tree on `dialog`, gives it its texts and, last,
    // binds the dialog's on_<object>_<signal> slots, so that none of the
    // initial values set here reaches a slot.
    void setupForm(QDialog *dialog);

    // Every user-visible text and tool tip, through the translation system.
    void translateForm(QDialog *dialog);
};

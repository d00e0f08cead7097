// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/TimesDistributionForm.h"

#include "chart/ChartDefaults.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QSizePolicy>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// In a QDialog every push button is auto-default, so Return in the title edit
// would click the first one ("Paste data") and silently replace the
// foreground data with whatever the clipboard holds. No button here is a
// default action.
QPushButton *MakeButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    // Also the key for connectSlotsByName at the end of setupForm: a slot named
    // on_pasteButton_clicked is found only through an object called exactly "pasteButton". Latin-1
    // is enough because the names passed in are plain ASCII identifiers.
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Expects a dialog that has no layout yet, since Qt does not install a second one on the same
// widget. The result is two columns, the chart area on the left and the controls on the right.
// Each control gets its container as parent on creation, so it is already in the dialog's object
// tree when the slots are bound by name.
void TimesDistributionForm::setupForm(QDialog *dialog)
{
    // A name the caller has already given is kept. The translation lookups do not depend on it, as
    // they pass their context as a literal.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("TimesDistributionDialog"));
    // Only the opening size. The user can change it, down to the minimum that the layout works out
    // from its contents.
    dialog->resize(822, 392);

    horizontalLayout = new QHBoxLayout(dialog);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    display = new QWidget(dialog);
    display->setObjectName(QStringLiteral("display"));
    // The dialog's layout adds this minimum to that of the options column, the spacing and the
    // margins, and imposes the sum on the window.
    display->setMinimumSize(kChartMinimumWidth, kChartMinimumHeight);
    horizontalLayout->addWidget(display);
    options = new QWidget(dialog);
    options->setObjectName(QStringLiteral("options"));

    verticalLayout = new QVBoxLayout(options);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // A nested layout brings margins of its own. Without the zeros here and in the rows below, the
    // controls would be indented further at each level than the dialog's own margin.
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    // The first control created that takes the keyboard focus. Qt's default tab order follows
    // creation order, so moving these blocks around also changes how Tab walks through the window.
    nameEdit = new QLineEdit(options);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    verticalLayout->addWidget(nameEdit);

    // A plain holder widget, so that the label and its slider form one row and count as a single
    // item of the vertical column.
    widget_4 = new QWidget(options);
    widget_4->setObjectName(QStringLiteral("widget_4"));
    horizontalLayout_5 = new QHBoxLayout(widget_4);
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    horizontalLayout_5->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(widget_4);
    label->setObjectName(QStringLiteral("label"));
    horizontalLayout_5->addWidget(label);
    sigmaSlider = new QSlider(widget_4);
    sigmaSlider->setObjectName(QStringLiteral("sigmaSlider"));
    // The range has to come before the value. A new slider spans 0 to 99 and clamps whatever it is
    // given, so a default above 99 would be cut to 99 if it were set first.
    sigmaSlider->setMinimum(kDetailMinimum);
    sigmaSlider->setMaximum(kDetailMaximum);
    sigmaSlider->setValue(kDetailDefault);
    // A QSlider created without an orientation is vertical.
    sigmaSlider->setOrientation(Qt::Horizontal);
    horizontalLayout_5->addWidget(sigmaSlider);
    verticalLayout->addWidget(widget_4);

    widget_3 = new QWidget(options);
    widget_3->setObjectName(QStringLiteral("widget_3"));
    horizontalLayout_4 = new QHBoxLayout(widget_3);
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout_4->setContentsMargins(0, 0, 0, 0);
    label_2 = new QLabel(widget_3);
    label_2->setObjectName(QStringLiteral("label_2"));
    horizontalLayout_4->addWidget(label_2);
    trimSlider = new QSlider(widget_3);
    trimSlider->setObjectName(QStringLiteral("trimSlider"));
    // Range before value, for the same reason as with the detail slider.
    trimSlider->setMinimum(kTrimMinimum);
    trimSlider->setMaximum(kTrimMaximum);
    trimSlider->setValue(kTrimDefault);
    trimSlider->setOrientation(Qt::Horizontal);
    horizontalLayout_4->addWidget(trimSlider);
    verticalLayout->addWidget(widget_3);

    showStatsCheck = new QCheckBox(options);
    showStatsCheck->setObjectName(QStringLiteral("showStatsCheck"));
    // Starts from the application's default font and changes only the size. The widgets below take
    // copies, so the local object may go out of scope.
    QFont smallFont;
    smallFont.setPointSize(10);
    showStatsCheck->setFont(smallFont);
    // No slot hears of this initial state, because the slots are bound later. Code that depends on
    // it has to read the box itself.
    showStatsCheck->setChecked(true);
    verticalLayout->addWidget(showStatsCheck);

    // This button and the row after it serve the foreground curve. The controls with the suffix 2
    // between the two spacers do the same for the background curve.
    pasteButton = MakeButton(options, "pasteButton");
    verticalLayout->addWidget(pasteButton);

    widget = new QWidget(options);
    widget->setObjectName(QStringLiteral("widget"));
    horizontalLayout_2 = new QHBoxLayout(widget);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    colorButton = MakeButton(widget, "colorButton");
    colorButton->setFont(smallFont);
    horizontalLayout_2->addWidget(colorButton);
    showQuartiles = new QCheckBox(widget);
    showQuartiles->setObjectName(QStringLiteral("showQuartiles"));
    showQuartiles->setFont(smallFont);
    showQuartiles->setChecked(true);
    horizontalLayout_2->addWidget(showQuartiles);
    verticalLayout->addWidget(widget);

    // Both spacers are vertically expanding and share the spare height equally: with 100 pixels to
    // spare, each grows from 40 to 90. That keeps the second data set's controls as a group of
    // their own between the others.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout->addItem(verticalSpacer);

    pasteButton_2 = MakeButton(options, "pasteButton_2");
    verticalLayout->addWidget(pasteButton_2);

    widget_2 = new QWidget(options);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    horizontalLayout_3 = new QHBoxLayout(widget_2);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    colorButton_2 = MakeButton(widget_2, "colorButton_2");
    colorButton_2->setFont(smallFont);
    horizontalLayout_3->addWidget(colorButton_2);
    showQuartiles2 = new QCheckBox(widget_2);
    showQuartiles2->setObjectName(QStringLiteral("showQuartiles2"));
    showQuartiles2->setFont(smallFont);
    // Off at the start, unlike the foreground's box, so at first only one curve has its quartile
    // lines switched on.
    showQuartiles2->setChecked(false);
    horizontalLayout_3->addWidget(showQuartiles2);
    verticalLayout->addWidget(widget_2);

    // Takes the other half of the spare height and so holds the two export buttons at the bottom
    // edge.
    verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout->addItem(verticalSpacer_2);

    clipboardButton = MakeButton(options, "clipboardButton");
    verticalLayout->addWidget(clipboardButton);
    saveButton = MakeButton(options, "saveButton");
    verticalLayout->addWidget(saveButton);

    horizontalLayout->addWidget(options);
    // Index 0 is the chart area, the first widget added. As the only item with a stretch factor it
    // takes all the extra width: a window widened by 200 pixels gives the chart 200 more, while
    // the options keep their preferred width.
    horizontalLayout->setStretch(0, 1);

    // Has to wait until every control exists, because it dereferences their pointers, and has to
    // precede the binding of the slots, because setting the title text emits textChanged.
    translateForm(dialog);

    // Searches the dialog's descendants by object name, so renaming an object without its slot
    // breaks the connection at run time, not at compile time. A second call would connect every
    // slot twice.
    QMetaObject::connectSlotsByName(dialog);
}

// Looks the texts up in whatever translator is installed at the time of the call, which is why
// main installs the translations before it creates the dialog. Calling it again also puts the
// default title back in place of one the user has typed.
void TimesDistributionForm::translateForm(QDialog *dialog)
{
    // The context must match kContext in Translations.cpp, and the English text is the lookup key.
    // If either is changed here alone, the text falls back to English.
    dialog->setWindowTitle(
        QCoreApplication::translate("TimesDistributionDialog", "Tamberlune", nullptr));
    // The html wrapper makes Qt treat the tip as rich text, which it wraps; plain text would run
    // on in one long line.
    nameEdit->setToolTip(QCoreApplication::translate(
        "TimesDistributionDialog",
        "<html><head/><body><p>The title drawn above the chart.</p></body></html>", nullptr));
    // Must stay the same wording as kDefaultTitle in the header, which stands for this initial
    // text.
    nameEdit->setText(
        QCoreApplication::translate("TimesDistributionDialog", "Chart Title", nullptr));
    //: The slider's label: how finely the curve follows the single times, from a
    //: smooth hill to a spike per solve. A level, not a "Details" button.
    label->setText(QCoreApplication::translate("TimesDistributionDialog", "Detail", nullptr));
    sigmaSlider->setToolTip(QCoreApplication::translate(
        "TimesDistributionDialog",
        "<html><head/><body><p><span style=\" font-weight:700;\">Level of detail:</span></p><p>A "
        "multiplier on the variance of the current samples, from which the Gaussian kernel of the "
        "density estimate is computed. In practice it narrows or widens the &quot;width&quot; of "
        "each data point, so the curve comes out sharper or smoother. </p><p><br/></p><p>At one "
        "extreme every single time makes a spike of its own; at the other the curve is a formless "
        "blob. A value in between is the best way to &quot;scout for structure&quot; in the data. "
        "</p></body></html>",
        nullptr));
    //: The slider's label: cuts the slowest times (outliers) off the chart. A verb
    //: or noun for cutting off, the same word as in the slider's tool tip.
    label_2->setText(QCoreApplication::translate("TimesDistributionDialog", "Trim", nullptr));
    trimSlider->setToolTip(
        QCoreApplication::translate("TimesDistributionDialog",
                                    "<html><head/><body><p><span style=\" font-weight:700;\">Trim "
                                    "slow results:</span></p><p>Remove outliers on the slow end of "
                                    "the distribution</p></body></html>",
                                    nullptr));
    showStatsCheck->setToolTip(QCoreApplication::translate(
        "TimesDistributionDialog",
        "<html><head/><body><p>Computes typical statistics on the distributions. The MoXAO5 splits "
        "the data sequentially and computes strict AO5 values, and then averages them "
        "together.</p></body></html>",
        nullptr));
    showStatsCheck->setText(
        QCoreApplication::translate("TimesDistributionDialog", "Show Stats", nullptr));
    pasteButton->setText(
        QCoreApplication::translate("TimesDistributionDialog", "Paste data", nullptr));
    colorButton->setToolTip(QCoreApplication::translate(
        "TimesDistributionDialog",
        "<html><head/><body><p>Change color of the foreground distribution</p></body></html>",
        nullptr));
    // The same context and source text as the other color button, with no disambiguation, so both
    // share one translation. Only the tool tips tell which curve each button is for.
    colorButton->setText(QCoreApplication::translate("TimesDistributionDialog", "Color", nullptr));
    // Both curves' checkboxes share one tooltip.
    const QString quartilesTip = QCoreApplication::translate(
        "TimesDistributionDialog",
        "<html><head/><body><p>Draws the 25%, 50% and 75% cumulative lines (the value is the "
        "share of the area under the curve, which adds up to 100%). At a high level of detail "
        "(very jagged lines and spikes) these lines are unreliable.</p></body></html>",
        nullptr);
    showQuartiles->setToolTip(quartilesTip);
    showQuartiles->setText(
        QCoreApplication::translate("TimesDistributionDialog", "Quartiles", nullptr));
    //: Pastes the second data set: a set of solve times drawn behind the first for
    //: comparison. Write "2nd" the way every other text of the language does.
    pasteButton_2->setText(
        QCoreApplication::translate("TimesDistributionDialog", "Paste 2nd Data", nullptr));
    colorButton_2->setToolTip(QCoreApplication::translate(
        "TimesDistributionDialog",
        "<html><head/><body><p>Change color of the background distribution</p></body></html>",
        nullptr));
    colorButton_2->setText(
        QCoreApplication::translate("TimesDistributionDialog", "Color", nullptr));
    showQuartiles2->setToolTip(quartilesTip);
    showQuartiles2->setText(
        QCoreApplication::translate("TimesDistributionDialog", "Quartiles", nullptr));
    clipboardButton->setToolTip(QCoreApplication::translate(
        "TimesDistributionDialog",
        "<html><head/><body><p>Copy current screenshot to clipboard. Then paste it in your "
        "favorite software, discord, or other digital content processor that accepts images. Note: "
        "data is raster and depends on the resolution of the current screen and window "
        "size.</p></body></html>",
        nullptr));
    // Captions affect the layout: the options column is as wide as its contents prefer, so a long
    // translation takes its width from the chart.
    clipboardButton->setText(
        QCoreApplication::translate("TimesDistributionDialog", "To Clipboard", nullptr));
    saveButton->setToolTip(QCoreApplication::translate(
        "TimesDistributionDialog",
        "<html><head/><body><p>Save current image to disk. Note that size is dependent on screen "
        "resolution and window size.</p></body></html>",
        nullptr));
    saveButton->setText(QCoreApplication::translate("TimesDistributionDialog", "Save", nullptr));
}

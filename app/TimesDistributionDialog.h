// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "app/DataSetRole.h"
#include "chart/ChartData.h"
#include "chart/ChartScene.h"
#include "chart/ChartState.h"
#include "stats/SolveWindow.h"
#include "stats/TimeList.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPixmap>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class ChartContextMenu;
struct RangeLimits;
class ChartPointer;
class QAction;
class QActionGroup;
class DataSetLoader;
class QMenu;
class QPainter;
class SavePrompts;
struct DataSet;
struct NamedDetails;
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
    // The controls that only change how the chart is drawn.
    ChartView chartView() const;
    // What the chart computed from the data sets, Detail and Trim; kept
    // until one of them changes.
    const ChartData &chartData() const { return scene.data(); }
    // The chart of the chart area, with what it keeps between paints.
    const ChartScene &chartScene() const { return scene; }

    void Paint(QPainter &painter);
    // The chart at the chart area's current size, on a transparent pixmap.
    QPixmap Export();
    // The same chart with `scale` pixels for each of the chart area's pixels,
    // drawn at that resolution: the same layout, crisper lines and texts.
    QPixmap exportAt(qreal scale);

    using DataSetRole = ::DataSetRole;
    // Replaces one data set and repaints; every way in (paste, drop, open,
    // command line) ends here.
    void replaceDataSet(DataSetRole role, TimeList times);
    // The same with the set's attempts and phase names, from which the other
    // figures, phases and windows of solves are taken.
    void loadDataSet(DataSetRole role, const DataSet &set);

    // What the curves show (kept between runs): singles or a rolling average.
    void setShownFigure(ShownFigure figure);
    ShownFigure shownFigure() const { return scene.figureChoice().figure; }
    // The "Show" submenu's actions, one per figure in kShownFigures' order.
    QList<QAction *> shownFigureActions() const { return figureActions; }
    // How the chart and Session Details write times (kept between runs).
    void setTimeFormat(TimeFormat format);
    TimeFormat timeFormat() const { return scene.view().timeFormat; }
    // The chart menu's check item for clock times.
    QAction *clockTimesAction() const { return clockAction; }
    // Each set's details as "Session Details…" shows them: of the phase and
    // window of solves the curves show.
    std::vector<NamedDetails> sessionDetails() const;
    QAction *sessionDetailsAction() const { return detailsAction; }

    // Why `choice` would leave nothing to draw while a set is loaded (no
    // valid average, no solve in the window), or nothing when it draws;
    // worded for a choice `refused`, or for one already made.
    std::optional<QString> nothingToDraw(const FigureChoice &choice, bool refused) const;
    // Keeps the chart as it is, and the menus' marks, and says why.
    void refuseChoice(const QString &reason);
    // Checks the Solves menu's entry of the window of solves shown.
    void markShownSolves();

    // The phase, window of solves and figure both sets' curves are taken from.
    void setFigureChoice(const FigureChoice &choice);
    const FigureChoice &figureChoice() const { return scene.figureChoice(); }
    // The "Phase" submenu: hidden unless a set has phase splits.
    QMenu *phaseMenu() const { return phases; }
    QMenu *solvesMenu() const { return solves; }
    QMenu *compareMenu() const { return comparisons; }
    // Splits the foreground as it was read (never a part an earlier
    // comparison left): the newer part stays in front, the older goes behind,
    // and the notice says what each holds. False, with both sets kept and the
    // reason in the notice, when a part would be empty.
    bool compareSolves(const CompareSpec &comparison);

    // Asks for a range of solves ("From", "To": numbers or dates) within
    // `limits`; nothing when cancelled.
    using RangePrompt = std::function<std::optional<std::pair<QString, QString>>(
        QWidget *parent, const RangeLimits &limits)>;
    void setRangePrompt(RangePrompt prompt);

    void setColorPicker(ColorPicker picker);
    void setSavePrompts(std::unique_ptr<SavePrompts> prompts);

    // Asks the user for a target time in seconds, starting at `initial`;
    // nothing when cancelled.
    using TargetPrompt = std::function<std::optional<double>(QWidget *parent, double initial)>;
    void setTargetPrompt(TargetPrompt prompt);

    // "Fit to the Solves": sets Trim so that the axis ends past the bulk of
    // what the curves show, short of the slow outliers (FitTrim).
    void fitTrim();
    QAction *fitTrimAction() const { return fitAction; }

    // Pins a goal time on the chart (kept between runs), or removes it.
    void setTargetTime(std::optional<float> seconds);
    std::optional<float> targetTime() const { return scene.view().targetTime; }
    // "Set Target Time…" and "Remove Target Line", for the chart's context menu.
    QList<QAction *> targetActions() const;
    // Paste, drop and open, and the files of the command line.
    DataSetLoader *dataSetLoader() const { return loader; }
    // Follows the pointer over the chart area.
    ChartPointer *chartPointer() const { return pointer; }

    // How often the kept chart was rebuilt: derives from the times, and
    // layouts (whole, or of the target alone). A paint that only draws the
    // kept chart, as a hover does, adds to neither.
    using ChartWork = ChartScene::Work;
    ChartWork chartWork() const { return scene.work(); }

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
    void chooseColor(ChartSet set, const QString &title);
    void setUpChartMenu();
    void copyChart(qreal scale);
    void saveChart(qreal scale);
    void askTargetTime();
    void setUpShowMenu(ChartContextMenu &menu);
    void showSessionDetails();
    void updatePhaseMenu();
    void choiceChanged();
    void setUpSolvesMenus(QMenu &menu);
    void updateCompareMenu();
    void setUpProgressMenu(QMenu &menu);
    void updateProgressMenu();
    void setProgressGrouping(std::optional<GroupingSpec> grouping);
    void nextProgressGrouping();
    void setWindow(std::optional<int> last, std::optional<SolveBound> from,
                   std::optional<SolveBound> to);
    void askRange();
    // The notice of a setting that could not be stored.
    void tellNotStored(bool stored, const QString &message);

    std::unique_ptr<TimesDistributionForm> form;
    // The data sets, the controls' values and what is kept of the chart.
    ChartScene scene;
    GaveWay describedGaveWay; // what the accessible description says gave way
    std::optional<QString> storedTitle; // as the store held it at the start
    QString startTitle; // as the window showed it at the start
    std::optional<QString> staleDefaultTitle; // a default an earlier build stored

    ColorPicker colorPicker;
    std::unique_ptr<SavePrompts> savePrompts;
    TargetPrompt targetPrompt;
    ChartPointer *pointer = nullptr;
    QAction *setTargetAction = nullptr;
    QAction *removeTargetAction = nullptr;
    QList<QAction *> figureActions;
    QAction *detailsAction = nullptr;
    QAction *clockAction = nullptr;
    QAction *fitAction = nullptr;
    QMenu *phases = nullptr;
    QActionGroup *phaseGroup = nullptr; // the Phase menu's entries, one checked
    QMenu *solves = nullptr;
    QMenu *comparisons = nullptr;
    std::vector<std::pair<QAction *, CompareSpec>> compareActions;
    QMenu *progressMenu = nullptr;
    // Off first, then the groupings in the menu's order.
    std::vector<std::pair<QAction *, std::optional<GroupingSpec>>> progressActions;
    RangePrompt rangePrompt;
    DataSetLoader *loader = nullptr; // a child: paste, drop and open
};

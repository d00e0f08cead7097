// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartCaption.h"
#include "chart/ChartData.h"
#include "chart/ChartLayout.h"
#include "chart/ChartState.h"
#include "chart/CurveLayers.h"
#include "chart/HoverReadout.h"
#include "chart/ProgressChart.h"
#include "stats/Attempt.h"
#include "stats/FigureChoice.h"
#include "stats/ProgressGroups.h"
#include "stats/SolveWindow.h"
#include "stats/TimeList.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QPaintDevice;
class QPainter;

// One chart and what is kept of it between paints: the data derived from the
// times, the layout for the screen and the drawn curves. Each input has its
// setter, and each setter throws away only what its input changes; a paint
// rebuilds what is missing and draws. Images for exports are drawn from the
// same inputs without touching what is kept for the screen.
class ChartScene
{
public:
    ChartScene();

    // The times of a list without attempts (pasted text, a state): each a
    // valid attempt, in order.
    void setTimes(ChartSet set, TimeList times);
    // A set's attempts in solve order, DNFs in place, and the names of their
    // phases: what the curves show is taken from them by the figure choice.
    void setAttempts(ChartSet set, AttemptList attempts, std::vector<std::string> phaseNames = {});
    // What both sets' curves show, the phase and the window of solves; the
    // two sets are chosen side by side.
    void setFigureChoice(const FigureChoice &choice);
    // Splits the foreground as it was read, never a part a comparison left on
    // screen: the newer part in front, the older behind, each named in the
    // caption. A comparison that would leave a part empty changes nothing
    // and says why.
    CheckedComparison compare(const CompareSpec &comparison, int utcOffsetMinutes);
    // Why `comparison` cannot be made now; nothing when it can.
    std::optional<CompareProblem> compareProblem(const CompareSpec &comparison,
                                                 int utcOffsetMinutes) const;
    // The foreground's attempts as they were read, before any comparison.
    const AttemptList &readAttempts() const;
    // The compared part a set holds, if it holds one.
    const std::optional<ComparedPart> &comparedPart(ChartSet set) const { return input(set).part; }
    void setShownFigure(ShownFigure figure);
    // Draws each set group by group as a ridge chart instead of the curves;
    // nothing draws the curves again.
    void setProgressGrouping(std::optional<GroupingSpec> grouping);
    const std::optional<GroupingSpec> &progressGrouping() const { return progressBy; }
    // The ridge chart drawn now: null while the curves are drawn, or when no
    // set falls into groups.
    const ProgressChart *progressChart() const;
    void setDetail(int detail);
    void setTrim(int trim);
    void setShowQuartiles(ChartSet set, bool showQuartiles);
    void setShowStats(bool showStats);
    void setTitle(const QString &title);
    void setTimeFormat(TimeFormat format);
    void setColor(ChartSet set, const QColor &color);
    // A time that is no target (see IsTargetTime) removes the target.
    void setTargetTime(std::optional<float> seconds);
    // The screen's chart area: its size and its device pixels per pixel.
    void setSize(QSize size);
    void setDevicePixelRatio(qreal ratio);
    // The font the chart's fonts are made from (ChartFonts::fromBase).
    void setBaseFont(const QFont &font);
    // Every input at once, deriving once. The state's times are what the
    // curves draw (its figure names them); the figure choice starts afresh.
    void setState(const ChartState &state);

    ChartState state() const;
    const ChartView &view() const { return shown; }
    // What the set's curve draws: the chosen figure's valid values.
    const TimeList &times(ChartSet set) const;
    const AttemptList &attempts(ChartSet set) const;
    const std::vector<std::string> &phaseNames(ChartSet set) const;
    const FigureChoice &figureChoice() const { return choice; }
    // Of the last choice: the set's valid solves without the chosen phase, and
    // whether the set has that phase at all.
    int phaseMissing(ChartSet set) const;
    bool phaseFound(ChartSet set) const;
    int detail() const { return detailValue; }
    int trim() const { return trimValue; }
    const ChartFonts &fonts() const { return chartFonts; }
    const ChartData &data() const { return derived; }
    // The screen's layout as the last paint drew it; null before the first
    // paint and after an input changed it.
    const ChartLayout *layout() const;

    // The chart on the screen at the set size, measured on the painter's
    // device: from the kept layout and, on a device of the set pixel ratio,
    // the kept curves.
    void paint(QPainter &painter);
    // The chart at the painter's viewport, laid out and drawn afresh: for
    // exports and one-off pictures. Keeps nothing.
    void render(QPainter &painter) const;
    // A transparent image of `size` with `ratio` device pixels per pixel,
    // rendered as above, holding size * ratio plain pixels (ratio 1).
    QImage render(QSize size, qreal ratio) const;

    // The hover readout for `point` on the screen's chart, its label laid
    // out; nothing off the plot or before the first paint.
    std::optional<HoverReadout> readoutAt(QPointF point) const;
    // Draws a readout of readoutAt over the painted screen chart.
    void paintReadout(QPainter &painter, const HoverReadout &readout) const;

    // How often each stage was rebuilt, for tests that check that a change
    // rebuilds only what it invalidates.
    struct Work
    {
        int derives = 0; // all of the data, or the curves after Detail or Trim
        int layouts = 0; // the whole screen layout
        int targetLayouts = 0; // only the texts of the screen layout (title, panel, target)
        int layerDraws = 0; // curves drawn into the kept layers
        int fontDerives = 0; // ChartFonts made from a new base font
    };
    Work work() const;

private:
    // A set's inputs apart from the chart's: its attempts, and what the
    // choice left of them.
    struct SetInput
    {
        AttemptList attempts;
        std::vector<std::string> phaseNames;
        int phaseMissing = 0;
        bool phaseFound = true;
        std::optional<ComparedPart> part; // set by a comparison, until the set is replaced
    };
    SetInput &input(ChartSet set) { return set == ChartSet::Main ? mainInput : secondInput; }
    const SetInput &input(ChartSet set) const
    {
        return set == ChartSet::Main ? mainInput : secondInput;
    }
    void choose(ChartSet set);
    void chooseBoth();
    void updateCaption();
    void rederive();
    // The view's streaks at its target, from the attempts the figures were chosen from.
    void updateStreaks();
    void rederiveCurves();
    void invalidateLayout()
    {
        laidOut.reset();
        progress.reset();
    }
    std::optional<ProgressChart> makeProgress() const;
    void layOutFor(const QPaintDevice &device);

    TimeList mainTimes;
    TimeList secondTimes;
    SetInput mainInput;
    SetInput secondInput;
    // The foreground as read while a comparison's part stands in for it.
    std::optional<SetInput> readMain;
    FigureChoice choice;
    int detailValue = kDetailDefault;
    int trimValue = kTrimDefault;
    ChartView shown;
    QSize screenSize;
    qreal pixelRatio = 1.0;
    QFont baseFont;
    ChartFonts chartFonts;

    ChartData derived;
    // The screen's layout, and the resolution its text was measured at.
    std::optional<ChartLayout> laidOut;
    int layoutDpiX = 0;
    int layoutDpiY = 0;
    bool textsStale = false;
    // Measures text at the layout's resolution between paints (the hover
    // label), when no device of the screen is at hand.
    QImage metricsDevice;
    CurveLayers layers;
    Work counts;
    std::optional<GroupingSpec> progressBy;
    // The ridge chart of the screen, rebuilt when an input changes it.
    mutable std::optional<ProgressChart> progress;
};

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/ChartScene.h"

#include "chart/ChartPainter.h"
#include "chart/ProgressPainter.h"
#include "chart/RasterLayer.h"
#include "chart/TextLayout.h"
#include "stats/WorkerPool.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QStringList>

#include <array>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// The metres of an inch, as QImage keeps its resolution.
constexpr double kInchInMetres = 0.0254;

// Entry i of the result is time i; the other fields of each attempt keep their defaults.
AttemptList AttemptsOf(const TimeList &times)
{
    AttemptList attempts(times.size());
    for (std::size_t i = 0; i < times.size(); ++i)
        attempts[i].seconds = times[i];
    return attempts;
}

// The window's solves of a set: the groups are cut by date or count after it.
FigureChoice WindowOnly(const FigureChoice &choice)
{
    // Date and count limits stay, while the figure becomes the single solve and the phase is
    // dropped. The result is still solves, from which makeProgress() works out the wanted figure
    // inside each group.
    FigureChoice window = choice;
    window.figure = ShownFigure::Single;
    window.phase.clear();
    return window;
}

// The counterpart of WindowOnly(): once the window has been applied to the whole set, leaving it
// in would apply it a second time to each group on its own.
FigureChoice WithoutWindow(FigureChoice choice)
{
    choice.last.reset();
    choice.from.reset();
    choice.to.reset();
    return choice;
}

QString ProgressCaption(const GroupingSpec &grouping)
{
    // The first argument of translate() is the context under which the translations are filed, so
    // it must match theirs. The count case leaves the switch for the shared return below, where
    // 1000 becomes "1,000" in an English locale.
    switch (grouping.kind) {
    case GroupingSpec::Kind::Month:
        //: The caption of the progress chart: one ridge for each calendar month.
        return QCoreApplication::translate("TimesDistributionDialog", "By month");
    case GroupingSpec::Kind::Week:
        //: The caption of the progress chart: one ridge for each week.
        return QCoreApplication::translate("TimesDistributionDialog", "By week");
    case GroupingSpec::Kind::Count:
        break;
    }
    //: The caption of the progress chart: one ridge for each run of %1 solves
    //: (100 or 1 000, written as the language groups counts).
    return QCoreApplication::translate("TimesDistributionDialog", "Every %1 solves")
        .arg(QLocale().toString(grouping.count));
}

} // namespace

// Data runs one way: the attempts of each set, the figures chosen from them in `mainTimes` and
// `secondTimes`, then `derived`, `laidOut` and the paint. A setter enters at the stage it changes.
// Members are initialised in the order the class declares them, so the base font, times, detail
// and trim must be declared before the members computed from them here.
ChartScene::ChartScene()
    : chartFonts(ChartFonts::fromBase(baseFont))
    , derived(Derive(mainTimes, secondTimes, detailValue, trimValue))
    , metricsDevice(1, 1, QImage::Format_ARGB32_Premultiplied)
{
    shown.mainColor = DefaultMainColor();
    shown.secondColor = DefaultSecondColor();
    // Accounts for the fromBase() call in the initialiser list.
    counts.fontDerives = 1;
}

void ChartScene::setTimes(ChartSet set, TimeList times)
{
    SetInput &in = input(set);
    // The attempts are kept even when the times are shown as they are, so that a later figure
    // choice has something to choose from. They must be built before `times` is moved from below.
    in.attempts = AttemptsOf(times);
    in.phaseNames.clear();
    in.part.reset();
    // `readMain` holds the main set as it was before compare() split it. New main solves make it
    // obsolete; a new background does not.
    if (set == ChartSet::Main)
        readMain.reset();
    if (choice.isPlain()) {
        (set == ChartSet::Main ? mainTimes : secondTimes) = std::move(times);
        (set == ChartSet::Main ? shown.mainDnfFigures : shown.secondDnfFigures) = 0;
    } else {
        choose(set);
    }
    updateCaption();
    rederive();
}

void ChartScene::setAttempts(ChartSet set, AttemptList attempts,
                             std::vector<std::string> phaseNames)
{
    SetInput &in = input(set);
    in.attempts = std::move(attempts);
    in.phaseNames = std::move(phaseNames);
    in.part.reset();
    if (set == ChartSet::Main)
        readMain.reset();
    // Goes through choose() even for a plain choice, unlike setTimes(), because the attempts have
    // to be turned into times and their DNFs counted.
    choose(set);
    updateCaption();
    rederive();
}

void ChartScene::setFigureChoice(const FigureChoice &figureChoice)
{
    if (figureChoice == choice)
        return;
    choice = figureChoice;
    // Both sets take the same figure here. They are stored apart because setState() takes both
    // from the given state, where they may differ.
    shown.figure = choice.figure;
    shown.secondFigure = choice.figure;
    chooseBoth();
    updateCaption();
    rederive();
}

// After a comparison `mainInput` holds only the newer part. Going back to `readMain` lets the next
// comparison split all the solves again instead of a part of them.
const AttemptList &ChartScene::readAttempts() const
{
    return readMain ? readMain->attempts : mainInput.attempts;
}

std::optional<CompareProblem> ChartScene::compareProblem(const CompareSpec &comparison,
                                                         int utcOffsetMinutes) const
{
    const AttemptList &attempts = readAttempts();
    // The count alone settles most; a month needs the parts.
    if (attempts.size() < SolvesNeeded(comparison))
        return CompareProblem::TooFewSolves;
    if (comparison.kind != CompareSpec::Kind::Month)
        return std::nullopt;
    // The same check that compare() makes, but only its problem is returned and the scene stays as
    // it is.
    return CompareSolvesChecked(attempts, comparison, utcOffsetMinutes).problem;
}

CheckedComparison ChartScene::compare(const CompareSpec &comparison, int utcOffsetMinutes)
{
    // Must come before the move below, which empties the very list that readAttempts() refers to.
    CheckedComparison checked = CompareSolvesChecked(readAttempts(), comparison, utcOffsetMinutes);
    // Without parts the scene is left untouched, and the caller finds the reason in the result.
    if (!checked.parts)
        return checked;
    // A repeated comparison takes the set kept from the first one; a first comparison takes the
    // main input itself. Both inputs are then replaced, so an earlier background set is dropped.
    SetInput read = readMain ? std::move(*readMain) : std::move(mainInput);
    // Copied: the caller's parts still say what each holds.
    const SolveComparison &parts = *checked.parts;
    // Both parts get the phase names of the set they were cut from. The 0 and true are only
    // starting values for the phase results, which chooseBoth() overwrites.
    secondInput = {parts.older.attempts, read.phaseNames, 0, true,
                   OlderPart(parts.older, comparison)};
    mainInput = {parts.newer.attempts, read.phaseNames, 0, true,
                 NewerPart(parts.newer, comparison)};
    // Moved only after both parts have copied the phase names out of it.
    readMain = std::move(read);
    chooseBoth();
    updateCaption();
    rederive();
    return checked;
}

// Reads the choice, the background's figure and both sets' parts, so it has to run again after a
// change to any of them. It asks for no new layout itself; its callers go on to rederive(), which
// does.
void ChartScene::updateCaption()
{
    CaptionInput caption;
    caption.choice = choice;
    caption.secondFigure = shown.secondFigure;
    caption.mainPart = mainInput.part;
    caption.secondPart = secondInput.part;
    if (!choice.phase.empty()) {
        // The foreground names the phase, else the background.
        for (const ChartSet set : {ChartSet::Main, ChartSet::Second}) {
            const SetInput &in = input(set);
            caption.phase = FindPhaseChoice(PhaseChoices(in.attempts, in.phaseNames), choice.phase);
            if (caption.phase)
                break;
        }
    }
    shown.caption = ChartCaption(caption);
}

void ChartScene::setShownFigure(ShownFigure figure)
{
    // Starts from the current choice, so the window and the phase survive a change of figure.
    FigureChoice changed = choice;
    changed.figure = figure;
    setFigureChoice(changed);
}

void ChartScene::setProgressGrouping(std::optional<GroupingSpec> grouping)
{
    // No value turns the progress chart off, and the distribution is painted again.
    if (grouping == progressBy)
        return;
    progressBy = grouping;
    invalidateLayout();
}

// Made at the first request and then kept until it is reset. Null means that no grouping is set or
// that neither set gave a group; paint() and render() then draw the distribution instead.
const ProgressChart *ChartScene::progressChart() const
{
    if (!progressBy)
        return nullptr;
    if (!progress)
        progress = makeProgress();
    return progress ? &*progress : nullptr;
}

// For each set: cut the window, split what is left into groups, and work out the figures group by
// group. The ranges and ridges come last because they need the values of both sets.
std::optional<ProgressChart> ChartScene::makeProgress() const
{
    struct Grouped
    {
        ChartSet set;
        TimeList whole;
        std::vector<ProgressGroupValues> groups;
    };
    std::vector<Grouped> grouped;
    const QLocale locale = GroupNameLocale();
    for (const ChartSet set : {ChartSet::Main, ChartSet::Second}) {
        const SetInput &in = input(set);
        FigureChoice setChoice = choice;
        setChoice.figure = set == ChartSet::Main ? shown.figure : shown.secondFigure;
        // The copy through ChosenAttempts() is only needed when the choice has a limit; otherwise
        // the attempts are grouped as they stand.
        const AttemptList windowed = setChoice.last || setChoice.from || setChoice.to
            ? ChosenAttempts(in.attempts, in.phaseNames, WindowOnly(setChoice))
            : in.attempts;
        const std::optional<SolveGrouping> grouping =
            GroupSolves(windowed, *progressBy, setChoice.utcOffsetMinutes);
        // A set without groups is left out entirely, so the first entry of `grouped` may be the
        // background.
        if (!grouping || grouping->groups.empty())
            continue;
        const FigureChoice perGroup = WithoutWindow(setChoice);
        Grouped result{set, {}, {}};
        for (const SolveGroup &group : grouping->groups) {
            // The figure is chosen from one group's attempts at a time, so a figure taken over
            // several solves does not reach across the border between two groups.
            TimeList values = ChooseFigures(group.part.attempts, in.phaseNames, perGroup).values;
            // The values are copied into `whole` before the next line moves them away. `whole`
            // ends up holding the values of all groups, in group order.
            result.whole.insert(result.whole.end(), values.begin(), values.end());
            result.groups.push_back({GroupLabel(group, locale), std::move(values)});
        }
        grouped.push_back(std::move(result));
    }
    if (grouped.empty())
        return std::nullopt;
    ProgressChart chart;
    // One range for both sets, from the values of all their groups, puts every ridge on the same
    // time axis. With a single set left, an empty list takes the second place.
    chart.range = SharedTimeRange(grouped.front().whole,
                                  grouped.size() > 1 ? grouped[1].whole : TimeList{}, trimValue);
    chart.timeFormat = shown.timeFormat;
    chart.title = shown.title;
    chart.caption.push_back(ProgressCaption(*progressBy));
    for (const CaptionLine &line : shown.caption)
        chart.caption.push_back(line.text);
    for (const Grouped &set : grouped)
        chart.sets.push_back(
            MakeProgressSet(set.set, set.whole, set.groups, chart.range, detailValue));
    return chart;
}

// Writes only what belongs to `set`: its times, DNF count and phase results. chooseBoth() depends
// on this, so anything shared by the sets must not be written here.
void ChartScene::choose(ChartSet set)
{
    SetInput &in = input(set);
    ChosenFigures chosen = ChooseFigures(in.attempts, in.phaseNames, choice);
    (set == ChartSet::Main ? mainTimes : secondTimes) = std::move(chosen.values);
    (set == ChartSet::Main ? shown.mainDnfFigures : shown.secondDnfFigures) = chosen.dnfCount;
    in.phaseMissing = chosen.phaseMissing;
    in.phaseFound = chosen.phaseFound;
}

void ChartScene::chooseBoth()
{
    // The two sets are independent; each figure is linear in its attempts.
    const std::array<std::function<void()>, 2> jobs{[this] { choose(ChartSet::Main); },
                                                    [this] { choose(ChartSet::Second); }};
    // The jobs write to different members and only read `choice`. Callers use the times right
    // afterwards, so both jobs must have finished when this returns.
    RunConcurrently(jobs);
}

// Detail and trim change neither the times nor the target, so the streaks stay valid and only the
// curves are derived again.
void ChartScene::setDetail(int detail)
{
    if (detail == detailValue)
        return;
    detailValue = detail;
    rederiveCurves();
}

void ChartScene::setTrim(int trim)
{
    if (trim == trimValue)
        return;
    trimValue = trim;
    rederiveCurves();
}

void ChartScene::setShowQuartiles(ChartSet set, bool showQuartiles)
{
    bool &current = set == ChartSet::Main ? shown.showMainQuartiles : shown.showSecondQuartiles;
    if (current == showQuartiles)
        return;
    current = showQuartiles;
    invalidateLayout();
}

void ChartScene::setShowStats(bool showStats)
{
    if (shown.showStats == showStats)
        return;
    shown.showStats = showStats;
    invalidateLayout();
}

void ChartScene::setTimeFormat(TimeFormat format)
{
    if (shown.timeFormat == format)
        return;
    shown.timeFormat = format;
    // The axis' labels may take another step: the whole layout, not only its texts.
    invalidateLayout();
}

void ChartScene::setTitle(const QString &title)
{
    if (shown.title == title)
        return;
    shown.title = title;
    // The curves do not depend on the title, so a layout already made is kept and layOutFor() only
    // places its texts again. The progress chart holds its own copy of the title and has to be
    // made anew.
    textsStale = true;
    progress.reset();
}

// Colours are read when painting and play no part in the layout, so nothing is marked stale here.
void ChartScene::setColor(ChartSet set, const QColor &color)
{
    // The kept layers know the colour they were drawn in.
    (set == ChartSet::Main ? shown.mainColor : shown.secondColor) = color;
}

void ChartScene::setTargetTime(std::optional<float> seconds)
{
    // Normalised before the comparison, because the stored target is in that form too; otherwise
    // an equal target could look like a change.
    seconds = TargetTimeOf(seconds);
    if (shown.targetTime == seconds)
        return;
    shown.targetTime = seconds;
    // The streaks are counted against the target, so they must follow it before the texts are laid
    // out.
    updateStreaks();
    textsStale = true;
}

void ChartScene::setSize(QSize size)
{
    if (size == screenSize)
        return;
    screenSize = size;
    invalidateLayout();
}

void ChartScene::setDevicePixelRatio(qreal ratio)
{
    // The layout is in pixels of the chart; the kept layers check the ratio
    // they were drawn at themselves.
    pixelRatio = ratio;
}

void ChartScene::setBaseFont(const QFont &font)
{
    if (font == baseFont)
        return;
    baseFont = font;
    chartFonts = ChartFonts::fromBase(baseFont);
    ++counts.fontDerives;
    invalidateLayout();
}

void ChartScene::setState(const ChartState &state)
{
    mainTimes = state.mainTimes;
    secondTimes = state.secondTimes;
    // The state carries finished times, so these stand in as the attempts. The choice is reset
    // below, as the times are to be shown as given and not chosen from again.
    mainInput = {AttemptsOf(mainTimes), {}, 0, true, std::nullopt};
    secondInput = {AttemptsOf(secondTimes), {}, 0, true, std::nullopt};
    choice = {};
    detailValue = state.detail;
    trimValue = state.trim;
    readMain.reset();
    // Takes only the view part of the state; its times, detail and trim were stored above.
    shown = static_cast<const ChartView &>(state);
    shown.targetTime = TargetTimeOf(shown.targetTime);
    // Has to come before the state's streaks are taken over, since it counts streaks itself and
    // would overwrite them.
    rederive();
    // The state's times have lost their DNFs: its own streaks count them.
    shown.mainStreaks = state.mainStreaks;
    shown.secondStreaks = state.secondStreaks;
}

// Holds the chosen times, not the attempts, phase names or choice behind them, so setState() with
// this result cannot bring those back.
ChartState ChartScene::state() const
{
    ChartState state;
    static_cast<ChartView &>(state) = shown;
    state.mainTimes = mainTimes;
    state.secondTimes = secondTimes;
    state.detail = detailValue;
    state.trim = trimValue;
    return state;
}

const TimeList &ChartScene::times(ChartSet set) const
{
    return set == ChartSet::Main ? mainTimes : secondTimes;
}

// Null while nothing is laid out. The pointer refers to the scene's own layout, which a later
// paint may change or replace.
const ChartLayout *ChartScene::layout() const
{
    return laidOut ? &*laidOut : nullptr;
}

const AttemptList &ChartScene::attempts(ChartSet set) const
{
    return input(set).attempts;
}

const std::vector<std::string> &ChartScene::phaseNames(ChartSet set) const
{
    return input(set).phaseNames;
}

int ChartScene::phaseMissing(ChartSet set) const
{
    return input(set).phaseMissing;
}

bool ChartScene::phaseFound(ChartSet set) const
{
    return input(set).phaseFound;
}

ChartScene::Work ChartScene::work() const
{
    Work work = counts;
    // The layers count their own draws. Curves drawn into the temporary layers of paint() and
    // render() are not included.
    work.layerDraws = layers.drawnCount();
    return work;
}

void ChartScene::rederive()
{
    derived = Derive(mainTimes, secondTimes, detailValue, trimValue);
    ++counts.derives;
    updateStreaks();
    invalidateLayout();
}

void ChartScene::updateStreaks()
{
    for (const ChartSet set : {ChartSet::Main, ChartSet::Second}) {
        std::optional<TargetStreaks> &streaks =
            set == ChartSet::Main ? shown.mainStreaks : shown.secondStreaks;
        const SetInput &in = input(set);
        streaks.reset();
        // Counted over the chosen attempts instead of `mainTimes` or `secondTimes`, from which the
        // DNFs are gone. Without a target or attempts the streaks stay empty.
        if (shown.targetTime && !in.attempts.empty())
            streaks = StreaksAtOrUnder(
                GetRollingFigures(ChosenAttempts(in.attempts, in.phaseNames, choice), choice.figure)
                    .values,
                *shown.targetTime);
    }
}

void ChartScene::rederiveCurves()
{
    // Updates `derived` in place, so it must already have been derived from these same times;
    // after a change of times rederive() is needed.
    RederiveCurves(derived, mainTimes, secondTimes, detailValue, trimValue);
    ++counts.derives;
    invalidateLayout();
}

void ChartScene::layOutFor(const QPaintDevice &device)
{
    const int dpiX = device.logicalDpiX();
    const int dpiY = device.logicalDpiY();
    // Texts are measured at the device's resolution, so a device with another DPI needs a whole
    // new layout even if nothing else changed.
    if (!laidOut || dpiX != layoutDpiX || dpiY != layoutDpiY) {
        laidOut = LayOut(derived, shown, screenSize, chartFonts, &device);
        ++counts.layouts;
        layoutDpiX = dpiX;
        layoutDpiY = dpiY;
        // Gives the scene's own image the device's resolution, so that readoutAt() can measure
        // texts without a painter. 96 DPI is 96 / 0.0254 ≈ 3779.5, stored as 3780 dots per metre.
        metricsDevice.setDotsPerMeterX(static_cast<int>(std::lround(dpiX / kInchInMetres)));
        metricsDevice.setDotsPerMeterY(static_cast<int>(std::lround(dpiY / kInchInMetres)));
        // A full layout places the texts as well, so a pending text change is settled with it.
        textsStale = false;
    } else if (textsStale) {
        LayOutTexts(*laidOut, derived, shown, chartFonts, &device);
        ++counts.targetLayouts;
        textsStale = false;
    }
}

void ChartScene::paint(QPainter &painter)
{
    // The progress chart replaces the distribution altogether, and the kept layout is not brought
    // up to date meanwhile.
    if (const ProgressChart *chart = progressChart()) {
        PaintProgress(painter, *chart, shown, screenSize);
        return;
    }
    layOutFor(*painter.device());
    // A paint at another pixel ratio (a grab at 2x, say) draws its own curves
    // and keeps those of the screen.
    if (LayerPixelRatio(painter) == pixelRatio) {
        PaintChart(painter, *laidOut, shown, layers);
    } else {
        CurveLayers once;
        PaintChart(painter, *laidOut, shown, once);
    }
}

// Lays the chart out afresh for the painter's viewport and leaves the kept layout, layers and
// counters alone, so a picture of another size does not disturb the one on screen.
void ChartScene::render(QPainter &painter) const
{
    if (const ProgressChart *chart = progressChart()) {
        PaintProgress(painter, *chart, shown, painter.viewport().size());
        return;
    }
    const ChartLayout layout =
        LayOut(derived, shown, painter.viewport().size(), chartFonts, painter.device());
    CurveLayers once;
    PaintChart(painter, layout, shown, once);
}

QImage ChartScene::render(QSize size, qreal ratio) const
{
    // Sized in device pixels: 300 by 200 at a ratio of 1.5 gives 450 by 300.
    QImage image(qRound(size.width() * ratio), qRound(size.height() * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage has undefined contents, and the card's rounded corners leave pixels that
    // nothing paints.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // The painter of an image with a ratio reports the device pixels as
        // its viewport; the chart lays itself out by the viewport.
        painter.setViewport(QRect(QPoint(0, 0), size));
        // Window and viewport are equal, so the chart's coordinates map one to one and only the
        // image's ratio scales them.
        painter.setWindow(QRect(QPoint(0, 0), size));
        render(painter);
    }
    // Done once the block has ended the painter. The caller gets a plain image whose size is its
    // real pixel count.
    image.setDevicePixelRatio(1.0);
    return image;
}

std::optional<HoverReadout> ChartScene::readoutAt(QPointF point) const
{
    // Readouts are measured against the kept layout of the distribution, so there are none before
    // it exists or while the progress chart is shown.
    if (!laidOut || progressChart())
        return std::nullopt;
    std::optional<HoverReadout> readout = ReadoutAt(*laidOut, derived, point);
    if (readout) {
        readout->sets = SharesAt(derived, shown, readout->seconds);
        readout->figure = shown.figure;
        readout->secondFigure = shown.secondFigure;
        readout->timeFormat = shown.timeFormat;
        // Comes last, when the shares, figures and time format are filled in. `metricsDevice` has
        // the resolution the layout was made at, so the label is measured like the chart's other
        // texts.
        LayOutReadoutLabel(*readout, *laidOut, &metricsDevice);
    }
    return readout;
}

void ChartScene::paintReadout(QPainter &painter, const HoverReadout &readout) const
{
    // Expects a readout from readoutAt() for this same layout, as its positions are those of that
    // layout.
    if (laidOut)
        PaintHoverReadout(painter, *laidOut, shown, readout);
}

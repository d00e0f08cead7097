// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/TargetLine.h"

#include "chart/ChartData.h"
#include "chart/ChartState.h"
#include "chart/ChartStyle.h"
#include "chart/FigureFormat.h"
#include "chart/LabelPlacement.h"
#include "chart/TextGeometry.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Half a pixel of slack, so a target on the axis's last second still counts
// as on the axis despite rounding.
constexpr double kOnAxisSlack = 0.5;

double PlotRight(const TimeScale &scale)
{
    return double(kPlotLeft + scale.plotWidth);
}

} // namespace

// Gives the target's x on the axis, or nothing when the time is not finite or lies more than half
// a pixel beyond either end. An x within the slack is returned as it is, not clamped to the plot.
std::optional<double> TargetLineX(const TimeScale &scale, float seconds)
{
    if (!std::isfinite(seconds))
        return std::nullopt;
    const double x = double(scale.xOf(double(seconds)));
    if (x < kPlotLeft - kOnAxisSlack || x > PlotRight(scale) + kOnAxisSlack)
        return std::nullopt;
    return x;
}

// Builds the label's text from the top: the target's time, then for each set its share and, if
// there is room for the long form, its streaks. The head belongs to no set, so its set stays
// empty; the other rows carry theirs.
std::vector<LabelRow> TargetRows(const TimeScale &scale, float seconds,
                                 const std::vector<SetShare> &sets, bool compact,
                                 ShownFigure figure, ShownFigure secondFigure,
                                 TimeFormat timeFormat)
{
    QString head = QCoreApplication::translate("TimesDistributionDialog", "Target %1")
                       .arg(FormatReadoutTime(seconds, timeFormat));
    // Off the axis, an arrow points to the side the target lies on: with the axis starting at 10
    // s, a target of 8 s gets the left arrow in front of its text.
    if (!TargetLineX(scale, seconds))
        head = double(seconds) < double(scale.lower) ? QStringLiteral("← ") + head
                                                     : head + QStringLiteral(" →");
    std::vector<LabelRow> rows{{head, std::nullopt}};
    for (const SetShare &set : sets) {
        rows.push_back(
            {compact ? FormatSharePercent(set.share)
                     : FormatShare(set.share, set.set == ChartSet::Main ? figure : secondFigure),
             set.set});
        if (set.streaks && !compact)
            //: Under a set's share in the target's label: the longest run of
            //: solves in a row at or under the target (%1) and the run up to
            //: the last solve (%2). Keep it short.
            rows.push_back(
                {QCoreApplication::translate("TimesDistributionDialog", "Streak %1 · now %2")
                     .arg(FormatCount(static_cast<std::size_t>(set.streaks->longest)),
                          FormatCount(static_cast<std::size_t>(set.streaks->current))),
                 set.set});
    }
    return rows;
}

// Tries a list of places in order of preference and returns the first that is inside the bounds,
// clear of the texts and off the marker lines. Failing that it returns the first place that only
// crosses a marker, and an empty rectangle when there is none, which PaintTarget takes as no
// label.
QRectF PlaceTargetLabel(QSizeF size, double guideX, const ChartLayout &layout,
                        const std::vector<QRectF> &avoid, const std::vector<QLineF> &lines,
                        bool offCurves)
{
    QRectF bounds = LabelBounds(layout);
    // Keeps the label above the axis line: half the line's width plus the text clearance.
    if (layout.scale)
        bounds.setBottom(double(layout.baseline.y1()) - kBaselineWidth / 2 - kTextClearance);
    // The clamps further down also rely on this, as a label wider than the bounds would give them
    // a lower limit above the upper one.
    if (size.width() > bounds.width() || size.height() > bounds.height())
        return {};
    // Beside the guide at the top of the card or of the plot, or lower, just
    // below a text in the way; on the guide's right, else on its left; where
    // the curves run there, further aside, as long as it keeps above them.
    const double top = double(layout.plot.top()) + kLabelPadding;
    std::vector<double> tops{bounds.top(), top};
    for (const QRectF &text : avoid) {
        const double below = text.bottom() + kLabelGap;
        if (below > top)
            tops.push_back(below);
    }
    std::sort(tops.begin(), tops.end());
    // Treats each line as vertical, running down from y1 to y2, and widens the box sideways by the
    // text clearance.
    const auto crossesLine = [&lines](const QRectF &box) {
        return std::any_of(lines.begin(), lines.end(), [&box](const QLineF &line) {
            return line.x1() >= box.left() - kTextClearance
                && line.x1() <= box.right() + kTextClearance && line.y1() < box.bottom()
                && line.y2() > box.top();
        });
    };
    std::optional<QRectF> crossing;
    // Every height is tried before the label moves further from the guide. For a label 80 wide the
    // extra distance is 0, then 40, then 80.
    for (const double shift : {0.0, 0.5, 1.0}) {
        for (const double y : tops) {
            // The heights are sorted, so once one reaches too low all later ones do too.
            if (y + size.height() > bounds.bottom())
                break;
            const QRectF beside = PlaceLabel(size, guideX, y + size.height() / 2.0, bounds);
            // PlaceLabel picks the side itself; it is read back here so that a shift leads away
            // from the guide and the other candidate takes the opposite side.
            const bool right = beside.left() > guideX;
            const double aside = shift * size.width();
            QRectF near = beside;
            near.moveLeft(std::clamp(beside.left() + (right ? aside : -aside), bounds.left(),
                                     bounds.right() - size.width()));
            QRectF other = beside;
            other.moveLeft(std::clamp(right ? guideX - kLabelGap - size.width() - aside
                                            : guideX + kLabelGap + aside,
                                      bounds.left(), bounds.right() - size.width()));
            for (const QRectF &box : {near, other}) {
                if (!Inside(box, bounds) || !ClearOf(box, avoid, kTextClearance)
                    || (offCurves && !AboveCurves(box, layout)))
                    continue;
                if (!crossesLine(box))
                    return box;
                if (!crossing)
                    crossing = box;
            }
        }
        // A place across a marker but close to the guide is preferred to a clear one further
        // aside, so the search ends with the first shift that found either.
        if (crossing)
            break;
    }
    // Where every free place lies across a marker, the marker stops short of it.
    return crossing.value_or(QRectF());
}

// Gathers everything PaintTarget needs: the line if the target is on the axis, the rows, and the
// label's box. The layout must already hold its scale, texts and curves, since the label is placed
// around them.
std::optional<TargetMark> LayOutTarget(const ChartData &data, const ChartLayout &layout,
                                       const ChartView &view, const ChartFonts &fonts,
                                       const QPaintDevice *device, bool compact, bool offCurves)
{
    if (!view.targetTime || !std::isfinite(*view.targetTime) || !layout.scale)
        return std::nullopt;
    const TimeScale &scale = *layout.scale;
    TargetMark target;
    target.seconds = *view.targetTime;
    target.compact = compact;
    const std::optional<double> x = TargetLineX(scale, target.seconds);
    if (x) {
        // A 2 px line on whole pixels stays crisp.
        const double lineX = std::round(*x);
        target.line = QLineF(lineX, double(layout.plot.top()), lineX,
                             double(layout.plot.top() + layout.plot.height()));
        // The pieces start as the whole line; PaintTarget draws these and not the line itself.
        target.linePieces = {*target.line};
    }
    // The streaks come from the view, per set; a set without them gets no streak row.
    std::vector<SetShare> shares = SharesAt(data, view, target.seconds);
    for (SetShare &share : shares)
        share.streaks = share.set == ChartSet::Main ? view.mainStreaks : view.secondStreaks;
    target.rows = TargetRows(scale, target.seconds, shares, compact, view.figure, view.secondFigure,
                             view.timeFormat);
    // Measured in the stats font, the one PaintTarget draws the label with.
    const QSizeF size = LabelSize(MetricsFOf(fonts.statsFont, device), target.rows);
    // Off the axis, the label stands just inside the nearer end of the plot.
    const double guideX = x                            ? *x
        : double(target.seconds) < double(scale.lower) ? kPlotLeft - kLabelGap
                                                       : PlotRight(scale) + kLabelGap;
    std::vector<QRectF> avoid;
    // A target label already in the layout is skipped, or it would keep the new one from its own
    // place.
    for (const TextBox &text : TextBoxesOf(layout)) {
        if (text.kind != ChartText::TargetLabel)
            avoid.push_back(text.box);
    }
    std::vector<QLineF> markers;
    for (const std::optional<CurveShape> *shape : {&layout.second, &layout.main}) {
        if (*shape) {
            for (const QLine &line : (*shape)->markers)
                markers.emplace_back(line);
        }
    }
    target.labelBox = PlaceTargetLabel(size, guideX, layout, avoid, markers, offCurves);
    return target;
}

// Off the axis there are no pieces, so only the label is drawn. The painter's opacity and pen are
// left changed for the caller.
void PaintTarget(QPainter &painter, const TargetMark &target, const ChartFonts &fonts,
                 const ChartView &view)
{
    painter.setOpacity(1.0);
    painter.setPen(ChartPen(kTargetColor, kTargetWidth, Qt::DashDotLine));
    for (const QLineF &piece : target.linePieces)
        painter.drawLine(piece);
    if (!target.labelBox.isEmpty())
        DrawLabel(painter, target.labelBox, fonts.statsFont, target.rows, kTargetColor, view);
}

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartState.h"
#include "chart/ChartStyle.h"

#include <QLine>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QPaintDevice;
struct ChartData;

// The time axis in pixels: seconds to x (plot offset included) and back.
struct TimeScale
{
    float lower = 0.0f;
    float upper = 0.0f;
    int plotWidth = 0;

    // A range of one whole second (upper == lower) maps every time to the
    // left end of the plot.
    float xOf(double seconds) const;
    // The time at x; the lower end for a zero-span range or a plot without width.
    double timeAt(double x) const;
};

struct TickMark
{
    float x = 0.0f;
    QLine line; // across the baseline
    QRectF labelBox; // the label is centred in it and may overflow it
    QString label;
    QRectF textBox; // the label's own extent, centred in labelBox
};

struct QuartileLabel
{
    QRectF box; // exactly the text's extent; the text is centred in it
    QString text;
    int row = 0; // of the set's label rows, 0 the lowest
};

struct CurveShape
{
    ChartSet set = ChartSet::Main;
    QPainterPath path;
    // The outline's points in pixels, left to right: where texts over the
    // plot must not go.
    std::vector<QPointF> outline;
    // Where each marker stands: from the curve down to the baseline.
    std::vector<QLine> markers;
    // What is drawn of each marker (dashed): the line from the curve down to
    // the baseline, broken where a text lies across it.
    std::vector<std::vector<QLine>> markerPieces;
    // One per marker, in the same order; none when the labels gave way.
    std::vector<QuartileLabel> labels;
    std::vector<double> rowCentres; // the y of each of the set's label rows, lowest first
    // With both sets' labels shown, each is written in a dark shade of its
    // set's colour, so that a label tells which set it belongs to.
    bool keyed = false;
};

struct StatsBlock
{
    ChartSet set = ChartSet::Main;
    QStringList rows;
    std::vector<QPointF> baselines; // one per row
    QLineF key; // upright, beside the rows
};

// What gave way when the texts did not all fit, each step in the order they
// give way (see LayOut).
struct GaveWay
{
    bool targetCompact = false; // the target's label without its counts
    int statsRowsLeftOut = 0; // from the end of each of the panel's blocks
    bool statsLeftOut = false; // the whole panel
    std::vector<ChartSet> quartileLabelsLeftOut; // whose labels, background first
    bool targetLabelLeftOut = false; // the line stays
    bool titleShortened = false; // cut with "…" at the card's edge
    bool captionShortened = false; // a caption line cut the same way

    bool any() const
    {
        return targetCompact || statsRowsLeftOut > 0 || statsLeftOut
            || !quartileLabelsLeftOut.empty() || targetLabelLeftOut || titleShortened
            || captionShortened;
    }
    bool operator==(const GaveWay &) const = default;
};

// Every text of a chart, for keeping them apart.
enum class ChartText { Title, Caption, Stats, QuartileLabel, TargetLabel, TickLabel };
struct TextBox
{
    ChartText kind = ChartText::Title;
    QRectF box;
};

// One line of a label over the plot; a set's line is written in its colour.
struct LabelRow
{
    QString text;
    std::optional<ChartSet> set;
};

// A goal time pinned on the chart, labelled with each set's share of solves
// at or below it.
struct TargetMark
{
    float seconds = 0.0f;
    std::optional<QLineF> line; // from the plot's top to the baseline; none off the axis
    std::vector<QLineF> linePieces; // what is drawn of it: broken where a text lies across it
    QRectF labelBox; // empty when the label gave way
    std::vector<LabelRow> rows;
    bool compact = false; // the shares without their counts
};

// One line of the caption as laid out, under the title.
struct CaptionBox
{
    QString text; // as written: shortened when it would leave the card
    std::optional<ChartSet> set;
    QPointF baseline;
    QRectF box;
};

// Where every part of one chart goes, for one size and one set of fonts.
struct ChartLayout
{
    QSize size;
    ChartFonts fonts; // what every text is measured and written in
    QRectF card;
    // From the highest curve point to the baseline; its top lies lower when a
    // title or caption takes a band of its own above the curves, or when the
    // statistics panel needs room above them.
    QRect plot;
    std::optional<TimeScale> scale; // empty when there are no times
    QLine baseline;
    std::vector<TickMark> ticks;
    // Drawn in this order: background first.
    std::optional<CurveShape> second;
    std::optional<CurveShape> main;
    QPointF titleBaseline;
    QString title; // as written: upper case, shortened when it would leave the card
    QRectF titleBox; // empty without a title
    std::vector<CaptionBox> captionBoxes; // empty without a caption
    // Where the band of the title and caption ends; 0 without either. The
    // plot only moves when this does.
    double bandFoot = 0.0;
    // The left edge of the panel's room, chosen where the curves leave room
    // for it; none for the described place at the right.
    std::optional<int> statsX;
    double statsTop = kStatsTop; // the baseline of the panel's first row there
    // The rows the quartile labels may take stay below this y, the title's line.
    double labelCeiling = 0.0;
    std::vector<StatsBlock> stats; // empty when the panel is hidden
    QRectF statsBox; // the panel's extent, key included; empty when hidden
    std::optional<TargetMark> target; // drawn over the axis, under the title
    GaveWay gaveWay;
};

// The title as the chart writes it: in capitals.
QString ShownTitle(const QString &title);

// The plot of the chart: the card, the curves, the axis and the quartile
// labels, laid out so that the texts (TextLayout.h) can be placed among them.
// Pure: the same data, view, size and fonts give the same layout. Text is
// measured with the fonts on `device` (its resolution), or on the screen
// without one. The colours are not needed.
ChartLayout LayOutPlot(const ChartData &data, const ChartView &view, QSize size,
                       const ChartFonts &fonts, const QPaintDevice *device = nullptr);

// Whether the quartile labels of `shape` are drawn: it has some, and they did
// not give way.
bool QuartileLabelsShown(const std::optional<CurveShape> &shape, const GaveWay &gaveWay);

// Every text box of a laid-out chart: the title, each caption line, the
// panel, each quartile label, the target's label and each tick label.
std::vector<TextBox> TextBoxesOf(const ChartLayout &layout);

// Where the band of the title and caption ends (see ChartLayout::bandFoot).
double BandFootOf(const ChartView &view, const ChartFonts &fonts, const QPaintDevice *device);
// The baseline of each caption line: under the title, or alone at the top.
std::vector<double> CaptionBaselines(const ChartView &view, const ChartFonts &fonts,
                                     const QPaintDevice *device);

// True when `box` keeps clear of every curve of `layout`: each outline runs
// at least the text clearance below it in the columns it spans.
bool AboveCurves(const QRectF &box, const ChartLayout &layout);

// Left edges for a row of boxes of `widths`, wanted centred on the ascending
// `centres`, that neither overlap (at least `gap` apart) nor leave
// [`left`, `right`]; touching boxes move apart by the least amount (least
// squares). A row too wide for the room starts at `left`.
std::vector<double> PlaceInRow(const std::vector<double> &centres,
                               const std::vector<double> &widths, double gap, double left,
                               double right);

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/ChartData.h"
#include "chart/ChartLayout.h"
#include "chart/ChartState.h"
#include "chart/CurveLayers.h"
#include "chart/HoverReadout.h"
#include "stats/TimeList.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

#include <optional>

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

    void setTimes(ChartSet set, TimeList times);
    void setDetail(int detail);
    void setTrim(int trim);
    void setShowQuartiles(ChartSet set, bool showQuartiles);
    void setShowStats(bool showStats);
    void setTitle(const QString &title);
    void setColor(ChartSet set, const QColor &color);
    // A time that is no target (see IsTargetTime) removes the target.
    void setTargetTime(std::optional<float> seconds);
    // The screen's chart area: its size and its device pixels per pixel.
    void setSize(QSize size);
    void setDevicePixelRatio(qreal ratio);
    // The font the chart's fonts are made from (ChartFonts::fromBase).
    void setBaseFont(const QFont &font);
    // Every input at once, deriving once.
    void setState(const ChartState &state);

    ChartState state() const;
    const ChartView &view() const { return shown; }
    const TimeList &times(ChartSet set) const;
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
    void rederive();
    void rederiveCurves();
    void invalidateLayout() { laidOut.reset(); }
    void layOutFor(const QPaintDevice &device);

    TimeList mainTimes;
    TimeList secondTimes;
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
};

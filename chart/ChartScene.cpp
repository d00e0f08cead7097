// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/ChartScene.h"

#include "chart/ChartPainter.h"
#include "chart/RasterLayer.h"
#include "chart/TextLayout.h"

#include <QPainter>

#include <cmath>
#include <utility>

namespace {

// The metres of an inch, as QImage keeps its resolution.
constexpr double kInchInMetres = 0.0254;

} // namespace

ChartScene::ChartScene()
    : chartFonts(ChartFonts::fromBase(baseFont))
    , derived(Derive(mainTimes, secondTimes, detailValue, trimValue))
    , metricsDevice(1, 1, QImage::Format_ARGB32_Premultiplied)
{
    shown.mainColor = DefaultMainColor();
    shown.secondColor = DefaultSecondColor();
    counts.fontDerives = 1;
}

void ChartScene::setTimes(ChartSet set, TimeList times)
{
    (set == ChartSet::Main ? mainTimes : secondTimes) = std::move(times);
    rederive();
}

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

void ChartScene::setTitle(const QString &title)
{
    if (shown.title == title)
        return;
    shown.title = title;
    textsStale = true;
}

void ChartScene::setColor(ChartSet set, const QColor &color)
{
    // The kept layers know the colour they were drawn in.
    (set == ChartSet::Main ? shown.mainColor : shown.secondColor) = color;
}

void ChartScene::setTargetTime(std::optional<float> seconds)
{
    seconds = TargetTimeOf(seconds);
    if (shown.targetTime == seconds)
        return;
    shown.targetTime = seconds;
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
    detailValue = state.detail;
    trimValue = state.trim;
    shown = static_cast<const ChartView &>(state);
    shown.targetTime = TargetTimeOf(shown.targetTime);
    rederive();
}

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

const ChartLayout *ChartScene::layout() const
{
    return laidOut ? &*laidOut : nullptr;
}

ChartScene::Work ChartScene::work() const
{
    Work work = counts;
    work.layerDraws = layers.drawnCount();
    return work;
}

void ChartScene::rederive()
{
    derived = Derive(mainTimes, secondTimes, detailValue, trimValue);
    ++counts.derives;
    invalidateLayout();
}

void ChartScene::rederiveCurves()
{
    RederiveCurves(derived, mainTimes, secondTimes, detailValue, trimValue);
    ++counts.derives;
    invalidateLayout();
}

void ChartScene::layOutFor(const QPaintDevice &device)
{
    const int dpiX = device.logicalDpiX();
    const int dpiY = device.logicalDpiY();
    if (!laidOut || dpiX != layoutDpiX || dpiY != layoutDpiY) {
        laidOut = LayOut(derived, shown, screenSize, chartFonts, &device);
        ++counts.layouts;
        layoutDpiX = dpiX;
        layoutDpiY = dpiY;
        metricsDevice.setDotsPerMeterX(static_cast<int>(std::lround(dpiX / kInchInMetres)));
        metricsDevice.setDotsPerMeterY(static_cast<int>(std::lround(dpiY / kInchInMetres)));
        textsStale = false;
    } else if (textsStale) {
        LayOutTexts(*laidOut, derived, shown, chartFonts, &device);
        ++counts.targetLayouts;
        textsStale = false;
    }
}

void ChartScene::paint(QPainter &painter)
{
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

void ChartScene::render(QPainter &painter) const
{
    const ChartLayout layout =
        LayOut(derived, shown, painter.viewport().size(), chartFonts, painter.device());
    CurveLayers once;
    PaintChart(painter, layout, shown, once);
}

QImage ChartScene::render(QSize size, qreal ratio) const
{
    QImage image(qRound(size.width() * ratio), qRound(size.height() * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // The painter of an image with a ratio reports the device pixels as
        // its viewport; the chart lays itself out by the viewport.
        painter.setViewport(QRect(QPoint(0, 0), size));
        painter.setWindow(QRect(QPoint(0, 0), size));
        render(painter);
    }
    image.setDevicePixelRatio(1.0);
    return image;
}

std::optional<HoverReadout> ChartScene::readoutAt(QPointF point) const
{
    if (!laidOut)
        return std::nullopt;
    std::optional<HoverReadout> readout = ReadoutAt(*laidOut, derived, point);
    if (readout)
        LayOutReadoutLabel(*readout, *laidOut, &metricsDevice);
    return readout;
}

void ChartScene::paintReadout(QPainter &painter, const HoverReadout &readout) const
{
    if (laidOut)
        PaintHoverReadout(painter, *laidOut, shown, readout);
}

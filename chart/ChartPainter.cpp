// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/ChartPainter.h"

#include "chart/ChartStyle.h"
#include "chart/CurvePath.h"
#include "chart/QuartileMarkers.h"
#include "chart/RasterLayer.h"
#include "chart/StatsPanel.h"
#include "chart/TargetLine.h"
#include "chart/TimeAxis.h"
#include "stats/SummaryStats.h"
#include "stats/TimeRange.h"
#include "stats/WorkerPool.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr int kMargin = 10;
// Room kept free between two tick labels.
constexpr int kTickLabelGap = 6;
constexpr int kCenteredNoClip = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip;

struct Curve
{
    QPainterPath path;
    TimeList samples;
    std::optional<RasterLayer> layer; // the drawn curve, when drawn ahead
};

// Half the outline's width and a pixel of antialiasing around the path.
constexpr qreal kOutlineReach = 3.0;

void DrawCurvePath(QPainter &painter, const Curve &curve, const QColor &color)
{
    painter.setOpacity(0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    painter.drawPath(curve.path);

    painter.setOpacity(1.0);
    painter.setPen(ChartPen(color, 4.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve.path);
}

void DrawCurve(QPainter &painter, const Curve &curve, const QColor &color)
{
    if (curve.layer)
        curve.layer->drawOn(painter);
    else
        DrawCurvePath(painter, curve, color);
}

void DrawQuartiles(QPainter &painter, const ChartFonts &fonts, const TimeList &samples,
                   int plotWidth, int plotHeight, int H)
{
    const std::array<int, 3> markers = FindQuartiles(samples);
    const float count = static_cast<float>(samples.size());
    auto markerX = [&](int q) {
        return static_cast<float>(q) / count * static_cast<float>(plotWidth);
    };

    painter.setPen(ChartPen(Qt::black, 1.0, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.setFont(fonts.quartileFont);

    for (const int q : markers) {
        if (q == -1)
            continue;
        const int x = static_cast<int>(20.0f + markerX(q));
        const int y = static_cast<int>(
            (1.0f - samples[static_cast<std::size_t>(q)]) * static_cast<float>(plotHeight) + 40.0f);
        painter.drawLine(x, y, x, H - 30);
    }

    static const std::array<QString, 3> kLabels{QStringLiteral("25%"), QStringLiteral("50%"),
                                                QStringLiteral("75%")};
    for (std::size_t m = 0; m < markers.size(); ++m) {
        if (markers[m] == -1)
            continue;
        painter.drawText(QRectF(double(markerX(markers[m])) - 14.0, H - 50, 20.0, 10.0),
                         kCenteredNoClip, kLabels[m]);
    }
}

QString TickLabel(double seconds)
{
    return QString::number(seconds, 'f', 0);
}

void DrawAxis(QPainter &painter, const ChartFonts &fonts, TimeRange range, int W, int H,
              int plotWidth)
{
    painter.setPen(ChartPen(Qt::black, 3.0));
    painter.drawLine(20, H - 30, W - 20, H - 30);

    painter.setPen(ChartPen(Qt::black, 1.0));
    painter.setFont(fonts.tickFont);
    if (!(range.upper >= range.lower))
        return;

    const QFontMetrics metrics = painter.fontMetrics();
    const int widestLabel = std::max(metrics.horizontalAdvance(TickLabel(range.lower)),
                                     metrics.horizontalAdvance(TickLabel(range.upper)));

    const float baseY = static_cast<float>(H - 30);
    const int tickTop = static_cast<int>(baseY - 2.0f);
    const int tickBottom = static_cast<int>(baseY + 2.0f);
    const double labelY = double(baseY + 5.0f);
    for (const double t :
         TickSeconds(range.lower, range.upper, plotWidth, widestLabel + kTickLabelGap)) {
        const float x = TickX(t, range.lower, range.upper, plotWidth);
        painter.drawLine(static_cast<int>(x), tickTop, static_cast<int>(x), tickBottom);
        painter.drawText(QRectF(double(x - 10.0f), labelY, 20.0, 10.0), kCenteredNoClip,
                         TickLabel(t + 0.0)); // + 0.0 turns -0 into 0
    }
}

} // namespace

void PaintChart(QPainter &painter, const ChartState &state)
{
    const int W = painter.viewport().width();
    const int H = painter.viewport().height();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const ChartFonts fonts = ChartFonts::fromBase(painter.font());

    painter.setPen(ChartPen(state.mainColor, 4.0));
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.drawRoundedRect(QRectF(5, 5, W - 10, H - 10), 10, 10, Qt::AbsoluteSize);

    const bool hasMain = !state.mainTimes.empty();
    const bool hasSecond = !state.secondTimes.empty();
    std::optional<TimeList> mainFigures;
    std::optional<TimeList> secondFigures;
    if (hasMain || hasSecond) {
        const TimeRange range = SharedTimeRange(state.mainTimes, state.secondTimes, state.trim);
        const float widthFactor = WidthFactor(state.detail);
        const int plotWidth = W - 40;
        const int plotHeight = H - 70;

        // On raster targets each curve is also drawn on the worker that
        // computed it; the GUI thread then only blends the two layers.
        const std::optional<qreal> pixelRatio = LayerPixelRatio(painter);
        auto curveOf = [&](const TimeList &times, const QColor &color) {
            Curve curve;
            curve.path = GetPath(times, range.lower, range.upper, widthFactor, plotWidth,
                                 plotHeight, kMargin, &curve.samples);
            if (pixelRatio) {
                const QRectF bounds = curve.path.boundingRect().adjusted(
                    -kOutlineReach, -kOutlineReach, kOutlineReach, kOutlineReach);
                curve.layer = RenderLayer(bounds, QSizeF(W, H), *pixelRatio, [&](QPainter &p) {
                    p.setRenderHint(QPainter::Antialiasing, true);
                    DrawCurvePath(p, curve, color);
                });
            }
            return curve;
        };
        std::optional<Curve> second;
        std::optional<Curve> main;
        // The two estimates and the figures are independent; computing them
        // side by side keeps a repaint of large sessions fluid.
        std::vector<std::function<void()>> jobs;
        if (hasSecond)
            jobs.emplace_back([&] { second = curveOf(state.secondTimes, state.secondColor); });
        if (hasMain)
            jobs.emplace_back([&] { main = curveOf(state.mainTimes, state.mainColor); });
        if (state.showStats) {
            if (hasMain)
                jobs.emplace_back([&] { mainFigures = GetStats(state.mainTimes); });
            if (hasSecond)
                jobs.emplace_back([&] { secondFigures = GetStats(state.secondTimes); });
        }
        RunConcurrently(jobs);

        if (second) {
            DrawCurve(painter, *second, state.secondColor);
            if (state.showSecondQuartiles)
                DrawQuartiles(painter, fonts, second->samples, plotWidth, plotHeight, H);
        }
        if (main) {
            DrawCurve(painter, *main, state.mainColor);
            if (state.showMainQuartiles)
                DrawQuartiles(painter, fonts, main->samples, plotWidth, plotHeight, H);
        }
        DrawAxis(painter, fonts, range, W, H, plotWidth);
        if (state.targetTime)
            PaintChartTarget(painter, fonts, state, range, mainFigures, secondFigures);
    }

    PaintTitle(painter, fonts, state.title);
    if (state.showStats && (hasMain || hasSecond)) {
        // The foreground figures first; the background block follows when both
        // lists hold times, or stands alone when only it does.
        std::vector<TimeList> blocks;
        if (mainFigures)
            blocks.push_back(std::move(*mainFigures));
        if (secondFigures)
            blocks.push_back(std::move(*secondFigures));
        PaintStatsPanel(painter, fonts, W, blocks);
    }
}

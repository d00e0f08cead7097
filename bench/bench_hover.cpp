// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// Reading the chart under the pointer, for two sets of 100,000 solves. Run on
// demand, on two cores as the figures are quoted:
//     taskset -c 0,1 build/bench/bench_hover
// BM_Shares is one pointer position's readout (binary search in the kept
// sorted copies); BM_HoverOverlay the guide and label alone, laid out and
// drawn; BM_HoverRepaint
// a repaint as the dialog does it on a pointer move: the kept chart drawn from
// its kept layout and curve layers, the readout over it (argument 1: with a
// target line). BM_LayOutTarget is what a new target or title costs the kept
// layout; BM_PaintChart a one-off image with and without a target.

#include "chart/ChartData.h"
#include "chart/ChartLayout.h"
#include "chart/ChartPainter.h"
#include "chart/ChartState.h"
#include "chart/CurveLayers.h"
#include "chart/HoverReadout.h"
#include "chart/TargetLine.h"
#include "chart/TextLayout.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

constexpr std::size_t kSolves = 100000;
const QSize kChartSize(640, 370); // the chart area of the window at its first size

// Log-normal times around `mean` seconds, as pasted: to the hundredth.
TimeList Session(double mean, unsigned seed)
{
    std::lognormal_distribution<double> solve(std::log(mean), 0.16);
    std::mt19937_64 rng(seed);
    TimeList times(kSolves);
    for (float &t : times)
        t = static_cast<float>(std::round(solve(rng) * 100.0) / 100.0);
    return times;
}

ChartState TwoSets(std::optional<float> target = std::nullopt)
{
    static const TimeList main = Session(12.0, 1);
    static const TimeList second = Session(14.0, 2);
    ChartState state;
    state.mainTimes = main;
    state.secondTimes = second;
    state.mainColor = QColor(0x66, 0xcc, 0xff);
    state.secondColor = QColor(0xff, 0x82, 0);
    state.title = QStringLiteral("3x3 session");
    state.targetTime = target;
    return state;
}

// What the dialog keeps between paints: the derived data, the layout and the
// drawn curves, and the window's backing store it paints into.
struct KeptChart
{
    ChartState state;
    ChartData data;
    QImage screen;
    ChartLayout layout;
    CurveLayers layers;

    explicit KeptChart(std::optional<float> target)
        : state(TwoSets(target))
        , data(Derive(state))
        , screen(kChartSize, QImage::Format_ARGB32_Premultiplied)
    {
        QPainter painter(&screen);
        const ChartFonts fonts = ChartFonts::fromBase(painter.font());
        layout = LayOut(data, state, kChartSize, fonts, &screen);
        PaintChart(painter, layout, state, layers); // the layers are drawn once
    }
};

// Pointer positions spread over the plot, visited in turn.
QPointF PointerAt(std::size_t step)
{
    const double x = 20.0 + double(step % 600);
    return QPointF(x, 200.0);
}

void BM_Shares(benchmark::State &state)
{
    const KeptChart chart(std::nullopt);
    std::size_t step = 0;
    for (auto _ : state) {
        auto readout = ReadoutAt(chart.layout, chart.data, PointerAt(step++));
        benchmark::DoNotOptimize(readout);
    }
}

void BM_HoverOverlay(benchmark::State &state)
{
    KeptChart chart(std::nullopt);
    std::size_t step = 0;
    for (auto _ : state) {
        QPainter painter(&chart.screen);
        if (auto readout = ReadoutAt(chart.layout, chart.data, PointerAt(step++))) {
            LayOutReadoutLabel(*readout, chart.layout, &chart.screen);
            PaintHoverReadout(painter, chart.layout, chart.state, *readout);
        }
    }
}

void BM_HoverRepaint(benchmark::State &state)
{
    KeptChart chart(state.range(0) != 0 ? std::optional<float>(11.5f) : std::nullopt);
    std::size_t step = 0;
    for (auto _ : state) {
        QPainter painter(&chart.screen);
        PaintChart(painter, chart.layout, chart.state, chart.layers);
        if (auto readout = ReadoutAt(chart.layout, chart.data, PointerAt(step++))) {
            LayOutReadoutLabel(*readout, chart.layout, &chart.screen);
            PaintHoverReadout(painter, chart.layout, chart.state, *readout);
        }
    }
    state.SetLabel(state.range(0) != 0 ? "target" : "no target");
}

void BM_LayOutTarget(benchmark::State &state)
{
    const KeptChart chart(11.5f);
    const ChartFonts fonts = ChartFonts::fromBase(QGuiApplication::font());
    for (auto _ : state) {
        auto target = LayOutTarget(chart.data, chart.layout, chart.state, fonts, &chart.screen);
        benchmark::DoNotOptimize(target);
    }
}

void BM_PaintChart(benchmark::State &state)
{
    const ChartState chart =
        TwoSets(state.range(0) != 0 ? std::optional<float>(11.5f) : std::nullopt);
    QImage image(kChartSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        PaintChart(painter, chart);
    }
    state.SetLabel(state.range(0) != 0 ? "target" : "no target");
}

} // namespace

BENCHMARK(BM_Shares)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_HoverOverlay)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_HoverRepaint)->Unit(benchmark::kMicrosecond)->UseRealTime()->Arg(0)->Arg(1);
BENCHMARK(BM_LayOutTarget)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintChart)->Unit(benchmark::kMillisecond)->UseRealTime()->Arg(0)->Arg(1);

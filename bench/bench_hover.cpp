// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// Reading the chart under the pointer, for two sets of 100,000 solves. Run on
// demand, on two cores as the figures are quoted:
//     taskset -c 0,1 build/bench/bench_hover
// BM_Shares is one pointer position's shares (binary search in sorted copies);
// BM_HoverOverlay the guide and label drawn over a finished chart image;
// BM_HoverRepaint a whole repaint as the dialog does it today, with every
// curve computed afresh; BM_PaintChart/target the cost a target adds.

#include "chart/ChartPainter.h"
#include "chart/ChartState.h"
#include "chart/HoverReadout.h"
#include "chart/TimeToX.h"
#include "stats/SolveShares.h"
#include "stats/TimeRange.h"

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

struct Sets
{
    TimeList main = Session(12.0, 1);
    TimeList second = Session(14.0, 2);
    TimeList sortedMain = SortedSolves(main);
    TimeList sortedSecond = SortedSolves(second);
    TimeRange range = SharedTimeRange(main, second, 1000);

    std::vector<SetSolves> solves() const
    {
        return {{&sortedMain, QColor(0x66, 0xcc, 0xff)}, {&sortedSecond, QColor(0xff, 0x82, 0)}};
    }
    ChartState chart() const
    {
        ChartState state;
        state.mainTimes = main;
        state.secondTimes = second;
        state.mainColor = QColor(0x66, 0xcc, 0xff);
        state.secondColor = QColor(0xff, 0x82, 0);
        state.title = QStringLiteral("3x3 session");
        return state;
    }
};

const Sets &TwoSets()
{
    static const Sets sets;
    return sets;
}

// Pointer positions spread over the plot, visited in turn.
QPointF PointerAt(std::size_t step)
{
    const double x = 20.0 + double(step % 600);
    return QPointF(x, 200.0);
}

void BM_Shares(benchmark::State &state)
{
    const Sets &sets = TwoSets();
    const TimeToX axis = ChartTimeToX(kChartSize.width(), sets.range);
    const std::vector<SetSolves> solves = sets.solves();
    std::size_t step = 0;
    for (auto _ : state) {
        auto readout = ReadoutAt(axis, kChartSize, PointerAt(step++), solves);
        benchmark::DoNotOptimize(readout);
    }
}

void BM_HoverOverlay(benchmark::State &state)
{
    const Sets &sets = TwoSets();
    QImage chart(kChartSize, QImage::Format_ARGB32_Premultiplied);
    chart.fill(Qt::transparent);
    {
        QPainter painter(&chart);
        PaintChart(painter, sets.chart());
    }
    const TimeToX axis = ChartTimeToX(kChartSize.width(), sets.range);
    const std::vector<SetSolves> solves = sets.solves();
    QImage screen(kChartSize, QImage::Format_ARGB32_Premultiplied);
    std::size_t step = 0;
    for (auto _ : state) {
        // A kept chart image blitted, then the readout over it.
        QPainter painter(&screen);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, chart);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (const auto readout = ReadoutAt(axis, kChartSize, PointerAt(step++), solves))
            PaintHoverReadout(painter, kChartSize, *readout);
    }
}

void BM_HoverRepaint(benchmark::State &state)
{
    const Sets &sets = TwoSets();
    const ChartState chart = sets.chart();
    const TimeToX axis = ChartTimeToX(kChartSize.width(), sets.range);
    const std::vector<SetSolves> solves = sets.solves();
    QImage screen(kChartSize, QImage::Format_ARGB32_Premultiplied);
    std::size_t step = 0;
    for (auto _ : state) {
        screen.fill(Qt::transparent);
        QPainter painter(&screen);
        PaintChart(painter, chart);
        if (const auto readout = ReadoutAt(axis, kChartSize, PointerAt(step++), solves))
            PaintHoverReadout(painter, kChartSize, *readout);
    }
}

void BM_PaintChart(benchmark::State &state)
{
    ChartState chart = TwoSets().chart();
    if (state.range(0) != 0)
        chart.targetTime = 11.5f;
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
BENCHMARK(BM_HoverRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PaintChart)->Unit(benchmark::kMillisecond)->UseRealTime()->Arg(0)->Arg(1);

int main(int argc, char **argv)
{
    // Painting needs a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

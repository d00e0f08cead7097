// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// What each kind of repaint costs, with two sessions of solves as the window
// keeps them in its chart scene: the data derived once, the layout and the
// drawn curves kept between paints. bench_window adds what the window does
// around it. Run on demand, on two cores:
//     taskset -c 0,1 build/bench/tamberlune_bench_paint
// Arguments: number of solves per set, Detail, and for the sized runs the
// chart's width and height.

#include "chart/ChartData.h"
#include "chart/ChartLayout.h"
#include "chart/ChartPainter.h"
#include "chart/ChartScene.h"
#include "chart/ChartState.h"
#include "chart/CurveLayers.h"
#include "chart/TargetLine.h"
#include "chart/TextLayout.h"
#include "stats/WorkerPool.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <random>

namespace {

// Log-normal times around `mean` seconds with a standard deviation of 2 s.
TimeList Session(std::size_t n, unsigned seed, double mean)
{
    const double spread = std::sqrt(std::log(1.0 + (2.0 * 2.0) / (mean * mean)));
    std::lognormal_distribution<double> solve(std::log(mean) - spread * spread / 2.0, spread);
    std::mt19937_64 rng(seed);
    TimeList times(n);
    for (float &t : times)
        t = static_cast<float>(solve(rng));
    return times;
}

ChartState SessionState(std::size_t n, int detail)
{
    static std::map<std::size_t, std::pair<TimeList, TimeList>> sessions;
    auto [it, added] = sessions.try_emplace(n);
    if (added)
        it->second = {Session(n, 1, 12.0), Session(n, 2, 13.8)};
    ChartState chart;
    chart.mainTimes = it->second.first;
    chart.secondTimes = it->second.second;
    chart.mainColor = QColor(0x66, 0xcc, 0xff);
    chart.secondColor = QColor(0xff, 0x82, 0x00);
    chart.detail = detail;
    chart.showSecondQuartiles = true;
    chart.title = QStringLiteral("3x3 session");
    return chart;
}

// The window's side of a paint: the scene, with the kept data, layout and
// curves, painting into an image of the chart area.
struct KeptChart
{
    ChartScene scene;
    QImage image;

    KeptChart(std::size_t n, int detail, QSize size)
        : image(size, QImage::Format_ARGB32_Premultiplied)
    {
        scene.setState(SessionState(n, detail));
        scene.setSize(size);
        paint();
    }

    void paint()
    {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        scene.paint(painter);
    }
};

QSize SizeOf(const benchmark::State &state)
{
    if (state.range(2) == 0)
        return {822, 392};
    return {static_cast<int>(state.range(2)), static_cast<int>(state.range(3))};
}

void Label(benchmark::State &state)
{
    state.counters["n"] = static_cast<double>(state.range(0));
    state.counters["detail"] = static_cast<double>(state.range(1));
    state.counters["threads"] = ConcurrencyLevel();
}

// Everything from the times, as one-off pictures (and every paint before the
// dialog kept its chart) do it.
void BM_PaintFromScratch(benchmark::State &state)
{
    const ChartState chart =
        SessionState(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1)));
    QImage image(SizeOf(state), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        PaintChart(painter, chart);
    }
    Label(state);
}

// A key typed in the title: the texts laid out again (the title, the panel
// and the target give way to each other), as the dialog does, then the text
// and the cursor each repaint once. A title of up to 40 characters, typed
// again and again.
void BM_TitleKey(benchmark::State &state)
{
    KeptChart kept(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1)),
                   SizeOf(state));
    const QString typed = kept.scene.view().title;
    QString title = typed;
    for (auto _ : state) {
        // Retyped before it grows long enough to be shortened on every key.
        if (title.size() >= 40)
            title = typed;
        title += QLatin1Char('x');
        kept.scene.setTitle(title);
        kept.paint();
        kept.paint();
    }
    Label(state);
}

// A quartile or statistics check box: a new layout, the curves kept.
void BM_CheckBox(benchmark::State &state)
{
    KeptChart kept(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1)),
                   SizeOf(state));
    for (auto _ : state) {
        kept.scene.setShowQuartiles(ChartSet::Main, !kept.scene.view().showMainQuartiles);
        kept.paint();
    }
    Label(state);
}

// One step of the Detail slider: both curves estimated, laid out and drawn.
void BM_DetailStep(benchmark::State &state)
{
    KeptChart kept(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1)),
                   SizeOf(state));
    const int detail = static_cast<int>(state.range(1));
    int step = 0;
    for (auto _ : state) {
        kept.scene.setDetail(detail - (step++ % 2));
        kept.paint();
    }
    Label(state);
}

// One step of the Trim slider.
void BM_TrimStep(benchmark::State &state)
{
    KeptChart kept(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1)),
                   SizeOf(state));
    int step = 0;
    for (auto _ : state) {
        kept.scene.setTrim(600 + (step++ % 2));
        kept.paint();
    }
    Label(state);
}

// The stages of a Detail step one by one: both curves estimated, the chart
// laid out, both curves drawn into their layers, and the paint of what is
// kept (layers blended, lines and texts).
void BM_StageEstimate(benchmark::State &state)
{
    const ChartState chart =
        SessionState(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1)));
    ChartData data = Derive(chart);
    int step = 0;
    for (auto _ : state)
        RederiveCurves(data, chart.mainTimes, chart.secondTimes, chart.detail - (step++ % 2),
                       chart.trim);
    Label(state);
}

void BM_StageLayOut(benchmark::State &state)
{
    KeptChart kept(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1)),
                   SizeOf(state));
    const ChartState chart = kept.scene.state();
    for (auto _ : state) {
        ChartLayout layout =
            LayOut(kept.scene.data(), chart, kept.image.size(), kept.scene.fonts(), &kept.image);
        benchmark::DoNotOptimize(layout);
    }
    Label(state);
}

void BM_StageLayers(benchmark::State &state)
{
    KeptChart kept(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1)),
                   SizeOf(state));
    const ChartLayout layout = *kept.scene.layout();
    const ChartView view = kept.scene.view();
    for (auto _ : state) {
        CurveLayers layers;
        QPainter painter(&kept.image);
        layers.prepare(painter, layout, view.mainColor, view.secondColor);
    }
    Label(state);
}

void BM_StageKeptPaint(benchmark::State &state)
{
    KeptChart kept(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1)),
                   SizeOf(state));
    for (auto _ : state)
        kept.paint();
    Label(state);
}

void DefaultSize(benchmark::internal::Benchmark *b)
{
    for (const int detail : {500, 900, 999})
        b->Args({100000, detail, 0, 0});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

void LargeSizes(benchmark::internal::Benchmark *b)
{
    for (const int n : {100, 100000}) {
        for (const int detail : {500, 985, 999}) {
            b->Args({n, detail, 1600, 1000});
            b->Args({n, detail, 3840, 2160});
        }
    }
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

BENCHMARK(BM_PaintFromScratch)->Apply(DefaultSize);
BENCHMARK(BM_TitleKey)->Apply(DefaultSize);
BENCHMARK(BM_CheckBox)->Apply(DefaultSize);
BENCHMARK(BM_DetailStep)->Apply(DefaultSize);
BENCHMARK(BM_TrimStep)->Apply(DefaultSize);
BENCHMARK(BM_StageEstimate)->Apply(DefaultSize);
BENCHMARK(BM_StageLayOut)->Apply(DefaultSize);
BENCHMARK(BM_StageLayers)->Apply(DefaultSize);
BENCHMARK(BM_StageKeptPaint)->Apply(DefaultSize);
BENCHMARK(BM_TitleKey)->Apply(LargeSizes);
BENCHMARK(BM_DetailStep)->Apply(LargeSizes);

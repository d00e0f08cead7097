// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// What switching the curves' figure, phase or window of solves costs the
// window: two sets of attempts (DNFs, +2s, three phases, dates) in the chart
// scene, each switch chosen, derived, laid out and painted, as the context
// menu's slot does. The hover readout and a title key over an ao5 chart show
// that the averages cost nothing once shown. Run on demand, on two cores:
//     taskset -c 0,1 build/bench/bench_choice
// Argument: attempts per set.

#include "chart/ChartScene.h"
#include "stats/WorkerPool.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

AttemptList Attempts(std::size_t n, unsigned seed, double mean)
{
    std::lognormal_distribution<double> solve(std::log(mean), 0.15);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    std::mt19937_64 rng(seed);
    AttemptList attempts(n);
    std::int64_t date = 1714521600000;
    for (Attempt &attempt : attempts) {
        const double total = solve(rng);
        const double roll = share(rng);
        attempt.dnf = roll < 0.02;
        attempt.plusTwo = !attempt.dnf && roll < 0.05;
        attempt.seconds = static_cast<float>(total + (attempt.plusTwo ? 2.0 : 0.0));
        const double cross = total * (0.12 + 0.08 * share(rng));
        const double f2l = total * (0.45 + 0.1 * share(rng));
        attempt.phases = {static_cast<float>(cross), static_cast<float>(f2l),
                          static_cast<float>(total - cross - f2l)};
        date += 60000 + static_cast<std::int64_t>(share(rng) * 60000.0);
        attempt.date = date;
    }
    return attempts;
}

struct KeptChart
{
    ChartScene scene;
    QImage image{822, 392, QImage::Format_ARGB32_Premultiplied};

    explicit KeptChart(std::size_t n)
    {
        scene.setAttempts(ChartSet::Main, Attempts(n, 1, 12.0));
        scene.setAttempts(ChartSet::Second, Attempts(n, 2, 13.8));
        scene.setShowQuartiles(ChartSet::Second, true);
        scene.setTitle(QStringLiteral("3x3 session"));
        scene.setTargetTime(12.0f);
        scene.setSize(image.size());
        paint();
    }

    void paint()
    {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        scene.paint(painter);
    }

    // Alternates between two choices, one switch (and paint) per iteration.
    void alternate(benchmark::State &state, const FigureChoice &one, const FigureChoice &other)
    {
        bool flip = false;
        for (auto _ : state) {
            scene.setFigureChoice((flip = !flip) ? one : other);
            paint();
        }
        state.counters["n"] = static_cast<double>(scene.attempts(ChartSet::Main).size());
        state.counters["threads"] = ConcurrencyLevel();
    }
};

FigureChoice Figure(ShownFigure figure)
{
    FigureChoice choice;
    choice.figure = figure;
    return choice;
}

// Singles to the argument's figure and back.
void BM_SwitchFigure(benchmark::State &state)
{
    KeptChart kept(100000);
    kept.alternate(state, Figure(ShownFigure::Single),
                   Figure(static_cast<ShownFigure>(state.range(0))));
    state.SetLabel(std::string(FigureName(static_cast<ShownFigure>(state.range(0)))));
}

// The totals' ao5s to the second phase's and back.
void BM_SwitchPhase(benchmark::State &state)
{
    KeptChart kept(100000);
    FigureChoice phase = Figure(ShownFigure::Ao5);
    phase.phase = "2";
    kept.alternate(state, Figure(ShownFigure::Ao5), phase);
}

// All solves to the last 1,000 and back, as ao12s.
void BM_SwitchWindow(benchmark::State &state)
{
    KeptChart kept(100000);
    FigureChoice last = Figure(ShownFigure::Ao12);
    last.last = 1000;
    kept.alternate(state, Figure(ShownFigure::Ao12), last);
}

// The readout over an ao5 chart: from the kept layout and sorted copies.
void BM_HoverOverAo5(benchmark::State &state)
{
    KeptChart kept(100000);
    kept.scene.setShownFigure(ShownFigure::Ao5);
    kept.paint();
    const QRect plot = kept.scene.layout()->plot;
    int x = 0;
    for (auto _ : state) {
        std::optional<HoverReadout> readout =
            kept.scene.readoutAt(QPointF(plot.left() + (x++ % plot.width()), plot.center().y()));
        benchmark::DoNotOptimize(readout);
    }
}

// A title key over an ao5 chart: the texts laid out again, the curves kept.
void BM_TitleKeyOverAo5(benchmark::State &state)
{
    KeptChart kept(100000);
    kept.scene.setShownFigure(ShownFigure::Ao5);
    kept.paint();
    QString title = QStringLiteral("3x3 session");
    for (auto _ : state) {
        if (title.size() >= 40)
            title = QStringLiteral("3x3 session");
        title += QLatin1Char('x');
        kept.scene.setTitle(title);
        kept.paint();
    }
}

} // namespace

BENCHMARK(BM_SwitchFigure)
    ->DenseRange(static_cast<int>(ShownFigure::Mo3), static_cast<int>(ShownFigure::Ao100))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SwitchPhase)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SwitchWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HoverOverAo5)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TitleKeyOverAo5)->Unit(benchmark::kMillisecond)->UseRealTime();

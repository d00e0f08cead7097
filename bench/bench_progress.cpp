// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// The progress chart's curves: 100,000 solves in 24 groups, as a switch to
// the view or a Detail step computes them, beside the ridge chart's paint.

#include "chart/ChartScene.h"
#include "chart/ChartState.h"
#include "chart/ProgressChart.h"
#include "chart/ProgressPainter.h"
#include "stats/ProgressDensity.h"
#include "stats/TimeRange.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// Two years of a fast cuber's solves, month by month, to the hundredth,
// getting faster, with a slow tail.
struct Session
{
    TimeList whole;
    std::vector<TimeList> groups;
};

const Session &Months()
{
    static const Session session = [] {
        Session s;
        std::mt19937 random(24);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        constexpr int kSolves = 100'000;
        constexpr int kGroups = 24;
        s.groups.resize(kGroups);
        for (int i = 0; i < kSolves; ++i) {
            const int g = i * kGroups / kSolves;
            std::lognormal_distribution<double> times(std::log(14.0 - 0.2 * g), 0.15);
            double t = times(random);
            if (unit(random) < 0.03)
                t *= 2.5;
            const auto value = static_cast<float>(std::round(t * 100.0) / 100.0);
            s.groups[static_cast<std::size_t>(g)].push_back(value);
            s.whole.push_back(value);
        }
        return s;
    }();
    return session;
}

void BM_ProgressDensity(benchmark::State &state)
{
    const Session &s = Months();
    const TimeRange range = SharedTimeRange(s.whole, {}, 1000);
    const float factor = WidthFactor(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            GetProgressDensity(s.whole, s.groups, factor, range.lower, range.upper, 256));
}

// The whole switch: the sets' ridges from the groups' values, then a paint
// of the default chart area.
void BM_ProgressSwitchAndPaint(benchmark::State &state)
{
    const Session &s = Months();
    const TimeRange range = SharedTimeRange(s.whole, {}, 1000);
    std::vector<ProgressGroupValues> groups;
    for (std::size_t g = 0; g < s.groups.size(); ++g)
        groups.push_back({QStringLiteral("Month %1").arg(g + 1), s.groups[g]});
    ChartView view;
    view.mainColor = QColor(0x40, 0x90, 0xe0);
    QImage image(624, 370, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        ProgressChart chart;
        chart.range = range;
        chart.sets.push_back(MakeProgressSet(ChartSet::Main, s.whole, groups, range, 500));
        QPainter painter(&image);
        PaintProgress(painter, chart, view, image.size());
    }
}

// The same solves as dated attempts, one month of 2025-2026 each group.
AttemptList DatedMonths()
{
    const Session &s = Months();
    AttemptList attempts;
    constexpr std::int64_t kStart = 1735689600000; // 2025-01-01, in ms
    constexpr std::int64_t kMonth = 30LL * 86'400'000;
    for (std::size_t g = 0; g < s.groups.size(); ++g) {
        const TimeList &group = s.groups[g];
        for (std::size_t i = 0; i < group.size(); ++i) {
            Attempt attempt;
            attempt.seconds = group[i];
            attempt.date = kStart + static_cast<std::int64_t>(g) * kMonth
                + static_cast<std::int64_t>(i) * kMonth / static_cast<std::int64_t>(group.size());
            attempts.push_back(attempt);
        }
    }
    return attempts;
}

ChartScene DatedScene()
{
    ChartScene scene;
    scene.setAttempts(ChartSet::Main, DatedMonths());
    scene.setSize(QSize(624, 370));
    return scene;
}

// The window's switch to "By Month": the scene groups its attempts, builds
// the ridges and paints the chart area.
void BM_SceneProgressSwitch(benchmark::State &state)
{
    ChartScene scene = DatedScene();
    QImage image(624, 370, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        scene.setProgressGrouping(std::nullopt);
        state.ResumeTiming();
        scene.setProgressGrouping(GroupingSpec{GroupingSpec::Kind::Month, 0});
        QPainter painter(&image);
        scene.paint(painter);
    }
}

// A Detail step while the view is on, and the paint after it.
void BM_SceneProgressDetailStep(benchmark::State &state)
{
    ChartScene scene = DatedScene();
    scene.setProgressGrouping(GroupingSpec{GroupingSpec::Kind::Month, 0});
    QImage image(624, 370, QImage::Format_ARGB32_Premultiplied);
    int detail = 500;
    for (auto _ : state) {
        detail = detail == 500 ? 501 : 500;
        scene.setDetail(detail);
        QPainter painter(&image);
        scene.paint(painter);
    }
}

} // namespace

BENCHMARK(BM_SceneProgressSwitch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SceneProgressDetailStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProgressDensity)->Arg(500)->Arg(900)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProgressSwitchAndPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// A step of the Detail slider as the window takes it, from the key press to
// the pixels on the display server: the slot, the chart's repaint into the
// backing store and its flush, the slider's own repaint, and a round trip to
// the server so that what was flushed has arrived. Run on demand in a real X
// session (Xvfb will do), on two cores:
//     taskset -c 0,1 build/bench/bench_window
// Without a display it runs on the offscreen platform, which flushes nothing.
// Argument: Detail. The parts are timed one by one as well: the key with the
// chart area's paints taken away (the estimate and the slider's own repaint),
// the chart area's repaint with nothing changed (blending, texts and the
// flush), the estimate alone, and the chart's other stages in bench_paint.

#include "RunBenchmarks.h"
#include "app/TimesDistributionDialog.h"
#include "chart/ChartData.h"
#include "chart/ChartDefaults.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSlider>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

constexpr std::size_t kSolves = 100000;

// Log-normal times around `mean` seconds, as pasted (to the hundredth) or,
// as bench_paint makes them, unrounded: every solve then stands as a spike
// of its own at high Detail.
TimeList Session(double mean, unsigned seed, bool rounded = true)
{
    std::lognormal_distribution<double> solve(std::log(mean), 0.16);
    std::mt19937_64 rng(seed);
    TimeList times(kSolves);
    for (float &t : times) {
        const double seconds = solve(rng);
        t = static_cast<float>(rounded ? std::round(seconds * 100.0) / 100.0 : seconds);
    }
    return times;
}

// Takes the chart area's paint events, so that a key costs only the slider.
class PaintEater : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Paint; }
};

struct Window
{
    std::unique_ptr<TimesDistributionDialog> dialog = std::make_unique<TimesDistributionDialog>();
    QSlider *detail = nullptr;
    QWidget *display = nullptr;

    explicit Window(int value, bool rounded = true)
    {
        detail = dialog->findChild<QSlider *>(QStringLiteral("sigmaSlider"));
        display = dialog->findChild<QWidget *>(QStringLiteral("display"));
        dialog->show();
        dialog->replaceDataSet(TimesDistributionDialog::DataSetRole::Main,
                               Session(12.0, 1, rounded));
        dialog->replaceDataSet(TimesDistributionDialog::DataSetRole::Second,
                               Session(14.0, 2, rounded));
        detail->setFocus();
        detail->setValue(value);
        settle();
    }

    // What the event loop still holds (the slider's queued repaint), then a
    // round trip to the display server.
    static void settle()
    {
        QCoreApplication::processEvents();
        QGuiApplication::sync();
    }

    // One key on the slider, alternately down and up, so it stays at its
    // value and the one below.
    void step(int n)
    {
        const Qt::Key key = n % 2 == 0 ? Qt::Key_Left : Qt::Key_Right;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(detail, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(detail, &release);
        settle();
    }
};

void BM_WindowDetailStep(benchmark::State &state)
{
    Window window(static_cast<int>(state.range(0)), state.range(1) == 0);
    int n = 0;
    for (auto _ : state)
        window.step(n++);
    state.SetLabel(QGuiApplication::platformName().toStdString()
                   + (state.range(1) == 0 ? " rounded" : " unrounded"));
}

void BM_WindowDetailStepWithoutChart(benchmark::State &state)
{
    Window window(static_cast<int>(state.range(0)));
    PaintEater eater;
    window.display->installEventFilter(&eater);
    int n = 0;
    for (auto _ : state)
        window.step(n++);
    state.SetLabel(QGuiApplication::platformName().toStdString());
}

void BM_WindowRepaintKept(benchmark::State &state)
{
    Window window(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        window.display->repaint();
        Window::settle();
    }
    state.SetLabel(QGuiApplication::platformName().toStdString());
}

// The slot's own work alone, on the same sets: both curves estimated again.
void BM_EstimateOnly(benchmark::State &state)
{
    const TimeList main = Session(12.0, 1);
    const TimeList second = Session(14.0, 2);
    const int detail = static_cast<int>(state.range(0));
    ChartData data = Derive(main, second, detail, kTrimDefault);
    int n = 0;
    for (auto _ : state)
        RederiveCurves(data, main, second, detail - (n++ % 2), kTrimDefault);
}

void Details(benchmark::internal::Benchmark *b)
{
    b->Arg(500)->Arg(999)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

// Second argument: 0 for times to the hundredth, 1 for unrounded times.
BENCHMARK(BM_WindowDetailStep)
    ->ArgsProduct({{500, 999}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_WindowDetailStepWithoutChart)->Apply(Details);
BENCHMARK(BM_WindowRepaintKept)->Apply(Details);
BENCHMARK(BM_EstimateOnly)->Apply(Details);

int main(int argc, char **argv)
{
    // The window keeps its title in the settings; not in the user's.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}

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

#include "DisplayProbe.h"
#include "RunBenchmarks.h"
#include "app/TimesDistributionDialog.h"
#include "chart/ChartData.h"
#include "chart/ChartDefaults.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QSlider>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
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

// Where the chart area's pixels differ between two settled states: a strip of
// columns around the first difference, so that each read is small.
DisplayProbe::Area ProbeStrip(const DisplayProbe::Area &whole, const DisplayProbe::Pixels &before,
                              const DisplayProbe::Pixels &after)
{
    const auto mismatch = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    if (mismatch.first == before.end())
        return {};
    const auto pixel = static_cast<int>((mismatch.first - before.begin()) / 4);
    const int column = pixel % whole.width;
    constexpr int kStrip = 32;
    DisplayProbe::Area strip = whole;
    strip.x = whole.x + std::clamp(column - kStrip / 2, 0, std::max(0, whole.width - kStrip));
    strip.width = std::min(kStrip, whole.width);
    return strip;
}

// A key typed on the X server (XTEST) to the chart's new pixels read back
// from it, while the program waits in its event loop as it does for a user.
// Unlike BM_WindowDetailStep this takes the key's way through the server and
// the program's event dispatch, and stops only when the server shows the new
// chart, whatever paints and flushes come between. Manual time: the key's
// release and the settling after it are not counted.
void BM_WindowDetailKeyToPixels(benchmark::State &state)
{
    const std::unique_ptr<DisplayProbe> probe = DisplayProbe::open();
    if (!probe) {
        state.SkipWithError("needs an X server with XTEST (Xvfb will do)");
        return;
    }
    const int value = static_cast<int>(state.range(0));
    Window window(value, state.range(1) == 0);
    window.dialog->activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (QGuiApplication::focusWindow() != window.dialog->windowHandle()
           && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    window.detail->setFocus();

    const QPoint origin = window.display->mapTo(window.dialog.get(), QPoint());
    const DisplayProbe::Area whole{static_cast<std::uint32_t>(window.dialog->winId()), origin.x(),
                                   origin.y(), window.display->width(), window.display->height()};
    probe->movePointer(whole.window, 1, 1);
    // At the slider's lower end the step goes up first; elsewhere down.
    const bool upFirst = value == window.detail->minimum();
    const std::uint8_t keys[2] = {probe->keycode(upFirst ? 0xff53 : 0xff51), // Right : Left
                                  probe->keycode(upFirst ? 0xff51 : 0xff53)}; // Left : Right
    const auto settled = [&] {
        Window::settle();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        Window::settle();
        return probe->read(whole);
    };
    const DisplayProbe::Pixels atValue = settled();
    window.detail->setValue(upFirst ? value + 1 : value - 1);
    const DisplayProbe::Pixels atNeighbour = settled();
    window.detail->setValue(value);
    settled();
    const DisplayProbe::Area strip = ProbeStrip(whole, atValue, atNeighbour);
    if (strip.width == 0) {
        state.SkipWithError("the chart looks the same at both values");
        return;
    }

    // The strip's rows out of the whole area's pixels.
    const auto inStrip = [&](const DisplayProbe::Pixels &pixels) {
        DisplayProbe::Pixels part;
        const auto stride = static_cast<std::ptrdiff_t>(whole.width) * 4;
        for (int row = 0; row < whole.height; ++row) {
            const auto begin =
                pixels.begin() + row * stride + std::ptrdiff_t{strip.x - whole.x} * 4;
            part.insert(part.end(), begin, begin + std::ptrdiff_t{strip.width} * 4);
        }
        return part;
    };
    const DisplayProbe::Pixels expectedStrip[2] = {inStrip(atNeighbour), inStrip(atValue)};

    int n = 0;
    for (auto _ : state) {
        const int i = n++ % 2;
        QEventLoop loop;
        std::optional<DisplayProbe::Clock::duration> took;
        probe->measureKey(keys[i], strip, expectedStrip[i],
                          [&](std::optional<DisplayProbe::Clock::duration> result) {
                              took = result;
                              // By name: the loop's own thread quits it.
                              QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
                          });
        loop.exec();
        probe->releaseKey(keys[i]);
        if (!took || settled() != (i == 0 ? atNeighbour : atValue)) {
            state.SkipWithError("the chart did not show the new value");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(*took).count());
        // A user's keys come a few tenths of a second apart, and the program
        // sleeps in between: waking its threads is part of what a key costs.
        if (const int pause = qEnvironmentVariableIntValue("TAMBERLUNE_BENCH_KEY_PAUSE_MS");
            pause > 0) {
            QElapsedTimer idle;
            idle.start();
            while (idle.elapsed() < pause)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, pause);
        }
    }
    state.SetLabel(state.range(1) == 0 ? "rounded" : "unrounded");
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
BENCHMARK(BM_WindowDetailKeyToPixels)
    ->ArgsProduct({{0, 500, 999}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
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

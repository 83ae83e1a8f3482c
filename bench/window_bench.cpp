// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The whole window's cost: one countdown tick with all its widget updates, and one full repaint
// of the shown window with its five 222 pt digits.

#include <QImage>
#include <chrono>
#include <thread>
#include <vector>

#include "cost_reporter.h"
#include "window_driver.h"

namespace {

using whirlomat::bench::WindowDriver;

WindowDriver* driver = nullptr;

// Puts 99999 into the cells and starts a countdown at the slider's longest interval, 5 s, so that
// its own timer hardly ever ticks while the benchmark delivers the ticks itself.
void restartCountdown() {
    if (child<QPushButton>(driver->mainWindow(), "cmdPause")->isVisible())
        driver->click("cmdPause");
    driver->putNumber(QStringLiteral("99999"));
    driver->type("txtInterval", QStringLiteral("5000"));
    driver->click("cmdstart");
}

// countdownTimer's tick as the kernel timer would deliver it: the engine's handler with every
// caption, number text and product write it makes. Painting happens later, on the event loop, and
// is measured below; the events the tick posts are handled between batches, untimed.
void countdown_tick(benchmark::State& state) {
    restartCountdown();
    whirlomat::IntervalTimer* timer3 = driver->timer("Timer3");
    std::int64_t sinceEvents = 0;
    for (auto _ : state) {
        timer3->tickNow();
        if (++sinceEvents == 256) {
            state.PauseTiming();
            sinceEvents = 0;
            QCoreApplication::processEvents();
            if (driver->cell(1)->caption() == QStringLiteral("0"))
                restartCountdown();
            state.ResumeTiming();
        }
    }
    driver->click("cmdPause");
    QCoreApplication::processEvents();
}

// The same tick when the program has slept for a 23 ms interval before it, as it does between
// the ticks of a countdown: the caches are cold then, and the same work takes far longer.
void countdown_tick_after_idle(benchmark::State& state) {
    restartCountdown();
    whirlomat::IntervalTimer* timer3 = driver->timer("Timer3");
    for (auto _ : state) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(23));
        const auto start = std::chrono::steady_clock::now();
        timer3->tickNow();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (driver->cell(1)->caption() == QStringLiteral("0"))
            restartCountdown();
    }
    driver->click("cmdPause");
    QCoreApplication::processEvents();
}

// Every widget of the window painted once, at 96 dpi, into a picture the size of the window:
// the work of a full repaint without the copy to the screen.
void full_repaint(benchmark::State& state) {
    whirlomat::MainWindow& window = driver->mainWindow();
    QImage picture(window.size(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(1);
    for (auto _ : state) {
        window.render(&picture);
        benchmark::DoNotOptimize(picture);
    }
}

// The five digit cells alone, as one repaint of a running countdown repaints them at most.
void digit_cells_repaint(benchmark::State& state) {
    std::vector<whirlomat::CaptionLabel*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(driver->cell(i));
    QImage picture(cells.front()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (whirlomat::CaptionLabel* cell : cells)
            cell->render(&picture);
        benchmark::DoNotOptimize(picture);
    }
}

BENCHMARK(countdown_tick);
BENCHMARK(countdown_tick_after_idle)->UseManualTime()->Iterations(40);
BENCHMARK(full_repaint);
BENCHMARK(digit_cells_repaint);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    WindowDriver windowDriver;
    driver = &windowDriver;

    using whirlomat::bench::Goal;
    const std::string prefix = "window." + QGuiApplication::platformName().toStdString() + ".";
    whirlomat::bench::CostReporter reporter(
        prefix, {{"countdown_tick", {Goal::Below, 50}}, {"full_repaint", {Goal::Below, 2000}}});
    return whirlomat::bench::runCostBenchmarks(argc, argv, reporter);
}

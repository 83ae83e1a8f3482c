// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The real main window at its fastest, for assistive_bench.py to watch from outside: a countdown
// and the auto-spinner at 1 ms, driven as a user drives them. It prints one line per run with the
// run's moments on the monotonic clock (so the listener's events can be counted within them), the
// process's CPU over the run and the countdown's ticks against an ideal timer's.
//
// Output, one line per run:
//   run NAME start_ns END_ns cpu_seconds wall_seconds ticks ideal_ticks

#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "window_driver.h"

namespace {

using Clock = std::chrono::steady_clock;
using whirlomat::bench::WindowDriver;

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long long nanosecondsOf(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

void runFor(int milliseconds) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// Stamps the ticks of a timer from `start` until `done` says the run is over.
struct Run {
    Clock::time_point start;
    Clock::time_point end;
    double cpuSeconds = 0;
    long long ticks = 0;
};

template <typename Done>
Run record(whirlomat::IntervalTimer* timer, Done done) {
    Run run;
    QEventLoop loop;
    QObject scope;
    double cpuStart = 0;
    QObject::connect(timer, &whirlomat::IntervalTimer::ticked, &scope, [&] {
        const auto now = Clock::now();
        if (run.ticks == 0 && run.start == Clock::time_point{}) {
            run.start = now;
            cpuStart = processCpuSeconds();
        } else {
            ++run.ticks;
        }
        run.end = now;
        if (done(run))
            loop.quit();
    });
    QTimer::singleShot(std::chrono::seconds(60), &scope, [&loop] { loop.quit(); });
    loop.exec();
    run.cpuSeconds = processCpuSeconds() - cpuStart;
    return run;
}

void print(const char* name, const Run& run, int interval) {
    const double wall = std::chrono::duration<double>(run.end - run.start).count();
    const long long ideal = static_cast<long long>(wall * 1000.0 / interval);
    std::printf("run %s %lld %lld %.4f %.4f %lld %lld\n", name, nanosecondsOf(run.start),
                nanosecondsOf(run.end), run.cpuSeconds, wall, run.ticks, ideal);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    WindowDriver driver;
    // Start-up's own messages to assistive technology settle first.
    runFor(1500);

    // A countdown from 05000 at 1 ms: five seconds, counted from its first tick to its last.
    driver.putNumber(QStringLiteral("05000"));
    driver.type("txtInterval", QStringLiteral("1"));
    whirlomat::IntervalTimer* timer3 = driver.timer("Timer3");
    driver.click("cmdstart");
    const Run countdown = record(timer3, [timer3](const Run&) { return !timer3->enabled(); });
    print("countdown.1ms", countdown, 1);
    runFor(1000);

    // The auto-spinner at 1 ms for 4000 ticks, counted from its first tick, which comes after
    // the previous interval and re-times it to 1 ms.
    driver.type("txtloop", QStringLiteral("1"));
    driver.click("cmdAuto");
    const Run spinner =
        record(driver.timer("Timer1"), [](const Run& r) { return r.ticks >= 4000; });
    driver.click("CmdPauseAuto");
    print("spin.auto.1ms", spinner, 1);
    runFor(500);
    return 0;
}

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// How precisely the real main window ticks, driven as a user drives it, and what it costs the
// machine meanwhile. A countdown is started with the window's own buttons and text boxes; each
// tick is stamped on the steady clock as the timer's signal reaches us, and compared with its
// ideal time: the moment the countdown was started plus k intervals. The process's CPU time and
// the paints of a digit cell are counted over the same run; an idle window is watched for any
// wake-up of our timers and for what it repaints. Some runs are repeated while another process
// keeps one core busy.
//
// Set WHIRLOMAT_BENCH_LONG=1 for 1,000 ticks at every interval and the full countdown from
// 00600 at 1000 ms (about 12 minutes more on each platform).

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QEventLoop>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "figure.h"
#include "toolkit/input/caret_blink_timeout.h"
#include "window_driver.h"

namespace {

using Clock = std::chrono::steady_clock;
using whirlomat::bench::Goal;
using whirlomat::bench::printFigure;
using whirlomat::bench::printUnmeasured;
using whirlomat::bench::WindowDriver;

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Each time the main thread sleeps and is woken again, the kernel counts a voluntary switch.
long mainThreadWakeups() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// How busy the whole machine was, from the kernel's count of time each core spent in each state.
class MachineLoad {
public:
    MachineLoad() : start_(read()) {}
    // The share of all cores' time spent busy since this was made, in percent.
    double busyPercent() const {
        const Sample end = read();
        const double total = static_cast<double>(end.total - start_.total);
        return total > 0 ? 100.0 * static_cast<double>(end.busy - start_.busy) / total : 0;
    }

private:
    struct Sample {
        unsigned long long busy = 0;
        unsigned long long total = 0;
    };
    static Sample read() {
        Sample sample;
        std::ifstream stat("/proc/stat");
        std::string cpu;
        stat >> cpu;
        unsigned long long value = 0;
        for (int field = 0; field < 8 && stat >> value; ++field) {
            sample.total += value;
            if (field != 3 && field != 4)  // idle and iowait
                sample.busy += value;
        }
        return sample;
    }
    Sample start_;
};

// Counts the events of one kind that reach the watched objects, and for paints the pixels they
// cover.
class EventCounter : public QObject {
public:
    explicit EventCounter(QEvent::Type type) : type_(type) {}
    void watch(QObject* object) { object->installEventFilter(this); }
    int count = 0;
    double paintedPixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) {
            ++count;
            if (type_ == QEvent::Paint)
                for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                    paintedPixels += static_cast<double>(rect.width()) * rect.height();
        }
        return false;
    }

private:
    QEvent::Type type_;
};

// Another process that keeps one core busy for as long as this lives.
class BusyCore {
public:
    BusyCore() : pid_(fork()) {
        if (pid_ == 0) {
            volatile std::uint64_t spins = 0;
            for (;;)
                spins = spins + 1;
        }
    }
    ~BusyCore() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    BusyCore(const BusyCore&) = delete;
    BusyCore& operator=(const BusyCore&) = delete;

private:
    pid_t pid_;
};

// Spins the event loop for a while, as an idle program does.
void idleFor(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

struct TickRun {
    bool finished = false;
    Clock::time_point started;
    std::vector<Clock::time_point> ticks;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    int unitsCellPaints = 0;
    double othersBusyPercent = 0;  // the machine's cores kept busy by other processes
};

// Starts a run with `start`, which stamps run.started at the moment the timer is enabled, stamps
// every tick of `timer` until `done` says the run is over (checked after each tick), and gives up
// after `timeout`. Paints of `watched` (if any) are counted meanwhile.
template <typename Start, typename Done>
TickRun recordTicks(whirlomat::IntervalTimer* timer, QWidget* watched, std::size_t expectedTicks,
                    std::chrono::milliseconds timeout, Start start, Done done) {
    TickRun run;
    run.ticks.reserve(expectedTicks + 16);
    QEventLoop loop;
    QObject scope;  // every connection below ends with this run
    QObject::connect(timer, &whirlomat::IntervalTimer::ticked, &scope, [&] {
        run.ticks.push_back(Clock::now());
        if (!run.finished && done(run)) {
            run.finished = true;
            loop.quit();
        }
    });
    QTimer::singleShot(timeout, &scope, [&loop] { loop.quit(); });
    EventCounter paints(QEvent::Paint);
    if (watched)
        paints.watch(watched);

    const MachineLoad load;
    const double cpuBefore = processCpuSeconds();
    const auto wallBefore = Clock::now();
    start(run);
    loop.exec();
    run.wallSeconds = std::chrono::duration<double>(Clock::now() - wallBefore).count();
    run.cpuSeconds = processCpuSeconds() - cpuBefore;
    const double cores = std::max(1U, std::thread::hardware_concurrency());
    run.othersBusyPercent =
        std::max(0.0, load.busyPercent() - 100.0 * run.cpuSeconds / (run.wallSeconds * cores));
    run.unitsCellPaints = paints.count;
    return run;
}

// The same for a run the user starts with a button of the window. The start is stamped by a
// slot that runs right after the window's own click handler, which enables the timer last.
template <typename Done>
TickRun recordTicks(WindowDriver& driver, const char* button, const char* timerName,
                    std::size_t expectedTicks, std::chrono::milliseconds timeout, Done done) {
    auto* clicked = child<QPushButton>(driver.mainWindow(), button);
    QObject scope;
    TickRun* current = nullptr;
    QObject::connect(clicked, &QPushButton::clicked, &scope, [&current] {
        if (current)
            current->started = Clock::now();
    });
    return recordTicks(
        driver.timer(timerName), driver.cell(4), expectedTicks, timeout,
        [&](TickRun& run) {
            current = &run;
            driver.click(button);
            current = nullptr;
        },
        done);
}

struct Lateness {
    double median = 0;
    double p99 = 0;
    double drift = 0;
    double last = 0;
    double onGridMedian = 0;
};

// Tick k (from 1) is due at the start plus k intervals.
Lateness latenessOf(const TickRun& run, std::size_t count, int interval) {
    std::vector<double> late;
    std::vector<double> onGrid;
    for (std::size_t k = 1; k <= count; ++k) {
        const auto ideal = run.started + std::chrono::milliseconds(interval) * k;
        late.push_back(milliseconds(run.ticks[k - 1] - ideal));
        // Lost ticks aside: how long after the last point of the grid this tick came.
        onGrid.push_back(std::fmod(milliseconds(run.ticks[k - 1] - run.started), interval));
    }
    Lateness result;
    std::sort(onGrid.begin(), onGrid.end());
    result.onGridMedian = onGrid[onGrid.size() / 2];
    result.drift = late.back() - late.front();
    result.last = late.back();
    std::sort(late.begin(), late.end());
    result.median = late[late.size() / 2];
    result.p99 = late[std::min(late.size() - 1, late.size() * 99 / 100)];
    return result;
}

// Ticks achieved over the run against the ticks an ideal timer gives in the same time. The ratio
// has a target when ratioTarget is not 0; lateness and drift when latenessTargets is set.
// A timer re-timed by its own ticks (the auto-spinner) has no one grid: then onGrid is false.
void printCadence(const std::string& prefix, const TickRun& run, std::size_t count, int interval,
                  double ratioTarget, bool latenessTargets, bool onGrid = true) {
    const double span = milliseconds(run.ticks[count - 1] - run.started);
    const auto ideal = static_cast<std::size_t>(span / interval);
    const double ratio =
        static_cast<double>(count) / static_cast<double>(std::max<std::size_t>(ideal, 1));
    const Lateness late = latenessOf(run, count, interval);
    const Goal goal = ratioTarget != 0 ? Goal::AtLeast : Goal::None;
    const Goal below = latenessTargets ? Goal::Below : Goal::None;
    printFigure(prefix + "ratio", ratio, "", goal, ratioTarget,
                std::to_string(count) + " ticks, ideal " + std::to_string(ideal) + " in " +
                    std::to_string(span / 1000.0).substr(0, 6) + " s");
    printFigure(prefix + "lateness_median", late.median, "ms", below, 0.2);
    printFigure(prefix + "lateness_p99", late.p99, "ms");
    if (onGrid)
        printFigure(prefix + "lateness_on_grid_median", late.onGridMedian, "ms", Goal::None, 0,
                    "after the last grid point, lost ticks aside");
    printFigure(prefix + "drift", late.drift, "ms", below, 1.0,
                "last tick minus first over " + std::to_string(count) + " ticks");
    // Ticks are lost when the machine does not run us for a whole interval: say how busy it was.
    printFigure(prefix + "machine_busy_elsewhere", run.othersBusyPercent, "%", Goal::None, 0,
                "other processes' share of all cores during the run");
}

class CadenceBench {
public:
    explicit CadenceBench(WindowDriver& driver)
        : driver_(driver), platform_(QGuiApplication::platformName().toStdString()) {}

    // `settle` is how long the window is left alone before it is watched; a CPU figure without
    // `cpuTarget` is context only.
    void idle(const std::string& when, const char* focusBox = nullptr,
              std::chrono::milliseconds settle = std::chrono::milliseconds(300),
              bool cpuTarget = true);
    void bareTimer(int interval, std::size_t ticks, const std::string& variant = "reference");
    void runGaps();
    void countdown(int interval, int startNumber, const std::string& variant = "countdown");
    void singleSpin(int interval);
    void autoSpin(int interval, std::size_t ticks);

private:
    WindowDriver& driver_;
    std::string platform_;
};

void CadenceBench::idle(const std::string& when, const char* focusBox,
                        std::chrono::milliseconds settle, bool cpuTarget) {
    if (focusBox)
        child<QWidget>(driver_.mainWindow(), focusBox)->setFocus();
    idleFor(settle);  // let what is pending settle first
    EventCounter timerWakeups(QEvent::SockAct);
    int ticks = 0;
    QObject scope;
    for (auto* timer : driver_.mainWindow().findChildren<whirlomat::IntervalTimer*>()) {
        for (auto* notifier : timer->findChildren<QSocketNotifier*>())
            timerWakeups.watch(notifier);
        QObject::connect(timer, &whirlomat::IntervalTimer::ticked, &scope, [&ticks] { ++ticks; });
    }
    EventCounter paints(QEvent::Paint);
    for (auto* widget : driver_.mainWindow().findChildren<QWidget*>())
        paints.watch(widget);
    paints.watch(&driver_.mainWindow());
    const double seconds = 4.0;
    const long wakeupsBefore = mainThreadWakeups();
    const double cpuBefore = processCpuSeconds();
    idleFor(std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
    const double cpu = processCpuSeconds() - cpuBefore;
    const long wakeups = mainThreadWakeups() - wakeupsBefore;

    const std::string prefix = "idle." + platform_ + "." + when + ".";
    // A text box with the focus blinks its caret (Qt's own timer): name it, as it shows here.
    const QWidget* focus = QApplication::focusWidget();
    const std::string focused = focus ? focus->objectName().toStdString() : std::string("nothing");
    printFigure(prefix + "cpu", cpu / seconds * 100.0, "%", cpuTarget ? Goal::Below : Goal::None,
                0.1, "process CPU time per wall time, no timer running, focus on " + focused);
    printFigure(prefix + "timer_wakeups", timerWakeups.count + ticks, "count", Goal::AtMost, 0,
                "wake-ups of our timers in " + std::to_string(seconds).substr(0, 3) + " s");
    printFigure(prefix + "main_thread_wakeups", static_cast<double>(wakeups) / seconds, "/s",
                Goal::None, 0,
                "any cause, Qt's included; 0.25/s is the bench's own end-of-wait timer");
    printFigure(prefix + "painted_pixels", paints.paintedPixels / seconds, "px/s", Goal::None, 0,
                std::to_string(paints.count) + " paint events of the window's widgets");
}

// A timer of the same kind with no window work at all: what this machine allows right now.
void CadenceBench::bareTimer(int interval, std::size_t ticks, const std::string& variant) {
    whirlomat::IntervalTimer timer(QStringLiteral("bare"), interval, nullptr,
                                   whirlomat::monotonicClock());
    const auto timeout = std::chrono::milliseconds(interval) * ticks * 2 + std::chrono::seconds(5);
    const TickRun run = recordTicks(
        &timer, nullptr, ticks, timeout,
        [&timer](TickRun& r) {
            r.started = Clock::now();
            timer.setEnabled(true);
        },
        [ticks](const TickRun& r) { return r.ticks.size() >= ticks; });
    timer.setEnabled(false);
    const std::string prefix =
        "cadence." + platform_ + "." + variant + ".bare_timer." + std::to_string(interval) + "ms.";
    if (!run.finished) {
        printUnmeasured(prefix + "ratio", "the bare timer did not tick often enough");
        return;
    }
    // Context for the window's figures, not a target: the timer alone, on this machine, now.
    printCadence(prefix, run, ticks, interval, 0, false);
    printFigure(prefix + "cpu", run.cpuSeconds / run.wallSeconds * 100.0, "%", Goal::None, 0,
                "the cost of waking up for each tick, with nothing to do");
}

// A loop that only reads the clock for a second: every gap between two readings is time the
// machine did not run us at all, which no timer design can make up for.
void CadenceBench::runGaps() {
    const auto start = Clock::now();
    auto last = start;
    Clock::duration lost{};
    Clock::duration longest{};
    int gaps = 0;
    while (last - start < std::chrono::seconds(1)) {
        const auto now = Clock::now();
        if (now - last > std::chrono::microseconds(500)) {
            ++gaps;
            lost += now - last;
            longest = std::max(longest, now - last);
        }
        last = now;
    }
    const std::string prefix = "cadence." + platform_ + ".reference.run_gaps.";
    printFigure(prefix + "lost", milliseconds(lost) / milliseconds(last - start) * 100.0, "%",
                Goal::None, 0,
                std::to_string(gaps) + " gaps over 0.5 ms in 1 s of a loop reading the clock");
    printFigure(prefix + "longest", milliseconds(longest), "ms", Goal::None, 0,
                "the longest time the machine did not run that loop");
}

void CadenceBench::countdown(int interval, int startNumber, const std::string& variant) {
    driver_.putNumber(QStringLiteral("%1").arg(startNumber, 5, 10, QLatin1Char('0')));
    driver_.type("txtInterval", QString::number(interval));
    // The tick that finds 00000 ends the countdown: startNumber + 1 ticks in all.
    const std::size_t count = static_cast<std::size_t>(startNumber) + 1;
    const auto timeout = std::chrono::milliseconds(interval) * count * 2 + std::chrono::seconds(5);
    whirlomat::IntervalTimer* timer3 = driver_.timer("Timer3");
    const TickRun run = recordTicks(driver_, "cmdstart", "Timer3", count, timeout,
                                    [timer3](const TickRun&) { return !timer3->enabled(); });

    const std::string prefix =
        "cadence." + platform_ + "." + variant + "." + std::to_string(interval) + "ms.";
    if (!run.finished || run.ticks.size() != count) {
        if (child<QPushButton>(driver_.mainWindow(), "cmdPause")->isVisible())
            driver_.click("cmdPause");
        printUnmeasured(prefix + "ratio", "the countdown did not end in time: " +
                                              std::to_string(run.ticks.size()) + " ticks");
        return;
    }
    printCadence(prefix, run, count, interval, 0.999, interval >= 5);

    if (interval == 1 && variant == "countdown") {
        // A thousand changes a second must not cost a thousand paints a second.
        const bool onScreen = platform_ != "offscreen";
        printFigure(prefix + "cpu", run.cpuSeconds / run.wallSeconds * 100.0, "%",
                    onScreen ? Goal::Below : Goal::None, 10,
                    "process CPU time per wall time, % of one core");
        const double refresh = driver_.mainWindow().screen()->refreshRate();
        printFigure(prefix + "units_cell_paints", run.unitsCellPaints / run.wallSeconds, "/s",
                    Goal::AtMost, refresh * 1.05,
                    "the screen refreshes " + std::to_string(static_cast<int>(refresh)) +
                        " times a second");
    }
    if (interval == 1000) {
        // The end shows when the tick that finds 00000 comes: startNumber + 1 intervals, 601 s
        // from 00600. It should come within 5 ms of that.
        const double end = milliseconds(run.ticks.back() - run.started);
        const double ideal = static_cast<double>(count) * interval;
        printFigure(prefix + "end_offset", end - ideal, "ms", Goal::Below, 5,
                    "countdown from " + std::to_string(startNumber) + " ended after " +
                        std::to_string(end / 1000.0).substr(0, 8) + " s, ideal " +
                        std::to_string(count) + " s");
    }
}

void CadenceBench::singleSpin(int interval) {
    driver_.type("txtloop", QString::number(interval));
    whirlomat::IntervalTimer* singleSpinTimer = driver_.timer("tmr4");
    const TickRun run =
        recordTicks(driver_, "cmdSpin", "tmr4", 5, std::chrono::seconds(10),
                    [singleSpinTimer](const TickRun&) { return !singleSpinTimer->enabled(); });
    const std::string prefix =
        "cadence." + platform_ + ".spin.single." + std::to_string(interval) + "ms.";
    if (!run.finished || run.ticks.size() != 5) {
        printUnmeasured(prefix + "end_offset", "the single spin did not end after 5 steps");
        return;
    }
    const Lateness late = latenessOf(run, 5, interval);
    printFigure(prefix + "end_offset", late.last, "ms", Goal::None, 0,
                "5th step against start + 5 intervals");
}

void CadenceBench::autoSpin(int interval, std::size_t ticks) {
    driver_.type("txtloop", QString::number(interval));
    const auto timeout = std::chrono::milliseconds(interval) * ticks * 2 + std::chrono::seconds(5);
    TickRun run = recordTicks(driver_, "cmdAuto", "Timer1", ticks + 1, timeout,
                              [ticks](const TickRun& r) { return r.ticks.size() > ticks; });
    driver_.click("CmdPauseAuto");
    // The first tick comes after autoSpinTimer's previous interval (500 ms at first) and re-times
    // it to the spin interval: the rate is measured from that tick on.
    if (run.finished) {
        run.started = run.ticks.front();
        run.ticks.erase(run.ticks.begin());
    }
    const std::string prefix =
        "cadence." + platform_ + ".spin.auto." + std::to_string(interval) + "ms.";
    if (!run.finished) {
        printUnmeasured(prefix + "ratio", "the auto-spinner did not tick often enough");
        return;
    }
    // Each tick re-times the auto-spinner from its handler, so the next one counts from there:
    // the rate is a little under one per interval, and that is how it should be.
    printCadence(prefix, run, ticks, interval, 0, false, false);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // An optional argument picks the runs whose names contain it, as in "countdown.1ms".
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    WindowDriver driver;
    const char* longEnv = std::getenv("WHIRLOMAT_BENCH_LONG");
    const bool longMode = longEnv && std::string(longEnv) == "1";
    CadenceBench bench(driver);

    const std::vector<std::pair<const char*, std::function<void()>>> runs = {
        {"idle.after_start", [&] { bench.idle("after_start"); }},
        // A caret blinks for a while after the focus comes, then stops.
        {"idle.text_box_blinking",
         [&] {
             bench.idle("text_box_blinking", "txtInterval", std::chrono::milliseconds(300), false);
         }},
        {"idle.text_box_focused",
         [&] {
             bench.idle(
                 "text_box_focused", "txtInterval",
                 whirlomat::CaretBlinkTimeout::kDefaultTimeout + std::chrono::milliseconds(500));
         }},
        {"reference.run_gaps", [&] { bench.runGaps(); }},
        {"reference.bare_timer.1ms", [&] { bench.bareTimer(1, 2000); }},
        {"reference.bare_timer.5ms", [&] { bench.bareTimer(5, 400); }},
        {"reference.bare_timer.23ms", [&] { bench.bareTimer(23, 100); }},
        {"reference.bare_timer.93ms", [&] { bench.bareTimer(93, 30); }},
        {"reference.bare_timer.1000ms", [&] { bench.bareTimer(1000, 3); }},
        {"countdown.1ms", [&] { bench.countdown(1, 2000); }},
        {"countdown.5ms", [&] { bench.countdown(5, 1000); }},
        {"countdown.23ms", [&] { bench.countdown(23, 1000); }},
        {"countdown.93ms", [&] { bench.countdown(93, longMode ? 1000 : 200); }},
        {"countdown.1000ms", [&] { bench.countdown(1000, longMode ? 600 : 9); }},
        {"under_load",
         [&] {
             const BusyCore busy;
             bench.bareTimer(5, 400, "under_load");
             bench.countdown(1, 2000, "under_load.countdown");
             bench.countdown(5, 1000, "under_load.countdown");
             bench.countdown(23, 400, "under_load.countdown");
         }},
        {"spin.single.23ms", [&] { bench.singleSpin(23); }},
        {"spin.auto.23ms", [&] { bench.autoSpin(23, longMode ? 1000 : 400); }},
        {"spin.auto.1ms", [&] { bench.autoSpin(1, 2000); }},
        {"idle.after_runs", [&] { bench.idle("after_runs"); }},
    };
    for (const auto& [name, run] : runs)
        if (only.isEmpty() || QString::fromLatin1(name).contains(only))
            run();
    return 0;
}

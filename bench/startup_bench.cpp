// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// Start-up as a user meets it: the whole process of startup_window, from the moment it is
// started until its window's first paint and until it has ended, over repeated runs; and the
// most memory it held (peak resident set). The same is measured for empty_window, the least a Qt
// Widgets window costs, started alternately with it in the same run: on a shared machine only the
// ratio of the two says how much the program adds.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "busy_elsewhere.h"
#include "child_output.h"
#include "figure.h"
#include "median.h"

namespace {

using whirlomat::bench::BusyElsewhere;
using whirlomat::bench::Goal;
using whirlomat::bench::median;
using whirlomat::bench::printFigure;
using whirlomat::bench::printUnmeasured;
using whirlomat::bench::startWithOutput;

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

struct Start {
    bool ok = false;
    double firstPaintMs = 0;
    double wholeMs = 0;
    double cpuMs = 0;  // user and system time of the whole process
    double peakMegabytes = 0;
};

Start runOnce(const char* program) {
    Start result;
    const long long started = monotonicNanoseconds();
    const auto child = startWithOutput({program});
    if (!child)
        return result;
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(child->output, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(child->output);
    int status = 0;
    rusage usage{};
    wait4(child->pid, &status, 0, &usage);
    const long long ended = monotonicNanoseconds();
    const long long painted = std::atoll(text.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || painted < started)
        return result;
    result.ok = true;
    result.firstPaintMs = static_cast<double>(painted - started) / 1e6;
    result.wholeMs = static_cast<double>(ended - started) / 1e6;
    result.cpuMs = (seconds(usage.ru_utime) + seconds(usage.ru_stime)) * 1e3;
    result.peakMegabytes = static_cast<double>(usage.ru_maxrss) * 1024.0 / 1e6;  // ru_maxrss: KiB
    return result;
}

struct Runs {
    std::vector<double> firstPaint, whole, cpu, peak;

    void add(const Start& start) {
        if (!start.ok)
            return;
        firstPaint.push_back(start.firstPaintMs);
        whole.push_back(start.wholeMs);
        cpu.push_back(start.cpuMs);
        peak.push_back(start.peakMegabytes);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: %s path/to/whirlomat_startup_window path/to/whirlomat_empty_window "
                     "[runs]\n",
                     argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 20;
    const char* platformEnv = std::getenv("QT_QPA_PLATFORM");
    const std::string platform = platformEnv ? platformEnv : "default";
    const std::string prefix = "startup." + platform + ".";
    const std::string emptyPrefix = prefix + "empty_window.";

    // The first run of each also fills the file cache: not counted. Then the two take turns, so
    // that what else the machine does falls on both alike.
    runOnce(argv[1]);
    runOnce(argv[2]);
    const BusyElsewhere busyElsewhere;
    Runs program, empty;
    for (int i = 0; i < runs; ++i) {
        program.add(runOnce(argv[1]));
        empty.add(runOnce(argv[2]));
    }
    if (program.firstPaint.empty()) {
        printUnmeasured(prefix + "first_paint_median", "the start-up window never painted");
        return 0;
    }
    if (empty.firstPaint.empty()) {
        printUnmeasured(emptyPrefix + "first_paint_median", "the empty window never painted");
        return 0;
    }
    // The targets are a desktop's: on a real X server. Offscreen the ratios are context.
    const Goal ratioGoal = platform == "xcb" ? Goal::AtMost : Goal::None;
    // The medians of each program, under its own prefix.
    const auto printMedians = [](const std::string& name, const Runs& r) {
        const std::string over = "median of " + std::to_string(r.firstPaint.size()) + " runs";
        printFigure(name + "first_paint_median", median(r.firstPaint), "ms", Goal::None, 0,
                    over + ", process start to first paint");
        printFigure(name + "whole_process_median", median(r.whole), "ms", Goal::None, 0,
                    over + ", process start to its end");
        printFigure(name + "cpu_median", median(r.cpu), "ms", Goal::None, 0,
                    over + ", user and system time of the whole process");
        printFigure(name + "peak_resident_memory_median", median(r.peak), "MB", Goal::None, 0,
                    over + ", ru_maxrss");
    };
    printMedians(prefix, program);
    printFigure(prefix + "peak_resident_memory",
                *std::max_element(program.peak.begin(), program.peak.end()), "MB", Goal::Below, 60,
                "largest ru_maxrss of the runs");
    printMedians(emptyPrefix, empty);
    printFigure(prefix + "first_paint_ratio", median(program.firstPaint) / median(empty.firstPaint),
                "x", ratioGoal, 1.15, "first_paint_median / empty_window.first_paint_median");
    printFigure(prefix + "cpu_ratio", median(program.cpu) / median(empty.cpu), "x", Goal::None, 0,
                "cpu_median / empty_window.cpu_median");
    printFigure(prefix + "peak_resident_memory_ratio", median(program.peak) / median(empty.peak),
                "x", ratioGoal, 1.2,
                "peak_resident_memory_median / empty_window.peak_resident_memory_median");
    printFigure(prefix + "machine_busy_elsewhere", busyElsewhere.percent(), "%", Goal::None, 0,
                "of " + std::to_string(std::thread::hardware_concurrency()) +
                    " cores, while the runs took turns");
    return 0;
}

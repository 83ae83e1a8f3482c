// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// What a tick at 1 ms costs beyond waking up: the CPU of the real window during a 1 ms countdown
// and during the 1 ms auto-spinner (tick_load), each against a Qt program that only wakes every
// millisecond (tick_floor); and, for context, the window woken by a 1 ms timer of its own kind that
// does nothing. Each is started in turn with the floor, a sample each, for several rounds, so that
// what else the machine does falls on both alike; each round gives one ratio, and the median and
// spread of the ratios are printed. A sample is the time the process's threads spent on a CPU
// over a fixed window, begun a second after the timer ticks at 1 ms.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "busy_elsewhere.h"
#include "child_output.h"
#include "figure.h"
#include "median.h"

namespace {

using namespace whirlomat::bench;
using Clock = std::chrono::steady_clock;

constexpr auto kSettle = std::chrono::seconds(1);  // first paints and warm caches: not counted
constexpr auto kStartLimit = std::chrono::seconds(30);

// Time the whole process has spent on a CPU so far, in seconds: the sum of its threads' first
// field of /proc/PID/task/TID/schedstat, in nanoseconds. /proc/PID/stat counts in clock ticks of
// 10 ms, too coarse for a program that needs a few milliseconds of CPU a second.
std::optional<double> processCpuSeconds(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    unsigned long long nanoseconds = 0;
    bool any = false;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        unsigned long long onCpu = 0;
        if (schedstat >> onCpu) {  // a thread that ended meanwhile is left out
            nanoseconds += onCpu;
            any = true;
        }
    }
    if (error || !any)
        return std::nullopt;
    return static_cast<double>(nanoseconds) / 1e9;
}

// Waits until the child writes its "ticking" line; false if it ends or stays silent first.
bool waitUntilTicking(int out) {
    std::string text;
    const auto limit = Clock::now() + kStartLimit;
    while (text.find("ticking\n") == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(limit - Clock::now()).count();
        pollfd ready{out, POLLIN, 0};
        if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0)
            return false;
        char buffer[64];
        const ssize_t n = read(out, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// Starts the program, lets it settle once it ticks, and returns its CPU over the sample as a
// percentage of one core; nothing if it did not start ticking or ended early.
std::optional<double> sampleCpu(const std::vector<std::string>& command,
                                std::chrono::seconds sample) {
    const auto child = startWithOutput(command);
    if (!child)
        return std::nullopt;
    const pid_t pid = child->pid;
    std::optional<double> percent;
    if (waitUntilTicking(child->output)) {
        std::this_thread::sleep_for(kSettle);
        const auto cpuStart = processCpuSeconds(pid);
        const auto wallStart = Clock::now();
        std::this_thread::sleep_for(sample);
        const auto cpuEnd = processCpuSeconds(pid);
        const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
        if (cpuStart && cpuEnd)
            percent = 100 * (*cpuEnd - *cpuStart) / wall;
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    close(child->output);
    // A program that ended by itself during the sample did not tick all through it.
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGTERM)
        return std::nullopt;
    return percent;
}

std::string formatted(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

struct Run {
    std::string name;   // as in the figure's name
    std::string mode;   // tick_load's argument
    double target = 0;  // of the median ratio; 0: none
    std::vector<double> program, floor, ratios;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: %s path/to/whirlomat_tick_load path/to/whirlomat_tick_floor "
                     "[rounds [seconds per sample]]\n",
                     argv[0]);
        return 2;
    }
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 4;
    const std::chrono::seconds sample(argc > 4 ? std::max(1, std::atoi(argv[4])) : 10);
    const char* platformEnv = std::getenv("QT_QPA_PLATFORM");
    const std::string prefix = "tick." + std::string(platformEnv ? platformEnv : "default") + ".";

    // Waking alone has no target: it is the part of the program's figures that keeps to a
    // thousand ticks a second where the floor, on Qt's own timer, slips to fewer.
    std::vector<Run> runs = {{"countdown.1ms", "countdown", 2.0, {}, {}, {}},
                             {"spin.auto.1ms", "spinner", 2.5, {}, {}, {}},
                             {"waking.1ms", "waking", 0, {}, {}, {}}};
    const BusyElsewhere busyElsewhere;
    for (int round = 0; round < rounds; ++round) {
        for (Run& run : runs) {
            // Taking turns in both orders: neither always comes first after the other ended.
            const bool programFirst = round % 2 == 0;
            std::optional<double> program, floor;
            if (programFirst)
                program = sampleCpu({argv[1], run.mode}, sample);
            floor = sampleCpu({argv[2]}, sample);
            if (!programFirst)
                program = sampleCpu({argv[1], run.mode}, sample);
            if (!program || !floor || *floor <= 0)
                continue;
            run.program.push_back(*program);
            run.floor.push_back(*floor);
            run.ratios.push_back(*program / *floor);
        }
    }

    const std::string over = std::to_string(sample.count()) + " s samples";
    for (const Run& run : runs) {
        const std::string name = prefix + run.name + ".";
        if (run.ratios.empty()) {
            printUnmeasured(name + "ratio_median", "no round ticked all through its samples");
            continue;
        }
        const auto [low, high] = std::minmax_element(run.ratios.begin(), run.ratios.end());
        std::string each;
        for (const double ratio : run.ratios) {
            if (!each.empty())
                each.push_back(' ');
            each.append(formatted("%.2f", ratio));
        }
        const std::string rounds = std::to_string(run.ratios.size()) + " rounds";
        printFigure(name + "cpu_median", median(run.program), "%", Goal::None, 0,
                    "of one core, median of " + rounds + " of " + over);
        printFigure(name + "floor_cpu_median", median(run.floor), "%", Goal::None, 0,
                    "the empty 1 ms Qt timer's, in turn with it");
        printFigure(name + "ratio_median", median(run.ratios), "x",
                    run.target > 0 ? Goal::AtMost : Goal::None, run.target,
                    "median over " + rounds + " of program / floor: " + each);
        printFigure(name + "ratio_spread", *high - *low, "x", Goal::None, 0,
                    "from " + formatted("%.2f", *low) + " to " + formatted("%.2f", *high));
    }
    printFigure(prefix + "machine_busy_elsewhere", busyElsewhere.percent(), "%", Goal::None, 0,
                "of " + std::to_string(std::thread::hardware_concurrency()) +
                    " cores, the X server's included, while the runs took turns");
    return 0;
}

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "busy_elsewhere.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace whirlomat::bench {

namespace {

// Takes the machine's and the children's CPU totals as a baseline, and percent() reads both again
// and works on the differences, so a child not yet waited for by then counts as other processes'
// work.
double seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Busy and total core seconds since boot.
std::pair<double, double> machineSeconds() {
    std::ifstream stat("/proc/stat");
    std::string cpu;
    stat >> cpu;
    unsigned long long busy = 0, total = 0, value = 0;
    // Stops before the guest fields, whose time user and nice already include.
    for (int field = 0; field < 8 && stat >> value; ++field) {
        total += value;
        if (field != 3 && field != 4)  // idle and iowait
            busy += value;
    }
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    return {static_cast<double>(busy) / tick, static_cast<double>(total) / tick};
}

double childrenSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

BusyElsewhere::BusyElsewhere() : machine_(machineSeconds()), children_(childrenSeconds()) {}

double BusyElsewhere::percent() const {
    const auto [busy, total] = machineSeconds();
    const double others = busy - machine_.first - (childrenSeconds() - children_);
    // With 10 core seconds in total, 4 busy and 3 of those the children's, this gives 10; the
    // clamp absorbs tick rounding, and no elapsed ticks give 0.
    return total > machine_.second ? 100 * std::max(0.0, others) / (total - machine_.second) : 0;
}

}  // namespace whirlomat::bench

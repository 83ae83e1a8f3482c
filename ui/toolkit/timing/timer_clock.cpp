// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "timer_clock.h"

#include <algorithm>
#include <ctime>

#include "interval_timer.h"

namespace whirlomat {

namespace {

// timerfd waits on CLOCK_MONOTONIC with absolute deadlines: the same clock read here.
class MonotonicClock final : public TimerClock {
public:
    Nanoseconds now() const override {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }
    bool armsKernelTimers() const override { return true; }
};

}  // namespace

TimerClock& monotonicClock() {
    static MonotonicClock clock;
    return clock;
}

void TimerClock::timerCreated(IntervalTimer& timer) {
    timers_.push_back(&timer);
}

void TimerClock::timerDestroyed(IntervalTimer& timer) {
    std::erase(timers_, &timer);
}

void TimerClock::disableTimers() {
    // Disabling runs no handler, so no timer comes or goes during the walk.
    for (IntervalTimer* timer : timers_)
        timer->setEnabled(false);
}

}  // namespace whirlomat

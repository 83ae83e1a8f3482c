// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The clock a window's timers run on, passed in by whoever creates the window. The program runs
// on the monotonic clock and waits for each tick on a kernel timer; a test passes a clock it moves
// itself and delivers the due ticks with IntervalTimer::tickNow(). The clock also knows the timers
// that run on it, so that ending the program can stop every one of them.

#include <vector>

#include "whirlomat/tick_schedule.h"

namespace whirlomat {

class IntervalTimer;

class TimerClock {
public:
    TimerClock() = default;
    TimerClock(const TimerClock&) = delete;
    TimerClock& operator=(const TimerClock&) = delete;
    virtual ~TimerClock() = default;

    virtual Nanoseconds now() const = 0;
    // Whether timers wait for their ticks on kernel timers (which wait on CLOCK_MONOTONIC).
    virtual bool armsKernelTimers() const = 0;

    // Disables every timer running on this clock.
    void disableTimers();

    // An IntervalTimer tells its clock when it starts and stops running on it.
    void timerCreated(IntervalTimer& timer);
    void timerDestroyed(IntervalTimer& timer);

private:
    std::vector<IntervalTimer*> timers_;
};

// The program's clock: CLOCK_MONOTONIC, with kernel timers.
TimerClock& monotonicClock();

}  // namespace whirlomat

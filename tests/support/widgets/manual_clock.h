// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The clock widget tests run the windows' timers on: it stands still until the test moves it, and
// no timer on it ticks by itself. The test delivers each due tick with IntervalTimer::tickNow(),
// so what a window does never depends on how fast the machine runs the test.

#include "toolkit/timing/timer_clock.h"

namespace whirlomat::testing {

class ManualClock final : public TimerClock {
public:
    Nanoseconds now() const override { return now_; }
    bool armsKernelTimers() const override { return false; }

    void set(Nanoseconds moment) { now_ = moment; }
    void advance(Nanoseconds duration) { now_ += duration; }

private:
    Nanoseconds now_{};
};

}  // namespace whirlomat::testing

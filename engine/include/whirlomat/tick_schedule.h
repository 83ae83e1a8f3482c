// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// When a repeating timer ticks. Both the real timer and the tests' virtual clock ask this class,
// so the tests check the very rules the program runs by:
// - a timer ticks only while enabled and with a non-zero interval;
// - enabling a disabled timer, or setting the interval of an enabled one, times the next tick
//   from that moment, also from inside the timer's own tick handler, so a timer that re-times
//   itself leaves no missed ticks behind; disabling drops the pending tick;
// - tick k after the timer was (re)timed falls due at that moment plus k intervals, so lateness
//   never adds up;
// - a tick that falls due while the program cannot run waits and is delivered late; the ticks
//   missed that way follow one by one until the timer is back on its grid, so the count of ticks
//   keeps to the wall clock. Only a tick later than catchUpBound() stands alone for all those
//   missed: then the grid resumes after it.

#include <chrono>
#include <cstdint>
#include <optional>

#include "whirlomat/nanoseconds.h"

namespace whirlomat {

// Longest interval a timer can hold, in milliseconds.
inline constexpr int kMaxTimerInterval = 65535;

class TickSchedule {
public:
    bool enabled() const { return enabled_; }
    int interval() const { return interval_; }

    void setEnabled(bool enabled, Nanoseconds now);
    // milliseconds must lie within 0..kMaxTimerInterval; the enabled flag is left alone.
    void setInterval(int milliseconds, Nanoseconds now);

    // The moment the pending tick falls due, or nothing when the timer cannot tick.
    std::optional<Nanoseconds> nextDue() const;

    // The pending tick is delivered at now (not before it fell due): plans the one after it, the
    // next point of the same grid; a tick later than the bound drops the ticks missed behind it,
    // and the next falls on the first point of that grid after now.
    void tickDelivered(Nanoseconds now);

    // How late a tick may come and still have the ticks missed behind it caught up: a quarter of
    // a second, or two intervals when they are longer. Pauses shorter than that are a loaded or
    // virtual machine; a longer one is a stopped or frozen program, whose backlog is history.
    static Nanoseconds catchUpBound(int interval);

private:
    void retime(Nanoseconds now);

    bool enabled_ = false;
    int interval_ = 0;
    Nanoseconds anchor_{};
    std::int64_t ticksSinceAnchor_ = 0;
};

}  // namespace whirlomat

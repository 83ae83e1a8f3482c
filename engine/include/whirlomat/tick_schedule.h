#pragma once
// When a repeating timer ticks. Both the real timer and the tests' virtual clock ask this class,
// so the tests check the very rules the program runs by:
// - a timer ticks only while enabled and with a non-zero interval;
// - enabling a disabled timer, or setting the interval of an enabled one, times the next tick
//   from that moment; disabling drops the pending tick;
// - tick k after the timer was (re)timed falls due at that moment plus k intervals, so lateness
//   never adds up; ticks missed while a handler ran make one late tick, not a burst.

#include <chrono>
#include <cstdint>
#include <optional>

namespace whirlomat {

// A reading of a steady clock; only differences matter.
using TimePoint = std::chrono::nanoseconds;

class TickSchedule {
public:
    bool enabled() const { return enabled_; }
    int interval() const { return interval_; }

    void setEnabled(bool enabled, TimePoint now);
    // milliseconds must lie within 0..65535; the enabled flag is left alone.
    void setInterval(int milliseconds, TimePoint now);

    // The moment the pending tick falls due, or nothing when the timer cannot tick.
    std::optional<TimePoint> nextDue() const;

    // The pending tick is delivered at now (not before it fell due): plan the one after it.
    void tickDelivered(TimePoint now);

private:
    void retime(TimePoint now);

    bool enabled_ = false;
    int interval_ = 0;
    TimePoint anchor_{};
    std::int64_t ticksSinceAnchor_ = 0;
};

}  // namespace whirlomat

#include "whirlomat/tick_schedule.h"

#include <cassert>

#include "whirlomat/conversions.h"

namespace whirlomat {

namespace {
TimePoint millis(std::int64_t count) {
    return std::chrono::milliseconds(count);
}
}  // namespace

void TickSchedule::setEnabled(bool enabled, TimePoint now) {
    if (enabled && !enabled_)
        retime(now);
    enabled_ = enabled;
}

void TickSchedule::setInterval(int milliseconds, TimePoint now) {
    assert(milliseconds >= 0 && milliseconds <= kMaxTimerInterval);
    interval_ = milliseconds;
    if (enabled_)
        retime(now);
}

std::optional<TimePoint> TickSchedule::nextDue() const {
    if (!enabled_ || interval_ == 0)
        return std::nullopt;
    return anchor_ + millis(interval_) * (ticksSinceAnchor_ + 1);
}

void TickSchedule::tickDelivered(TimePoint now) {
    assert(nextDue() && *nextDue() <= now);
    // The next tick is the first point of the anchor's grid after now.
    ticksSinceAnchor_ = (now - anchor_) / millis(interval_);
}

void TickSchedule::retime(TimePoint now) {
    anchor_ = now;
    ticksSinceAnchor_ = 0;
}

}  // namespace whirlomat

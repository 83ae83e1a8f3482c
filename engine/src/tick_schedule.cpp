#include "whirlomat/tick_schedule.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "whirlomat/conversions.h"

namespace whirlomat {

namespace {
TimePoint millis(std::int64_t count) {
    return std::chrono::milliseconds(count);
}
}  // namespace

void TickSchedule::setEnabled(bool enabled, TimePoint now) {
    if (enabled && !enabled_)
        retime(handlerTime(now));
    enabled_ = enabled;
}

void TickSchedule::setInterval(int milliseconds, TimePoint now) {
    assert(milliseconds >= 0 && milliseconds <= kMaxTimerInterval);
    interval_ = milliseconds;
    if (enabled_)
        retime(handlerTime(now));
}

std::optional<TimePoint> TickSchedule::nextDue() const {
    if (!enabled_ || interval_ == 0)
        return std::nullopt;
    return anchor_ + millis(interval_) * (ticksSinceAnchor_ + 1);
}

TimePoint TickSchedule::tickDelivered(TimePoint now) {
    const auto due = nextDue();
    assert(due && *due <= now);
    if (now - *due > catchUpBound(interval_)) {
        // Too late to catch up: the next tick is the first point of the grid after now.
        ticksSinceAnchor_ = (now - anchor_) / millis(interval_);
        return now;
    }
    ++ticksSinceAnchor_;
    return *due;
}

TimePoint TickSchedule::catchUpBound(int interval) {
    return std::max(millis(250), 2 * millis(interval));
}

std::optional<TickSchedule::HandlerTime> TickSchedule::beginHandler(TimePoint tickMoment,
                                                                    TimePoint now) {
    return std::exchange(handler_, HandlerTime{tickMoment, now});
}

TimePoint TickSchedule::handlerTime(TimePoint now) const {
    return handler_ ? handler_->tickMoment + (now - handler_->started) : now;
}

void TickSchedule::retime(TimePoint now) {
    anchor_ = now;
    ticksSinceAnchor_ = 0;
}

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "whirlomat/tick_schedule.h"

#include <algorithm>
#include <cassert>

namespace whirlomat {

namespace {
Nanoseconds millis(std::int64_t count) {
    return std::chrono::milliseconds(count);
}
}  // namespace

void TickSchedule::setEnabled(bool enabled, Nanoseconds now) {
    if (enabled && !enabled_)
        retime(now);
    enabled_ = enabled;
}

void TickSchedule::setInterval(int milliseconds, Nanoseconds now) {
    assert(milliseconds >= 0 && milliseconds <= kMaxTimerInterval);
    interval_ = milliseconds;
    if (enabled_)
        retime(now);
}

std::optional<Nanoseconds> TickSchedule::nextDue() const {
    if (!enabled_ || interval_ == 0)
        return std::nullopt;
    return anchor_ + millis(interval_) * (ticksSinceAnchor_ + 1);
}

void TickSchedule::tickDelivered(Nanoseconds now) {
    const auto due = nextDue();
    assert(due && *due <= now);
    if (now - *due > catchUpBound(interval_)) {
        // Too late to catch up: the next tick is the first point of the grid after now.
        ticksSinceAnchor_ = (now - anchor_) / millis(interval_);
        return;
    }
    ++ticksSinceAnchor_;
}

Nanoseconds TickSchedule::catchUpBound(int interval) {
    return std::max(millis(250), 2 * millis(interval));
}

void TickSchedule::retime(Nanoseconds now) {
    anchor_ = now;
    ticksSinceAnchor_ = 0;
}

}  // namespace whirlomat

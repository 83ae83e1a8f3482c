// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "notification_pace.h"

#include <algorithm>

namespace whirlomat {

Nanoseconds NotificationPace::changed(Nanoseconds now, Nanoseconds period) {
    if (!due_) {
        period_ = period;
        // Last told at 1000 ms with a 100 ms period, a change at 1030 falls due at 1100, one at
        // 1250 at once.
        due_ = lastNotified_ ? std::max(now, *lastNotified_ + period) : now;
    } else if (period > period_) {
        period_ = period;
        if (lastNotified_)
            due_ = std::max(*due_, *lastNotified_ + period);
    }
    return *due_;
}

void NotificationPace::restartAt(Nanoseconds now) {
    lastNotified_ = now;
    // A restart can only postpone what is pending, never bring it forward.
    if (due_)
        due_ = std::max(*due_, now + period_);
}

bool NotificationPace::notifyDue(Nanoseconds now) {
    if (!due_ || now < *due_)
        return false;
    due_.reset();
    // Counts from the actual telling, not the due moment, so lateness never shortens the next gap.
    lastNotified_ = now;
    return true;
}

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "notification_pace.h"

namespace whirlomat {

NotificationPace::Nanoseconds NotificationPace::changed(Nanoseconds now) {
    if (!due_) {
        const bool quiet = !lastNotified_ || now - *lastNotified_ >= kPeriod;
        due_ = quiet ? now : *lastNotified_ + kPeriod;
    }
    return *due_;
}

bool NotificationPace::notifyDue(Nanoseconds now) {
    if (!due_ || now < *due_)
        return false;
    due_.reset();
    lastNotified_ = now;
    return true;
}

}  // namespace whirlomat

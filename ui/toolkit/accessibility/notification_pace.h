// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// How often assistive technology hears of a control that keeps changing: at most once per
// period, always with the latest value. The first change after a quiet period is told at once;
// changes that come sooner are gathered into one notification, due one period after the last,
// so the final value always follows within a period of the last change. The period is the
// change's own: a pending notification keeps to the longest period of the changes it gathers.
// This class only decides when; AssistivePacer says what, and waits for the moments on a timer.
// Times are readings of a steady clock, passed in, so the rule runs on the tests' virtual clock
// as it does in the program.

#include <chrono>
#include <optional>

#include "whirlomat/nanoseconds.h"

namespace whirlomat {

class NotificationPace {
public:
    // Ten notifications a second: about what a listener can take in, as fast as a screen is read.
    static constexpr Nanoseconds kPeriod = std::chrono::milliseconds(100);

    // A change at now: returns when its notification falls due (now, after a quiet period). A
    // notification already pending takes this change along and keeps its moment, unless the
    // change's longer period puts it later.
    Nanoseconds changed(Nanoseconds now, Nanoseconds period = kPeriod);
    // Counts now as a moment told: a notification pending, or the next change, waits a period
    // from now.
    void restartAt(Nanoseconds now);
    // When the pending notification falls due, or nothing when none is pending.
    std::optional<Nanoseconds> due() const { return due_; }
    // Makes the pending notification at now, if one is pending and due by now: true if so.
    bool notifyDue(Nanoseconds now);

private:
    std::optional<Nanoseconds> lastNotified_;
    std::optional<Nanoseconds> due_;
    Nanoseconds period_ = kPeriod;  // of the pending notification, or of the last one told
};

}  // namespace whirlomat

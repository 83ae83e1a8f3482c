// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "virtual_clock.h"

#include <algorithm>

namespace whirlomat::testing {

// Runs timers and posted events through one loop in advance. Each pass takes the earliest due
// timer from nextDueBy, weighs it against the front event and runs one handler. The choice is made
// afresh every pass because a handler may spend time, post events or change timers.
VirtualClock::Timer& VirtualClock::addTimer(std::string name, int interval,
                                            std::function<void()> onTick) {
    Timer& timer = timers_.emplace_back(Timer(*this, std::move(name)));
    timer.setInterval(interval);
    timer.onTick = std::move(onTick);
    return timer;
}

void VirtualClock::post(Nanoseconds arrival, std::function<void()> handler) {
    // upper_bound places a new event behind those with the same arrival, so they run in the order
    // they were posted.
    const auto later =
        std::upper_bound(events_.begin(), events_.end(), arrival,
                         [](Nanoseconds at, const Event& event) { return at < event.arrival; });
    events_.insert(later, Event{arrival, std::move(handler)});
}

VirtualClock::Timer* VirtualClock::nextDueBy(Nanoseconds limit) {
    Timer* earliest = nullptr;
    for (Timer& timer : timers_) {
        const auto due = timer.schedule_.nextDue();
        if (due && *due <= limit && (!earliest || *due < *earliest->schedule_.nextDue()))
            earliest = &timer;
    }
    return earliest;
}

void VirtualClock::deliver(Timer& timer) {
    // A late tick carries the present time: due at 10 ms with the clock at 25 ms, it is recorded
    // at 25 ms.
    now_ = std::max(now_, *timer.schedule_.nextDue());
    timer.schedule_.tickDelivered(now_);
    ticks_.push_back({timer.name_, now_});
    if (timer.onTick)
        timer.onTick();
}

void VirtualClock::advance(std::chrono::nanoseconds duration) {
    const Nanoseconds until = now_ + duration;
    // What falls due while a handler runs is delivered late, when the handler is done; what falls
    // due after `until` waits for the next advance, even if a handler overran.
    for (;;) {
        Timer* timer = nextDueBy(until);
        const bool eventFirst = !events_.empty() && events_.front().arrival <= until &&
                                (!timer || events_.front().arrival < *timer->schedule_.nextDue());
        if (eventFirst) {
            // Taken out of the queue before its handler runs, because the handler may post and so
            // shift the queue's elements.
            Event event = std::move(events_.front());
            events_.pop_front();
            now_ = std::max(now_, event.arrival);
            event.handler();
        } else if (timer) {
            deliver(*timer);
        } else {
            break;
        }
    }
    now_ = std::max(now_, until);
}

}  // namespace whirlomat::testing

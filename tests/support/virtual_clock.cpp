#include "virtual_clock.h"

namespace whirlomat::testing {

VirtualClock::Timer& VirtualClock::addTimer(std::string name, int interval,
                                            std::function<void()> onTick) {
    Timer& timer = timers_.emplace_back(Timer(*this, std::move(name)));
    timer.setInterval(interval);
    timer.onTick = std::move(onTick);
    return timer;
}

VirtualClock::Timer* VirtualClock::nextDueBy(TimePoint limit) {
    Timer* earliest = nullptr;
    for (Timer& timer : timers_) {
        const auto due = timer.schedule_.nextDue();
        if (due && *due <= limit && (!earliest || *due < *earliest->schedule_.nextDue()))
            earliest = &timer;
    }
    return earliest;
}

void VirtualClock::advance(std::chrono::nanoseconds duration) {
    const TimePoint until = now_ + duration;
    // A tick that fell due while a handler ran is delivered late, when the handler is done; one
    // that falls due after `until` waits for the next advance, even if a handler overran.
    while (Timer* timer = nextDueBy(until)) {
        now_ = std::max(now_, *timer->schedule_.nextDue());
        timer->schedule_.tickDelivered(now_);
        ticks_.push_back({timer->name_, now_});
        if (timer->onTick)
            timer->onTick();
    }
    now_ = std::max(now_, until);
}

}  // namespace whirlomat::testing

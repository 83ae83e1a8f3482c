// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A virtual clock for tests: timers that follow exactly the rules of the program's real timer
// (they share TickSchedule), on a time that moves only when the test says so. Besides ticks it
// delivers events (a click, a key press) that arrive at a given moment: one thing per pass of the
// event loop, in the order they fell due or arrived.

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "whirlomat/tick_schedule.h"

namespace whirlomat::testing {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

class VirtualClock {
public:
    class Timer {
    public:
        bool enabled() const { return schedule_.enabled(); }
        int interval() const { return schedule_.interval(); }
        void setEnabled(bool enabled) { schedule_.setEnabled(enabled, clock_.now()); }
        void setInterval(int milliseconds) { schedule_.setInterval(milliseconds, clock_.now()); }
        const std::string& name() const { return name_; }

        std::function<void()> onTick;

    private:
        friend class VirtualClock;
        Timer(VirtualClock& clock, std::string name) : clock_(clock), name_(std::move(name)) {}

        VirtualClock& clock_;
        std::string name_;
        TickSchedule schedule_;
    };

    struct Tick {
        std::string timer;
        Nanoseconds at;
    };

    // Created disabled with the given interval.
    Timer& addTimer(std::string name, int interval, std::function<void()> onTick = {});

    Nanoseconds now() const { return now_; }
    // Runs every tick that falls due and every event that arrives up to now + duration, in the
    // order they fall due or arrive (timers created earlier first on a tie, a tick before an
    // event arriving at the same moment), each handler to its end before the next.
    void advance(std::chrono::nanoseconds duration);
    // Time passing inside a running handler, or while the program cannot run: nothing ticks
    // meanwhile.
    void spend(std::chrono::nanoseconds duration) { now_ += duration; }
    // An event that arrives at the given moment and is handled when the program gets to it.
    void post(Nanoseconds arrival, std::function<void()> handler);

    // Every delivered tick so far.
    const std::vector<Tick>& ticks() const { return ticks_; }

private:
    struct Event {
        Nanoseconds arrival;
        std::function<void()> handler;
    };

    Timer* nextDueBy(Nanoseconds limit);
    void deliver(Timer& timer);

    Nanoseconds now_{};
    std::deque<Timer> timers_;
    std::deque<Event> events_;  // in order of arrival
    std::vector<Tick> ticks_;
};

// Milliseconds since the clock's start, for readable expectations.
inline long long msOf(Nanoseconds t) {
    return std::chrono::duration_cast<Milliseconds>(t).count();
}

}  // namespace whirlomat::testing

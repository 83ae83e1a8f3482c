// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The timer rules, case by case, on the virtual clock. The program's real timer plans its
// ticks with the same TickSchedule, so these rows hold for it too.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "virtual_clock.h"

namespace whirlomat::testing {
namespace {

using Timer = VirtualClock::Timer;

// Something that happens at a moment: it reaches the program as an event, handled when the
// program gets to it. A named one shows in the log where it ran.
struct Action {
    // The moment the action falls due. It may run later: a click due at 120 during a pause from 60
    // to 210 runs at 210.
    int atMs;
    // The clock is passed along with the timer so that an action can use up time, as pauseAt does.
    std::function<void(Timer&, VirtualClock&)> apply;
    // Null keeps an action out of the log; of the helpers below, clickAt alone sets a name.
    const char* name = nullptr;
};

Action enableAt(int ms) {
    return {ms, [](Timer& t, VirtualClock&) { t.setEnabled(true); }};
}
Action disableAt(int ms) {
    return {ms, [](Timer& t, VirtualClock&) { t.setEnabled(false); }};
}
// Also used with the interval the timer already has, since the write itself starts a new grid.
Action intervalAt(int ms, int interval) {
    return {ms, [interval](Timer& t, VirtualClock&) { t.setInterval(interval); }};
}
// The program cannot run for a while: the machine is busy elsewhere, or it was stopped.
Action pauseAt(int ms, int duration) {
    // Spending time inside an event holds up what falls due meanwhile, ticks and other actions
    // alike, until the event returns.
    return {ms, [duration](Timer&, VirtualClock& clock) { clock.spend(Milliseconds(duration)); }};
}
// Does nothing to the timer; what counts is where its entry stands among the ticks.
Action clickAt(int ms) {
    return {ms, [](Timer&, VirtualClock&) {}, "click"};
}

// What the tick handler does on its n-th tick (counted from 1).
using OnTick = std::function<void(Timer&, VirtualClock&, int)>;

// Makes each tick's handler take some time. With 2 ms, three ticks caught up after a pause run at
// 210, 212 and 214.
OnTick spendEach(int ms) {
    return [ms](Timer&, VirtualClock& clock, int) { clock.spend(Milliseconds(ms)); };
}
// Writes the interval at each tick, so the timer starts a new grid each time and ticks it had
// missed are given up.
OnTick retimeEach(int interval) {
    return [interval](Timer& t, VirtualClock&, int) { t.setInterval(interval); };
}

// One row: the timer's starting interval, the events around it, what its handler does, and the log
// that must come out.
struct TimerCase {
    // Found by GoogleTest through the argument type, so a failing row shows its name and not a
    // dump of bytes.
    friend void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }
    // Used in the test's name as well, so it has to be unique and hold letters, digits and
    // underscores only.
    const char* name;
    int initialInterval;
    std::vector<Action> actions;
    OnTick onTick;
    // Counted from the start of the test and passed to a single advance, so the clock is not
    // stopped at the actions on the way.
    int untilMs;
    // The moments ticks were delivered, and named actions as "name@moment", in the order they ran.
    std::string expected;
};

class TimerRules : public ::testing::TestWithParam<TimerCase> {};

// Plays a row as the program would live it: the actions are queued as events, the clock advances
// once, and ticks and events take their turns. Ticks and named actions write to one log, so their
// order is compared along with their moments.
TEST_P(TimerRules, TicksFallDueAsTheRulesSay) {
    const TimerCase& c = GetParam();
    VirtualClock clock;
    Timer& timer = clock.addTimer("t", c.initialInterval);
    std::string log;
    // Puts a space between entries and none before the first, which is the form the expected texts
    // are written in.
    auto note = [&](const std::string& entry) { log += (log.empty() ? "" : " ") + entry; };
    int tickCount = 0;
    timer.onTick = [&] {
        // Noted before the handler's own work, so the entry gives the moment the tick was
        // delivered and not when it was finished.
        note(std::to_string(msOf(clock.now())));
        ++tickCount;
        // A row without handler work holds an empty function, which must not be called.
        if (c.onTick)
            c.onTick(timer, clock, tickCount);
    };
    // The whole list is queued before time moves, so an action due while the program is held up
    // waits its turn instead of being applied at its exact moment. The callbacks refer to locals
    // of this test, which works because they run inside the advance below.
    for (const Action& action : c.actions)
        clock.post(Milliseconds(action.atMs), [&] {
            // Reads the clock instead of the planned moment, which is how a click due at 120 shows
            // up as click@210.
            if (action.name)
                note(std::string(action.name) + "@" + std::to_string(msOf(clock.now())));
            action.apply(timer, clock);
        });

    clock.advance(Milliseconds(c.untilMs));

    EXPECT_EQ(log, c.expected);
}

// Lateness counts from the oldest missed tick. With interval 100 and a pause from 150 to 450, the
// tick due at 200 is 250 ms late, so those due at 200, 300 and 400 all run at 450. A pause to 451
// makes it 251 ms: one tick runs, the others are dropped, and 500 follows on the old grid. Ticks
// and events are taken in the order they fell due, so the click due at 120 runs between the ticks
// due at 100 and 150.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimerRules,
    ::testing::Values(
        TimerCase{"disabled_never_ticks", 100, {}, nullptr, 1000, ""},
        TimerCase{"ticks_every_interval_from_enabling",
                  100,
                  {enableAt(30)},
                  nullptr,
                  450,
                  "130 230 330 430"},
        TimerCase{"interval_zero_stalls_an_enabled_timer",
                  0,
                  {enableAt(0), intervalAt(1000, 50)},
                  nullptr,
                  1120,
                  "1050 1100"},
        TimerCase{"setting_the_interval_retimes_an_enabled_timer",
                  100,
                  {enableAt(0), intervalAt(250, 100)},
                  nullptr,
                  560,
                  "100 200 350 450 550"},
        TimerCase{"setting_the_interval_leaves_a_disabled_timer_disabled",
                  100,
                  {intervalAt(50, 20)},
                  nullptr,
                  500,
                  ""},
        TimerCase{"enabling_an_enabled_timer_does_not_retime_it",
                  100,
                  {enableAt(0), enableAt(150)},
                  nullptr,
                  320,
                  "100 200 300"},
        TimerCase{"disabling_drops_the_pending_tick_and_enabling_retimes",
                  100,
                  {enableAt(0), disableAt(190), enableAt(205)},
                  nullptr,
                  420,
                  "100 305 405"},
        TimerCase{"a_handler_may_disable_its_own_timer",
                  10,
                  {enableAt(0)},
                  [](Timer& t, VirtualClock&, int n) {
                      // Disabling from inside the handler drops the tick at 40 and what would
                      // follow.
                      if (n == 3)
                          t.setEnabled(false);
                  },
                  200,
                  "10 20 30"},
        TimerCase{"a_handler_that_sets_its_interval_retimes_from_that_moment",
                  100,
                  {enableAt(0)},
                  [](Timer& t, VirtualClock& clock, int) {
                      // Time is spent before the write here, so the handler's 7 ms lengthen each
                      // gap to 107: 100, 207, 314.
                      clock.spend(Milliseconds(7));
                      t.setInterval(100);
                  },
                  330,
                  "100 207 314"},
        TimerCase{"ticks_missed_while_a_handler_ran_follow_it_one_by_one",
                  100,
                  {enableAt(0)},
                  [](Timer&, VirtualClock& clock, int n) {
                      // The first handler runs from 100 to 430, and the tick due at 200 is then
                      // 230 ms late, within the bound. Those due at 200, 300 and 400 follow at
                      // 430, then the grid goes on at 500.
                      if (n == 1)
                          clock.spend(Milliseconds(330));
                  },
                  620,
                  "100 430 430 430 500 600"},
        TimerCase{"a_pause_of_three_intervals_gives_three_ticks_each_after_the_previous_handler",
                  50,
                  {enableAt(0), pauseAt(60, 150)},
                  spendEach(2),
                  320,
                  "50 210 212 214 250 300"},
        TimerCase{"a_pause_beyond_the_bound_gives_one_tick_then_the_grid",
                  10,
                  {enableAt(0), pauseAt(15, 1000)},
                  nullptr,
                  1035,
                  "10 1015 1020 1030"},
        // The bound is 250 ms or two intervals, whichever is longer: each side of both.
        TimerCase{"lateness_of_exactly_the_bound_still_catches_up",
                  100,
                  {enableAt(0), pauseAt(150, 300)},
                  nullptr,
                  520,
                  "100 450 450 450 500"},
        TimerCase{"lateness_a_millisecond_beyond_the_bound_drops_the_missed_ticks",
                  100,
                  {enableAt(0), pauseAt(150, 301)},
                  nullptr,
                  520,
                  "100 451 500"},
        TimerCase{"after_a_pause_beyond_the_bound_the_grid_is_still_the_enabling_ones",
                  10,
                  {enableAt(7), pauseAt(15, 1000)},
                  nullptr,
                  1030,
                  "1015 1017 1027"},
        TimerCase{"a_long_interval_catches_up_within_two_intervals",
                  1000,
                  {enableAt(0), pauseAt(900, 1600)},
                  nullptr,
                  3100,
                  "2500 2500 3000"},
        TimerCase{"a_long_interval_drops_ticks_later_than_two_intervals",
                  1000,
                  {enableAt(0), pauseAt(900, 2101)},
                  nullptr,
                  4100,
                  "3001 4000"},
        TimerCase{"disabling_during_catch_up_gives_nothing_more",
                  50,
                  {enableAt(0), pauseAt(60, 150), disableAt(120)},
                  nullptr,
                  400,
                  "50 210"},
        TimerCase{"an_interval_change_during_catch_up_starts_a_new_grid",
                  50,
                  {enableAt(0), pauseAt(60, 150), intervalAt(120, 50)},
                  nullptr,
                  320,
                  "50 210 260 310"},
        TimerCase{"a_click_during_the_pause_runs_between_caught_up_ticks_in_order",
                  50,
                  {enableAt(0), pauseAt(60, 150), clickAt(120)},
                  nullptr,
                  320,
                  "50 210 click@210 210 210 250 300"},
        TimerCase{"a_timer_that_retimes_itself_ticks_once_after_a_pause_then_every_interval",
                  50,
                  {enableAt(0), pauseAt(60, 150)},
                  retimeEach(50),
                  320,
                  "50 210 260 310"},
        TimerCase{"a_timer_that_retimes_itself_first_then_works_counts_from_each_write",
                  23,
                  {enableAt(0), pauseAt(1, 69)},
                  [](Timer& t, VirtualClock& clock, int) {
                      // The write comes first, so the next wait overlaps the handler's 1 ms: from
                      // 70 the ticks fall at 93, 116 and 139. With the two lines swapped the gap
                      // would be 24 ms.
                      t.setInterval(23);
                      clock.spend(Milliseconds(1));
                  },
                  140,
                  "70 93 116 139"},
        TimerCase{"a_timer_that_retimes_itself_after_a_pause_beyond_the_bound_restarts",
                  50,
                  {enableAt(0), pauseAt(60, 400)},
                  retimeEach(50),
                  560,
                  "50 460 510 560"},
        TimerCase{"lateness_never_adds_up", 23, {enableAt(0)}, spendEach(5), 100, "23 46 69 92"},
        TimerCase{"longest_interval", 65535, {enableAt(0)}, nullptr, 131070, "65535 131070"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimerRules, TimersDueTogetherTickInCreationOrderAndHandlersRunOneAtATime) {
    VirtualClock clock;
    std::vector<std::string> order;
    // Creation order breaks the tie between two timers due at the same moment, so swapping these
    // two calls would reverse the log.
    Timer& first = clock.addTimer("first", 50);
    Timer& second = clock.addTimer("second", 50);
    first.onTick = [&] {
        order.push_back("first begins");
        // A handler is not interrupted: the clock passes 50 ms of waiting work here and still
        // finishes this handler first.
        clock.spend(Milliseconds(60));  // second falls due meanwhile and waits
        order.push_back("first ends");
    };
    second.onTick = [&] { order.push_back("second"); };
    first.setEnabled(true);
    second.setEnabled(true);

    // Both ticks are due by 50, so both are delivered in this call, although the second starts
    // only at 110.
    clock.advance(Milliseconds(50));

    EXPECT_EQ(order, (std::vector<std::string>{"first begins", "first ends", "second"}));
    EXPECT_EQ(msOf(clock.ticks().at(1).at), 110) << "the waiting tick runs when the first ends";
}

TEST(TimerRules, AHandlerMayRetimeAnotherTimer) {
    VirtualClock clock;
    Timer& other = clock.addTimer("other", 100);
    int driverTicks = 0;
    Timer& driver = clock.addTimer("driver", 30);
    driver.onTick = [&] {
        // Retimes the other timer at 30, 60 and 90, each time before it could reach its tick. The
        // last write leads to 90 + 100 = 190.
        other.setInterval(100);
        // Stops the driver after its third tick so that the other timer gets its full interval at
        // last.
        if (++driverTicks == 3)
            driver.setEnabled(false);
    };
    other.setEnabled(true);
    driver.setEnabled(true);

    clock.advance(Milliseconds(200));

    std::vector<std::string> ticks;
    for (const auto& tick : clock.ticks())
        ticks.push_back(tick.timer + "@" + std::to_string(msOf(tick.at)));
    // The driver's own ticks stay 30 ms apart: retiming one timer does not disturb the one whose
    // handler does it.
    EXPECT_EQ(ticks,
              (std::vector<std::string>{"driver@30", "driver@60", "driver@90", "other@190"}));
}

}  // namespace
}  // namespace whirlomat::testing

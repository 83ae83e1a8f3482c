// The timer contract, case by case, on the virtual clock. The program's real timer plans its
// ticks with the same TickSchedule, so these rows hold for it too.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "virtual_clock.h"

namespace whirlomat::testing {
namespace {

using Timer = VirtualClock::Timer;

// One thing done to the timer from outside its handler, at a moment counted from the start of the
// test.
struct Action {
    int atMs;
    std::function<void(Timer&)> apply;
};

// The three helpers keep the rows below readable as a timeline. They act through the timer's own
// setters, as a program would.
Action enableAt(int ms) {
    return {ms, [](Timer& t) { t.setEnabled(true); }};
}
Action disableAt(int ms) {
    return {ms, [](Timer& t) { t.setEnabled(false); }};
}
// The interval is captured by value because the action runs long after this call has returned.
Action intervalAt(int ms, int interval) {
    return {ms, [interval](Timer& t) { t.setInterval(interval); }};
}

// One row of the table: a timer's starting interval, what is done to it and when, and the moments
// at which it then has to tick.
struct ContractCase {
    // GoogleTest finds this function by its argument type and prints the row's name instead of its
    // raw bytes when a case fails.
    friend void PrintTo(const ContractCase& c, std::ostream* os) { *os << c.name; }
    // It becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    int initialInterval;
    // The test walks these in the order given, so their moments must not go backwards.
    std::vector<Action> actions;
    // What the tick handler does on its n-th tick (counted from 1), if anything.
    std::function<void(Timer&, VirtualClock&, int)> onTick;
    // A moment counted from the start, like those of the actions, and not a time to wait after the
    // last one.
    int untilMs;
    std::vector<long long> expectedTicksMs;
};

class TimerContract : public ::testing::TestWithParam<ContractCase> {};

// Plays a row on the virtual clock: it advances to each action, applies it, runs on to the end and
// compares the recorded ticks. Nothing waits for real time, so the moments can be compared
// exactly.
TEST_P(TimerContract, TicksFallDueAsTheContractSays) {
    const ContractCase& c = GetParam();
    VirtualClock clock;
    Timer& timer = clock.addTimer("t", c.initialInterval);
    int tickCount = 0;
    timer.onTick = [&] {
        ++tickCount;
        // Rows that give nullptr hold an empty function, and calling that would throw.
        if (c.onTick)
            c.onTick(timer, clock, tickCount);
    };

    for (const Action& action : c.actions) {
        // advance takes a duration while the rows give moments, so the time already gone is taken
        // off. Actions at 0 and 150 advance by 0 and then 150.
        clock.advance(Milliseconds(action.atMs) - clock.now());
        action.apply(timer);
    }
    clock.advance(Milliseconds(c.untilMs) - clock.now());

    // The moments come from the clock's own record, which holds when a tick ran and not when it
    // was due.
    std::vector<long long> ticks;
    for (const auto& tick : clock.ticks())
        ticks.push_back(msOf(tick.at));
    EXPECT_EQ(ticks, c.expectedTicksMs);
}

// An interval write restarts the wait even with the same value: ticks at 100 and 200, a write of
// 100 at 250, then 350. Enabling an enabled timer at 150 changes nothing, so the next tick stays
// at 200. Disabling at 190 drops the tick due at 200, and enabling at 205 counts a whole interval
// again, to 305.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimerContract,
    ::testing::Values(
        ContractCase{"disabled_never_ticks", 100, {}, nullptr, 1000, {}},
        ContractCase{"ticks_every_interval_from_enabling",
                     100,
                     {enableAt(30)},
                     nullptr,
                     450,
                     {130, 230, 330, 430}},
        ContractCase{"interval_zero_stalls_an_enabled_timer",
                     0,
                     {enableAt(0), intervalAt(1000, 50)},
                     nullptr,
                     1120,
                     {1050, 1100}},
        ContractCase{"setting_the_interval_retimes_an_enabled_timer",
                     100,
                     {enableAt(0), intervalAt(250, 100)},
                     nullptr,
                     560,
                     {100, 200, 350, 450, 550}},
        ContractCase{"setting_the_interval_leaves_a_disabled_timer_disabled",
                     100,
                     {intervalAt(50, 20)},
                     nullptr,
                     500,
                     {}},
        ContractCase{"enabling_an_enabled_timer_does_not_retime_it",
                     100,
                     {enableAt(0), enableAt(150)},
                     nullptr,
                     320,
                     {100, 200, 300}},
        ContractCase{"disabling_drops_the_pending_tick_and_enabling_retimes",
                     100,
                     {enableAt(0), disableAt(190), enableAt(205)},
                     nullptr,
                     420,
                     {100, 305, 405}},
        ContractCase{"a_handler_may_disable_its_own_timer",
                     10,
                     {enableAt(0)},
                     [](Timer& t, VirtualClock&, int n) {
                         // The third tick, at 30, is the last, although the clock runs on to 200.
                         if (n == 3)
                             t.setEnabled(false);
                     },
                     200,
                     {10, 20, 30}},
        ContractCase{"a_handler_that_sets_its_interval_retimes_from_that_moment",
                     100,
                     {enableAt(0)},
                     [](Timer& t, VirtualClock& clock, int) {
                         // The order matters: the tick at 100 is handled until 107, and the write
                         // made then puts the next tick at 207. Without the write the ticks would
                         // stay on the grid at 200 and 300.
                         clock.spend(Milliseconds(7));
                         t.setInterval(100);
                     },
                     330,
                     {100, 207, 314}},
        ContractCase{"missed_ticks_make_one_late_tick_then_the_grid_resumes",
                     100,
                     {enableAt(0)},
                     [](Timer&, VirtualClock& clock, int n) {
                         if (n == 1)
                             clock.spend(Milliseconds(350));
                     },
                     620,
                     {100, 450, 500, 600}},
        ContractCase{"lateness_never_adds_up",
                     23,
                     {enableAt(0)},
                     [](Timer&, VirtualClock& clock, int) { clock.spend(Milliseconds(5)); },
                     100,
                     {23, 46, 69, 92}},
        ContractCase{"longest_interval", 65535, {enableAt(0)}, nullptr, 131070, {65535, 131070}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimerContract, TimersDueTogetherTickInCreationOrderAndHandlersRunOneAtATime) {
    VirtualClock clock;
    std::vector<std::string> order;
    // The two timers share interval and enabling moment, so nothing but the order of these calls
    // decides which ticks first.
    Timer& first = clock.addTimer("first", 50);
    Timer& second = clock.addTimer("second", 50);
    first.onTick = [&] {
        order.push_back("first begins");
        clock.spend(Milliseconds(60));  // second falls due meanwhile and waits
        order.push_back("first ends");
    };
    second.onTick = [&] { order.push_back("second"); };
    first.setEnabled(true);
    second.setEnabled(true);

    // The clock ends at 110, later than asked, because the first handler spends 60 ms from 50 on.
    clock.advance(Milliseconds(50));

    EXPECT_EQ(order, (std::vector<std::string>{"first begins", "first ends", "second"}));
    // Entry 1 is the second timer's tick: due at 50, run at 110.
    EXPECT_EQ(msOf(clock.ticks().at(1).at), 110) << "the waiting tick runs when the first ends";
}

TEST(TimerContract, AHandlerMayRetimeAnotherTimer) {
    VirtualClock clock;
    Timer& other = clock.addTimer("other", 100);
    int driverTicks = 0;
    Timer& driver = clock.addTimer("driver", 30);
    driver.onTick = [&] {
        // Each write puts the other timer's tick 100 ms ahead again: 130, 160 and at last 190.
        // Left alone, it would have ticked at 100.
        other.setInterval(100);
        // The driver has to stop, or it would push the other tick ahead for ever; the write at 90
        // is its last.
        if (++driverTicks == 3)
            driver.setEnabled(false);
    };
    other.setEnabled(true);
    driver.setEnabled(true);

    clock.advance(Milliseconds(200));

    std::vector<std::string> ticks;
    for (const auto& tick : clock.ticks())
        ticks.push_back(tick.timer + "@" + std::to_string(msOf(tick.at)));
    // Names and moments are checked together, so the driver's own ticks are seen to keep their 30
    // ms pace.
    EXPECT_EQ(ticks,
              (std::vector<std::string>{"driver@30", "driver@60", "driver@90", "other@190"}));
}

}  // namespace
}  // namespace whirlomat::testing

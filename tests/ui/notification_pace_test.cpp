// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// How often assistive technology hears of a changing control, case by case, on the virtual
// clock: changes arrive as events at given moments, and each due notification is handled as the
// program handles it, as an event of its own at the moment it falls due.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/accessibility/notification_pace.h"
#include "virtual_clock.h"

namespace whirlomat::testing {
namespace {

std::vector<int> every(int fromMs, int toMs, int stepMs = 1) {
    std::vector<int> moments;
    for (int ms = fromMs; ms <= toMs; ms += stepMs)
        moments.push_back(ms);
    return moments;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct PaceCase {
    friend void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::vector<int> changesMs;  // change k (from 1) sets the value k
    // Each notification as "moment=value told".
    std::string expected;
    int periodMs = 100;  // of every change
    // Moments counted as told without a notification (the focus coming to the control).
    std::vector<int> restartsMs = {};
    // Each change's own period, where they differ; periodMs is then the shortest.
    std::vector<int> periodsMs = {};

    int periodOf(std::size_t change) const {
        return periodsMs.empty() ? periodMs : periodsMs.at(change);
    }
    int longestPeriod() const {
        return periodsMs.empty() ? periodMs : *std::max_element(periodsMs.begin(), periodsMs.end());
    }
};

struct Told {
    long long atMs;
    int value;
};

class NotificationPaceRules : public ::testing::TestWithParam<PaceCase> {};

TEST_P(NotificationPaceRules, ToldAtMostOncePerPeriodEndingOnTheLastValue) {
    const PaceCase& c = GetParam();
    VirtualClock clock;
    NotificationPace pace;
    int value = 0;
    bool waiting = false;
    std::vector<Told> told;
    // As the pacer's timer: a notification moved later since it was planned is planned again.
    std::function<void()> notify = [&] {
        waiting = false;
        if (pace.notifyDue(clock.now()))
            told.push_back({msOf(clock.now()), value});
        else if (const auto due = pace.due()) {
            waiting = true;
            clock.post(*due, notify);
        }
    };
    for (std::size_t k = 0; k < c.changesMs.size(); ++k) {
        clock.post(Milliseconds(c.changesMs[k]), [&, k] {
            value = static_cast<int>(k) + 1;
            const auto due = pace.changed(clock.now(), Milliseconds(c.periodOf(k)));
            if (!waiting) {
                waiting = true;
                clock.post(due, notify);
            }
        });
    }
    for (const int restartMs : c.restartsMs)
        clock.post(Milliseconds(restartMs), [&] { pace.restartAt(clock.now()); });
    clock.advance(Milliseconds(c.changesMs.back() + 2000));

    std::string log;
    for (const Told& t : told)
        log += (log.empty() ? "" : " ") + std::to_string(t.atMs) + "=" + std::to_string(t.value);
    EXPECT_EQ(log, c.expected);
    // What holds for every case, whatever its moments.
    ASSERT_FALSE(told.empty());
    for (std::size_t i = 1; i < told.size(); ++i)
        EXPECT_GE(told[i].atMs - told[i - 1].atMs, c.periodMs)
            << "two notifications within a period";
    EXPECT_EQ(told.back().value, static_cast<int>(c.changesMs.size())) << "the last value untold";
    // A restart holds everything for a period from it.
    int lastMs = c.changesMs.back();
    for (const int restartMs : c.restartsMs)
        lastMs = std::max(lastMs, restartMs);
    EXPECT_LE(told.back().atMs - lastMs, c.longestPeriod()) << "the last value told late";
    EXPECT_FALSE(pace.due()) << "a notification left pending";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotificationPaceRules,
    ::testing::Values(
        PaceCase{"single_change_told_at_once", {40}, "40=1"},
        PaceCase{"changes_in_one_moment_told_once", {0, 0, 0}, "0=3"},
        PaceCase{"change_after_quiet_period_told_at_once", {0, 250}, "0=1 250=2"},
        PaceCase{"change_one_period_later_told_at_once", {0, 100}, "0=1 100=2"},
        PaceCase{"change_within_period_waits_for_its_end", {0, 30}, "0=1 100=2"},
        PaceCase{"changes_within_period_told_once_with_the_last", {0, 30, 60, 90}, "0=1 100=4"},
        PaceCase{"burst_at_1ms_told_ten_times_a_second_ending_on_last_value", every(0, 349),
                 "0=1 100=101 200=201 300=301 400=350"},
        PaceCase{"burst_whose_last_change_meets_a_notification", every(0, 100), "0=1 100=101"},
        PaceCase{"burst_after_quiet_period_told_at_once", std::vector<int>{0} + every(500, 549),
                 "0=1 500=2 600=51"},
        PaceCase{"changes_slower_than_the_period_told_as_they_come", every(0, 600, 150),
                 "0=1 150=2 300=3 450=4 600=5"},
        PaceCase{"changes_every_70ms_told_on_the_next_period", every(0, 350, 70),
                 "0=1 100=2 200=3 300=5 400=6"},
        // A box the program rewrites, told once a second while it has the focus.
        PaceCase{"burst_at_1ms_with_a_period_of_a_second", every(0, 2500),
                 "0=1 1000=1001 2000=2001 3000=2501", 1000},
        PaceCase{"change_after_a_long_quiet_period_told_at_once", {0, 1200}, "0=1 1200=2", 1000},
        // The focus coming: nothing of the control before it, and a period of quiet after it.
        PaceCase{"change_soon_after_a_restart_waits_a_period_from_it",
                 {0, 260},
                 "0=1 350=2",
                 100,
                 {250}},
        PaceCase{"restart_moves_a_pending_notification_later", {0, 30}, "0=1 180=2", 100, {80}},
        PaceCase{"restart_before_any_change_holds_the_first_one", {20}, "100=1", 100, {0}},
        PaceCase{"restart_with_nothing_pending_leaves_nothing_pending", {0}, "0=1", 100, {300}},
        PaceCase{"rewrites_at_1ms_after_a_restart",
                 std::vector<int>{0} + every(300, 1800),
                 "0=1 1250=952 2250=1502",
                 1000,
                 {250}},
        // Changes of different periods gathered into one notification: it keeps to the longest.
        PaceCase{"the_first_changes_told_at_once_whatever_their_periods",
                 {0, 0},
                 "0=2",
                 100,
                 {},
                 {100, 1000}},
        PaceCase{"a_longer_period_puts_the_pending_notification_later",
                 {0, 30, 50},
                 "0=1 1000=3",
                 100,
                 {},
                 {100, 100, 1000}},
        PaceCase{"a_shorter_period_keeps_the_pending_moment",
                 {0, 30, 60},
                 "0=1 1000=3",
                 100,
                 {},
                 {1000, 1000, 100}},
        PaceCase{"a_restart_holds_the_pending_notification_its_longest_period",
                 {0, 30, 60},
                 "0=1 1500=3",
                 100,
                 {500},
                 {1000, 1000, 100}},
        PaceCase{"a_restart_after_a_longer_period_came_waits_that_period",
                 {0, 30, 50},
                 "0=1 1080=3",
                 100,
                 {80},
                 {100, 100, 1000}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace whirlomat::testing

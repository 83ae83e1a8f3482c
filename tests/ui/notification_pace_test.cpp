// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// How often assistive technology hears of a changing control, case by case, on the virtual
// clock: changes arrive as events at given moments, and each due notification is handled as the
// program handles it, as an event of its own at the moment it falls due.

#include <gtest/gtest.h>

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
    const auto notify = [&] {
        waiting = false;
        if (pace.notifyDue(clock.now()))
            told.push_back({msOf(clock.now()), value});
    };
    for (std::size_t k = 0; k < c.changesMs.size(); ++k) {
        clock.post(Milliseconds(c.changesMs[k]), [&, k] {
            value = static_cast<int>(k) + 1;
            const auto due = pace.changed(clock.now());
            if (!waiting) {
                waiting = true;
                clock.post(due, notify);
            }
        });
    }
    clock.advance(Milliseconds(c.changesMs.back() + 1000));

    std::string log;
    for (const Told& t : told)
        log += (log.empty() ? "" : " ") + std::to_string(t.atMs) + "=" + std::to_string(t.value);
    EXPECT_EQ(log, c.expected);
    // What holds for every case, whatever its moments.
    ASSERT_FALSE(told.empty());
    for (std::size_t i = 1; i < told.size(); ++i)
        EXPECT_GE(told[i].atMs - told[i - 1].atMs, 100) << "two notifications within 100 ms";
    EXPECT_EQ(told.back().value, static_cast<int>(c.changesMs.size())) << "the last value untold";
    EXPECT_LE(told.back().atMs - c.changesMs.back(), 100) << "the last value told late";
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
                 "0=1 100=2 200=3 300=5 400=6"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace whirlomat::testing

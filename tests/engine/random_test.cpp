// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The real random source, through the engine's own draw: digits 1 to 9 equally likely.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "fake_engine_controls.h"
#include "whirlomat/clock_seeded_random.h"
#include "whirlomat/digit_engine.h"

namespace whirlomat::testing {
namespace {

// Counts the digits of n single spins, each read from cell 4 after its first step.
std::array<int, 10> drawDigits(RandomSource& source, int n) {
    VirtualClock clock;
    FakeEngineControls controls(clock);
    DigitEngine engine(controls, source);
    controls.timer(TimerName::singleSpin).onTick = [&] { engine.singleSpinTick(); };
    std::array<int, 10> counts{};
    for (int i = 0; i < n; ++i) {
        engine.spinClicked();
        clock.advance(Milliseconds(23));
        ++counts.at(static_cast<std::size_t>(controls.captions[4][0] - '0'));
    }
    return counts;
}

double chiSquare(const std::array<int, 10>& counts, int n) {
    const double expected = n / 9.0;
    double sum = 0;
    for (int digit = 1; digit <= 9; ++digit) {
        const double d = counts[static_cast<std::size_t>(digit)] - expected;
        sum += d * d / expected;
    }
    return sum;
}

// 8 degrees of freedom: the 0.999 quantile is 26.1; 40 leaves a wide margin against flakes.
constexpr double kChiSquareLimit = 40.0;
constexpr int kDraws = 45000;

TEST(RandomDigits, AreUniformOverOneToNine) {
    ClockSeededRandom source;
    const auto counts = drawDigits(source, kDraws);
    EXPECT_EQ(counts[0], 0) << "a spin never draws 0";
    EXPECT_LT(chiSquare(counts, kDraws), kChiSquareLimit);
}

TEST(RandomDigits, StayUniformWhenTheClockReadsTheSameEveryTime) {
    // Draws faster than the clock's resolution must not repeat one digit.
    ClockSeededRandom source([] { return std::uint64_t{123456789}; });
    const auto counts = drawDigits(source, kDraws);
    EXPECT_LT(chiSquare(counts, kDraws), kChiSquareLimit);
}

TEST(RandomDigits, FollowTheClock) {
    // The same reading gives the same draws, another reading others: each start of the program
    // reads another clock, so no two runs show the same numbers.
    const auto drawsAt = [](std::uint64_t reading) {
        ClockSeededRandom source([reading] { return reading; });
        std::vector<float> draws;
        for (int i = 0; i < 5; ++i) {
            source.reseedFromClock();
            draws.push_back(source.nextUniform());
        }
        return draws;
    };
    EXPECT_EQ(drawsAt(1000), drawsAt(1000));
    EXPECT_NE(drawsAt(1000), drawsAt(1001));
}

TEST(RandomDigits, SuccessiveDrawsAreIndependent) {
    // Pairs of consecutive digits: 81 cells, equally likely.
    ClockSeededRandom source([] { return std::uint64_t{42}; });
    std::array<int, 81> pairs{};
    constexpr int kPairs = 81 * 500;
    for (int i = 0; i < kPairs; ++i) {
        source.reseedFromClock();
        const int a = static_cast<int>(9.0 * source.nextUniform());
        source.reseedFromClock();
        const int b = static_cast<int>(9.0 * source.nextUniform());
        ++pairs.at(static_cast<std::size_t>(a * 9 + b));
    }
    double sum = 0;
    for (int count : pairs)
        sum += (count - 500.0) * (count - 500.0) / 500.0;
    // 80 degrees of freedom: the 0.999 quantile is 124.8.
    EXPECT_LT(sum, 140.0);
}

}  // namespace
}  // namespace whirlomat::testing

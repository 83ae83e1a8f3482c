// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The main window's interval and multiplier handlers on a fake that runs handlers inside writes,
// as the window's widgets do: the countdown interval chain between the text, the slider and
// countdownTimer, the spin interval, and the product.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_intervals_and_product_controls.h"

namespace whirlomat::testing {
namespace {

class IntervalsAndProductRules : public ::testing::Test {
protected:
    int runsOf(const std::string& handler) const {
        int runs = 0;
        for (const std::string& run : trace.runs)
            runs += run.rfind(handler + "@", 0) == 0 ? 1 : 0;
        return runs;
    }

    HandlerTrace trace;
    FakeIntervalsAndProductControls main{trace};
};

struct TypedInterval {
    friend void PrintTo(const TypedInterval& row, std::ostream* os) { *os << row.name; }
    const char* name;
    int sliderBefore;
    std::string typed;
    std::string textAfter;
    int sliderAndCountdownTimer;
    int intervalHandlerRuns;
};

// How a text reads as a number is tabled with intervalOfText; these rows are about the chain.
class TypedCountdownInterval : public IntervalsAndProductRules,
                               public ::testing::WithParamInterface<TypedInterval> {};

TEST_P(TypedCountdownInterval, KeepsTextSliderAndCountdownTimerInStep) {
    const TypedInterval& row = GetParam();
    main.moveSlider(row.sliderBefore);
    trace.runs.clear();

    main.typeInterval(row.typed);

    EXPECT_EQ(main.interval, row.textAfter);
    EXPECT_EQ(main.slider, row.sliderAndCountdownTimer);
    EXPECT_EQ(main.timerInterval(TimerName::countdown), row.sliderAndCountdownTimer);
    // The user's own edit is one run; a rewrite by the slider's handler is the second.
    EXPECT_EQ(runsOf("countdownIntervalChanged"), row.intervalHandlerRuns);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedCountdownInterval,
    ::testing::Values(
        TypedInterval{"whole_number_moves_the_slider", 93, "150", "150", 150, 1},
        TypedInterval{"fraction_rounds_and_text_is_rewritten", 93, "93.6", "94", 94, 2},
        TypedInterval{"same_value_keeps_the_text_as_typed", 93, "0093", "0093", 93, 1},
        TypedInterval{"emptied_box_reads_0", 93, "", "0", 0, 2},
        TypedInterval{"above_the_sliders_range_clamps", 93, "6000", "5000", 5000, 2},
        TypedInterval{"top_of_the_range", 93, "5000", "5000", 5000, 1},
        // The slider keeps its value and reports nothing; text and countdownTimer follow it anyway.
        TypedInterval{"above_the_range_with_the_slider_at_the_top", 5000, "6000", "5000", 5000, 2},
        TypedInterval{"negative_with_the_slider_at_0_stays_as_typed", 0, "-5", "-5", 0, 1},
        TypedInterval{"negative_clamps_to_0", 93, "-5", "0", 0, 2},
        TypedInterval{"exponent_far_beyond_the_timer", 93, "1e9", "5000", 5000, 2},
        TypedInterval{"longer_than_the_box_keeps_four_characters", 93, "12345", "1234", 1234, 1},
        TypedInterval{"already_at_0", 0, "0", "0", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IntervalsAndProductRules, MovingTheSliderWritesTheTextWhichSetsTheCountdownTimer) {
    main.moveSlider(250);
    EXPECT_EQ(main.interval, "250");
    EXPECT_EQ(main.timerInterval(TimerName::countdown), 250);
    EXPECT_EQ(trace.runs,
              (std::vector<std::string>{"countdownSliderChanged@1", "countdownIntervalChanged@2"}));
}

TEST_F(IntervalsAndProductRules, SpinIntervalSetsBothSpinTimers) {
    struct Row {
        const char* typed;
        int interval;
    };
    const Row rows[] = {{"50", 50}, {"-7", 0}, {"9999", 9999}, {"12345", 1234}, {"", 0}};
    for (const Row& row : rows) {
        main.typeSpinInterval(row.typed);
        EXPECT_EQ(main.timerInterval(TimerName::autoSpin), row.interval) << row.typed;
        EXPECT_EQ(main.timerInterval(TimerName::singleSpin), row.interval) << row.typed;
    }
    EXPECT_EQ(main.timerInterval(TimerName::countdown), start::timerInterval(TimerName::countdown));
}

TEST_F(IntervalsAndProductRules, EitherFactorChangingRecomputesTheProduct) {
    struct Step {
        const char* box;
        const char* typed;
        const char* product;
    };
    const Step steps[] = {
        {"number", "12345", "456765"},
        {"multiplier", "1.5", "18517.5"},
        {"multiplier", "1e9", "123450000"},
        {"number", "1e300", "123450000"},  // the product overflows: the box keeps what it showed
        {"multiplier", "-1", "-1E+300"},
        {"number", "99999", "-99999"},
        {"multiplier", "1e9", "999990000"},  // 99999000000000 cut to the box's nine characters
    };
    for (const Step& step : steps) {
        if (std::string(step.box) == "number")
            main.typeNumber(step.typed);
        else
            main.typeMultiplier(step.typed);
        EXPECT_EQ(main.product, step.product) << step.box << " " << step.typed;
    }
}

TEST_F(IntervalsAndProductRules, NothingRunsUntilAControlChanges) {
    main.typeNumber(start::kNumberBox.text);
    main.typeInterval(start::kCountdownIntervalBox.text);
    main.moveSlider(start::kCountdownSliderValue);
    EXPECT_TRUE(trace.runs.empty());
    EXPECT_EQ(main.product, start::kProductBox.text);
}

}  // namespace
}  // namespace whirlomat::testing

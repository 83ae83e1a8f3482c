// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The display window's logic with the main window's real interval handlers behind it, on fakes
// that run change handlers inside writes, as the windows do, and record how deep they nest.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "display_countdown_start.h"
#include "fake_intervals_and_product_controls.h"
#include "virtual_clock.h"
#include "whirlomat/display_engine.h"

namespace whirlomat::testing {
namespace {

// Stands in for the display window: the engine's writes land in plain fields the tests read back,
// and a changed value runs its change handler before the write returns. A slider move goes through
// the engine to the caption, then to the main window's fake, which shares the same trace, so both
// windows' handlers nest in one record. The countdown is driven separately, by a timer on the
// virtual clock that calls the engine on each tick.
class FakeDisplay final : public DisplayControls {
public:
    FakeDisplay(HandlerTrace& trace, FakeIntervalsAndProductControls& main, VirtualClock& clock)
        : trace_(trace), main_(main), timer(clock.addTimer("tmrDisplay", 0)) {
        // Enabled from the start, but at interval 0 it stays silent until a positive interval is
        // set.
        timer.setEnabled(true);
        timer.onTick = [this] { engine.countdownTick(); };
    }

    // The user moves the slider.
    void moveSlider(int value) {
        // Moving to the current value runs no handler, so a fresh display ignores moveSlider(0).
        if (value == slider)
            return;
        // Stored before the handler runs, so that sliderValue() already returns the new value
        // inside it.
        slider = value;
        trace_.run("intervalSliderChanged", [this] { engine.intervalSliderChanged(); });
    }

    int sliderValue() const override { return slider; }
    void setSliderSelectionLength(int length) override { selectionLength = length; }
    std::string intervalCaption() const override { return caption; }
    void setIntervalCaption(std::string_view newCaption) override {
        // Writing the same caption again ends the chain here.
        if (newCaption == caption)
            return;
        caption = std::string(newCaption);
        trace_.run("intervalLabelChanged", [this] { engine.intervalLabelChanged(); });
    }
    void setMainIntervalText(std::string_view text) override {
        // Taken before forwarding, because the main window's handlers run inside the next call.
        intervalWhenMainWritten = engine.interval();
        main_.setIntervalText(text);
    }
    void setDigitCaption(int index, std::string_view digit) override {
        // An index outside 0 to 7 throws; a negative one becomes a huge size_t and throws too.
        digits.at(static_cast<std::size_t>(index)) = std::string(digit);
        // Logs rewrites of an unchanged digit as well, so the tests can count how often the engine
        // writes.
        writes.push_back("lblDisplay(" + std::to_string(index) + ")=" + std::string(digit));
    }
    void setTimerEnabled(bool enabled) override { timer.setEnabled(enabled); }
    void setTimerInterval(int milliseconds) override { timer.setInterval(milliseconds); }

    // Built before the fields below it, so the engine's constructor must not call back into these
    // controls.
    DisplayEngine engine{*this};
    int slider = 0;
    int selectionLength = 33;
    std::string caption = "0";
    std::array<std::string, 8> digits{"8", "8", "8", "8", "8", "8", "8", "8"};
    std::vector<std::string> writes;
    // Stays at -1 until text is first forwarded to the main window.
    int intervalWhenMainWritten = -1;

private:
    HandlerTrace& trace_;
    FakeIntervalsAndProductControls& main_;

public:
    VirtualClock::Timer& timer;
};

// The display keeps references to the other three members, so it is declared last and destroyed
// first.
class DisplayWindow : public ::testing::Test {
protected:
    HandlerTrace trace;
    VirtualClock clock;
    FakeIntervalsAndProductControls main{trace};
    FakeDisplay display{trace, main, clock};
};

TEST_F(DisplayWindow, SliderSetsTheMainCountdownIntervalThroughFourNestedHandlers) {
    display.moveSlider(250);

    EXPECT_EQ(display.caption, "250");
    EXPECT_EQ(display.selectionLength, 250);
    EXPECT_EQ(main.interval, "250");
    EXPECT_EQ(main.timerInterval(TimerName::countdown), 250);
    EXPECT_EQ(main.slider, 250);
    EXPECT_EQ(display.engine.interval(), 250);
    EXPECT_EQ(display.intervalWhenMainWritten, 0)
        << "the interval is taken after the chain returns";
    // The number after @ is the nesting depth: each handler starts inside the one before it.
    EXPECT_EQ(trace.runs,
              (std::vector<std::string>{"intervalSliderChanged@1", "intervalLabelChanged@2",
                                        "countdownIntervalChanged@3", "countdownSliderChanged@4"}));
    EXPECT_EQ(trace.maxDepth, 4);
    EXPECT_EQ(display.digits, (std::array<std::string, 8>{"8", "8", "8", "8", "8", "8", "8", "8"}));

    // Cleared so that the count of 4 below covers only the move back from 250 to 0.
    trace.runs.clear();
    display.moveSlider(0);
    EXPECT_EQ(display.caption, "0");
    EXPECT_EQ(main.interval, "0");
    EXPECT_EQ(main.timerInterval(TimerName::countdown), 0);
    EXPECT_EQ(main.slider, 0);
    EXPECT_EQ(display.engine.interval(), 0);
    EXPECT_EQ(trace.runs.size(), 4u);
}

// The chain stops at depth 2, before the main window's handlers, yet the engine still takes 93 as
// its interval.
TEST_F(DisplayWindow, SliderAtTheMainWindowsValueLeavesTheMainSliderWhereItIs) {
    display.moveSlider(93);
    EXPECT_EQ(trace.runs,
              (std::vector<std::string>{"intervalSliderChanged@1", "intervalLabelChanged@2"}))
        << "the main text already reads 93: writing it changes nothing";
    EXPECT_EQ(display.engine.interval(), 93);
}

TEST_F(DisplayWindow, UntouchedItNeverChanges) {
    clock.advance(Milliseconds(100000));
    EXPECT_TRUE(clock.ticks().empty()) << "interval 0: tmrDisplay never ticks";
    EXPECT_TRUE(display.writes.empty());
}

struct CountdownStep {
    // GoogleTest finds this by argument-dependent lookup and prints the step's name in failure
    // messages.
    friend void PrintTo(const CountdownStep& step, std::ostream* os) { *os << step.name; }
    const char* name;
    // Lowest place first, matching the lblDisplay indexes: {5, 2, 1} is 125.
    std::array<std::int16_t, 3> before;  // units, tens, hundreds
    std::vector<std::string> writes;
    bool stillEnabled;
};

class DisplayCountdown : public DisplayWindow,
                         public ::testing::WithParamInterface<CountdownStep> {};

TEST_P(DisplayCountdown, OneTickDecreasesTheThreeDigitNumber) {
    const CountdownStep& step = GetParam();
    startDisplayCountdownAt(display.engine, step.before);
    // Written directly, with the slider left at 0: the caption alone leads to the 40 expected
    // after the tick.
    display.setIntervalCaption("40");
    display.timer.setInterval(10);  // something has to start it

    // Exactly one tick falls due: the timer fires at 10 ms, and the tick itself moves the interval
    // to 40.
    clock.advance(Milliseconds(10));

    // The log is not cleared after the setup, so the setup itself must write no digits.
    EXPECT_EQ(display.writes, step.writes);
    EXPECT_EQ(display.timer.enabled(), step.stillEnabled);
    // This holds for 000 too, where the same tick disables the timer.
    EXPECT_EQ(display.timer.interval(), 40) << "each tick takes interval as its interval";
}

// Each round of writes covers all three places and already shows the final number: 125 to 124
// takes one round, 010 to 009 two, 100 to 099 three. From 001 the tick writes 000 but leaves the
// timer enabled; it takes a tick that starts at 000 to stop it. The names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Steps, DisplayCountdown,
    ::testing::Values(CountdownStep{"no_borrow",
                                    {5, 2, 1},
                                    {"lblDisplay(0)=4", "lblDisplay(1)=2", "lblDisplay(2)=1"},
                                    true},
                      // 100 -> 099: countHundreds writes, then countTens, then countUnits.
                      CountdownStep{"borrow_through_hundreds",
                                    {0, 0, 1},
                                    {"lblDisplay(0)=9", "lblDisplay(1)=9", "lblDisplay(2)=0",
                                     "lblDisplay(0)=9", "lblDisplay(1)=9", "lblDisplay(2)=0",
                                     "lblDisplay(0)=9", "lblDisplay(1)=9", "lblDisplay(2)=0"},
                                    true},
                      // Each place alone keeps the countdown going: only 000 ends it.
                      CountdownStep{"units_alone",
                                    {1, 0, 0},
                                    {"lblDisplay(0)=0", "lblDisplay(1)=0", "lblDisplay(2)=0"},
                                    true},
                      CountdownStep{"tens_alone",
                                    {0, 1, 0},
                                    {"lblDisplay(0)=9", "lblDisplay(1)=0", "lblDisplay(2)=0",
                                     "lblDisplay(0)=9", "lblDisplay(1)=0", "lblDisplay(2)=0"},
                                    true},
                      CountdownStep{"zero_stops_and_writes_nothing", {0, 0, 0}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace whirlomat::testing

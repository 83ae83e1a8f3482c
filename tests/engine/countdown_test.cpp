// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include <string>
#include <vector>

#include "engine_fixture.h"

// A test here that compares a whole log of writes pins an order the program promises: each handler
// writes in a fixed order, as the record of deliberate ways says under "Orders are promises".

namespace whirlomat::testing {
namespace {

using Countdown = EngineTest;

// Drives the digit engine's countdown through button clicks and a virtual clock, then compares the
// cells, the number text, the engine's working digits, the visible controls and the log of writes.
// A number has to be in the cells before the click, because the click loads the working digits
// from them. Ticks then come one interval apart, the first a full interval after the click. The
// later tests let a pause, a spin or the auto-spinner act on the same cells while a countdown is
// under way or has just ended.
struct CountdownCase {
    friend void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::string start;
    // One five-digit text per tick, leading zeros included; its length also sets how many ticks
    // the test runs.
    std::vector<std::string> afterEachTick;
};

// EngineTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CountdownSteps : public EngineTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownSteps, EachTickDecreasesTheNumberByOneWithBorrow) {
    const CountdownCase& c = GetParam();
    showInCells(c.start);
    engine.startCountdownClicked();
    for (std::size_t tick = 0; tick < c.afterEachTick.size(); ++tick) {
        // 93 ms is the countdown interval at start-up, so one advance gives exactly one tick.
        advanceMs(93);
        EXPECT_EQ(controls.cellsText(), c.afterEachTick[tick]) << "tick " << tick + 1;
        EXPECT_EQ(controls.numberText, c.afterEachTick[tick]) << "tick " << tick + 1;
        EXPECT_EQ(workingDigits(), c.afterEachTick[tick]) << "tick " << tick + 1;
    }
    // Holds for "down_to_zero" as well: the tick that reaches 00000 leaves the timer on, and the
    // following one ends the countdown.
    EXPECT_TRUE(enabled(TimerName::countdown));
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, CountdownSteps,
    ::testing::Values(CountdownCase{"no_borrow", "12345", {"12344", "12343"}},
                      CountdownCase{"borrow_through_four_digits", "10000", {"09999", "09998"}},
                      CountdownCase{"borrow_through_one_digit", "00010", {"00009"}},
                      CountdownCase{"borrow_through_three_digits", "01000", {"00999"}},
                      CountdownCase{"largest", "99999", {"99998"}},
                      CountdownCase{"down_to_zero", "00003", {"00002", "00001", "00000"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The promised order of "Countdown".
TEST_F(Countdown, ClickDoesItsStepsInOrder) {
    showInCells("00420");
    engine.startCountdownClicked();
    // showInCells assigns the captions directly and logs nothing, so the log holds just the
    // click's writes. The timer is enabled last, after the cells and buttons are set.
    EXPECT_EQ(controls.log, (std::vector<std::string>{
                                "show pauseCountdownButton", "hide countdownButton", "show cell(0)",
                                "show cell(1)", "show cell(2)", "show cell(3)", "show cell(4)",
                                "hide endPicture", "hide endLabel", "enable countdownTimer"}));
    EXPECT_EQ(workingDigits(), "00420") << "the countdown starts from the cells";
    EXPECT_EQ(controls.numberText, "00000") << "the click does not write the number text";
}

// The promised order of a tick: all five cells after each place changed, then the number text.
TEST_F(Countdown, TickBorrowingThroughFourDigitsWritesTheCellsAtEveryLevel) {
    showInCells("10000");
    engine.startCountdownClicked();
    // Drops the click's own writes, leaving those of the single tick to compare.
    controls.log.clear();
    advanceMs(93);
    // countTenThousands to countUnits each end with writeCells, cell 4 first; then the number text.
    std::vector<std::string> expected;
    // Cell 0 is the ten-thousands place and cell 4 the units. All five rounds write the same final
    // digits of 09999, so the borrow has passed through every place before the first write. With
    // the number text that makes 5 x 5 + 1 = 26 writes.
    for (int level = 0; level < 5; ++level)
        for (const char* write : {"cell(4)=9", "cell(3)=9", "cell(2)=9", "cell(1)=9", "cell(0)=0"})
            expected.push_back(write);
    expected.push_back("numberText=09999");
    EXPECT_EQ(controls.log, expected);
}

// With the promised order of the end of a countdown.
TEST_F(Countdown, EndsOneTickAfterReachingZero) {
    showInCells("00001");
    // Sets the two buttons as they look while the auto-spinner runs, without starting its timer,
    // so that the end of the countdown has something to swap back.
    controls.controlVisible[HideableControl::autoSpinButton] = false;
    controls.controlVisible[HideableControl::pauseAutoSpinButton] = true;
    engine.startCountdownClicked();
    advanceMs(93);
    EXPECT_EQ(controls.numberText, "00000");
    EXPECT_TRUE(enabled(TimerName::countdown)) << "00000 is shown like any other number";
    EXPECT_EQ(controls.cellsShown(), "+++++");

    controls.log.clear();
    advanceMs(93);
    EXPECT_FALSE(enabled(TimerName::countdown));
    EXPECT_EQ(controls.cellsShown(), "-----");
    // Hiding the cells leaves their captions alone.
    EXPECT_EQ(controls.cellsText(), "00000");
    EXPECT_TRUE(shown(HideableControl::endLabel));
    EXPECT_TRUE(shown(HideableControl::endPicture));
    EXPECT_FALSE(shown(HideableControl::pauseCountdownButton));
    EXPECT_TRUE(shown(HideableControl::countdownButton));
    EXPECT_TRUE(shown(HideableControl::autoSpinButton));
    EXPECT_FALSE(shown(HideableControl::pauseAutoSpinButton));
    EXPECT_EQ(controls.log,
              (std::vector<std::string>{
                  "disable countdownTimer", "hide cell(0)", "hide cell(1)", "hide cell(2)",
                  "hide cell(3)", "hide cell(4)", "show endLabel", "show endPicture",
                  "hide pauseCountdownButton", "show countdownButton", "show autoSpinButton",
                  "hide pauseAutoSpinButton", "numberText=00000", "numberText=00000"}))
        << "endCountdown, then the tick's own writeNumberText";

    advanceMs(10000);
    // The ticks at 93 and 186 ms; a disabled timer adds none in the ten seconds after.
    EXPECT_EQ(clock.ticks().size(), 2u);
}

TEST_F(Countdown, OnZeroEndsAtTheFirstTickAndAgainWhenStartedAgain) {
    engine.startCountdownClicked();
    // One millisecond short of the interval, which pins the first tick to 93 ms exactly.
    advanceMs(92);
    EXPECT_TRUE(enabled(TimerName::countdown));
    advanceMs(1);
    EXPECT_FALSE(enabled(TimerName::countdown));
    EXPECT_TRUE(shown(HideableControl::endLabel));

    engine.startCountdownClicked();
    EXPECT_EQ(controls.cellsShown(), "+++++");
    EXPECT_FALSE(shown(HideableControl::endLabel));
    EXPECT_FALSE(shown(HideableControl::endPicture));
    advanceMs(93);
    EXPECT_EQ(controls.cellsShown(), "-----");
    // The second click came at 93 ms, so its tick at 186 shows that a restart waits a full
    // interval again.
    EXPECT_EQ(msOf(clock.ticks().back().at), 186);
}

TEST_F(Countdown, PauseAndResumeContinueFromTheCells) {
    showInCells("00500");
    engine.startCountdownClicked();
    advanceMs(93 * 3);
    engine.pauseCountdownClicked();
    EXPECT_FALSE(enabled(TimerName::countdown));
    EXPECT_TRUE(shown(HideableControl::countdownButton));
    EXPECT_FALSE(shown(HideableControl::pauseCountdownButton));
    advanceMs(5000);
    // Three ticks took 500 to 497, and the five paused seconds took nothing more.
    EXPECT_EQ(controls.numberText, "00497");

    showInCells("00300");  // whatever the cells show is where it resumes
    engine.startCountdownClicked();
    advanceMs(93);
    // Resuming from the working digits kept at the pause would give 00496 instead.
    EXPECT_EQ(controls.numberText, "00299");
}

TEST_F(Countdown, HiddenCellsCountLikeVisibleOnes) {
    showInCells("00100");
    controls.cellVisible = {false, false, true, false, false};  // "1 Number"
    engine.startCountdownClicked();
    EXPECT_EQ(controls.cellsShown(), "+++++") << "Countdown shows all five cells";
    // Hidden again by hand because the click has just shown all five cells; the tick then has to
    // write to hidden ones.
    controls.cellVisible = {false, false, true, false, false};
    advanceMs(93);
    EXPECT_EQ(controls.cellsText(), "00099");
    EXPECT_EQ(controls.cellsShown(), "--+--") << "writing the cells does not change visibility";
}

TEST_F(Countdown, ASpinDuringACountdownChangesTheNumberItContinuesFrom) {
    showInCells("50000");
    // Longer than the three spin steps together, so 30, 60 and 90 ms all fall before the first
    // countdown tick at 100.
    controls.setTimerInterval(TimerName::countdown, 100);
    engine.startCountdownClicked();
    scriptDigits({7, 2, 3});
    controls.spinText = "30";
    engine.spinClicked();
    advanceMs(30);  // the spin fills cell 4 with 7
    EXPECT_EQ(controls.numberText, "50007");
    advanceMs(70);  // cells 3 and 2 at 60 and 90 ms, then the countdown goes on from them
    // The spin turns 50000 into 50007, 50027 and 50327, and the tick takes one off. A countdown
    // still holding its old digits would show 49999.
    EXPECT_EQ(controls.numberText, "50326");
}

TEST_F(Countdown, EndingWhileTheAutoSpinnerRunsLeavesItRunning) {
    controls.setTimerInterval(TimerName::countdown, 10);
    engine.autoSpinClicked();
    engine.startCountdownClicked();
    advanceMs(10);  // 00000 ends at the first tick
    EXPECT_EQ(controls.cellsShown(), "-----");
    EXPECT_TRUE(enabled(TimerName::autoSpin));
    // The end of a countdown resets the auto-spin buttons without looking at the timer, so the
    // start button is offered while the auto-spinner still runs.
    EXPECT_TRUE(shown(HideableControl::autoSpinButton));
    EXPECT_FALSE(shown(HideableControl::pauseAutoSpinButton));
    EXPECT_TRUE(shown(HideableControl::endLabel));

    scriptDigits({6});
    advanceMs(490);  // the auto-spinner's next step
    EXPECT_EQ(controls.numberText, "00006") << "it fills the hidden cells";
    EXPECT_EQ(controls.cellsShown(), "-----");
    EXPECT_FALSE(shown(HideableControl::endLabel)) << "its step hides End Time";
    EXPECT_TRUE(shown(HideableControl::endPicture)) << "the end picture stays";

    engine.autoSpinClicked();
    // The click shows cells 0 to 2 only; cells 3 and 4 stay hidden from the end of the countdown.
    EXPECT_EQ(controls.cellsShown(), "+++--");
    EXPECT_TRUE(shown(HideableControl::pauseAutoSpinButton));
    scriptDigits({8});
    advanceMs(23);
    // Had the pass gone on to cell 3, the 6 would have stayed in the units and the text would read
    // 00086.
    EXPECT_EQ(controls.numberText, "00008") << "the click starts the next pass at cell 4 again";
}

}  // namespace
}  // namespace whirlomat::testing

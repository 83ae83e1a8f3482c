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

using Reset = EngineTest;

// Runs one check of zeroClicked against several starting states. The parameter is the state's
// name, which reachState turns into clicks and elapsed virtual time.
class ZeroResets : public EngineTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Brings the engine into the named state, with some digits in the cells.
    void reachState(const std::string& state) {
        // The queue runs 1 to 9, 1 to 9 again, then 1 and 2, which is more than the few spin steps
        // below draw.
        for (int i = 0; i < 20; ++i)
            scriptDigits({1 + i % 9});
        showInCells("30201");
        // A name that matches no branch, such as "idle", leaves the engine at rest with 30201 in
        // the cells. A misspelt name would therefore run as idle without failing.
        if (state == "spinning") {
            engine.spinClicked();
            // Two steps of 23 ms fill cells 4 and 3, so the pass is unfinished and its timer still
            // enabled.
            advanceMs(46);
        } else if (state == "auto_spinning") {
            engine.autoSpinClicked();
            // The first step comes at 500 ms and the second 23 ms later.
            advanceMs(523);
        } else if (state == "counting") {
            engine.startCountdownClicked();
            // Two countdown ticks take 30201 to 30199, and the timer goes on running.
            advanceMs(93 * 2);
        } else if (state == "ended") {
            // A countdown that starts from zero ends at its first tick, which shows the end state
            // after 93 ms.
            showInCells("00000");
            engine.startCountdownClicked();
            advanceMs(93);
        } else if (state == "everything_running") {
            engine.autoSpinClicked();
            engine.startCountdownClicked();
            engine.spinClicked();
            controls.setTimerEnabled(TimerName::spare, true);
            // 30 ms is past the single spin's first step at 23 ms, but short of the countdown's
            // first tick at 93 ms and the auto-spinner's at 500 ms.
            advanceMs(30);
        }
    }
};

// With the promised order of "Zero": the cells last.
TEST_P(ZeroResets, StopsEveryTimerAndBringsTheWindowToRest) {
    reachState(GetParam());
    // Two cells are visible already, yet the log below expects all five to be shown: the handler
    // writes without asking for the present state.
    controls.cellVisible = {false, true, false, true, false};
    controls.controlVisible[HideableControl::endLabel] = true;
    controls.controlVisible[HideableControl::endPicture] = true;
    const std::string digitsBefore = workingDigits();
    // Drops the writes made while reaching the state, so that the comparison sees those of
    // zeroClicked alone.
    controls.log.clear();

    engine.zeroClicked();

    // One list serves every state, so a timer is disabled even where it was not running. A write
    // added, dropped or moved in the handler fails all the rows.
    EXPECT_EQ(controls.log, (std::vector<std::string>{"show cell(0)",
                                                      "show cell(1)",
                                                      "show cell(2)",
                                                      "show cell(3)",
                                                      "show cell(4)",
                                                      "numberText=00000",
                                                      "hide endPicture",
                                                      "hide endLabel",
                                                      "disable autoSpinTimer",
                                                      "disable spareTimer",
                                                      "disable countdownTimer",
                                                      "disable singleSpinTimer",
                                                      "show autoSpinButton",
                                                      "hide pauseAutoSpinButton",
                                                      "hide pauseCountdownButton",
                                                      "show countdownButton",
                                                      "cell(0)=0",
                                                      "cell(1)=0",
                                                      "cell(2)=0",
                                                      "cell(3)=0",
                                                      "cell(4)=0"}));
    EXPECT_EQ(workingDigits(), digitsBefore) << "zeroClicked leaves the working digits alone";

    // The wait exceeds 65535 ms, the longest interval the timer tests use, so a timer left enabled
    // would show up as a further tick.
    const auto ticksBefore = clock.ticks().size();
    clock.advance(Milliseconds(70000));
    EXPECT_EQ(clock.ticks().size(), ticksBefore) << "nothing ticks after Zero";
    EXPECT_EQ(controls.cellsText(), "00000");
    EXPECT_EQ(controls.numberText, "00000");
}

// These names have to match the branches of reachState; each one also reaches the test as its
// parameter.
INSTANTIATE_TEST_SUITE_P(States, ZeroResets,
                         ::testing::Values("idle", "spinning", "auto_spinning", "counting", "ended",
                                           "everything_running"));

TEST_F(Reset, CountdownAfterZeroStartsFromZeroAndEndsAtItsFirstTick) {
    showInCells("12345");
    engine.startCountdownClicked();
    advanceMs(93);
    engine.zeroClicked();
    engine.startCountdownClicked();
    // Starting a countdown loads the working digits from the cells. Zero had left them at 12344,
    // so this shows that they were replaced.
    EXPECT_EQ(workingDigits(), "00000");
    advanceMs(93);
    EXPECT_FALSE(enabled(TimerName::countdown));
    EXPECT_TRUE(shown(HideableControl::endLabel));
}

TEST_F(Reset, SpinAfterZeroInTheMiddleOfASpinStartsAgainAtTheRightmostCell) {
    // The first pass uses 1 and 2, so the spin after Zero draws 3. Keeping the old position would
    // give 00300, and keeping the old digits would give 00023.
    scriptDigits({1, 2, 3, 4, 5, 6});
    engine.spinClicked();
    advanceMs(46);  // cells 4 and 3
    engine.zeroClicked();
    engine.spinClicked();
    advanceMs(23);
    EXPECT_EQ(controls.cellsText(), "00003") << "the pass starts again at cell 4, from the cells";
    EXPECT_EQ(controls.numberText, "00003");
}

// With the promised order of a click into the number box: cell 0 first.
TEST_F(Reset, NumberTextClickZeroesOnlyTheCells) {
    showInCells("12345");
    controls.numberText = "12345";
    controls.cellVisible = {true, false, true, false, true};
    controls.log.clear();

    // Unlike zeroClicked, this handler leaves the number text, the timers and the visibility of
    // the cells alone.
    engine.numberTextClicked();

    EXPECT_EQ(controls.log, (std::vector<std::string>{"cell(0)=0", "cell(1)=0", "cell(2)=0",
                                                      "cell(3)=0", "cell(4)=0"}));
    EXPECT_EQ(controls.numberText, "12345");
    EXPECT_EQ(controls.cellsShown(), "+-+-+");
}

TEST_F(Reset, NumberTextClickDuringACountdownLastsUntilTheNextTick) {
    showInCells("12345");
    engine.startCountdownClicked();
    advanceMs(93);
    // The working digits stay at 12344 behind the zeroed cells, so the next tick counts on from
    // there and overwrites the zeros.
    engine.numberTextClicked();
    EXPECT_EQ(controls.cellsText(), "00000");
    EXPECT_EQ(controls.numberText, "12344");
    advanceMs(93);
    EXPECT_EQ(controls.cellsText(), "12343") << "the working digits still held the number";
    EXPECT_EQ(controls.numberText, "12343");
}

TEST_F(Reset, NumberTextClickThenSpinDuringACountdownEndsItAtTheNextTick) {
    showInCells("12345");
    engine.startCountdownClicked();
    advanceMs(93);
    engine.numberTextClicked();
    // A 500 ms interval keeps the spin's first step after the countdown's next tick. At 23 ms the
    // spin would have put digits above zero in place by then.
    controls.spinText = "500";
    engine.spinClicked();
    advanceMs(93);
    EXPECT_FALSE(enabled(TimerName::countdown)) << "the spin's click took up the zeros";
    EXPECT_TRUE(shown(HideableControl::endLabel));
}

TEST_F(Reset, NumberTextClickDuringASpinKeepsZerosInTheCellsNotYetFilled) {
    showInCells("55555");
    scriptDigits({1, 2, 3, 4, 5});
    engine.spinClicked();
    advanceMs(46);
    EXPECT_EQ(controls.numberText, "55521");
    engine.numberTextClicked();
    advanceMs(23);
    // The third step puts 3 into cell 2, and the number text follows the zeroed cells: the 2 and 1
    // drawn before the click do not come back.
    EXPECT_EQ(controls.numberText, "00300");
    advanceMs(46);
    EXPECT_EQ(controls.numberText, "54300");
}

}  // namespace
}  // namespace whirlomat::testing

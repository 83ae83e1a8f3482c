// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.h"

// A test here that compares a whole log of writes pins an order the program promises: each handler
// writes in a fixed order, as the record of deliberate ways says under "Orders are promises".

namespace whirlomat {

// The one way in that DigitEngine gives its tests, to put spinCell_ where no command leaves it.
void placeSpinCell(DigitEngine& engine, std::int16_t cell) {
    engine.spinCell_ = cell;
}

}  // namespace whirlomat

namespace whirlomat::testing {
namespace {

using Spin = EngineTest;

// The promised order of "Spin".
TEST_F(Spin, ClickDoesItsStepsInOrder) {
    // Set directly rather than through a write, so it adds nothing to the log, which is compared
    // from its start without being cleared.
    controls.controlVisible[HideableControl::endPicture] = true;
    engine.spinClicked();
    // The interval is written after the timer is enabled, and that write starts the wait afresh.
    // The end label is absent from the list because the click does not touch it.
    EXPECT_EQ(controls.log,
              (std::vector<std::string>{"hide endPicture", "show cell(0)", "show cell(1)",
                                        "show cell(2)", "show cell(3)", "show cell(4)",
                                        "enable singleSpinTimer", "singleSpinTimer.interval=23"}));
}

TEST_F(Spin, FillsCellsRightToLeftOneIntervalApart) {
    scriptDigits({3, 1, 4, 1, 5});
    engine.spinClicked();

    advanceMs(22);
    EXPECT_EQ(controls.numberText, "00000") << "no step before one spin interval";

    // The draws 3, 1, 4, 1, 5 land in cells 4, 3, 2, 1, 0, so the finished number reads them
    // backwards: 51413.
    const std::vector<std::string> afterEachStep = {"00003", "00013", "00413", "01413", "51413"};
    for (std::size_t step = 0; step < afterEachStep.size(); ++step) {
        // 22 ms have gone by already, so one more reaches the first step at 23 ms; each later step
        // needs a whole interval.
        advanceMs(step == 0 ? 1 : 23);
        EXPECT_EQ(controls.numberText, afterEachStep[step]) << "after step " << step + 1;
        EXPECT_EQ(controls.cellsText(), afterEachStep[step]);
        EXPECT_EQ(workingDigits(), afterEachStep[step]);
    }
    EXPECT_FALSE(enabled(TimerName::singleSpin)) << "the fifth step ends the spin";
    EXPECT_EQ(random.reseeds, 5) << "every draw reseeds from the clock";

    // Time for some forty more steps, none of which may come once the pass has ended.
    advanceMs(1000);
    EXPECT_EQ(controls.numberText, "51413");
}

TEST_F(Spin, StepHidesEndTimeButLeavesTheEndPicture) {
    // Both end signs start visible because they are hidden at different moments: the picture by
    // the click, the label by the first step.
    controls.controlVisible[HideableControl::endLabel] = true;
    controls.controlVisible[HideableControl::endPicture] = true;
    scriptDigits({7});
    engine.spinClicked();
    EXPECT_FALSE(shown(HideableControl::endPicture));
    EXPECT_TRUE(shown(HideableControl::endLabel)) << "the click leaves End Time to the first step";
    advanceMs(23);
    EXPECT_FALSE(shown(HideableControl::endLabel));
}

TEST_F(Spin, ASecondClickRestartsThePassFromTheRightmostCell) {
    // The first two draws go to cells 4 and 3. The second click returns to cell 4, so 9, 8, 7, 6,
    // 5 fill all five cells and overwrite the 1 and 2.
    scriptDigits({1, 2, 9, 8, 7, 6, 5});
    engine.spinClicked();
    advanceMs(46);  // cells 4 and 3
    engine.spinClicked();
    advanceMs(23 * 5);
    EXPECT_EQ(controls.cellsText(), "56789");
    EXPECT_FALSE(enabled(TimerName::singleSpin));
}

TEST_F(Spin, DrawsMapTheUnitIntervalOntoDigitsOneToNine) {
    struct Row {
        float r;
        const char* digit;
    };
    // The rows agree with 1 plus the whole part of 9r: 0.5 gives 4.5 and so 5, and 1/9 is the edge
    // where 1 turns into 2. The last row guards against rounding up to 10.
    const Row rows[] = {{0.0f, "1"},
                        {1.0f / 9.0f, "2"},
                        {0.5f, "5"},
                        {0.99999994f, "9"}};  // the largest float below 1
    for (const Row& row : rows) {
        random.draws.push_back(row.r);
        // The pass of the previous row is still unfinished here. The click restarts it, so each
        // row's single draw lands in cell 4.
        engine.spinClicked();
        advanceMs(23);
        EXPECT_EQ(controls.captions[4], row.digit) << "r = " << row.r;
    }
}

// The text's rules are tabled with intervalOfText; here only that the click reads spinIntervalBox.
TEST_F(Spin, ClickTakesTheIntervalFromTheSpinIntervalText) {
    // 22 differs from the usual 23, so the check cannot pass on an interval left from before.
    controls.spinText = "22.5";
    engine.spinClicked();
    EXPECT_EQ(controls.timer(TimerName::singleSpin).interval(), 22);
}

TEST_F(Spin, ZeroIntervalStallsWithoutStopping) {
    // An enabled timer with interval 0 gets no ticks, yet it stays enabled and can be set going by
    // a later interval.
    controls.spinText = "0";
    engine.spinClicked();
    advanceMs(60000);
    EXPECT_TRUE(enabled(TimerName::singleSpin));
    EXPECT_EQ(controls.numberText, "00000");

    scriptDigits({4});
    // Writing the interval retimes the enabled timer from this moment, so the first step comes 10
    // ms from now without another click.
    controls.setTimerInterval(TimerName::singleSpin, 10);  // the spin interval text changed
    advanceMs(10);
    EXPECT_EQ(controls.numberText, "00004");
}

// "Zero" leaves spinCell_ past the last cell, and every spin command sets it to a cell before a
// step uses it; a step that finds no cell to fill, after "Zero" or by a fault of the program's own,
// leaves everything as it was rather than write outside the cells.
TEST_F(Spin, AStepWithNoCellToFillDoesNothing) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"after Zero, spinCell_ 5", [this] { engine.zeroClicked(); }},
        {"spinCell_ -1", [this] { placeSpinCell(engine, -1); }},
        {"spinCell_ 400", [this] { placeSpinCell(engine, 400); }},
    };
    for (const auto& [outside, leaveNoCellToFill] : ways) {
        leaveNoCellToFill();
        showInCells("12345");
        controls.numberText = "12345";
        controls.log.clear();
        EXPECT_NO_THROW(engine.singleSpinTick()) << outside;
        EXPECT_TRUE(controls.log.empty()) << outside;
        EXPECT_EQ(controls.cellsText(), "12345") << outside;
        EXPECT_EQ(random.reseeds, 0) << "no digit is drawn, " << outside;
    }
}

using AutoSpinner = EngineTest;

// The promised order of "Auto- Spinner".
TEST_F(AutoSpinner, ClickDoesItsStepsInOrder) {
    engine.autoSpinClicked();
    // No interval is written here, which is why the first step waits for whatever interval the
    // timer already has. Cells 3 and 4 are left out because this click shows cells 0 to 2 only.
    EXPECT_EQ(controls.log, (std::vector<std::string>{
                                "show cell(0)", "show cell(1)", "show cell(2)",
                                "hide autoSpinButton", "show pauseAutoSpinButton",
                                "enable autoSpinTimer", "hide endPicture", "hide endLabel"}));
}

TEST_F(AutoSpinner, FirstStepAfterTheAutoSpinTimersIntervalThenEverySpinInterval) {
    // Seven digits cover one full pass of five cells and two steps of the next.
    for (int i = 0; i < 7; ++i)
        scriptDigits({i + 1});
    engine.autoSpinClicked();
    EXPECT_FALSE(shown(HideableControl::autoSpinButton));
    EXPECT_TRUE(shown(HideableControl::pauseAutoSpinButton));

    advanceMs(499);
    EXPECT_EQ(controls.numberText, "00000");
    advanceMs(1);
    EXPECT_EQ(controls.numberText, "00001") << "first step 500 ms after the click";
    // The first tick replaces the starting 500 ms by the spin interval, and later steps keep that
    // pace.
    EXPECT_EQ(controls.timer(TimerName::autoSpin).interval(), 23);

    advanceMs(23 * 4);
    EXPECT_EQ(controls.numberText, "54321");
    advanceMs(23);
    EXPECT_EQ(controls.numberText, "54326") << "the next pass starts at once from cell 4";
    advanceMs(23);
    EXPECT_EQ(controls.numberText, "54376");
    EXPECT_TRUE(enabled(TimerName::autoSpin));

    std::vector<long long> stepTimes;
    for (const auto& tick : clock.ticks())
        stepTimes.push_back(msOf(tick.at));
    // After 500 ms each step follows 23 ms later, also across the wrap from cell 0 to cell 4
    // between 592 and 615.
    EXPECT_EQ(stepTimes, (std::vector<long long>{500, 523, 546, 569, 592, 615, 638}));
}

TEST_F(AutoSpinner, ShowsOnlyTheThreeLeftmostCells) {
    controls.cellVisible = {false, false, false, false, false};
    engine.autoSpinClicked();
    EXPECT_EQ(controls.cellsShown(), "+++--");

    scriptDigits({1, 2, 3, 4, 5});
    // Five steps, the last at 592 ms, fill the two hidden cells as well and leave the visibility
    // as the click set it.
    advanceMs(500 + 23 * 4);
    EXPECT_EQ(controls.numberText, "54321") << "hidden cells are filled all the same";
    EXPECT_EQ(controls.cellsShown(), "+++--");
}

TEST_F(AutoSpinner, PauseKeepsTheCellsAndTheNextStartRefillsFromCell4) {
    scriptDigits({1, 2, 3});
    engine.autoSpinClicked();
    // Three steps, at 500, 523 and 546 ms, fill cells 4, 3 and 2, so the pause falls in the middle
    // of a pass.
    advanceMs(500 + 23 * 2);
    engine.pauseAutoSpinClicked();
    EXPECT_FALSE(enabled(TimerName::autoSpin));
    EXPECT_TRUE(shown(HideableControl::autoSpinButton));
    EXPECT_FALSE(shown(HideableControl::pauseAutoSpinButton));
    advanceMs(1000);
    EXPECT_EQ(controls.cellsText(), "00321");

    scriptDigits({9});
    // The start goes back to cell 4 instead of resuming at cell 1, so 9 replaces the 1 and 00321
    // becomes 00329.
    engine.autoSpinClicked();
    advanceMs(23);  // autoSpinTimer kept the spin interval from its last tick
    EXPECT_EQ(controls.cellsText(), "00329");
}

TEST_F(AutoSpinner, RunsAlongsideASingleSpinSharingThePosition) {
    scriptDigits({1, 2, 3, 4, 5, 6, 7});
    // With its starting interval of 500 ms the auto-spinner would not step at all during the 69 ms
    // of this test.
    controls.setTimerInterval(TimerName::autoSpin, 23);  // as spinIntervalChanged leaves it
    engine.autoSpinClicked();
    engine.spinClicked();
    // Both timers step every 23 ms: each tick of either fills the next cell.
    advanceMs(23);
    EXPECT_EQ(controls.cellsText(), "00021");
    // Six steps have run by 69 ms. The fifth fills cell 0 with 5, and the sixth wraps round and
    // replaces the 1 in cell 4 by 6.
    advanceMs(23 * 2);
    EXPECT_EQ(controls.cellsText(), "54326") << "the auto-spinner's pass goes on at cell 4";
    EXPECT_FALSE(enabled(TimerName::singleSpin))
        << "the step that fills cell 0 ends the single spin";
    EXPECT_TRUE(enabled(TimerName::autoSpin));
}

}  // namespace
}  // namespace whirlomat::testing

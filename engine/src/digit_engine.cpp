// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "whirlomat/digit_engine.h"

#include <cassert>

#include "whirlomat/borrow_step.h"
#include "whirlomat/conversions.h"

namespace whirlomat {

DigitEngine::DigitEngine(EngineControls& controls, RandomSource& randomSource)
    : controls_(controls), randomSource_(randomSource) {}

// --- The register -------------------------------------------------------------------------

void DigitEngine::readcells() {
    digit1 = static_cast<std::int16_t>(captionValue(controls_.cellCaption(4)));
    digit2 = static_cast<std::int16_t>(captionValue(controls_.cellCaption(3)));
    digit3 = static_cast<std::int16_t>(captionValue(controls_.cellCaption(2)));
    digit4 = static_cast<std::int16_t>(captionValue(controls_.cellCaption(1)));
    digit5 = static_cast<std::int16_t>(captionValue(controls_.cellCaption(0)));
}

void DigitEngine::writecells() {
    controls_.setCellCaption(4, digitText(digit1));
    controls_.setCellCaption(3, digitText(digit2));
    controls_.setCellCaption(2, digitText(digit3));
    controls_.setCellCaption(1, digitText(digit4));
    controls_.setCellCaption(0, digitText(digit5));
}

void DigitEngine::writenumber() {
    controls_.setNumberText(digitText(digit5) + digitText(digit4) + digitText(digit3) +
                            digitText(digit2) + digitText(digit1));
}

void DigitEngine::showAllCells(bool visible) {
    for (int cell = 0; cell < kCellCount; ++cell)
        controls_.setCellVisible(cell, visible);
}

int DigitEngine::spinInterval() const {
    return intervalOfText(controls_.spinIntervalText());
}

// --- Spin and auto-spinner ------------------------------------------------------------------

void DigitEngine::random() {
    randomSource_.reseedFromClock();
    const float r = randomSource_.nextUniform();
    // Computed in double so that r just below 1 still gives 9, never 10.
    spinnum = static_cast<std::int16_t>(9.0 * static_cast<double>(r) + 1.0);
}

void DigitEngine::autospin() {
    controls_.setControlVisible(HideableControl::lblStop, false);
    random();
    assert(spinpos >= 0 && spinpos < kCellCount);
    controls_.setCellCaption(spinpos, digitText(spinnum));
    --spinpos;
    if (spinpos == -1) {
        // Whichever timer ran the step, the single spin ends when cell 0 is filled.
        controls_.setTimerEnabled(TimerName::tmr4, false);
        spinpos = 4;
    }
    readcells();
    writenumber();
}

void DigitEngine::cmdSpin_Click() {
    controls_.setControlVisible(HideableControl::imgStop, false);
    showAllCells(true);
    spinpos = 4;
    controls_.setTimerEnabled(TimerName::tmr4, true);
    controls_.setTimerInterval(TimerName::tmr4, spinInterval());
    readcells();
}

void DigitEngine::tmr4_Timer() {
    autospin();
}

void DigitEngine::cmdAuto_Click() {
    // Only the three leftmost cells: the two on the right keep their visibility.
    controls_.setCellVisible(0, true);
    controls_.setCellVisible(1, true);
    controls_.setCellVisible(2, true);
    controls_.setControlVisible(HideableControl::cmdAuto, false);
    controls_.setControlVisible(HideableControl::CmdPauseAuto, true);
    controls_.setTimerEnabled(TimerName::Timer1, true);
    controls_.setControlVisible(HideableControl::imgStop, false);
    controls_.setControlVisible(HideableControl::lblStop, false);
    spinpos = 4;
}

void DigitEngine::Timer1_Timer() {
    controls_.setTimerInterval(TimerName::Timer1, spinInterval());
    autospin();
}

void DigitEngine::CmdPauseAuto_Click() {
    controls_.setControlVisible(HideableControl::cmdAuto, true);
    controls_.setControlVisible(HideableControl::CmdPauseAuto, false);
    controls_.setTimerEnabled(TimerName::Timer1, false);
}

// --- Countdown ---------------------------------------------------------------------------------

void DigitEngine::cmdstart_Click() {
    controls_.setControlVisible(HideableControl::cmdPause, true);
    controls_.setControlVisible(HideableControl::cmdstart, false);
    showAllCells(true);
    controls_.setControlVisible(HideableControl::imgStop, false);
    controls_.setControlVisible(HideableControl::lblStop, false);
    readcells();
    controls_.setTimerEnabled(TimerName::Timer3, true);
}

void DigitEngine::cmdPause_Click() {
    controls_.setControlVisible(HideableControl::cmdPause, false);
    controls_.setControlVisible(HideableControl::cmdstart, true);
    controls_.setTimerEnabled(TimerName::Timer3, false);
}

void DigitEngine::Timer3_Timer() {
    count1();
    readcells();
    writenumber();
}

// Each step decreases its digit, or sets it to 9 and borrows from the next one. Only count1
// needs the zero test: the others run right after it set digit1 to 9.
void DigitEngine::count1() {
    if (digit1 == 0 && digit2 == 0 && digit3 == 0 && digit4 == 0 && digit5 == 0) {
        stopcount();
        return;
    }
    borrowStep(digit1, [this] { count2(); });
    writecells();
}

void DigitEngine::count2() {
    borrowStep(digit2, [this] { count3(); });
    writecells();
}

void DigitEngine::count3() {
    borrowStep(digit3, [this] { count4(); });
    writecells();
}

void DigitEngine::count4() {
    borrowStep(digit4, [this] { count5(); });
    writecells();
}

void DigitEngine::count5() {
    lastPlaceStep(digit5);
    writecells();
}

void DigitEngine::stopcount() {
    controls_.setTimerEnabled(TimerName::Timer3, false);
    showAllCells(false);
    controls_.setControlVisible(HideableControl::lblStop, true);
    controls_.setControlVisible(HideableControl::imgStop, true);
    controls_.setControlVisible(HideableControl::cmdPause, false);
    controls_.setControlVisible(HideableControl::cmdstart, true);
    controls_.setControlVisible(HideableControl::cmdAuto, true);
    controls_.setControlVisible(HideableControl::CmdPauseAuto, false);
    controls_.setNumberText("00000");
}

// --- Reset commands ------------------------------------------------------------------------------

void DigitEngine::cmdClear_Click() {
    showAllCells(true);
    controls_.setNumberText("00000");
    controls_.setControlVisible(HideableControl::imgStop, false);
    controls_.setControlVisible(HideableControl::lblStop, false);
    controls_.setTimerEnabled(TimerName::Timer1, false);
    controls_.setTimerEnabled(TimerName::Timer2, false);
    controls_.setTimerEnabled(TimerName::Timer3, false);
    controls_.setTimerEnabled(TimerName::tmr4, false);
    controls_.setControlVisible(HideableControl::cmdAuto, true);
    controls_.setControlVisible(HideableControl::CmdPauseAuto, false);
    controls_.setControlVisible(HideableControl::cmdPause, false);
    controls_.setControlVisible(HideableControl::cmdstart, true);
    // spinpos doubles as the loop counter here and is left at 5.
    for (spinpos = 0; spinpos < kCellCount; ++spinpos)
        controls_.setCellCaption(spinpos, digitText(0));
}

void DigitEngine::txtStart_Click() {
    for (zeroloop = 0; zeroloop < kCellCount; ++zeroloop)
        controls_.setCellCaption(zeroloop, "0");
}

}  // namespace whirlomat

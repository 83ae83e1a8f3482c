// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "whirlomat/digit_engine.h"

#include "whirlomat/borrow_step.h"
#include "whirlomat/conversions.h"
#include "whirlomat/debug_report.h"

namespace whirlomat {

namespace {

// Every spin command sets spinCell_ to a cell before a step can use it, so this is a fault of the
// program's own; debug builds say so, every build leaves the cells alone.
void reportSpinCellOutOfRange([[maybe_unused]] int spinCell) {
    WHIRLOMAT_DEBUG_REPORT(
        "whirlomat: a spin step found spinCell %d, not a cell; it does nothing\n", spinCell);
}

}  // namespace

DigitEngine::DigitEngine(EngineControls& controls, RandomSource& randomSource)
    : controls_(controls), randomSource_(randomSource) {}

void DigitEngine::tick(TimerName timer) {
    switch (timer) {
        case TimerName::singleSpin:
            singleSpinTick();
            return;
        case TimerName::autoSpin:
            autoSpinTick();
            return;
        case TimerName::countdown:
            countdownTick();
            return;
        case TimerName::spare:
            return;  // it has no handler
    }
}

// --- Copies between the cells, the working digits and the number text ------------------------

// The cells are the record of the number. They are read into the working digits when "Spin" or
// "Countdown" is clicked, after a spin step's write, and after a countdown tick's own step, which
// works on the working digits (docs/deliberate-ways.md).
void DigitEngine::readCells() {
    digit1_ = static_cast<std::int16_t>(captionValue(controls_.cellCaption(4)));
    digit2_ = static_cast<std::int16_t>(captionValue(controls_.cellCaption(3)));
    digit3_ = static_cast<std::int16_t>(captionValue(controls_.cellCaption(2)));
    digit4_ = static_cast<std::int16_t>(captionValue(controls_.cellCaption(1)));
    digit5_ = static_cast<std::int16_t>(captionValue(controls_.cellCaption(0)));
}

void DigitEngine::writeCells() {
    controls_.setCellCaption(4, digitText(digit1_));
    controls_.setCellCaption(3, digitText(digit2_));
    controls_.setCellCaption(2, digitText(digit3_));
    controls_.setCellCaption(1, digitText(digit4_));
    controls_.setCellCaption(0, digitText(digit5_));
}

void DigitEngine::writeNumberText() {
    controls_.setNumberText(digitText(digit5_) + digitText(digit4_) + digitText(digit3_) +
                            digitText(digit2_) + digitText(digit1_));
}

void DigitEngine::showAllCells(bool visible) {
    for (int cell = 0; cell < kCellCount; ++cell)
        controls_.setCellVisible(cell, visible);
}

int DigitEngine::spinInterval() const {
    return intervalOfText(controls_.spinIntervalText());
}

// --- Spin and auto-spinner ------------------------------------------------------------------

void DigitEngine::drawDigit() {
    randomSource_.reseedFromClock();
    const float r = randomSource_.nextUniform();
    // In double (docs/deliberate-ways.md), 9r + 1 gives the digit of the exact product for every
    // float r; in float, four values of r just below a multiple of 1/9 round up to the next whole
    // number, one digit high.
    drawnDigit_ = static_cast<std::int16_t>(9.0 * static_cast<double>(r) + 1.0);
}

// Writes one cell, then reads all five back: a step takes up whatever the cells show, a click into
// the number box included (docs/deliberate-ways.md).
void DigitEngine::spinStep() {
    if (!isCellIndex(spinCell_)) {
        reportSpinCellOutOfRange(spinCell_);
        return;
    }
    controls_.setControlVisible(HideableControl::endLabel, false);
    drawDigit();
    controls_.setCellCaption(spinCell_, digitText(drawnDigit_));
    --spinCell_;
    if (spinCell_ == -1) {
        // Whichever timer ran the step, the single spin ends when cell 0 is filled.
        controls_.setTimerEnabled(TimerName::singleSpin, false);
        spinCell_ = 4;
    }
    readCells();
    writeNumberText();
}

// "Spin" reads the spin interval text when clicked; "Auto- Spinner" reads it only at its ticks, so
// its first step comes at the timer's start interval (docs/deliberate-ways.md).
void DigitEngine::spinClicked() {
    controls_.setControlVisible(HideableControl::endPicture, false);
    showAllCells(true);
    spinCell_ = 4;
    controls_.setTimerEnabled(TimerName::singleSpin, true);
    controls_.setTimerInterval(TimerName::singleSpin, spinInterval());
    readCells();
}

void DigitEngine::singleSpinTick() {
    spinStep();
}

void DigitEngine::autoSpinClicked() {
    // Only the three leftmost cells: the two on the right keep their visibility
    // (docs/deliberate-ways.md).
    controls_.setCellVisible(0, true);
    controls_.setCellVisible(1, true);
    controls_.setCellVisible(2, true);
    controls_.setControlVisible(HideableControl::autoSpinButton, false);
    controls_.setControlVisible(HideableControl::pauseAutoSpinButton, true);
    controls_.setTimerEnabled(TimerName::autoSpin, true);
    controls_.setControlVisible(HideableControl::endPicture, false);
    controls_.setControlVisible(HideableControl::endLabel, false);
    spinCell_ = 4;
}

void DigitEngine::autoSpinTick() {
    controls_.setTimerInterval(TimerName::autoSpin, spinInterval());
    spinStep();
}

void DigitEngine::pauseAutoSpinClicked() {
    controls_.setControlVisible(HideableControl::autoSpinButton, true);
    controls_.setControlVisible(HideableControl::pauseAutoSpinButton, false);
    controls_.setTimerEnabled(TimerName::autoSpin, false);
}

// --- Countdown ---------------------------------------------------------------------------------

void DigitEngine::startCountdownClicked() {
    controls_.setControlVisible(HideableControl::pauseCountdownButton, true);
    controls_.setControlVisible(HideableControl::countdownButton, false);
    showAllCells(true);
    controls_.setControlVisible(HideableControl::endPicture, false);
    controls_.setControlVisible(HideableControl::endLabel, false);
    readCells();
    controls_.setTimerEnabled(TimerName::countdown, true);
}

void DigitEngine::pauseCountdownClicked() {
    controls_.setControlVisible(HideableControl::pauseCountdownButton, false);
    controls_.setControlVisible(HideableControl::countdownButton, true);
    controls_.setTimerEnabled(TimerName::countdown, false);
}

// Computes on the working digits first and reads the cells only after: a click into the number box
// during a countdown is undone by the next tick (docs/deliberate-ways.md).
void DigitEngine::countdownTick() {
    countUnits();
    readCells();
    writeNumberText();
}

// Each step decreases its digit, or sets it to 9 and borrows from the next one. Only countUnits
// needs the zero test: the others run right after it set digit1_ to 9. Every step writes all five
// cells, so a borrow through four digits writes up to 25 captions (docs/deliberate-ways.md).
void DigitEngine::countUnits() {
    if (digit1_ == 0 && digit2_ == 0 && digit3_ == 0 && digit4_ == 0 && digit5_ == 0) {
        endCountdown();
        return;
    }
    borrowStep(digit1_, [this] { countTens(); });
    writeCells();
}

void DigitEngine::countTens() {
    borrowStep(digit2_, [this] { countHundreds(); });
    writeCells();
}

void DigitEngine::countHundreds() {
    borrowStep(digit3_, [this] { countThousands(); });
    writeCells();
}

void DigitEngine::countThousands() {
    borrowStep(digit4_, [this] { countTenThousands(); });
    writeCells();
}

void DigitEngine::countTenThousands() {
    lastPlaceStep(digit5_);
    writeCells();
}

void DigitEngine::endCountdown() {
    controls_.setTimerEnabled(TimerName::countdown, false);
    showAllCells(false);
    controls_.setControlVisible(HideableControl::endLabel, true);
    controls_.setControlVisible(HideableControl::endPicture, true);
    controls_.setControlVisible(HideableControl::pauseCountdownButton, false);
    controls_.setControlVisible(HideableControl::countdownButton, true);
    controls_.setControlVisible(HideableControl::autoSpinButton, true);
    controls_.setControlVisible(HideableControl::pauseAutoSpinButton, false);
    controls_.setNumberText("00000");
}

// --- Reset commands ------------------------------------------------------------------------------

// The cells come last, left to right. The working digits stay as they were, and spinCell_ past the
// last cell: whatever steps next reads the cells or sets spinCell_ first. The spare timer is
// disabled in its place among the others, though it never runs (docs/deliberate-ways.md).
void DigitEngine::zeroClicked() {
    showAllCells(true);
    controls_.setNumberText("00000");
    controls_.setControlVisible(HideableControl::endPicture, false);
    controls_.setControlVisible(HideableControl::endLabel, false);
    controls_.setTimerEnabled(TimerName::autoSpin, false);
    controls_.setTimerEnabled(TimerName::spare, false);
    controls_.setTimerEnabled(TimerName::countdown, false);
    controls_.setTimerEnabled(TimerName::singleSpin, false);
    controls_.setControlVisible(HideableControl::autoSpinButton, true);
    controls_.setControlVisible(HideableControl::pauseAutoSpinButton, false);
    controls_.setControlVisible(HideableControl::pauseCountdownButton, false);
    controls_.setControlVisible(HideableControl::countdownButton, true);
    // spinCell_ doubles as the loop counter here and is left at 5.
    for (spinCell_ = 0; spinCell_ < kCellCount; ++spinCell_)
        controls_.setCellCaption(spinCell_, digitText(0));
}

// A click into the number box zeroes the cells and nothing else (docs/deliberate-ways.md).
void DigitEngine::numberTextClicked() {
    for (int cell = 0; cell < kCellCount; ++cell)
        controls_.setCellCaption(cell, "0");
}

}  // namespace whirlomat

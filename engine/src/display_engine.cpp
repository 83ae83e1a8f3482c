// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "whirlomat/display_engine.h"

#include "whirlomat/borrow_step.h"
#include "whirlomat/conversions.h"

namespace whirlomat {

void DisplayEngine::intervalSliderChanged() {
    controls_.setSliderSelectionLength(controls_.sliderValue());
    controls_.setIntervalCaption(digitText(controls_.sliderValue()));
}

void DisplayEngine::intervalLabelChanged() {
    controls_.setMainIntervalText(controls_.intervalCaption());
    // The caption is always the digit text of a slider value, 0 to 5000.
    interval = static_cast<std::int16_t>(intervalOfText(controls_.intervalCaption()));
}

// An interval stored by intervalLabelChanged reaches the timer here, at the next tick.
void DisplayEngine::countdownTick() {
    controls_.setTimerInterval(intervalOfText(digitText(interval)));
    countUnits();
}

// digits[0] holds the units, digits[2] the hundreds. From 100, the units and tens become 9 and the
// hundreds drop to 0, giving 099.
void DisplayEngine::countUnits() {
    // Tested before any borrow, so the tick that reaches 000 still shows it and the following one
    // stops the timer.
    if (digits[0] == 0 && digits[1] == 0 && digits[2] == 0) {
        endCountdown();
        return;
    }
    borrowStep(digits[0], [this] { countTens(); });
    showDigits();
}

void DisplayEngine::countTens() {
    borrowStep(digits[1], [this] { countHundreds(); });
    showDigits();
}

// Reached only when units and tens were both 0, so the zero test in countUnits guarantees a
// nonzero digit here.
void DisplayEngine::countHundreds() {
    lastPlaceStep(digits[2]);
    showDigits();
}

void DisplayEngine::endCountdown() {
    controls_.setTimerEnabled(false);
}

void DisplayEngine::showDigits() {
    controls_.setDigitCaption(0, digitText(digits[0]));
    controls_.setDigitCaption(1, digitText(digits[1]));
    controls_.setDigitCaption(2, digitText(digits[2]));
}

}  // namespace whirlomat

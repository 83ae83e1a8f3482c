// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "whirlomat/display_engine.h"

#include "whirlomat/borrow_step.h"
#include "whirlomat/conversions.h"

namespace whirlomat {

// Counts a three-digit display down, one step per timer tick, and keeps the slider, interval
// caption and timer in line. A slider move rewrites the caption, and the caption handler stores
// the value in interval_. Each tick applies that stored value to the timer before counting.
void DisplayEngine::intervalSliderChanged() {
    controls_.setSliderSelectionLength(controls_.sliderValue());
    controls_.setIntervalCaption(digitText(controls_.sliderValue()));
}

void DisplayEngine::intervalLabelChanged() {
    controls_.setMainIntervalText(controls_.intervalCaption());
    // The caption is always the digit text of a slider value, 0 to 5000.
    interval_ = static_cast<std::int16_t>(intervalOfText(controls_.intervalCaption()));
}

void DisplayEngine::countdownTick() {
    controls_.setTimerInterval(intervalOfText(digitText(interval_)));
    countUnits();
}

// With all three digits already zero, this only stops the timer and leaves the captions alone.
void DisplayEngine::countUnits() {
    if (digits_[0] == 0 && digits_[1] == 0 && digits_[2] == 0) {
        endCountdown();
        return;
    }
    // Index 0 holds the units; borrowStep receives the tens step as a callback.
    borrowStep(digits_[0], [this] { countTens(); });
    showDigits();
}

void DisplayEngine::countTens() {
    borrowStep(digits_[1], [this] { countHundreds(); });
    showDigits();
}

void DisplayEngine::countHundreds() {
    // The highest place has no further digit to borrow from, so it takes no callback.
    lastPlaceStep(digits_[2]);
    showDigits();
}

void DisplayEngine::endCountdown() {
    controls_.setTimerEnabled(false);
}

void DisplayEngine::showDigits() {
    controls_.setDigitCaption(0, digitText(digits_[0]));
    controls_.setDigitCaption(1, digitText(digits_[1]));
    controls_.setDigitCaption(2, digitText(digits_[2]));
}

}  // namespace whirlomat

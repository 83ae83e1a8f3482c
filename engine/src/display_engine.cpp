// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "whirlomat/display_engine.h"

#include "whirlomat/borrow_step.h"
#include "whirlomat/conversions.h"

namespace whirlomat {

void DisplayEngine::Slider1_Change() {
    controls_.setSliderSelectionLength(controls_.sliderValue());
    controls_.setSpeedCaption(digitText(controls_.sliderValue()));
}

void DisplayEngine::lblSpeed_Change() {
    controls_.setMainIntervalText(controls_.speedCaption());
    // The caption is always the digit text of a slider value, 0 to 5000.
    dispspeed = static_cast<std::int16_t>(intervalOfText(controls_.speedCaption()));
}

void DisplayEngine::tmrDisplay_Timer() {
    controls_.setTimerInterval(intervalOfText(digitText(dispspeed)));
    count1();
}

void DisplayEngine::count1() {
    if (dispdigit[0] == 0 && dispdigit[1] == 0 && dispdigit[2] == 0) {
        stopcount();
        return;
    }
    borrowStep(dispdigit[0], [this] { count2(); });
    showDigits();
}

void DisplayEngine::count2() {
    borrowStep(dispdigit[1], [this] { count3(); });
    showDigits();
}

void DisplayEngine::count3() {
    lastPlaceStep(dispdigit[2]);
    showDigits();
}

void DisplayEngine::stopcount() {
    controls_.setTimerEnabled(false);
}

void DisplayEngine::showDigits() {
    controls_.setDigitCaption(0, digitText(dispdigit[0]));
    controls_.setDigitCaption(1, digitText(dispdigit[1]));
    controls_.setDigitCaption(2, digitText(dispdigit[2]));
}

}  // namespace whirlomat

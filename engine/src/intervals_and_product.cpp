// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "whirlomat/intervals_and_product.h"

#include <cfenv>
#include <cmath>

#include "whirlomat/conversions.h"

namespace whirlomat {

std::optional<std::string> productOf(std::string_view numberText, std::string_view multiplierText) {
    // volatile keeps the multiplication between clearing and testing the status flags.
    volatile const double m = leadingNumber(multiplierText);
    volatile const double n = leadingNumber(numberText);
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile const double p = n * m;
    const bool failed = std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO) != 0;
    // A factor beyond the double range reads as an infinity: its product is no number either.
    if (failed || !std::isfinite(p))
        return std::nullopt;
    return productText(p);
}

void IntervalsAndProduct::countdownSliderChanged() {
    controls_.setIntervalText(digitText(controls_.sliderValue()));
}

// For a typed text that moves the slider this runs twice, the second time for the slider's
// rewrite; a text the slider already shows ("0093" at 93) stays as typed (docs/deliberate-ways.md).
void IntervalsAndProduct::countdownIntervalChanged() {
    const int interval = intervalOfText(controls_.intervalText());
    controls_.setTimerInterval(TimerName::countdown, interval);
    controls_.setSliderValue(interval);
    // Beyond the slider's range the slider keeps its nearest value. When that is the value it
    // already had, it reports nothing; the text and the countdown timer must follow it all the
    // same.
    if (controls_.sliderValue() != interval)
        countdownSliderChanged();
}

void IntervalsAndProduct::spinIntervalChanged() {
    const int interval = intervalOfText(controls_.spinIntervalText());
    controls_.setTimerInterval(TimerName::autoSpin, interval);
    controls_.setTimerInterval(TimerName::singleSpin, interval);
}

void IntervalsAndProduct::multiplierChanged() {
    updateProduct();
}

void IntervalsAndProduct::numberChanged() {
    updateProduct();
}

void IntervalsAndProduct::updateProduct() {
    // On overflow the product box keeps what it showed; a longer product is cut by the box's
    // character limit (docs/deliberate-ways.md).
    if (const auto text = productOf(controls_.numberText(), controls_.multiplierText()))
        controls_.setProductText(*text);
}

}  // namespace whirlomat

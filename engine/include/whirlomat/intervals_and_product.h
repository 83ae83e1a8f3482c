// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The interval and multiplier controls of the main window: five change handlers that keep the
// countdown interval text, its slider and the countdown timer in step, give the spin timers the
// spin interval, and show the number times the multiplier. They keep no state: every setting
// lives in the controls, and the handlers only copy values between them.

#include <optional>
#include <string>
#include <string_view>

#include "whirlomat/engine_controls.h"

namespace whirlomat {

// What these handlers need of the main window. A write that changes a control runs that control's
// change handler inside the write; a write that changes nothing runs nothing.
class IntervalsAndProductControls {
public:
    virtual ~IntervalsAndProductControls() = default;

    virtual int sliderValue() const = 0;
    // The slider keeps a value within its range and reports the value it kept.
    virtual void setSliderValue(int value) = 0;
    virtual std::string intervalText() const = 0;
    virtual void setIntervalText(std::string_view text) = 0;
    virtual std::string spinIntervalText() const = 0;
    virtual std::string multiplierText() const = 0;
    virtual std::string numberText() const = 0;
    // The product box keeps only as many characters as its limit allows.
    virtual void setProductText(std::string_view text) = 0;
    virtual void setTimerInterval(TimerName timer, int milliseconds) = 0;
};

// The number times the multiplier, one double multiplication, as product text; nothing when the
// product overflows the double range (or a factor already lies beyond it).
std::optional<std::string> productOf(std::string_view numberText, std::string_view multiplierText);

class IntervalsAndProduct {
public:
    explicit IntervalsAndProduct(IntervalsAndProductControls& controls) : controls_(controls) {}

    void countdownSliderChanged();
    void countdownIntervalChanged();
    void spinIntervalChanged();
    void multiplierChanged();
    void numberChanged();

private:
    void updateProduct();

    IntervalsAndProductControls& controls_;
};

}  // namespace whirlomat

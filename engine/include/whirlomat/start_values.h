// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The start values of the controls the engine works on, before the load step: timer intervals, the
// countdown slider's range and first value, and each text box's first text and character limit.
// The window builds its controls from these; they live here, in plain values without Qt, because
// the engine's tests start their fakes from them, and the fakes must behave like the widgets: the
// slider keeps to its range, and a character limit cuts a text the program writes. Every other
// property of a control (place, font, steps, tick marks, fixed colours) is in the window's layout
// table.

#include "whirlomat/engine_controls.h"

namespace whirlomat::start {

// Timer intervals in milliseconds.
constexpr int timerInterval(TimerName timer) {
    switch (timer) {
        case TimerName::singleSpin:
            return 333;
        case TimerName::autoSpin:
            return 500;
        case TimerName::spare:
            return 1000;
        case TimerName::countdown:
            return 93;
    }
    return 0;
}

// The countdown slider, the countdown interval in milliseconds.
inline constexpr int kCountdownSliderMinimum = 0;
inline constexpr int kCountdownSliderMaximum = 5000;
inline constexpr int kCountdownSliderValue = 93;

struct TextBoxStart {
    const char* text;
    int maxLength;
};

// The spin interval text says 23 while the spin timers start at 333 and 500 ms, and the product
// box's text is no product of the two before it: both stay so until something changes them
// (docs/deliberate-ways.md).
inline constexpr TextBoxStart kNumberBox{"00000", 5};
inline constexpr TextBoxStart kCountdownIntervalBox{"93", 4};
inline constexpr TextBoxStart kSpinIntervalBox{"23", 4};
inline constexpr TextBoxStart kMultiplierBox{"037", 3};
inline constexpr TextBoxStart kProductBox{"000000000", 9};

}  // namespace whirlomat::start

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The start values of the controls the engine works on, before the load step: timer intervals, the
// countdown slider's range and steps, and each text box's first text and character limit. The
// window builds its controls from these, and the engine's tests start their fakes from them, so
// they are plain values without Qt. Places, sizes and fixed colours are in the layout header.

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

// countdownSlider, the countdown interval in milliseconds.
inline constexpr int kSpeedMinimum = 0;
inline constexpr int kSpeedMaximum = 5000;
inline constexpr int kSpeedSmallChange = 1;
inline constexpr int kSpeedLargeChange = 5;
inline constexpr int kSpeedValue = 93;

struct TextBoxStart {
    const char* text;
    int maxLength;
};

inline constexpr TextBoxStart kNumberBox{"00000", 5};
inline constexpr TextBoxStart kCountdownIntervalBox{"93", 4};
inline constexpr TextBoxStart kSpinIntervalBox{"23", 4};
inline constexpr TextBoxStart kMultiplierBox{"037", 3};
inline constexpr TextBoxStart kProductBox{"000000000", 9};

}  // namespace whirlomat::start

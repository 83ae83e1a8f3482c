// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// What the digit engine needs of the main window: nothing more than these calls. The window
// implements them with its widgets; the engine's tests implement them with a recording fake.
// Every write may run the written control's change handler before it returns.

#include <array>
#include <string>
#include <string_view>

namespace whirlomat {

inline constexpr int kCellCount = 5;

// Whether `index` names one of the digit cells. Every index that is not a loop bound is checked
// with this before use, in every build: a wrong one is a no-op, never a write outside the cells.
constexpr bool isCellIndex(int index) {
    return index >= 0 && index < kCellCount;
}

// The main window's timers, by job; the window's layout table names them, start_values.h
// gives their first intervals.
enum class TimerName {
    singleSpin,  // steps a single spin, one cell a tick
    autoSpin,    // steps the auto-spinner, pass after pass
    spare,       // ticks nothing: "Zero" disables it, nothing enables it (docs/deliberate-ways.md)
    countdown,   // steps the countdown, one a tick
};
inline constexpr std::array kTimerNames = {TimerName::singleSpin, TimerName::autoSpin,
                                           TimerName::spare, TimerName::countdown};

// Controls the engine shows and hides, apart from the digit cells: the end picture and the label
// "End Time", and the two pairs of buttons that stand on one place each.
enum class HideableControl {
    endPicture,
    endLabel,
    countdownButton,
    pauseCountdownButton,
    autoSpinButton,
    pauseAutoSpinButton
};

class EngineControls {
public:
    virtual ~EngineControls() = default;

    // The digit cells, 0 (ten-thousands, leftmost) to 4 (units).
    virtual std::string cellCaption(int cell) const = 0;
    virtual void setCellCaption(int cell, std::string_view caption) = 0;
    virtual void setCellVisible(int cell, bool visible) = 0;

    virtual void setControlVisible(HideableControl control, bool visible) = 0;

    // The number text; the engine writes it and never reads it.
    virtual void setNumberText(std::string_view text) = 0;
    // The spin interval text.
    virtual std::string spinIntervalText() const = 0;

    virtual void setTimerEnabled(TimerName timer, bool enabled) = 0;
    virtual void setTimerInterval(TimerName timer, int milliseconds) = 0;
};

// Chance comes from outside so that tests can draw chosen values.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    // A uniform value r with 0 <= r < 1.
    virtual float nextUniform() = 0;
};

}  // namespace whirlomat

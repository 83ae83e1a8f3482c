// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The main window as the digit engine's tests see it: cells, items, the number text and the
// spin interval text held in plain members, the four timers on a virtual clock, and a log of
// every write in the order the engine made it. The log names each control by its job, as the
// engine does ("cell(4)=9", "enable countdownTimer"); the controls' objectNames live only in the
// window's layout table.

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "virtual_clock.h"
#include "whirlomat/engine_controls.h"
#include "whirlomat/start_values.h"

namespace whirlomat::testing {

class FakeEngineControls final : public EngineControls {
public:
    explicit FakeEngineControls(VirtualClock& clock);

    std::string cellCaption(int cell) const override;
    void setCellCaption(int cell, std::string_view caption) override;
    void setCellVisible(int cell, bool visible) override;
    void setControlVisible(HideableControl control, bool visible) override;
    void setNumberText(std::string_view text) override;
    std::string spinIntervalText() const override { return spinText; }
    void setTimerEnabled(TimerName timer, bool enabled) override;
    void setTimerInterval(TimerName timer, int milliseconds) override;

    VirtualClock::Timer& timer(TimerName name) { return *timers_.at(name); }
    // The five captions read from left to right, "00420" for cells 0, 0, 4, 2, 0.
    std::string cellsText() const;
    // "+" for a shown cell and "-" for a hidden one, from cell 0 to cell 4.
    std::string cellsShown() const;

    std::array<std::string, 5> captions{"0", "0", "0", "0", "0"};
    std::array<bool, 5> cellVisible{true, true, true, true, true};
    std::map<HideableControl, bool> controlVisible;
    std::string numberText = start::kNumberBox.text;
    std::string spinText = start::kSpinIntervalBox.text;
    // Changes of the number text; in the window each one runs the product update.
    int numberTextChanges = 0;
    std::vector<std::string> log;

private:
    std::map<TimerName, VirtualClock::Timer*> timers_;
};

// Hands out chosen draws in order; the reseeds are counted.
class ScriptedRandom final : public RandomSource {
public:
    void reseedFromClock() override { ++reseeds; }
    float nextUniform() override;

    std::deque<float> draws;
    int reseeds = 0;
};

// The draw r that gives the digit d (1 to 9): the middle of its ninth of [0, 1).
float drawFor(int digit);

const char* nameOf(TimerName timer);
const char* nameOf(HideableControl control);

}  // namespace whirlomat::testing

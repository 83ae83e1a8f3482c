// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A digit engine on a fake window whose timers run on a virtual clock, wired like the real one.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "fake_engine_controls.h"
#include "whirlomat/digit_engine.h"

namespace whirlomat::testing {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        for (TimerName timer : kTimerNames)
            controls.timer(timer).onTick = [this, timer] { engine.tick(timer); };
    }

    // Puts a number into the cells, as if an earlier spin had left it there.
    void showInCells(const std::string& number) {
        for (std::size_t i = 0; i < 5; ++i)
            controls.captions[i] = std::string(1, number[i]);
    }

    void scriptDigits(std::initializer_list<int> digits) {
        for (int digit : digits)
            random.draws.push_back(drawFor(digit));
    }

    void advanceMs(int milliseconds) { clock.advance(Milliseconds(milliseconds)); }

    bool enabled(TimerName timer) { return controls.timer(timer).enabled(); }
    bool shown(HideableControl control) { return controls.controlVisible.at(control); }

    std::string workingDigits() const {
        std::string digits;
        for (std::int16_t digit : engine.workingDigits())
            digits += std::to_string(digit);
        return digits;
    }

    VirtualClock clock;
    FakeEngineControls controls{clock};
    ScriptedRandom random;
    DigitEngine engine{controls, random};
};

}  // namespace whirlomat::testing

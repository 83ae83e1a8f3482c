// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The digit engine of the main window: five digit cells, the working digits that mirror them and
// the number text, with the spin, the auto-spinner, the countdown and the two reset commands.
//
// The engine owns only its integers. The cells, the number text, the buttons and the timers are
// the window's; the engine reaches them through EngineControls, and the window calls the handler
// bodies below when its buttons are clicked and its timers tick. Each handler does its steps in
// a fixed order, which matters because every write may run a change handler inside it.
// Speeds and the product are kept by SpeedAndMultiplier; colours and menus are the window's own.

#include <cstdint>

#include "whirlomat/engine_controls.h"

namespace whirlomat {

class DigitEngine {
public:
    DigitEngine(EngineControls& controls, RandomSource& randomSource);

    // "Spin" and the single-spin timer.
    void cmdSpin_Click();
    void tmr4_Timer();
    // "Auto- Spinner", its timer and "Pause Spin".
    void cmdAuto_Click();
    void Timer1_Timer();
    void CmdPauseAuto_Click();
    // "Countdown", "Pause" and the countdown timer.
    void cmdstart_Click();
    void cmdPause_Click();
    void Timer3_Timer();
    // "Zero" and a click on the number text.
    void cmdClear_Click();
    void txtStart_Click();

    // The working digits: digit1 is the units (cell 4), digit5 the ten-thousands (cell 0).
    std::int16_t digit1 = 0;
    std::int16_t digit2 = 0;
    std::int16_t digit3 = 0;
    std::int16_t digit4 = 0;
    std::int16_t digit5 = 0;
    // The digit drawn last, and the cell the next spin step fills.
    std::int16_t spinnum = 0;
    std::int16_t spinpos = 0;
    // Counts the cells that a click on the number text zeroes.
    std::int16_t zeroloop = 0;

private:
    // Copies between the cells, the working digits and the number text.
    void readcells();
    void writecells();
    void writenumber();

    void random();
    void autospin();

    void count1();
    void count2();
    void count3();
    void count4();
    void count5();
    void stopcount();

    void showAllCells(bool visible);
    int spinInterval() const;

    EngineControls& controls_;
    RandomSource& randomSource_;
};

}  // namespace whirlomat

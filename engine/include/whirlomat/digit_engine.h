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
// a fixed order, which is part of what the program promises: every write may run a change handler
// inside it, and assistive technology hears of the changes in that order (docs/deliberate-ways.md).
// The intervals and the product are kept by IntervalsAndProduct; colours and menus are the window's
// own.

#include <array>
#include <cstdint>

#include "whirlomat/engine_controls.h"

namespace whirlomat {

class DigitEngine {
public:
    DigitEngine(EngineControls& controls, RandomSource& randomSource);

    // A tick of one of the window's timers: each timer drives one handler below.
    void tick(TimerName timer);

    // "Spin" and the single-spin timer.
    void spinClicked();
    void singleSpinTick();
    // "Auto- Spinner", its timer and "Pause Spin".
    void autoSpinClicked();
    void autoSpinTick();
    void pauseAutoSpinClicked();
    // "Countdown", "Pause" and the countdown timer.
    void startCountdownClicked();
    void pauseCountdownClicked();
    void countdownTick();
    // "Zero" and a click on the number text.
    void zeroClicked();
    void numberTextClicked();

    // The working digits as the cells show them, left to right: the ten-thousands first.
    std::array<std::int16_t, kCellCount> workingDigits() const {
        return {digit5_, digit4_, digit3_, digit2_, digit1_};
    }

private:
    // The working digits: digit1_ is the units (cell 4), digit5_ the ten-thousands (cell 0).
    std::int16_t digit1_ = 0;
    std::int16_t digit2_ = 0;
    std::int16_t digit3_ = 0;
    std::int16_t digit4_ = 0;
    std::int16_t digit5_ = 0;
    // The digit drawn last, and the cell the next spin step fills.
    std::int16_t drawnDigit_ = 0;
    std::int16_t spinCell_ = 0;

    // Defined only in the engine's tests: no command leaves spinCell_ before cell 0 or far past
    // cell 4, and they put it there to show that a spin step then does nothing.
    friend void placeSpinCell(DigitEngine& engine, std::int16_t cell);

    // Copies between the cells, the working digits and the number text.
    void readCells();
    void writeCells();
    void writeNumberText();

    void drawDigit();
    void spinStep();

    void countUnits();
    void countTens();
    void countHundreds();
    void countThousands();
    void countTenThousands();
    void endCountdown();

    void showAllCells(bool visible);
    int spinInterval() const;

    EngineControls& controls_;
    RandomSource& randomSource_;
};

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The secondary display window's own logic: its slider sets the main window's countdown interval
// (through the main window's interval text), and a three-digit countdown of its own steps the
// three rightmost of its eight digit labels. Nothing in the program opens that window, and even
// open, its countdown has no start value and its timer an interval of 0.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace whirlomat {

// What the display window's logic needs of its controls, and of the main window.
class DisplayControls {
public:
    virtual ~DisplayControls() = default;

    virtual int sliderValue() const = 0;
    // The slider's second integer property: the length of its shown selection range.
    virtual void setSliderSelectionLength(int length) = 0;
    virtual std::string intervalCaption() const = 0;
    // Runs intervalLabelChanged inside the write when the caption changes.
    virtual void setIntervalCaption(std::string_view caption) = 0;
    // Writes the main window's countdown interval text (creating that window, unshown, if the
    // program had none), which runs the main window's interval chain inside the write.
    virtual void setMainIntervalText(std::string_view text) = 0;
    // lblDisplay(index).
    virtual void setDigitCaption(int index, std::string_view caption) = 0;
    virtual void setTimerEnabled(bool enabled) = 0;
    virtual void setTimerInterval(int milliseconds) = 0;
};

class DisplayEngine {
public:
    explicit DisplayEngine(DisplayControls& controls) : controls_(controls) {}

    void intervalSliderChanged();
    void intervalLabelChanged();
    void countdownTick();

    // The interval last taken from lblSpeed, in milliseconds: the interval tmrDisplay gets at a
    // tick.
    std::int16_t interval() const { return interval_; }

private:
    // Defined only in the tests' support: nothing in the program starts this countdown anywhere
    // but at 000, and the tests start it at a number to show how it counts.
    friend void startDisplayCountdownAt(DisplayEngine& engine,
                                        std::array<std::int16_t, 3> unitsTensHundreds);

    void countUnits();
    void countTens();
    void countHundreds();
    void endCountdown();
    void showDigits();

    DisplayControls& controls_;
    std::int16_t interval_ = 0;
    // Entries 0, 1 and 2 are the units, tens and hundreds of the countdown, shown in
    // lblDisplay(0) to lblDisplay(2); the other entries are never used.
    std::array<std::int16_t, 11> digits_{};
};

}  // namespace whirlomat

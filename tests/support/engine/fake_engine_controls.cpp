// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "fake_engine_controls.h"

#include <stdexcept>

#include "whirlomat/start_values.h"

namespace whirlomat::testing {

// Keeps captions, visibility flags and number text in memory for the digit engine's tests, and
// turns the writes into log strings whose order a test can check. The nameOf overloads supply the
// words for both the log and the clock's timers, so a recorded tick and a log entry name a timer
// alike. Timer writes pass through to timers owned by the clock, which therefore has to outlive
// this object. Random draws come from a queue that the test fills before the engine asks for them.
const char* nameOf(TimerName timer) {
    switch (timer) {
        case TimerName::singleSpin:
            return "singleSpinTimer";
        case TimerName::autoSpin:
            return "autoSpinTimer";
        case TimerName::spare:
            return "spareTimer";
        case TimerName::countdown:
            return "countdownTimer";
    }
    return "?";
}

const char* nameOf(HideableControl control) {
    switch (control) {
        case HideableControl::endPicture:
            return "endPicture";
        case HideableControl::endLabel:
            return "endLabel";
        case HideableControl::countdownButton:
            return "countdownButton";
        case HideableControl::pauseCountdownButton:
            return "pauseCountdownButton";
        case HideableControl::autoSpinButton:
            return "autoSpinButton";
        case HideableControl::pauseAutoSpinButton:
            return "pauseAutoSpinButton";
    }
    return "?";
}

// The stored pointers stay valid when more timers are added later, because the clock keeps its
// timers in a deque and appending to a deque does not move its elements.
FakeEngineControls::FakeEngineControls(VirtualClock& clock) {
    // The window's timers and controls as they are when the window is created.
    for (TimerName name :
         {TimerName::singleSpin, TimerName::autoSpin, TimerName::spare, TimerName::countdown})
        timers_[name] = &clock.addTimer(nameOf(name), start::timerInterval(name));
    controlVisible = {
        {HideableControl::endPicture, false},     {HideableControl::endLabel, false},
        {HideableControl::countdownButton, true}, {HideableControl::pauseCountdownButton, false},
        {HideableControl::autoSpinButton, true},  {HideableControl::pauseAutoSpinButton, false}};
}

std::string FakeEngineControls::cellCaption(int cell) const {
    return captions.at(static_cast<std::size_t>(cell));
}

void FakeEngineControls::setCellCaption(int cell, std::string_view caption) {
    // A cell outside 0 to 4 makes at() throw before the log is touched; a negative one becomes a
    // huge index and throws too.
    captions.at(static_cast<std::size_t>(cell)) = std::string(caption);
    log.push_back("cell(" + std::to_string(cell) + ")=" + std::string(caption));
}

void FakeEngineControls::setCellVisible(int cell, bool visible) {
    cellVisible.at(static_cast<std::size_t>(cell)) = visible;
    log.push_back(std::string(visible ? "show" : "hide") + " cell(" + std::to_string(cell) + ")");
}

void FakeEngineControls::setControlVisible(HideableControl control, bool visible) {
    controlVisible[control] = visible;
    log.push_back(std::string(visible ? "show " : "hide ") + nameOf(control));
}

void FakeEngineControls::setNumberText(std::string_view text) {
    // Logged before the comparison, so a repeated write is still seen. Writing "7" twice over "0"
    // adds two log entries but raises numberTextChanges by one.
    log.push_back("numberText=" + std::string(text));
    if (numberText == text)
        return;
    numberText = std::string(text);
    ++numberTextChanges;
}

void FakeEngineControls::setTimerEnabled(TimerName name, bool enabled) {
    timer(name).setEnabled(enabled);
    log.push_back(std::string(enabled ? "enable " : "disable ") + nameOf(name));
}

void FakeEngineControls::setTimerInterval(TimerName name, int milliseconds) {
    // Checked first, so a refused interval leaves timer and log as they were: 65535 passes, 65536
    // throws.
    if (milliseconds < 0 || milliseconds > 65535)
        throw std::out_of_range("a timer cannot hold the interval " + std::to_string(milliseconds));
    timer(name).setInterval(milliseconds);
    log.push_back(std::string(nameOf(name)) + ".interval=" + std::to_string(milliseconds));
}

std::string FakeEngineControls::cellsText() const {
    std::string text;
    for (const std::string& caption : captions)
        text += caption;
    return text;
}

std::string FakeEngineControls::cellsShown() const {
    std::string shown;
    for (bool visible : cellVisible)
        shown += visible ? '+' : '-';
    return shown;
}

float ScriptedRandom::nextUniform() {
    if (draws.empty())
        throw std::logic_error("the test scripted too few draws");
    const float r = draws.front();
    draws.pop_front();
    return r;
}

// Digit 1 gives 0.5 / 9, about 0.056, and digit 9 gives 8.5 / 9, about 0.944. Being half a ninth
// from either edge keeps float rounding from tipping a draw into the next digit.
float drawFor(int digit) {
    return (static_cast<float>(digit) - 0.5f) / 9.0f;
}

}  // namespace whirlomat::testing

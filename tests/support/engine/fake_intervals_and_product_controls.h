// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The main window's interval and multiplier controls as IntervalsAndProduct sees them, with the
// window's first values: each text box keeps no more characters than its limit, the slider keeps a
// value within its range, and a write that changes a control runs that control's handler inside the
// write, as the window's widgets do. Every handler run is traced with its depth of nesting.

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "whirlomat/intervals_and_product.h"
#include "whirlomat/start_values.h"

namespace whirlomat::testing {

// Records each handler run as "name@depth", the outermost at depth 1.
class HandlerTrace {
public:
    template <typename Handler>
    void run(const std::string& name, Handler&& handler) {
        ++depth_;
        runs.push_back(name + "@" + std::to_string(depth_));
        maxDepth = std::max(maxDepth, depth_);
        handler();
        --depth_;
    }

    int maxDepth = 0;
    std::vector<std::string> runs;

private:
    int depth_ = 0;
};

class FakeIntervalsAndProductControls final : public IntervalsAndProductControls {
public:
    explicit FakeIntervalsAndProductControls(HandlerTrace& trace) : trace_(trace) {}

    // A user's edit of a box, one change replacing its text, and a move of the slider.
    void typeInterval(std::string_view text) { setIntervalText(text); }
    void typeSpinInterval(std::string_view text);
    void typeMultiplier(std::string_view text);
    void typeNumber(std::string_view text);
    void moveSlider(int value) { setSliderValue(value); }

    int sliderValue() const override { return slider; }
    void setSliderValue(int value) override;
    std::string intervalText() const override { return interval; }
    void setIntervalText(std::string_view text) override;
    std::string spinIntervalText() const override { return spinInterval; }
    std::string multiplierText() const override { return multiplier; }
    std::string numberText() const override { return number; }
    void setProductText(std::string_view text) override;
    void setTimerInterval(TimerName timer, int milliseconds) override {
        timerIntervals[timer] = milliseconds;
    }

    int timerInterval(TimerName timer) const { return timerIntervals.at(timer); }

    IntervalsAndProduct handlers{*this};
    int slider = start::kCountdownSliderValue;
    std::string interval = start::kCountdownIntervalBox.text;
    std::string spinInterval = start::kSpinIntervalBox.text;
    std::string multiplier = start::kMultiplierBox.text;
    std::string number = start::kNumberBox.text;
    std::string product = start::kProductBox.text;
    std::map<TimerName, int> timerIntervals{
        {TimerName::singleSpin, start::timerInterval(TimerName::singleSpin)},
        {TimerName::autoSpin, start::timerInterval(TimerName::autoSpin)},
        {TimerName::countdown, start::timerInterval(TimerName::countdown)}};

private:
    // Writes `text`, cut to `limit` characters, into `box`; runs `handler` if that changed it.
    template <typename Handler>
    void write(std::string& box, std::string_view text, int limit, const char* name,
               Handler&& handler);

    HandlerTrace& trace_;
};

// The first `limit` characters of UTF-8 text.
std::string firstCharacters(std::string_view text, int limit);

}  // namespace whirlomat::testing

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "fake_speed_and_multiplier_controls.h"

#include <algorithm>

namespace whirlomat::testing {

// Feeds text and slider values into held fields and calls the matching method of speeds when a
// field changes. The text setters share write, which shortens the text by UTF-8 characters rather
// than bytes before comparing it. The trace gets labels such as txtMulti_Change, which differ from
// the names of the methods run, so expectations on the trace must use the labels.
std::string firstCharacters(std::string_view text, int limit) {
    std::size_t end = 0;
    for (int kept = 0; end < text.size(); ++end) {
        const bool startsACharacter = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
        // The count is compared before it is raised: with limit 2, "abc" stops at c and keeps
        // "ab".
        if (startsACharacter && kept++ == limit)
            break;
    }
    return std::string(text.substr(0, end));
}

template <typename Handler>
void FakeSpeedAndMultiplierControls::write(std::string& box, std::string_view text, int limit,
                                           const char* name, Handler&& handler) {
    std::string kept = firstCharacters(text, limit);
    // The shortened text is compared, so with limit 3, "1234" written over "123" runs nothing.
    if (kept == box)
        return;
    box = std::move(kept);
    if (name)
        trace_.run(name, handler);
}

void FakeSpeedAndMultiplierControls::setSliderValue(int value) {
    // Clamped before the comparison, so a move beyond the end where the slider already stands is
    // no change.
    value = std::clamp(value, defaults::kSpeedMinimum, defaults::kSpeedMaximum);
    if (value == slider)
        return;
    slider = value;
    trace_.run("sldSpeed_Change", [this] { speeds.countdownSliderChanged(); });
}

void FakeSpeedAndMultiplierControls::setIntervalText(std::string_view text) {
    write(interval, text, defaults::kCountdownIntervalBox.maxLength, "txtInterval_Change",
          [this] { speeds.countdownIntervalChanged(); });
}

void FakeSpeedAndMultiplierControls::typeSpinInterval(std::string_view text) {
    write(spinInterval, text, defaults::kSpinIntervalBox.maxLength, "txtloop_Change",
          [this] { speeds.spinIntervalChanged(); });
}

void FakeSpeedAndMultiplierControls::typeMultiplier(std::string_view text) {
    write(multiplier, text, defaults::kMultiplierBox.maxLength, "txtMulti_Change",
          [this] { speeds.multiplierChanged(); });
}

void FakeSpeedAndMultiplierControls::typeNumber(std::string_view text) {
    write(number, text, defaults::kNumberBox.maxLength, "txtStart_Change",
          [this] { speeds.numberChanged(); });
}

void FakeSpeedAndMultiplierControls::setProductText(std::string_view text) {
    // The product box has no handler.
    write(product, text, defaults::kProductBox.maxLength, nullptr, [] {});
}

}  // namespace whirlomat::testing

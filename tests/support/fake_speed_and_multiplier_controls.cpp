// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "fake_speed_and_multiplier_controls.h"

#include <algorithm>

namespace whirlomat::testing {

std::string firstCharacters(std::string_view text, int limit) {
    std::size_t end = 0;
    for (int kept = 0; end < text.size(); ++end) {
        const bool startsACharacter = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
        if (startsACharacter && kept++ == limit)
            break;
    }
    return std::string(text.substr(0, end));
}

template <typename Handler>
void FakeSpeedAndMultiplierControls::write(std::string& box, std::string_view text, int limit,
                                           const char* name, Handler&& handler) {
    std::string kept = firstCharacters(text, limit);
    if (kept == box)
        return;
    box = std::move(kept);
    if (name)
        trace_.run(name, handler);
}

void FakeSpeedAndMultiplierControls::setSliderValue(int value) {
    value = std::clamp(value, defaults::kSpeedMinimum, defaults::kSpeedMaximum);
    if (value == slider)
        return;
    slider = value;
    trace_.run("sldSpeed_Change", [this] { speeds.sldSpeed_Change(); });
}

void FakeSpeedAndMultiplierControls::setIntervalText(std::string_view text) {
    write(interval, text, defaults::kTxtInterval.maxLength, "txtInterval_Change",
          [this] { speeds.txtInterval_Change(); });
}

void FakeSpeedAndMultiplierControls::typeSpinInterval(std::string_view text) {
    write(spinInterval, text, defaults::kTxtloop.maxLength, "txtloop_Change",
          [this] { speeds.txtloop_Change(); });
}

void FakeSpeedAndMultiplierControls::typeMultiplier(std::string_view text) {
    write(multiplier, text, defaults::kTxtMulti.maxLength, "txtMulti_Change",
          [this] { speeds.txtMulti_Change(); });
}

void FakeSpeedAndMultiplierControls::typeNumber(std::string_view text) {
    write(number, text, defaults::kTxtStart.maxLength, "txtStart_Change",
          [this] { speeds.txtStart_Change(); });
}

void FakeSpeedAndMultiplierControls::setProductText(std::string_view text) {
    // The product box has no handler.
    write(product, text, defaults::kTxtCopy.maxLength, nullptr, [] {});
}

}  // namespace whirlomat::testing

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "fake_intervals_and_product_controls.h"

#include <algorithm>

namespace whirlomat::testing {

// Applies text and slider writes in a fixed order: limit the value, compare it with the one held,
// store it, then run the handler through the trace. The handlers work on this same object, so a
// control they write comes back through these methods and is traced one level deeper. A write that
// changes nothing runs no handler, which ends such a chain once the values agree.
std::string firstCharacters(std::string_view text, int limit) {
    std::size_t end = 0;
    for (int kept = 0; end < text.size(); ++end) {
        // UTF-8 continuation bytes look like 10xxxxxx and don't count. With limit 1, the bytes C3
        // A9 61 are cut before 61, so both bytes of the first character stay.
        const bool startsACharacter = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
        if (startsACharacter && kept++ == limit)
            break;
    }
    return std::string(text.substr(0, end));
}

template <typename Handler>
void FakeIntervalsAndProductControls::write(std::string& box, std::string_view text, int limit,
                                            const char* name, Handler&& handler) {
    std::string kept = firstCharacters(text, limit);
    if (kept == box)
        return;
    // Stored before the handler runs, since the handler reads the box back through the getters.
    box = std::move(kept);
    if (name)
        trace_.run(name, handler);
}

void FakeIntervalsAndProductControls::setSliderValue(int value) {
    value = std::clamp(value, start::kCountdownSliderMinimum, start::kCountdownSliderMaximum);
    if (value == slider)
        return;
    slider = value;
    trace_.run("countdownSliderChanged", [this] { handlers.countdownSliderChanged(); });
}

void FakeIntervalsAndProductControls::setIntervalText(std::string_view text) {
    write(interval, text, start::kCountdownIntervalBox.maxLength, "countdownIntervalChanged",
          [this] { handlers.countdownIntervalChanged(); });
}

void FakeIntervalsAndProductControls::typeSpinInterval(std::string_view text) {
    write(spinInterval, text, start::kSpinIntervalBox.maxLength, "spinIntervalChanged",
          [this] { handlers.spinIntervalChanged(); });
}

void FakeIntervalsAndProductControls::typeMultiplier(std::string_view text) {
    write(multiplier, text, start::kMultiplierBox.maxLength, "multiplierChanged",
          [this] { handlers.multiplierChanged(); });
}

void FakeIntervalsAndProductControls::typeNumber(std::string_view text) {
    write(number, text, start::kNumberBox.maxLength, "numberChanged",
          [this] { handlers.numberChanged(); });
}

void FakeIntervalsAndProductControls::setProductText(std::string_view text) {
    // The product box has no handler.
    write(product, text, start::kProductBox.maxLength, nullptr, [] {});
}

}  // namespace whirlomat::testing

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The program's random source. DigitEngine::drawDigit reseeds it from a clock before every
// digit it draws; the digits stay uniform and independent even when two draws read the same clock
// value, because each seed also mixes in a count of the draws.

#include <cstdint>
#include <functional>

#include "whirlomat/engine_controls.h"

namespace whirlomat {

class ClockSeededRandom final : public RandomSource {
public:
    using ClockReading = std::function<std::uint64_t()>;

    // Reads a high-resolution steady clock unless told otherwise.
    ClockSeededRandom();
    explicit ClockSeededRandom(ClockReading clock);

    void reseedFromClock() override;
    float nextUniform() override;

private:
    ClockReading clock_;
    std::uint64_t reseeds_ = 0;
    std::uint64_t state_ = 0;
};

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The step both countdowns take at each place of a number kept as separate decimal digits.

#include <cstdint>

namespace whirlomat {

// Takes one from `digit`: it decreases, or, at 0, becomes 9 and `borrow` takes one from the next
// higher place. The callers then show their digits, so a borrow shows them once per place.
template <typename Borrow>
void borrowStep(std::int16_t& digit, Borrow&& borrow) {
    if (digit != 0) {
        --digit;
    } else {
        digit = 9;
        borrow();
    }
}

// The highest place is reached only when every lower one was 0 on a non-zero number, so it
// never needs to borrow.
inline void lastPlaceStep(std::int16_t& digit) {
    if (digit != 0)
        --digit;
}

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The only rules the program uses between texts and numbers. Every text box, caption and timer
// interval goes through these, so they live in one place.

#include <string>
#include <string_view>

#include "whirlomat/tick_schedule.h"

namespace whirlomat {

// Plain decimal digits of the value, "-" before a negative one, no filling: 7 gives "7".
std::string digitText(int value);

// Value of a one-digit caption "0" to "9".
int captionValue(std::string_view caption);

// The number at the start of a text, 0 when there is none. Blanks, tabs and line feeds are
// skipped anywhere; then an optional sign, digits with at most one full stop (the decimal point
// whatever the locale), an optional exponent (E or e, optional sign, digits). Reading stops at the
// first character that does not fit. Radix prefixes such as "&H10" are not numbers here: the
// text gives 0. A number beyond the double range gives an infinity of its sign.
double leadingNumber(std::string_view text);

// A number as a timer interval: rounded to the nearest whole millisecond, a tie going to the even
// neighbour, then clamped into 0..kMaxTimerInterval so that a timer never receives a value it
// cannot hold.
int wholeMilliseconds(double value);

// Shorthand for wholeMilliseconds(leadingNumber(text)): how an interval text becomes an interval.
int intervalOfText(std::string_view text);

// The general text of a double: at most 15 significant digits, plain for decimal exponents -4 to
// 14, otherwise like "9E+19" or "1E-05"; the full stop as decimal point; negative zero gives "0".
std::string productText(double value);

}  // namespace whirlomat

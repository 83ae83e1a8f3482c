// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "whirlomat/conversions.h"

#include <locale.h>
#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace whirlomat {

namespace {

bool isSkippedBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// strtod follows LC_NUMERIC, which a desktop session may set to a comma locale; the rule's
// decimal point is always the full stop.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

// Copies the number at the start of text into a compact form that strtod reads, leaving out the
// blanks and anything after the number.
std::string acceptedNumber(std::string_view text) {
    std::string number;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && isSkippedBlank(text[i]))
            ++i;
    };
    const auto peek = [&]() -> char {
        skipBlanks();
        return i < text.size() ? text[i] : '\0';
    };

    if (peek() == '+' || peek() == '-')
        number += text[i++];

    bool seenPoint = false;
    bool seenDigit = false;
    for (char c = peek(); isDigit(c) || (c == '.' && !seenPoint); c = peek()) {
        seenPoint = seenPoint || c == '.';
        seenDigit = seenDigit || isDigit(c);
        number += text[i++];
    }
    if (!seenDigit)
        return {};

    if (peek() == 'e' || peek() == 'E') {
        std::string exponent = "e";
        ++i;
        if (peek() == '+' || peek() == '-')
            exponent += text[i++];
        bool exponentDigits = false;
        for (char c = peek(); isDigit(c); c = peek()) {
            exponentDigits = true;
            exponent += text[i++];
        }
        // "1e" and "1e+" are the number 1 followed by text that does not fit.
        if (exponentDigits)
            number += exponent;
    }
    return number;
}

}  // namespace

std::string digitText(int value) {
    // Cells and working digits are single digits, written many times per countdown tick.
    if (value >= 0 && value <= 9)
        return std::string(1, static_cast<char>('0' + value));
    return std::to_string(value);
}

int captionValue(std::string_view caption) {
    assert(caption.size() == 1 && isDigit(caption.front()));
    return caption.front() - '0';
}

double leadingNumber(std::string_view text) {
    const std::string number = acceptedNumber(text);
    if (number.empty())
        return 0.0;
    // strtod gives +-HUGE_VAL (infinity) beyond the range and 0 or a denormal below it.
    return strtod_l(number.c_str(), nullptr, cLocale());
}

int wholeMilliseconds(double value) {
    if (!(value > 0.0))
        return 0;
    if (value >= kMaxTimerInterval)
        return kMaxTimerInterval;
    // Ties to even, independent of the floating-point environment's rounding mode.
    const double below = std::floor(value);
    const double fraction = value - below;
    int whole = static_cast<int>(below);
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0))
        ++whole;
    return std::min(whole, kMaxTimerInterval);
}

int intervalOfText(std::string_view text) {
    return wholeMilliseconds(leadingNumber(text));
}

std::string productText(double value) {
    if (value == 0.0)
        return "0";
    std::array<char, 64> buffer{};
    // to_chars ignores the locale. Its general format with 15 significant digits is the form that
    // productText's declaration gives, but for the exponent's lower-case "e".
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

}  // namespace whirlomat

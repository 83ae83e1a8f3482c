// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Readings of the number rules in whirlomat/conversions.h written afresh from the rules' own
// words, so that the fuzz targets hold the engine against something other than itself. They rely
// on the "C" locale, which every program starts in; the fuzz targets never change it.

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace whirlomat::reference {

// A state machine over the characters of a text. It collects the accepted number without its
// blanks; an exponent is held apart until its first digit makes it part of the number.
class NumberReader {
public:
    // Takes the next character that is not a blank; false when it does not fit the number.
    bool take(char c) {
        const bool digit = c >= '0' && c <= '9';
        switch (state_) {
            case State::BeforeSign:
                state_ = State::Mantissa;
                if (c == '+' || c == '-') {
                    mantissa_ += c;
                    return true;
                }
                return take(c);
            case State::Mantissa:
                if (digit) {
                    mantissa_ += c;
                    mantissaDigit_ = true;
                    return true;
                }
                if (c == '.' && !point_) {
                    mantissa_ += c;
                    point_ = true;
                    return true;
                }
                if ((c == 'e' || c == 'E') && mantissaDigit_) {
                    exponent_ = "e";
                    state_ = State::ExponentSign;
                    return true;
                }
                return false;
            case State::ExponentSign:
                state_ = State::ExponentDigits;
                if (c == '+' || c == '-') {
                    exponent_ += c;
                    return true;
                }
                return take(c);
            case State::ExponentDigits:
                if (digit) {
                    exponent_ += c;
                    exponentDigit_ = true;
                    return true;
                }
                return false;
        }
        return false;
    }

    // The accepted number in a form strtod reads; empty when the text held no number.
    std::string accepted() const {
        if (!mantissaDigit_)
            return {};
        return exponentDigit_ ? mantissa_ + exponent_ : mantissa_;
    }

private:
    enum class State { BeforeSign, Mantissa, ExponentSign, ExponentDigits };
    State state_ = State::BeforeSign;
    std::string mantissa_;
    std::string exponent_;
    bool mantissaDigit_ = false;
    bool point_ = false;
    bool exponentDigit_ = false;
};

inline std::string acceptedNumber(std::string_view text) {
    NumberReader reader;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n')
            continue;
        if (!reader.take(c))
            break;
    }
    return reader.accepted();
}

inline double leadingNumber(std::string_view text) {
    const std::string number = acceptedNumber(text);
    return number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
}

// Callers leave NaN out: no text gives it.
inline int wholeMilliseconds(double value) {
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    if (!(rounded > 0.0))
        return 0;
    if (rounded >= 65535.0)
        return 65535;
    return static_cast<int>(rounded);
}

// Only for finite values, as productText asks.
inline std::string productText(double value) {
    if (value == 0.0)
        return "0";
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.15G", value);
    return std::string(buffer, static_cast<std::size_t>(length));
}

// The first eight bytes of a fuzz input as a double, missing bytes taken as zero.
inline double doubleOfInput(const unsigned char* data, std::size_t size) {
    unsigned char bytes[sizeof(double)] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Prints the failing input in a form that survives any bytes, then aborts so that libFuzzer
// saves it as a crash.
[[noreturn]] inline void fail(std::string_view what, const unsigned char* data, std::size_t size,
                              const std::string& got, const std::string& want) {
    std::fprintf(stderr, "\n%.*s differs from the reference\n  input bytes:", int(what.size()),
                 what.data());
    for (std::size_t i = 0; i < size; ++i)
        std::fprintf(stderr, " %02x", data[i]);
    std::fprintf(stderr, "\n  got:  %s\n  want: %s\n", got.c_str(), want.c_str());
    std::abort();
}

// A double shown exactly: hexadecimal significand, so that a differing last bit is visible.
inline std::string exactText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", value);
    return buffer;
}

}  // namespace whirlomat::reference

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "glyphs.h"

#include <array>
#include <string>

namespace whirlomat::resgen {

namespace {

// Turns numbers into line segments for clock-style numerals and seven-segment digits; nothing is
// drawn here, callers get the strokes back by value. Roman numerals are looked up as letters,
// measured, then laid out left to right. Both seven-segment functions take their geometry from one
// shared helper, so lit and unlit segments of the same cell coincide. No state is kept between
// calls.
std::string romanLetters(int value) {
    static const std::array<const char*, 13> kLetters = {
        "", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    return kLetters.at(static_cast<std::size_t>(value));
}

// Letter widths relative to the height; I is a single stroke.
float letterWidth(char letter, float height) {
    return letter == 'I' ? 0.0f : height * 0.5f;
}

}  // namespace

// A value of 0 yields no strokes; below 0 or above 12 the table lookup throws std::out_of_range.
std::vector<Segment> romanNumeral(int value, float cx, float cy, float height) {
    const std::string letters = romanLetters(value);
    const float gap = height * 0.3f;
    float total = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        total += letterWidth(letters[i], height) + (i > 0 ? gap : 0.0f);
    }

    std::vector<Segment> strokes;
    const float top = cy - height / 2;
    const float bottom = cy + height / 2;
    float x = cx - total / 2;
    for (const char letter : letters) {
        const float w = letterWidth(letter, height);
        switch (letter) {
            case 'I':
                strokes.push_back({x, top, x, bottom});
                break;
            case 'V':
                strokes.push_back({x, top, x + w / 2, bottom});
                strokes.push_back({x + w / 2, bottom, x + w, top});
                break;
            case 'X':
                strokes.push_back({x, top, x + w, bottom});
                strokes.push_back({x + w, top, x, bottom});
                break;
            default:
                break;
        }
        x += w + gap;
    }
    return strokes;
}

namespace {

// Segments a..g in the usual order: top, upper right, lower right, bottom, lower left, upper
// left, middle.
std::array<Segment, 7> segmentsOf(float left, float top, float width, float height) {
    const float right = left + width;
    const float middle = top + height / 2;
    const float bottom = top + height;
    // A small inset keeps neighbouring segments apart, as on a real display.
    const float inset = width * 0.18f;
    return {{
        {left + inset, top, right - inset, top},
        {right, top + inset, right, middle - inset},
        {right, middle + inset, right, bottom - inset},
        {left + inset, bottom, right - inset, bottom},
        {left, middle + inset, left, bottom - inset},
        {left, top + inset, left, middle - inset},
        {left + inset, middle, right - inset, middle},
    }};
}

}  // namespace

std::vector<Segment> sevenSegmentDigit(int digit, float left, float top, float width,
                                       float height) {
    // Bit 0 is segment a ... bit 6 is segment g.
    static const std::array<unsigned, 10> kMasks = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                    0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const auto segments = segmentsOf(left, top, width, height);
    std::vector<Segment> lit;
    const unsigned mask = kMasks.at(static_cast<std::size_t>(digit));
    // Position i in the array is tested against bit i, so the order in segmentsOf and the masks
    // must change together.
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (mask & (1U << i))
            lit.push_back(segments[i]);
    }
    return lit;
}

std::vector<Segment> sevenSegmentAll(float left, float top, float width, float height) {
    const auto segments = segmentsOf(left, top, width, height);
    return {segments.begin(), segments.end()};
}

}  // namespace whirlomat::resgen

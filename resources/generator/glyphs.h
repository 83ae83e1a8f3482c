// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

#include "float_image.h"

namespace whirlomat::resgen {

// Roman numeral 1..12 drawn as straight strokes (I, V, X only), centred on (cx, cy), with the
// given letter height. No fonts: the generator must run without a display or font files.
std::vector<Segment> romanNumeral(int value, float cx, float cy, float height);

// The lit segments of a seven-segment digit 0..9 whose top left corner is (left, top).
std::vector<Segment> sevenSegmentDigit(int digit, float left, float top, float width, float height);

// All seven segments of a digit cell, for the faint unlit ones.
std::vector<Segment> sevenSegmentAll(float left, float top, float width, float height);

}  // namespace whirlomat::resgen

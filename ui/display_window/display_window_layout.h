// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Where every item of the display window stands, in twips from the top-left of its client area.
// The digit labels reach 480 twips above it: the window's top edge cuts them off.

#include <array>

#include "toolkit/units/colour_value.h"
#include "toolkit/units/twips.h"

namespace whirlomat {

inline constexpr int kDisplayClientWidthTwips = 11205;
inline constexpr int kDisplayClientHeightTwips = 3195;
// Where the client area opens on the screen, should anything open the window.
inline constexpr int kDisplayScreenLeftTwips = 2175;
inline constexpr int kDisplayScreenTopTwips = 3585;

inline constexpr TwipsRect kSlider1Place{1440, 2520, 9615, 615};
inline constexpr TwipsRect kLblSpeedPlace{120, 2520, 1335, 615};

// Left edges of lblDisplay(0) (rightmost) to lblDisplay(7) (leftmost).
inline constexpr std::array<int, 8> kLblDisplayLefts{9840, 8448, 7060, 5672, 4284, 2896, 1508, 120};
inline constexpr int kLblDisplayTop = -480;
inline constexpr int kLblDisplayWidth = 1215;
inline constexpr int kLblDisplayHeight = 3495;

// Slider1: its range, steps and the selection shown at first.
inline constexpr int kSlider1Minimum = 0;
inline constexpr int kSlider1Maximum = 5000;
inline constexpr int kSlider1SmallChange = 1;
inline constexpr int kSlider1LargeChange = 55;
inline constexpr int kSlider1SelectionLength = 33;

// lblSpeed's digits, 0x00BBGGRR; the big digits are colour::kPureGreen.
inline constexpr ColourValue kOrange = 0x000080FF;

}  // namespace whirlomat

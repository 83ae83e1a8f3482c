// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The display window's layout table: every item's name, place in twips from the top-left of the
// client area, and font. The digit labels reach above the client area: the window's top edge cuts
// them off.

#include <array>

#include "toolkit/layout/control_layout.h"
#include "toolkit/units/colour_value.h"

namespace whirlomat::display_layout {

inline constexpr const char* kWindowName = "frmDisplay";
inline constexpr int kClientWidthTwips = 11205;
inline constexpr int kClientHeightTwips = 3195;
// Where the client area opens on the screen, should anything open the window.
inline constexpr int kScreenLeftTwips = 2175;
inline constexpr int kScreenTopTwips = 3585;

inline constexpr FontSetting kWindowFont{font::kAgencyFb, 8.25};  // for controls that set none
inline constexpr FontSetting kDigitFont{font::kAgencyFb, 144, FontStyle::Bold};

inline constexpr ControlLayout kIntervalSlider{"Slider1", {1440, 2520, 9615, 615}};
inline constexpr ControlLayout kIntervalLabel{
    "lblSpeed", {120, 2520, 1335, 615}, {font::kAgencyFb, 27.75, FontStyle::Bold}};
// lblDisplay(0) is the rightmost label, lblDisplay(7) the leftmost.
inline constexpr std::array<ControlLayout, 8> kDigitLabels{{
    {"lblDisplay(0)", {9840, -480, 1215, 3495}, kDigitFont},
    {"lblDisplay(1)", {8448, -480, 1215, 3495}, kDigitFont},
    {"lblDisplay(2)", {7060, -480, 1215, 3495}, kDigitFont},
    {"lblDisplay(3)", {5672, -480, 1215, 3495}, kDigitFont},
    {"lblDisplay(4)", {4284, -480, 1215, 3495}, kDigitFont},
    {"lblDisplay(5)", {2896, -480, 1215, 3495}, kDigitFont},
    {"lblDisplay(6)", {1508, -480, 1215, 3495}, kDigitFont},
    {"lblDisplay(7)", {120, -480, 1215, 3495}, kDigitFont},
}};
inline constexpr const char* kCountdownTimer = "tmrDisplay";

// The interval slider: its range, steps, tick marks and the selection shown at first.
inline constexpr int kIntervalSliderMinimum = 0;
inline constexpr int kIntervalSliderMaximum = 5000;
inline constexpr int kIntervalSliderSmallChange = 1;
inline constexpr int kIntervalSliderLargeChange = 55;
inline constexpr int kIntervalSliderTickInterval = 1;
inline constexpr int kIntervalSliderSelectionLength = 33;

// lblSpeed's digits, 0x00BBGGRR; the big digits are colour::kPureGreen.
inline constexpr ColourValue kOrange = 0x000080FF;

}  // namespace whirlomat::display_layout

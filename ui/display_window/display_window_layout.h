#pragma once
// Where every item of the display window stands, in twips from the top-left of its client area.
// The digit labels reach 480 twips above it: the window's top edge cuts them off.

#include <array>

#include "../toolkit/twips.h"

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

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Colours as the layout tables write them: one 32-bit value that is either a role of the
// desktop palette (top bit set, role index in the low byte) or a fixed colour laid out 0x00BBGGRR.
// A role is resolved against the widget's palette every time it is drawn, so a change of the
// desktop palette shows at once.

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace whirlomat {

using ColourValue = std::uint32_t;

namespace colour {
inline constexpr ColourValue kWindowBackground = 0x80000005;
inline constexpr ColourValue kMenuText = 0x80000007;
inline constexpr ColourValue kWindowText = 0x80000008;
inline constexpr ColourValue kHighlightText = 0x8000000E;
inline constexpr ColourValue kButtonFace = 0x8000000F;
inline constexpr ColourValue kButtonText = 0x80000012;
// The one fixed colour both windows use: the Fluro digits and the display window's digits.
inline constexpr ColourValue kPureGreen = 0x0000FF00;
}  // namespace colour

constexpr bool isPaletteRole(ColourValue value) {
    return (value & 0x80000000U) != 0;
}

// The Qt palette role that stands for a desktop palette role of the layout tables.
QPalette::ColorRole qtRoleOf(ColourValue paletteRole);

QColor resolveColour(ColourValue value, const QPalette& palette);

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The colour schemes of the "Visual" menu: the ground (digitPanel), the cells' background and the
// digits. In every scheme the cells take the ground's colour, so only the digits stand out
// (docs/deliberate-ways.md).

#include "toolkit/units/colour_value.h"

namespace whirlomat {

struct ColourScheme {
    ColourValue ground;
    ColourValue cell;
    ColourValue digit;
};

namespace scheme {
using namespace colour;
inline constexpr ColourScheme kNormal{kButtonFace, kButtonFace, kButtonText};
inline constexpr ColourScheme kNegative{kButtonText, kButtonText, kHighlightText};
inline constexpr ColourScheme kGrey{kButtonFace, kButtonFace, kHighlightText};
inline constexpr ColourScheme kFluro{kButtonText, kButtonText, kPureGreen};
}  // namespace scheme

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "colour_value.h"

namespace whirlomat {

QPalette::ColorRole qtRoleOf(ColourValue paletteRole) {
    // Desktop role index -> Qt role:
    //   5 window background -> Base (the ground of text entry fields)
    //   7 menu text         -> WindowText (Qt has no menu role; menus draw their text with it)
    //   8 window text       -> Text (the text of entry fields)
    //  14 highlight text    -> HighlightedText
    //  15 button face       -> Button
    //  18 button text       -> ButtonText
    switch (paletteRole & 0xFFU) {
        case 5:
            return QPalette::Base;
        case 7:
            return QPalette::WindowText;
        case 8:
            return QPalette::Text;
        case 14:
            return QPalette::HighlightedText;
        case 15:
            return QPalette::Button;
        case 18:
            return QPalette::ButtonText;
        default:
            // No other role is used by the program; text colour is the safe reading.
            return QPalette::WindowText;
    }
}

QColor resolveColour(ColourValue value, const QPalette& palette) {
    if (isPaletteRole(value))
        return palette.color(qtRoleOf(value));
    return QColor(static_cast<int>(value & 0xFFU), static_cast<int>((value >> 8) & 0xFFU),
                  static_cast<int>((value >> 16) & 0xFFU));
}

}  // namespace whirlomat

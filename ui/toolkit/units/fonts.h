// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The fonts the layouts name, sized in points at the layouts' logical dpi (twips.h) whatever the
// screen's reported dpi: text then keeps its size relative to the twips layout.

#include <QFont>

namespace whirlomat {

namespace font {
inline constexpr const char* kAgencyFb = "Agency FB";
inline constexpr const char* kMsSansSerif = "MS Sans Serif";
}  // namespace font

enum class FontStyle { Regular, Bold, BoldItalic };

// A font as a layout table names it: family, size in points, style.
struct FontSetting {
    const char* family = nullptr;
    double points = 0;
    FontStyle style = FontStyle::Regular;
};

// Registers our substitutes for the families the layouts name (once; later calls do nothing).
void installFontSubstitutes();

QFont layoutFont(const FontSetting& setting);

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "fonts.h"

#include <cmath>

#include "toolkit/units/twips.h"

namespace whirlomat {

void installFontSubstitutes() {
    // Condensed, with lowercase, and narrow enough that every 222 pt bold digit stays inside its
    // cell (from fonts-urw-base35). Nimbus Sans stands in for the small UI sans serif.
    static const bool installed = [] {
        QFont::insertSubstitution(QString::fromLatin1(font::kAgencyFb),
                                  QStringLiteral("Nimbus Sans Narrow"));
        QFont::insertSubstitution(QString::fromLatin1(font::kMsSansSerif),
                                  QStringLiteral("Nimbus Sans"));
        return true;
    }();
    (void)installed;
}

namespace {
constexpr int kAgencyFbStretch = 88;  // percent of the substitute's own width
}  // namespace

QFont layoutFont(const FontSetting& setting) {
    const QString family = QString::fromLatin1(setting.family);
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(setting.points * kLogicalDpi / kPointsPerInch)));
    font.setBold(setting.style != FontStyle::Regular);
    font.setItalic(setting.style == FontStyle::BoldItalic);
    // The condensed face the layout names is narrower still than its substitute: without this the
    // number text shows four and a half of its five digits and "Auto- Spinner" is clipped.
    if (family == QLatin1String(font::kAgencyFb))
        font.setStretch(kAgencyFbStretch);
    return font;
}

}  // namespace whirlomat

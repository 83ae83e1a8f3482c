// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "fonts.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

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

// Qt narrows a face by the stretch asked for over the width the face declares, in whole percent
// (QFontDatabase). Debian 12 and 13 install Nimbus Sans Narrow as Type 1 of normal width, unstable
// only as OpenType that declares itself semi-condensed (87): asked for 88 there, Qt narrows it by
// nothing and the number is cut off. So the stretch asked for is the widest that comes out at no
// more than `percent` of the face's own width, as measured: 88 on 12 and 13, 76 (giving 87) on
// unstable, where Qt can give no 88.
int stretchOfOwnWidth(const QFont& font, int percent) {
    static const QString sample = QStringLiteral("0123456789 Auto- Spinner");
    QFont probe(font);
    probe.setPixelSize(1000);  // widths precise to far below a percent
    probe.setHintingPreference(QFont::PreferNoHinting);
    probe.setStretch(QFont::AnyStretch);
    const qreal own = QFontMetricsF(probe).horizontalAdvance(sample);
    const auto given = [&](int stretch) {
        probe.setStretch(stretch);
        return static_cast<int>(
            std::lround(100 * QFontMetricsF(probe).horizontalAdvance(sample) / own));
    };
    const int unstretched = given(QFont::Unstretched);
    int stretch = std::max(1, percent * QFont::Unstretched / std::max(1, unstretched));
    while (stretch > 1 && given(stretch) > percent)
        --stretch;
    while (given(stretch + 1) <= percent)
        ++stretch;
    return stretch;
}

}  // namespace

QFont layoutFont(const FontSetting& setting) {
    const QString family = QString::fromLatin1(setting.family);
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(setting.points * kLogicalDpi / kPointsPerInch)));
    font.setBold(setting.style != FontStyle::Regular);
    font.setItalic(setting.style == FontStyle::BoldItalic);
    // The condensed face the layout names is narrower still than its substitute: without this the
    // number text shows four and a half of its five digits and "Auto- Spinner" is clipped.
    if (family == QLatin1String(font::kAgencyFb)) {
        // Measured once per style: the regular and the bold face may be files of either kind.
        static std::array<int, 3> stretches{};
        int& stretch = stretches.at(static_cast<std::size_t>(setting.style));
        if (stretch == 0)
            stretch = stretchOfOwnWidth(font, kAgencyFbStretch);
        font.setStretch(stretch);
    }
    return font;
}

}  // namespace whirlomat

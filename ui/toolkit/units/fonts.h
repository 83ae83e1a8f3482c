// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The fonts the layouts name, sized so that a point is 96/72 logical pixels whatever the
// screen's reported dpi: text then keeps its size relative to the twips layout.

#include <QFont>
#include <QString>

namespace whirlomat {

namespace font {
inline const QString kAgencyFb = QStringLiteral("Agency FB");
inline const QString kMsSansSerif = QStringLiteral("MS Sans Serif");
}  // namespace font

enum class FontStyle { Regular, Bold, BoldItalic };

// Registers our substitutes for the families the layouts name (once; later calls do nothing).
void installFontSubstitutes();

QFont layoutFont(const QString& family, double points, FontStyle style = FontStyle::Regular);

}  // namespace whirlomat

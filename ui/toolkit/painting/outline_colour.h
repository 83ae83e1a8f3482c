// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The colour the Fusion style draws outlines in (a text box's border, a slider's tick marks): a
// darker shade of the palette's window colour. Drawn by our own code, they keep the same shade.

#include <QColor>
#include <QPalette>

namespace whirlomat {

inline QColor outlineColour(const QPalette& palette) {
    return palette.color(QPalette::Window).darker(140);
}

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// One row of a window's layout table: the name a control is found by (its objectName, for tests
// and accessibility tools), where it stands in twips within its container, and its font, if it
// sets one. Each control's row is the one place its name, place and font are written.

#include <QWidget>

#include "toolkit/units/fonts.h"
#include "toolkit/units/twips.h"

namespace whirlomat {

struct ControlLayout {
    const char* name;
    TwipsRect place;
    FontSetting font = {};
};

// Names, places and fonts `control` as its row says. Its size is fixed at the row's: then a change
// of what it shows (a label's caption, on every tick) posts no layout request to its container,
// which has no layout to redo, and so does not wake the event loop once more
// (docs/deliberate-ways.md).
inline void applyLayout(QWidget& control, const ControlLayout& row) {
    control.setObjectName(QString::fromLatin1(row.name));
    const QRect place = toPixels(row.place);
    control.setGeometry(place);
    control.setFixedSize(place.size());
    if (row.font.family)
        control.setFont(layoutFont(row.font));
}

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The display window's one text that a person reads, its title, marked for Qt's translation tools
// in the context "DisplayWindow". Its labels show only digits. No translation ships.

#include <QCoreApplication>
#include <QString>

namespace whirlomat::display_texts {

inline QString userText(const char* text) {
    return QCoreApplication::translate("DisplayWindow", text);
}

inline constexpr const char* kTitle = QT_TRANSLATE_NOOP("DisplayWindow", "Whirlomat");

}  // namespace whirlomat::display_texts

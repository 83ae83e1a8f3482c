// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The engine speaks UTF-8 std::string; the widgets speak QString.

#include <QString>
#include <string_view>

namespace whirlomat {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>

#include "whirlomat/debug_report.h"

namespace whirlomat {

// A window's control by its index in a row of like controls, for an engine that names them by
// number. An index outside the row is a fault of the program's own: it reaches no control, in
// any build (nullptr), and debug builds say so. Both windows keep this one rule.
template <typename Control, std::size_t count>
Control* controlAt(const std::array<Control*, count>& row, int index,
                   [[maybe_unused]] const char* what) {
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        WHIRLOMAT_DEBUG_REPORT(
            "whirlomat: the engine asked for %s %d, which does not exist; "
            "nothing done\n",
            what, index);
        return nullptr;
    }
    return row[static_cast<std::size_t>(index)];
}

}  // namespace whirlomat

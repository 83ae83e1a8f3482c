// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "display_countdown_start.h"

#include <algorithm>

namespace whirlomat {

void startDisplayCountdownAt(DisplayEngine& engine, std::array<std::int16_t, 3> unitsTensHundreds) {
    std::copy(unitsTensHundreds.begin(), unitsTensHundreds.end(), engine.digits_.begin());
}

}  // namespace whirlomat

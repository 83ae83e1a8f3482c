// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The one way in that DisplayEngine gives its tests: the program never starts the display
// window's countdown anywhere but at 000.

#include <array>
#include <cstdint>

#include "whirlomat/display_engine.h"

namespace whirlomat {

void startDisplayCountdownAt(DisplayEngine& engine, std::array<std::int16_t, 3> unitsTensHundreds);

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Ending the program at once: every timer of its windows (all run on the program's clock) is
// disabled before the event loop is told to quit, so no tick and no handler of ours runs after
// the decision to end.

#include "toolkit/timer_clock.h"

namespace whirlomat {

void endProgramNow(TimerClock& clock = monotonicClock());

// Makes closing the last window end the program the same way.
void endProgramWithLastWindow(TimerClock& clock = monotonicClock());

}  // namespace whirlomat

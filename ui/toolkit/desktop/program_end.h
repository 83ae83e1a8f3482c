// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Ending the program at once: every timer of its windows (all run on the program's clock) is
// disabled and all input is refused before the event loop is told to quit, so no tick and no
// handler of ours runs after the decision to end, not even for a click that was already queued
// (docs/deliberate-ways.md). The program ends so by "Exit", by closing its last window, and when
// another client destroys its window (XDestroyWindow, as `xdotool windowclose` does), which Qt
// reports as no close event and would go on running without any window.

#include <QObject>

#include "toolkit/timing/timer_clock.h"

class QWidget;

namespace whirlomat {

void endProgramNow(TimerClock& clock);

// Makes closing the last window end the program the same way, until the connection is undone.
QMetaObject::Connection endProgramWithLastWindow(TimerClock& clock);

// Ends the program when the X server reports `window`'s native window destroyed by someone else.
// Does nothing on other platforms. Work-around, needed on Qt 6.4, 6.8 and 6.11 (checked: the xcb
// plugin ignores DestroyNotify for its own windows): Qt gives such a window no close event; this
// can go when it does.
void endProgramWhenDestroyedFromOutside(QWidget& window, TimerClock& clock);

}  // namespace whirlomat

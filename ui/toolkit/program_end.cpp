// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "program_end.h"

#include <QApplication>

namespace whirlomat {

// Ends the event loop with code 0 after stopping the timers; the last-window connection holds the
// clock by reference, so the clock must outlive it.
void endProgramNow(TimerClock& clock) {
    clock.disableTimers();
    QCoreApplication::exit(0);
}

void endProgramWithLastWindow(TimerClock& clock) {
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp,
                     [&clock] { endProgramNow(clock); });
}

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The real main window ticking at 1 ms for the tick cost benchmark, driven as a user drives it:
// `countdown` types 1 into the countdown interval box, puts 99999 into the cells (about 100 s of
// ticks, longer than a sample) and clicks Countdown; `spinner` types 1 into the spin interval box
// and clicks Auto- Spinner; `waking` leaves the window as it is and runs a 1 ms timer of the
// program's own kind whose handler does nothing: what keeping to a thousand ticks a second costs
// before a tick does anything. It writes "ticking" to standard output once the timer ticks at 1 ms
// and runs until it is ended.

#include <QApplication>
#include <cstdio>
#include <cstring>

#include "toolkit/timing/interval_timer.h"
#include "window_driver.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool countdown = argc > 1 && std::strcmp(argv[1], "countdown") == 0;
    const bool spinner = argc > 1 && std::strcmp(argv[1], "spinner") == 0;
    const bool waking = argc > 1 && std::strcmp(argv[1], "waking") == 0;
    if (!countdown && !spinner && !waking) {
        std::fprintf(stderr, "usage: %s countdown|spinner|waking\n", argv[0]);
        return 2;
    }

    whirlomat::bench::WindowDriver driver;
    whirlomat::IntervalTimer* timer = nullptr;
    if (countdown) {
        driver.type("txtInterval", QStringLiteral("1"));
        driver.putNumber(QStringLiteral("99999"));
        timer = driver.timer("Timer3");
    } else if (spinner) {
        driver.type("txtloop", QStringLiteral("1"));
        timer = driver.timer("Timer1");
    } else {
        timer = new whirlomat::IntervalTimer(QStringLiteral("waking"), 1, &app,
                                             whirlomat::monotonicClock());
    }
    // The auto-spinner's first tick comes after Timer1's earlier interval and re-times it to 1 ms:
    // its second tick is the first at 1 ms; the other timers tick at 1 ms from the first. At the
    // second tick, then, each ticks at 1 ms, and the counting stops, so as not to be measured.
    int ticks = 0;
    QMetaObject::Connection counting;
    counting = QObject::connect(timer, &whirlomat::IntervalTimer::ticked, &app, [&] {
        if (++ticks < 2)
            return;
        QObject::disconnect(counting);
        std::printf("ticking\n");
        std::fflush(stdout);
    });
    if (waking)
        timer->setEnabled(true);
    else
        driver.click(countdown ? "cmdstart" : "cmdAuto");
    return QApplication::exec();
}

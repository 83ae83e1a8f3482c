// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The real main window ticking at 1 ms for the tick cost benchmark, driven as a user drives it:
// `countdown` types 1 into the countdown interval box, puts 99999 into the cells (about 100 s of
// ticks, longer than a sample) and clicks Countdown; `spinner` types 1 into the spin interval box
// and clicks Auto- Spinner. It writes "ticking" to standard output once the timer ticks at 1 ms
// and runs until it is ended.

#include <QApplication>
#include <cstdio>
#include <cstring>

#include "window_driver.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool countdown = argc > 1 && std::strcmp(argv[1], "countdown") == 0;
    const bool spinner = argc > 1 && std::strcmp(argv[1], "spinner") == 0;
    if (!countdown && !spinner) {
        std::fprintf(stderr, "usage: %s countdown|spinner\n", argv[0]);
        return 2;
    }

    whirlomat::bench::WindowDriver driver;
    whirlomat::IntervalTimer* timer = nullptr;
    if (countdown) {
        driver.type("txtInterval", QStringLiteral("1"));
        driver.putNumber(QStringLiteral("99999"));
        timer = driver.timer("Timer3");
    } else {
        driver.type("txtloop", QStringLiteral("1"));
        timer = driver.timer("Timer1");
    }
    // The auto-spinner's first tick comes after Timer1's earlier interval and re-times it to 1 ms:
    // the second tick is the first at 1 ms. Then the counting stops, so as not to be measured.
    int ticks = 0;
    QMetaObject::Connection counting;
    counting = QObject::connect(timer, &whirlomat::IntervalTimer::ticked, &app, [&] {
        if (++ticks < 2)
            return;
        QObject::disconnect(counting);
        std::printf("ticking\n");
        std::fflush(stdout);
    });
    driver.click(countdown ? "cmdstart" : "cmdAuto");
    return QApplication::exec();
}

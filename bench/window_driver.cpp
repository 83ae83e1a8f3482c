// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "window_driver.h"

namespace whirlomat::bench {

WindowDriver::WindowDriver() {
    window = std::make_unique<whirlomat::MainWindow>(whirlomat::monotonicClock());
    window->show();
    // Each wait gives up after 10 s, and qFatal then ends the program rather than let a benchmark
    // measure an unexposed window.
    if (!QTest::qWaitForWindowExposed(window.get(), 10000))
        qFatal("the main window was not shown");
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get(), 10000))
        qFatal("the main window did not become active");
}

// The window goes before its pacer, as in the program.
WindowDriver::~WindowDriver() {
    window.reset();
}

void WindowDriver::putNumber(const QString& digits) {
    // Needs five digits: past the end of a shorter text, mid(i, 1) is empty and blanks the cell;
    // characters after the fifth are ignored.
    for (int i = 0; i < 5; ++i)
        cell(i)->setCaption(digits.mid(i, 1));
}

}  // namespace whirlomat::bench

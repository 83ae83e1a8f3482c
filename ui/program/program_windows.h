// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Where the program's two windows meet. Neither window knows the other: the display window's
// slider is handed a writer of the main window's countdown interval text, made here. Both run
// their timers on the one clock given here.

#include <memory>

#include "display_window/display_window.h"
#include "main_window/main_window.h"

namespace whirlomat {

class ProgramWindows {
public:
    explicit ProgramWindows(TimerClock& clock) : clock_(clock) {}

    // The program's single main window: the one that exists, or else a new one, created with its
    // load step but not shown. Never a second one.
    MainWindow& mainWindow();

    // The program's single display window, created on first call but not shown; its slider
    // writes into mainWindow(), creating that if need be. Nothing in the program calls this
    // but the tests: the window is kept working unopened (docs/deliberate-ways.md).
    DisplayWindow& displayWindow();

private:
    TimerClock& clock_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<DisplayWindow> display_;
};

}  // namespace whirlomat

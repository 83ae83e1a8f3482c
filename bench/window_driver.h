// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Drives the real main window as a user does, with the tests' window fixture: digits put into
// the cells, intervals typed into the text boxes, buttons clicked with the mouse. Shared by the
// window benchmarks.

#include "toolkit/accessibility/assistive_pacer.h"
#include "window_fixture.h"

namespace whirlomat::bench {

class WindowDriver : public WindowFixture {
public:
    // Creates the window, shows it and waits until it is on screen and active.
    WindowDriver();
    ~WindowDriver();

    whirlomat::MainWindow& mainWindow() { return *window; }

    using WindowFixture::cell;
    using WindowFixture::click;
    using WindowFixture::timer;
    using WindowFixture::type;

    // The five digits from the left, "02000" for cells 0, 2, 0, 0, 0.
    void putNumber(const QString& digits);

private:
    // As in the program, the window's controls are paced for assistive technology in real time.
    AssistivePacer pacer_{monotonicClock()};
};

}  // namespace whirlomat::bench

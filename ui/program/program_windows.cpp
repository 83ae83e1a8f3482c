// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "program_windows.h"

namespace whirlomat {

MainWindow& ProgramWindows::mainWindow() {
    if (!main_)
        main_ = std::make_unique<MainWindow>(clock_);
    return *main_;
}

// The writer captures this and looks up the main window at each call. Members are destroyed in
// reverse order, so display_ goes before main_, which it writes into.
DisplayWindow& ProgramWindows::displayWindow() {
    if (!display_)
        display_ = std::make_unique<DisplayWindow>(
            [this](const QString& text) { mainWindow().writeCountdownInterval(text); }, clock_);
    return *display_;
}

}  // namespace whirlomat

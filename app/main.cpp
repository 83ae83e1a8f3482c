// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// Whirlomat: creates the main window, runs its load step, shows it and runs the event loop.
// The program reads no command line of its own, no file and no setting.

#include <QApplication>

#include "program/program_windows.h"
#include "toolkit/accessibility/assistive_pacer.h"
#include "toolkit/desktop/platform_choice.h"
#include "toolkit/desktop/program_end.h"
#include "version.h"

int main(int argc, char* argv[]) {
    whirlomat::choosePlatformForTheDesktopsFrame();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Whirlomat"));
    QApplication::setApplicationVersion(QStringLiteral(WHIRLOMAT_VERSION_TEXT));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.Whirlomat"));
    whirlomat::TimerClock& clock = whirlomat::monotonicClock();
    whirlomat::endProgramWithLastWindow(clock);
    // Made before the windows, so that their controls are paced, and gone after them.
    whirlomat::AssistivePacer pacer(clock);

    whirlomat::ProgramWindows windows(clock);
    whirlomat::MainWindow& window = windows.mainWindow();
    window.show();
    whirlomat::endProgramWhenDestroyedFromOutside(window, clock);
    return QApplication::exec();
}

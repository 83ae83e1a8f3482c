// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The program's start-up, and nothing after it: the steps of app/main.cpp that take time (the
// application, the main window, showing it), then the process ends as soon as the window has been
// painted for the first time (first_paint.h), for the start-up benchmark, which times whole runs
// of it.

#include <QApplication>

#include "first_paint.h"
#include "main_window/main_window.h"
#include "toolkit/accessibility/assistive_pacer.h"
#include "toolkit/desktop/program_end.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Whirlomat"));
    whirlomat::endProgramWithLastWindow(whirlomat::monotonicClock());
    whirlomat::bench::FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    whirlomat::AssistivePacer pacer(whirlomat::monotonicClock());

    whirlomat::MainWindow window(whirlomat::monotonicClock());
    window.show();
    return QApplication::exec();
}

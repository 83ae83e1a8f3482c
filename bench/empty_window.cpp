// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The least a Qt Widgets window costs to start: an application and one empty main window, built
// against the same Qt and ended the same way as startup_window. The start-up benchmark measures
// the program's start-up as a ratio to this one's, in the same run.

#include <QApplication>
#include <QMainWindow>

#include "first_paint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    whirlomat::bench::FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);

    QMainWindow window;
    window.show();
    return QApplication::exec();
}

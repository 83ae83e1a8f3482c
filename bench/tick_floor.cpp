// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The least a Qt Widgets program costs to wake every millisecond: one shown window and a 1 ms
// precise timer whose handler does nothing. The tick cost benchmark measures the program's CPU at
// 1 ms as a ratio to this one's, in the same run. It writes "ticking" to standard output once its
// event loop runs with the timer started, and runs until it is ended.

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, &timer, [] {});
    timer.start();
    QTimer::singleShot(0, &timer, [] {
        std::printf("ticking\n");
        std::fflush(stdout);
    });
    return QApplication::exec();
}

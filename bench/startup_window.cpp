// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The program's start-up, and nothing after it: the steps of app/main.cpp that take time (the
// application, the main window, showing it), then the process ends as soon as the window has been
// painted for the first time. It writes the moment of that first paint (CLOCK_MONOTONIC,
// nanoseconds) to standard output for the start-up benchmark, which times whole runs of it.

#include <QApplication>
#include <cstdio>
#include <ctime>

#include "main_window/main_window.h"
#include "toolkit/desktop/program_end.h"

namespace {

// Quits once the first paint of any of the window's widgets is over: the quit is queued, so it
// runs after the whole first frame has been painted and handed to the screen.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            seen_ = true;
            QMetaObject::invokeMethod(this, &FirstPaint::painted, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void painted() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::quit();
    }
    bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Whirlomat"));
    whirlomat::endProgramWithLastWindow(whirlomat::monotonicClock());
    FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);

    whirlomat::MainWindow window(whirlomat::monotonicClock());
    window.show();
    return QApplication::exec();
}

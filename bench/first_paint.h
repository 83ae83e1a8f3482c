// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// How a start-up process of the start-up benchmark ends: once the first paint of any of its
// widgets is over, it writes the moment (CLOCK_MONOTONIC, nanoseconds) to standard output and
// quits. Both the program's start-up and the empty window it is compared with end this way, so
// the two are timed alike.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <cstdio>
#include <ctime>

namespace whirlomat::bench {

// Install on the application. The quit is queued, so it runs after the whole first paint has
// been painted and handed to the screen.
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

}  // namespace whirlomat::bench

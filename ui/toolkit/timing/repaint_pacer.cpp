// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "repaint_pacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QTimerEvent>
#include <QWidget>

namespace whirlomat {

std::chrono::nanoseconds refreshPeriodAt(double rate) {
    if (!(rate >= 10 && rate <= 1000))
        rate = 60;
    return std::chrono::nanoseconds(static_cast<long long>(1e9 / rate));
}

std::chrono::nanoseconds refreshPeriodOf(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    return refreshPeriodAt(screen ? screen->refreshRate() : 0);
}

RepaintPacer::RepaintPacer(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
}

bool RepaintPacer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::UpdateRequest)
        return false;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastRepaint_ >= refreshPeriodOf(window_)) {
        lastRepaint_ = now;
        return false;
    }
    // Too soon: the window keeps its pending changes until the next refresh period begins.
    if (!nextRepaint_.isActive()) {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(refreshPeriodOf(window_) -
                                                                       (now - lastRepaint_));
        nextRepaint_.start(static_cast<int>(wait.count()), Qt::PreciseTimer, this);
    }
    return true;
}

void RepaintPacer::timerEvent(QTimerEvent* event) {
    if (event->timerId() != nextRepaint_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    nextRepaint_.stop();
    // Sent, not posted: a posted event wakes the event loop once more, on every frame.
    QEvent repaint(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window_, &repaint);
}

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "program_end.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <cstdint>
#include <cstring>

namespace whirlomat {

namespace {

// Takes every input event from the decision to end until the event loop has returned: the loop
// still delivers what was queued before it stops. Qt 6.4 says so with aboutToQuit after the loop;
// later Qt (6.8 and 6.11, checked) emits aboutToQuit from exit() itself, before the queue is done,
// so the loop's own level tells instead.
class InputRefusal : public QObject {
public:
    InputRefusal() : QObject(QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (QThread::currentThread()->loopLevel() > 0)
            return event->isInputEvent();
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
        return false;
    }
};

}  // namespace

void endProgramNow(TimerClock& clock) {
    clock.disableTimers();
    // Outside any event loop there is nothing to stop, and exit() does nothing.
    if (QThread::currentThread()->loopLevel() > 0)
        new InputRefusal;
    QCoreApplication::exit(0);
}

QMetaObject::Connection endProgramWithLastWindow(TimerClock& clock) {
    return QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp,
                            [&clock] { endProgramNow(clock); });
}

namespace {

// The X11 DestroyNotify event read by its wire layout (a 32-byte event: type in byte 0, the
// window in bytes 8 to 11), so the program needs no XCB headers for one event. Only the server's
// own notice counts: one sent by another client has the top bit of its type set.
constexpr std::uint8_t kDestroyNotify = 17;
constexpr std::size_t kDestroyedWindowOffset = 8;

class DestroyWatch : public QAbstractNativeEventFilter {
public:
    explicit DestroyWatch(QWidget& window, TimerClock& clock) : window_(&window), clock_(clock) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        const auto* bytes = static_cast<const std::uint8_t*>(message);
        if (eventType == "xcb_generic_event_t" && window_ && window_->internalWinId() &&
            bytes[0] == kDestroyNotify) {
            std::uint32_t destroyed = 0;
            std::memcpy(&destroyed, bytes + kDestroyedWindowOffset, sizeof destroyed);
            if (destroyed == window_->internalWinId())
                endProgramNow(clock_);
        }
        // Every event goes on to Qt, this one too.
        return false;
    }

private:
    QPointer<QWidget> window_;
    TimerClock& clock_;
};

}  // namespace

void endProgramWhenDestroyedFromOutside(QWidget& window, TimerClock& clock) {
    auto* watch = new DestroyWatch(window, clock);
    QCoreApplication::instance()->installNativeEventFilter(watch);
    QObject::connect(&window, &QObject::destroyed, QCoreApplication::instance(), [watch] {
        QCoreApplication::instance()->removeNativeEventFilter(watch);
        delete watch;
    });
}

}  // namespace whirlomat

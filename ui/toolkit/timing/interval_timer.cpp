// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "interval_timer.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <cstdint>
#include <ctime>

namespace whirlomat {

namespace {

timespec toTimespec(Nanoseconds t) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(t);
    return {static_cast<time_t>(seconds.count()), static_cast<long>((t - seconds).count())};
}

}  // namespace

IntervalTimer::IntervalTimer(const QString& name, int interval, QObject* parent, TimerClock& clock)
    : QObject(parent), clock_(clock) {
    setObjectName(name);
    schedule_.setInterval(interval, clock_.now());
    clock_.timerCreated(*this);
    if (!clock_.armsKernelTimers())
        return;  // the test delivers the due ticks itself
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0)
        qFatal("Whirlomat: no kernel timer available for %s", qPrintable(name));
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &IntervalTimer::onKernelTimer);
}

IntervalTimer::~IntervalTimer() {
    clock_.timerDestroyed(*this);
    delete notifier_;
    if (fd_ >= 0)
        ::close(fd_);
}

void IntervalTimer::setEnabled(bool enabled) {
    schedule_.setEnabled(enabled, clock_.now());
    arm();
}

void IntervalTimer::setInterval(int milliseconds) {
    schedule_.setInterval(milliseconds, clock_.now());
    arm();
}

void IntervalTimer::tickNow() {
    const auto due = schedule_.nextDue();
    if (!due)
        return;  // a timer that cannot tick does not tick when asked either
    deliver(std::max(*due, clock_.now()));
}

// The kernel timer repeats on the schedule's grid, so that a tick on time needs no new deadline:
// at 1 ms a system call per tick is a good part of what a tick costs.
void IntervalTimer::arm() {
    if (fd_ < 0)
        return;
    const auto due = schedule_.nextDue();
    // On the grid the kernel timer repeats on, it falls due by itself at the pending tick or
    // before it (then onKernelTimer waits on); a tick already past is caught up at once below.
    if (due && onArmedGrid(*due) && *due > clock_.now())
        return;
    itimerspec deadline{};  // all zero disarms
    armedInterval_ = 0;
    if (due) {
        // A moment already past fires at once: a tick missed meanwhile comes on the next pass of
        // the event loop, after what else is waiting there.
        deadline.it_value = toTimespec(*due);
        deadline.it_interval = toTimespec(std::chrono::milliseconds(interval()));
        armedFirst_ = *due;
        armedInterval_ = interval();
    }
    timerfd_settime(fd_, TFD_TIMER_ABSTIME, &deadline, nullptr);
}

bool IntervalTimer::onArmedGrid(Nanoseconds due) const {
    const Nanoseconds period = std::chrono::milliseconds(armedInterval_);
    return armedInterval_ != 0 && armedInterval_ == interval() && due >= armedFirst_ &&
           (due - armedFirst_) % period == Nanoseconds{};
}

void IntervalTimer::onKernelTimer() {
    std::uint64_t expirations = 0;
    if (::read(fd_, &expirations, sizeof expirations) < 0)
        return;  // re-armed meanwhile

    const auto due = schedule_.nextDue();
    const Nanoseconds now = clock_.now();
    if (!due || now < *due) {
        arm();
        return;
    }
    deliver(now);
}

void IntervalTimer::deliver(Nanoseconds now) {
    // Plan the next tick before the handler runs: the handler may re-time or disable us.
    schedule_.tickDelivered(now);
    arm();
    emit ticked();
}

}  // namespace whirlomat

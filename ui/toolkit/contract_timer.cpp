#include "contract_timer.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <cstdint>
#include <ctime>

namespace whirlomat {

namespace {

// Set by tests that run on a virtual clock; then no kernel timer is armed.
const TimePoint* virtualNow = nullptr;

// timerfd waits on CLOCK_MONOTONIC with absolute deadlines: the same clock read here.
TimePoint monotonicNow() {
    if (virtualNow)
        return *virtualNow;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

timespec toTimespec(TimePoint t) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(t);
    return {static_cast<time_t>(seconds.count()), static_cast<long>((t - seconds).count())};
}

}  // namespace

ContractTimer::ContractTimer(const QString& name, int interval, QObject* parent)
    : QObject(parent), fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
    setObjectName(name);
    if (fd_ < 0)
        qFatal("Whirlomat: no kernel timer available for %s", qPrintable(name));
    schedule_.setInterval(interval, monotonicNow());
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ContractTimer::onKernelTimer);
}

ContractTimer::~ContractTimer() {
    delete notifier_;
    ::close(fd_);
}

void ContractTimer::setEnabled(bool enabled) {
    schedule_.setEnabled(enabled, retimingMoment());
    arm();
}

void ContractTimer::setInterval(int milliseconds) {
    schedule_.setInterval(milliseconds, retimingMoment());
    arm();
}

TimePoint ContractTimer::retimingMoment() const {
    const TimePoint now = monotonicNow();
    return inHandler_ ? tickMoment_ + (now - handlerStart_) : now;
}

void ContractTimer::tickNow() {
    const auto due = schedule_.nextDue();
    if (!due)
        return;  // a timer that cannot tick does not tick when asked either
    schedule_.tickDelivered(std::max(*due, monotonicNow()));
    arm();
    emit timer();
}

void ContractTimer::disableAll() {
    for (QWidget* window : QApplication::topLevelWidgets())
        for (ContractTimer* timer : window->findChildren<ContractTimer*>())
            timer->setEnabled(false);
}

void ContractTimer::useVirtualClock(const TimePoint* now) {
    virtualNow = now;
}

void ContractTimer::arm() {
    if (virtualNow)
        return;             // the test delivers the due ticks itself
    itimerspec deadline{};  // all zero disarms
    if (const auto due = schedule_.nextDue())
        deadline.it_value = toTimespec(*due);
    timerfd_settime(fd_, TFD_TIMER_ABSTIME, &deadline, nullptr);
}

void ContractTimer::onKernelTimer() {
    std::uint64_t expirations = 0;
    if (::read(fd_, &expirations, sizeof expirations) < 0)
        return;  // re-armed meanwhile

    const auto due = schedule_.nextDue();
    const TimePoint now = monotonicNow();
    if (!due || now < *due) {
        arm();
        return;
    }
    // Plan the next tick before the handler runs: the handler may re-time or disable us.
    schedule_.tickDelivered(now);
    arm();

    // The tick's moment is when it fell due. One delivered a whole interval or more after that is
    // a late tick (standing for those missed meanwhile too): its handler runs when it is
    // delivered, as on the virtual clock after a handler overran.
    const TimePoint interval = std::chrono::milliseconds(schedule_.interval());
    const TimePoint moment = now - *due < interval ? *due : now;

    // A handler may run a nested event loop in which this timer ticks again: keep the outer tick.
    const bool outerInHandler = inHandler_;
    const TimePoint outerMoment = tickMoment_;
    const TimePoint outerStart = handlerStart_;
    inHandler_ = true;
    tickMoment_ = moment;
    handlerStart_ = monotonicNow();
    const QPointer<ContractTimer> alive(this);
    emit timer();
    if (!alive)
        return;  // the handler deleted us
    inHandler_ = outerInHandler;
    tickMoment_ = outerMoment;
    handlerStart_ = outerStart;
}

}  // namespace whirlomat

#pragma once
// A repeating timer with an enabled flag and an interval of 0 to 65535 ms. Unlike a bare QTimer,
// an enabled timer with interval 0 does not tick (and costs nothing while stalled), and ticks
// keep to the grid of the moment it was (re)timed, so lateness never adds up. The rules are those
// of TickSchedule; this class only waits for the due moments on a precise kernel timer.
//
// A tick's handler runs at the tick's moment, as on the tests' virtual clock: when it re-times
// the very timer whose tick it handles, "now" is the moment the tick fell due plus the time the
// handler has spent so far, not the later moment the machine got round to delivering it. So a
// timer that re-times itself on every tick keeps its interval instead of losing the delivery
// delay each time.

#include <QObject>

#include "whirlomat/tick_schedule.h"

class QSocketNotifier;

namespace whirlomat {

class ContractTimer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(int interval READ interval WRITE setInterval)
public:
    // Created disabled with the given interval.
    ContractTimer(const QString& name, int interval, QObject* parent);
    ~ContractTimer() override;

    bool enabled() const { return schedule_.enabled(); }
    int interval() const { return schedule_.interval(); }
    void setEnabled(bool enabled);
    void setInterval(int milliseconds);

    // Delivers the pending tick now, as if it had fallen due: lets tests drive a window without
    // waiting. Does nothing while the timer cannot tick.
    void tickNow();

    // Disables every timer of every window: nothing ticks once the program has decided to end.
    static void disableAll();

    // For tests that run hours of ticks in no time: while a virtual clock is installed, every
    // timer reads it instead of the system clock and arms no kernel timer; the test delivers the
    // due ticks itself with tickNow(). nullptr goes back to the system clock.
    static void useVirtualClock(const TimePoint* now);
    // When the pending tick falls due, or nothing while the timer cannot tick.
    std::optional<TimePoint> nextDue() const { return schedule_.nextDue(); }

signals:
    void timer();

private:
    void onKernelTimer();
    void arm();
    // The moment a re-timing counts from: now, or the running handler's time (see above).
    TimePoint retimingMoment() const;

    TickSchedule schedule_;
    // While this timer's own handler runs: the tick's moment, and when the handler started.
    bool inHandler_ = false;
    TimePoint tickMoment_{};
    TimePoint handlerStart_{};
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace whirlomat

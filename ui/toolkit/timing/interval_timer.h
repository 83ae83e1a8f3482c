// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A repeating timer with an enabled flag and an interval of 0 to kMaxTimerInterval ms. Unlike a
// bare QTimer, an enabled timer with interval 0 does not tick (and costs nothing while stalled):
// it stalls without stopping, and goes on when given an interval (docs/deliberate-ways.md). Its
// ticks keep to the grid of the moment it was (re)timed, so lateness never adds up, and ticks that
// fell due while the program could not run are delivered late, one per pass of the event loop, so
// the count of ticks keeps to the wall clock. The rules are those of TickSchedule; this class only
// waits for the due moments, on a precise kernel timer for the program's clock.
//
// Work-around, needed on Qt 6.4, 6.8 and 6.11 (checked): a QTimer, and 6.8's QChronoTimer, of
// interval 0 fires on every pass of the event loop, and a late repeating one skips the ticks it
// missed; this class can go when Qt's timers keep to the wall clock.
//
// A handler that re-times the very timer whose tick it handles times the next tick from the
// moment of that write, read from the clock: after a stall such a timer ticks once, then one
// interval later, with no burst of missed ticks.

#include <QObject>

#include "toolkit/timing/timer_clock.h"
#include "whirlomat/tick_schedule.h"

class QSocketNotifier;

namespace whirlomat {

class IntervalTimer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(int interval READ interval WRITE setInterval)
public:
    // Created disabled with the given interval, running on the given clock.
    IntervalTimer(const QString& name, int interval, QObject* parent, TimerClock& clock);
    ~IntervalTimer() override;

    bool enabled() const { return schedule_.enabled(); }
    int interval() const { return schedule_.interval(); }
    void setEnabled(bool enabled);
    void setInterval(int milliseconds);

    // Delivers the pending tick now (or at the moment it falls due, if that is later on a clock
    // the test moves): lets tests drive a window without waiting. Does nothing while the timer
    // cannot tick.
    void tickNow();

    // When the pending tick falls due, or nothing while the timer cannot tick.
    std::optional<Nanoseconds> nextDue() const { return schedule_.nextDue(); }

signals:
    void ticked();

private:
    void onKernelTimer();
    void arm();
    // Whether the kernel timer, as last armed, repeats on a grid through due.
    bool onArmedGrid(Nanoseconds due) const;
    void deliver(Nanoseconds now);

    TimerClock& clock_;
    TickSchedule schedule_;
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    Nanoseconds armedFirst_{};  // the kernel timer's first expiry and its period; 0: disarmed
    int armedInterval_ = 0;
};

}  // namespace whirlomat

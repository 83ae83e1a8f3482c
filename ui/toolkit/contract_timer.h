#pragma once
// A repeating timer with an enabled flag and an interval of 0 to 65535 ms. Unlike a bare QTimer,
// an enabled timer with interval 0 does not tick (and costs nothing while stalled), and ticks
// keep to the grid of the moment it was (re)timed, so lateness never adds up. The rules are those
// of TickSchedule; this class only waits for the due moments on a precise kernel timer.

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

signals:
    void timer();

private:
    void onKernelTimer();
    void arm();

    TickSchedule schedule_;
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace whirlomat

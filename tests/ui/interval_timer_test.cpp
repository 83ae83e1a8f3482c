// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The real timer. Its schedule is tested case by case on the virtual clock; here that it ticks,
// stalls and stops on Qt's event loop, and that its kernel timer is set as the schedule says, as
// the kernel tells it in /proc. No timing is asserted: cadence is measured by the benchmark.

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <chrono>
#include <optional>

#include "manual_clock.h"
#include "toolkit/timing/interval_timer.h"

using whirlomat::IntervalTimer;
using whirlomat::monotonicClock;
using whirlomat::testing::ManualClock;

class IntervalTimerTest : public QObject {
    Q_OBJECT

private slots:
    void nameAndProperties();
    void enabledTimerTicks_data();
    void enabledTimerTicks();
    void stalledAndDisabledTimersStayQuietWhileAnotherTicks();
    void kernelTimerFollowsATimerSetAgainOffItsGrid();
    void ticksMissedWhileAHandlerRanComeAtOnce();
    void handlerCanDisableItsOwnTimer();
    void tickNowOnlyTicksATimerThatCanTick();
    void aClockDisablesOnlyItsOwnTimers();
    void aTickDeliveredLateReTimesFromTheWrite();
};

void IntervalTimerTest::nameAndProperties() {
    QObject owner;
    IntervalTimer timer(QStringLiteral("Timer3"), 93, &owner, monotonicClock());
    QCOMPARE(timer.objectName(), QStringLiteral("Timer3"));
    QCOMPARE(timer.property("enabled").toBool(), false);
    QCOMPARE(timer.property("interval").toInt(), 93);
    QVERIFY(timer.setProperty("interval", 65535));
    QCOMPARE(timer.interval(), 65535);
    timer.setEnabled(true);
    timer.setInterval(0);
    QVERIFY2(timer.enabled(), "setting the interval leaves the enabled flag alone");
}

namespace {

// The kernel timers this process holds, by descriptor.
QSet<QString> kernelTimers() {
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    QSet<QString> timers;
    for (const QString& descriptor : descriptors.entryList(QDir::System))
        if (QFileInfo(descriptors, descriptor)
                .symLinkTarget()
                .endsWith(QStringLiteral("anon_inode:[timerfd]")))
            timers.insert(descriptor);
    return timers;
}

// A kernel timer as /proc tells it: the expiries not yet read, the moment of the next one (none
// while disarmed) and the interval it repeats at.
struct KernelTimer {
    qint64 unreadExpiries = 0;
    std::optional<std::chrono::nanoseconds> nextExpiry;
    std::chrono::nanoseconds period{};
};

KernelTimer kernelTimer(const QString& descriptor) {
    QFile info(QStringLiteral("/proc/self/fdinfo/") + descriptor);
    if (!info.open(QIODevice::ReadOnly))
        return {};
    const std::chrono::nanoseconds now = monotonicClock().now();
    const QString text = QString::fromLatin1(info.readAll());
    const auto field = [&](const QString& name) {
        return QRegularExpression(name + QStringLiteral(R"(:\s*\(?(\d+)(?:, (\d+)\))?)"))
            .match(text);
    };
    const auto duration = [&](const QString& name) {
        const auto value = field(name);
        return std::chrono::seconds(value.captured(1).toLongLong()) +
               std::chrono::nanoseconds(value.captured(2).toLongLong());
    };
    KernelTimer timer;
    timer.unreadExpiries = field(QStringLiteral("ticks")).captured(1).toLongLong();
    if (const auto toNext = duration(QStringLiteral("it_value")); toNext.count() != 0)
        timer.nextExpiry = now + toNext;
    timer.period = duration(QStringLiteral("it_interval"));
    return timer;
}

// How far the kernel timer's next expiry lies from the grid through `due` that it repeats on: 0
// when it falls due at the tick or a whole number of its intervals before it.
std::chrono::nanoseconds distanceFromGrid(const KernelTimer& timer, std::chrono::nanoseconds due) {
    if (!timer.nextExpiry)
        return std::chrono::hours(1);
    const std::chrono::nanoseconds period = timer.period;
    if (period.count() == 0)
        return std::chrono::abs(due - *timer.nextExpiry);
    const std::chrono::nanoseconds off = ((due - *timer.nextExpiry) % period + period) % period;
    return std::min(off, period - off);
}

}  // namespace

void IntervalTimerTest::enabledTimerTicks_data() {
    QTest::addColumn<bool>("standardInputClosed");
    QTest::newRow("a descriptor as usual") << false;
    // Started with its standard input closed, the program's first new descriptor is 0.
    QTest::newRow("descriptor 0") << true;
}

void IntervalTimerTest::enabledTimerTicks() {
    QFETCH(bool, standardInputClosed);
    // Standard input as it was when the test ends, however it ends.
    struct Restored {
        int saved = ::dup(0);
        ~Restored() {
            ::dup2(saved, 0);
            ::close(saved);
        }
    } standardInput;
    if (standardInputClosed)
        ::close(0);
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    const QStringList open = descriptors.entryList(QDir::System);
    {
        IntervalTimer timer(QStringLiteral("t"), 1, nullptr, monotonicClock());
        if (standardInputClosed)
            QVERIFY(kernelTimers().contains(QStringLiteral("0")));
        int ticks = 0;
        connect(&timer, &IntervalTimer::ticked, this, [&] { ++ticks; });
        timer.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 20, 10000);
    }
    QCOMPARE(descriptors.entryList(QDir::System), open);  // the timer's is closed with it
}

void IntervalTimerTest::stalledAndDisabledTimersStayQuietWhileAnotherTicks() {
    IntervalTimer clock(QStringLiteral("clock"), 1, nullptr, monotonicClock());
    const QSet<QString> before = kernelTimers();
    IntervalTimer stalled(QStringLiteral("stalled"), 0, nullptr, monotonicClock());
    IntervalTimer disabled(QStringLiteral("disabled"), 1, nullptr, monotonicClock());
    const QSet<QString> theirs = kernelTimers() - before;
    QCOMPARE(theirs.size(), 2);
    int clockTicks = 0;
    int otherTicks = 0;
    connect(&clock, &IntervalTimer::ticked, this, [&] { ++clockTicks; });
    connect(&stalled, &IntervalTimer::ticked, this, [&] { ++otherTicks; });
    connect(&disabled, &IntervalTimer::ticked, this, [&] { ++otherTicks; });
    stalled.setEnabled(true);
    disabled.setEnabled(true);
    disabled.setEnabled(false);
    clock.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(clockTicks >= 50, 10000);
    QCOMPARE(otherTicks, 0);
    for (const QString& descriptor : theirs)
        QVERIFY2(!kernelTimer(descriptor).nextExpiry,
                 "a timer that cannot tick wakes the program for nothing");

    stalled.setInterval(1);  // a non-zero interval lets it resume
    QTRY_VERIFY_WITH_TIMEOUT(otherTicks >= 3, 10000);
}

void IntervalTimerTest::kernelTimerFollowsATimerSetAgainOffItsGrid() {
    using namespace std::chrono_literals;
    const QSet<QString> before = kernelTimers();
    IntervalTimer timer(QStringLiteral("t"), 1000, nullptr, monotonicClock());
    const QString descriptor = *(kernelTimers() - before).cbegin();
    IntervalTimer other(QStringLiteral("other"), 500, nullptr, monotonicClock());
    std::optional<std::chrono::nanoseconds> offGrid;
    connect(&other, &IntervalTimer::ticked, this, [&] {
        other.setEnabled(false);
        // Half an interval off the grid it runs on, the timer starts a new one from now: its
        // kernel timer must move along, or the next tick comes half an interval late.
        timer.setInterval(1000);
        offGrid = distanceFromGrid(kernelTimer(descriptor), *timer.nextDue());
    });
    timer.setEnabled(true);
    other.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(offGrid.has_value(), 10000);
    QVERIFY2(*offGrid < 100ms, qPrintable(QString::number(offGrid->count())));
}

void IntervalTimerTest::ticksMissedWhileAHandlerRanComeAtOnce() {
    using namespace std::chrono_literals;
    const QSet<QString> before = kernelTimers();
    IntervalTimer timer(QStringLiteral("t"), 100, nullptr, monotonicClock());
    const QString descriptor = *(kernelTimers() - before).cbegin();
    int ticks = 0;
    std::optional<bool> nextComesAtOnce;
    connect(&timer, &IntervalTimer::ticked, this, [&] {
        if (++ticks == 1) {
            // Busy for two and a half intervals: the ticks missed meanwhile are to follow the
            // handler one by one, not an interval apart.
            const auto until = monotonicClock().now() + 250ms;
            while (monotonicClock().now() < until) {
            }
        } else if (ticks == 2) {
            const KernelTimer kernel = kernelTimer(descriptor);
            nextComesAtOnce = kernel.unreadExpiries > 0 ||
                              (kernel.nextExpiry && *kernel.nextExpiry <= *timer.nextDue() + 50ms);
        }
    });
    timer.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(nextComesAtOnce.has_value(), 10000);
    QVERIFY2(*nextComesAtOnce, "the kernel timer waits for its next interval");
}

void IntervalTimerTest::handlerCanDisableItsOwnTimer() {
    IntervalTimer timer(QStringLiteral("t"), 1, nullptr, monotonicClock());
    IntervalTimer clock(QStringLiteral("clock"), 1, nullptr, monotonicClock());
    int ticks = 0;
    int clockTicks = 0;
    connect(&timer, &IntervalTimer::ticked, this, [&] {
        if (++ticks == 3)
            timer.setEnabled(false);
    });
    connect(&clock, &IntervalTimer::ticked, this, [&] { ++clockTicks; });
    timer.setEnabled(true);
    QTRY_COMPARE_WITH_TIMEOUT(ticks, 3, 10000);
    clock.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(clockTicks >= 30, 10000);
    QCOMPARE(ticks, 3);
}

void IntervalTimerTest::tickNowOnlyTicksATimerThatCanTick() {
    IntervalTimer timer(QStringLiteral("t"), 60000, nullptr, monotonicClock());
    int ticks = 0;
    connect(&timer, &IntervalTimer::ticked, this, [&] { ++ticks; });
    timer.tickNow();
    QCOMPARE(ticks, 0);
    timer.setEnabled(true);
    timer.tickNow();
    QCOMPARE(ticks, 1);
    timer.setInterval(0);
    timer.tickNow();
    QCOMPARE(ticks, 1);
}

void IntervalTimerTest::aClockDisablesOnlyItsOwnTimers() {
    ManualClock program;
    ManualClock other;
    IntervalTimer first(QStringLiteral("first"), 10, nullptr, program);
    IntervalTimer second(QStringLiteral("second"), 10, nullptr, program);
    IntervalTimer elsewhere(QStringLiteral("elsewhere"), 10, nullptr, other);
    {
        IntervalTimer gone(QStringLiteral("gone"), 10, nullptr, program);
        gone.setEnabled(true);
    }
    for (IntervalTimer* timer : {&first, &second, &elsewhere})
        timer->setEnabled(true);

    program.disableTimers();

    QVERIFY(!first.enabled());
    QVERIFY(!second.enabled());
    QVERIFY(elsewhere.enabled());
}

// The same rule the virtual clock's table pins, through the real timer's delivery: a handler that
// re-times its own timer on a late tick counts from the moment of that write, so the ticks missed
// meanwhile do not follow in a burst.
void IntervalTimerTest::aTickDeliveredLateReTimesFromTheWrite() {
    using namespace std::chrono_literals;
    ManualClock clock;
    IntervalTimer timer(QStringLiteral("Timer1"), 50, nullptr, clock);
    QList<long long> moments;
    connect(&timer, &IntervalTimer::ticked, this, [&] {
        moments << std::chrono::duration_cast<std::chrono::milliseconds>(*timer.nextDue()).count();
        clock.advance(3ms);  // the handler's own work before it re-times
        timer.setInterval(50);
    });
    timer.setEnabled(true);
    clock.set(210ms);  // the ticks due at 50, 100, 150 and 200 wait
    while (timer.nextDue() && *timer.nextDue() <= clock.now())
        timer.tickNow();
    QCOMPARE(moments, (QList<long long>{100}));
    QCOMPARE(*timer.nextDue(), 263ms);
}

QTEST_GUILESS_MAIN(IntervalTimerTest)
#include "interval_timer_test.moc"

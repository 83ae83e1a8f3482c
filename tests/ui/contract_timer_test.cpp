// Smoke tests of the real timer. Its schedule is tested case by case on the virtual clock; here
// only that it ticks, stalls and stops on Qt's event loop. No timing is asserted: cadence is
// measured by the benchmark.

#include <QtTest>

#include "toolkit/contract_timer.h"

using whirlomat::ContractTimer;

// Each slot builds its own timer, counts its signals in a lambda and, where ticks must come by
// themselves, lets a QTRY macro run the event loop until the count is reached. Ticks need both the
// enabled flag and a non-zero interval, and the slots take these away in turn. Silence cannot be
// waited for, so it is judged against a second timer that ticks meanwhile.
class ContractTimerTest : public QObject {
    Q_OBJECT

private slots:
    void nameAndProperties();
    void enabledTimerTicks();
    void stalledAndDisabledTimersStayQuietWhileAnotherTicks();
    void handlerCanDisableItsOwnTimer();
    void tickNowOnlyTicksATimerThatCanTick();
};

void ContractTimerTest::nameAndProperties() {
    QObject owner;
    // Declared after its owner, the timer is destroyed first and leaves the owner's children; the
    // other way round the owner would delete a stack object.
    ContractTimer timer(QStringLiteral("Timer3"), 93, &owner);
    QCOMPARE(timer.objectName(), QStringLiteral("Timer3"));
    QCOMPARE(timer.property("enabled").toBool(), false);
    QCOMPARE(timer.property("interval").toInt(), 93);
    // setProperty returns true only for a declared property, so this checks the name as well as
    // the write.
    QVERIFY(timer.setProperty("interval", 65535));
    QCOMPARE(timer.interval(), 65535);
    timer.setEnabled(true);
    timer.setInterval(0);
    QVERIFY2(timer.enabled(), "setting the interval leaves the enabled flag alone");
}

void ContractTimerTest::enabledTimerTicks() {
    ContractTimer timer(QStringLiteral("t"), 1, nullptr);
    int ticks = 0;
    connect(&timer, &ContractTimer::timer, this, [&] { ++ticks; });
    timer.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 20, 10000);
}

void ContractTimerTest::stalledAndDisabledTimersStayQuietWhileAnotherTicks() {
    ContractTimer clock(QStringLiteral("clock"), 1, nullptr);
    ContractTimer stalled(QStringLiteral("stalled"), 0, nullptr);
    ContractTimer disabled(QStringLiteral("disabled"), 1, nullptr);
    int clockTicks = 0;
    int otherTicks = 0;
    connect(&clock, &ContractTimer::timer, this, [&] { ++clockTicks; });
    connect(&stalled, &ContractTimer::timer, this, [&] { ++otherTicks; });
    connect(&disabled, &ContractTimer::timer, this, [&] { ++otherTicks; });
    // The stalled timer has the flag but interval 0; the disabled one has interval 1 but never
    // gets the flag.
    stalled.setEnabled(true);
    clock.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(clockTicks >= 50, 10000);
    QCOMPARE(otherTicks, 0);

    stalled.setInterval(1);  // a non-zero interval lets it resume
    QTRY_VERIFY_WITH_TIMEOUT(otherTicks >= 3, 10000);
}

void ContractTimerTest::handlerCanDisableItsOwnTimer() {
    ContractTimer timer(QStringLiteral("t"), 1, nullptr);
    ContractTimer clock(QStringLiteral("clock"), 1, nullptr);
    int ticks = 0;
    int clockTicks = 0;
    connect(&timer, &ContractTimer::timer, this, [&] {
        if (++ticks == 3)
            timer.setEnabled(false);
    });
    connect(&clock, &ContractTimer::timer, this, [&] { ++clockTicks; });
    timer.setEnabled(true);
    QTRY_COMPARE_WITH_TIMEOUT(ticks, 3, 10000);
    // Started only after the third tick, so all 30 of its ticks fall in the time the disabled
    // timer must stay quiet.
    clock.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(clockTicks >= 30, 10000);
    QCOMPARE(ticks, 3);
}

void ContractTimerTest::tickNowOnlyTicksATimerThatCanTick() {
    // With a minute between ticks and no event loop run here, each counted tick comes from
    // tickNow().
    ContractTimer timer(QStringLiteral("t"), 60000, nullptr);
    int ticks = 0;
    connect(&timer, &ContractTimer::timer, this, [&] { ++ticks; });
    timer.tickNow();
    QCOMPARE(ticks, 0);
    timer.setEnabled(true);
    timer.tickNow();
    QCOMPARE(ticks, 1);
    timer.setInterval(0);
    timer.tickNow();
    QCOMPARE(ticks, 1);
}

QTEST_GUILESS_MAIN(ContractTimerTest)
#include "contract_timer_test.moc"

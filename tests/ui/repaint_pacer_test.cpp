// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// A paced window paints at most once per refresh period, and never loses the last change:
// whatever was asked for within one period is painted when it ends.

#include <QPainter>
#include <QtTest>
#include <cmath>

#include "event_count.h"
#include "toolkit/timing/repaint_pacer.h"

namespace {
class CountingWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::black);
    }
};
}  // namespace

class RepaintPacerTest : public QObject {
    Q_OBJECT

private slots:
    void refreshPeriodFollowsTheScreensRate_data();
    void refreshPeriodFollowsTheScreensRate();
    void burstOfRepaintsEndsPainted();
};

void RepaintPacerTest::refreshPeriodFollowsTheScreensRate_data() {
    QTest::addColumn<double>("rate");
    QTest::addColumn<qint64>("period");  // in nanoseconds
    QTest::newRow("60 Hz") << 60.0 << qint64{16'666'666};
    QTest::newRow("144 Hz") << 144.0 << qint64{6'944'444};
    QTest::newRow("10 Hz, the slowest believed") << 10.0 << qint64{100'000'000};
    QTest::newRow("1000 Hz, the fastest believed") << 1000.0 << qint64{1'000'000};
    // A rate no screen has, or none, is taken as 60 Hz.
    QTest::newRow("9.9 Hz") << 9.9 << qint64{16'666'666};
    QTest::newRow("1000.1 Hz") << 1000.1 << qint64{16'666'666};
    QTest::newRow("none") << 0.0 << qint64{16'666'666};
    QTest::newRow("not a number") << std::nan("") << qint64{16'666'666};
}

void RepaintPacerTest::refreshPeriodFollowsTheScreensRate() {
    QFETCH(double, rate);
    QFETCH(qint64, period);
    QCOMPARE(whirlomat::refreshPeriodAt(rate).count(), period);
}

void RepaintPacerTest::burstOfRepaintsEndsPainted() {
    CountingWindow window;
    window.resize(50, 50);
    auto* pacer = new whirlomat::RepaintPacer(window);
    EventCount wakeups(QEvent::Timer);
    pacer->installEventFilter(&wakeups);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Many changes in quick succession, each followed by a turn of the event loop.
    for (int i = 0; i < 200; ++i) {
        window.update();
        QCoreApplication::processEvents();
    }
    const int paintsDuringBurst = window.paints;
    window.update();
    QTRY_VERIFY_WITH_TIMEOUT(window.paints > paintsDuringBurst, 5000);
    QVERIFY2(paintsDuringBurst < 200, "repaints within one refresh period are merged");

    // With the last change painted, nothing is pending: the pacer leaves the program asleep
    // while nothing changes (one wakeup may be under way from the burst).
    const int wakeupsBefore = wakeups.count;
    QTest::qWait(200);
    QVERIFY2(wakeups.count - wakeupsBefore <= 1, "the pacer's timer goes on after the last paint");
}

QTEST_MAIN(RepaintPacerTest)
#include "repaint_pacer_test.moc"

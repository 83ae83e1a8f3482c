// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// "Exit" and the close box end the program at once: no tick and no handler after them, and a
// countdown cut short never shows the end display.

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "main_window/main_window.h"
#include "toolkit/controls/caption_label.h"
#include "toolkit/desktop/program_end.h"
#include "toolkit/timing/interval_timer.h"
#include "widget_lookup.h"

using whirlomat::CaptionLabel;
using whirlomat::IntervalTimer;

class MainWindowExitTest : public QObject {
    Q_OBJECT

private slots:
    void exitDuringACountdownAndASpinStopsEverythingAtOnce();
    void closingTheWindowEndsTheProgramTheSameWay();

private:
    // Fills the cells with 99999 and starts the countdown from it; two ticks show it runs.
    static void startALongCountdown(whirlomat::MainWindow& window);
    static bool endDisplayHidden(const whirlomat::MainWindow& window) {
        return child(window, "lblStop")->isHidden() && child(window, "imgStop")->isHidden();
    }
};

void MainWindowExitTest::startALongCountdown(whirlomat::MainWindow& window) {
    for (int i = 0; i < 5; ++i)
        child<CaptionLabel>(window, qPrintable(QStringLiteral("Label1(%1)").arg(i)))
            ->setCaption(QStringLiteral("9"));
    auto* timer3 = child<IntervalTimer>(window, "Timer3");
    timer3->setInterval(1);
    QTest::mouseClick(child(window, "cmdstart"), Qt::LeftButton);
    timer3->tickNow();
    timer3->tickNow();
    QCOMPARE(child<QLineEdit>(window, "txtStart")->text(), QStringLiteral("99997"));
    QVERIFY(timer3->enabled());
}

void MainWindowExitTest::exitDuringACountdownAndASpinStopsEverythingAtOnce() {
    whirlomat::MainWindow window(whirlomat::monotonicClock());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    child<QLineEdit>(window, "txtloop")->setText(QStringLiteral("1"));
    child<IntervalTimer>(window, "Timer1")->setInterval(1);
    startALongCountdown(window);
    if (QTest::currentTestFailed())
        return;

    bool exited = false;
    int ticksAfterExit = 0;
    for (auto* timer : window.findChildren<IntervalTimer*>())
        connect(timer, &IntervalTimer::ticked, this, [&] { ticksAfterExit += exited ? 1 : 0; });

    QTest::mouseClick(child(window, "cmdSpin"), Qt::LeftButton);
    QTest::mouseClick(child(window, "cmdAuto"), Qt::LeftButton);
    bool countdownRunningAtExit = false;
    QTimer::singleShot(0, this, [&] {
        countdownRunningAtExit = child<IntervalTimer>(window, "Timer3")->enabled() &&
                                 child(window, "cmdstart")->isHidden();
        exited = true;
        QTest::mouseClick(child(window, "cmdExit"), Qt::LeftButton);
    });
    const int code = QApplication::exec();

    QCOMPARE(code, 0);
    QVERIFY(countdownRunningAtExit);
    for (auto* timer : window.findChildren<IntervalTimer*>())
        QVERIFY2(!timer->enabled(), qPrintable(timer->objectName()));
    QCoreApplication::processEvents();
    QCOMPARE(ticksAfterExit, 0);
    QVERIFY2(endDisplayHidden(window), "\"End Time\" and the end picture stay hidden");
}

void MainWindowExitTest::closingTheWindowEndsTheProgramTheSameWay() {
    whirlomat::endProgramWithLastWindow(whirlomat::monotonicClock());
    whirlomat::MainWindow window(whirlomat::monotonicClock());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    startALongCountdown(window);
    if (QTest::currentTestFailed())
        return;

    bool closed = false;
    int ticksAfterClose = 0;
    connect(child<IntervalTimer>(window, "Timer3"), &IntervalTimer::ticked, this,
            [&] { ticksAfterClose += closed ? 1 : 0; });
    QTimer::singleShot(0, this, [&] {
        closed = true;
        window.close();
    });
    QCOMPARE(QApplication::exec(), 0);

    QVERIFY(!child<IntervalTimer>(window, "Timer3")->enabled());
    QCoreApplication::processEvents();
    QCOMPARE(ticksAfterClose, 0);
    QVERIFY2(endDisplayHidden(window), "\"End Time\" and the end picture stay hidden");
}

QTEST_MAIN(MainWindowExitTest)
#include "main_window_exit_test.moc"

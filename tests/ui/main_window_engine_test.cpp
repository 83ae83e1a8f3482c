// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The digit engine on the real main window, driven by clicks; timers are ticked directly, so
// the stories need no waiting. The engine's own timelines are tested on the virtual clock.

#include "event_count.h"
#include "main_window/window_controls_adapter.h"
#include "window_fixture.h"

class MainWindowEngineTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { window.reset(); }

    void spinFillsTheCellsAndTheNumberText();
    void countdownToTheEnd();
    void pauseAndZero();
    void numberTextClickZeroesOnlyTheCells();
    void anIndexThatIsNotACellReachesNoCell();
    void fastCountdownPaintsAtTheScreensPace();

private:
    QString numberText() { return text("txtStart"); }
};

void MainWindowEngineTest::spinFillsTheCellsAndTheNumberText() {
    click("cmdSpin");
    QVERIFY(timer("tmr4")->enabled());
    QCOMPARE(timer("tmr4")->interval(), 23);
    for (int step = 1; step <= 5; ++step) {
        timer("tmr4")->tickNow();
        QCOMPARE(numberText(), cells());
        QVERIFY2(cell(5 - step)->caption() != QStringLiteral("0"), "spun digits are 1 to 9");
    }
    QVERIFY(!timer("tmr4")->enabled());
    QVERIFY(!cells().contains(QLatin1Char('0')));
}

void MainWindowEngineTest::countdownToTheEnd() {
    cell(4)->setCaption(QStringLiteral("2"));
    click("cmdstart");
    QVERIFY(shown("cmdPause"));
    QVERIFY(!shown("cmdstart"));
    QVERIFY(timer("Timer3")->enabled());

    timer("Timer3")->tickNow();
    QCOMPARE(numberText(), QStringLiteral("00001"));
    timer("Timer3")->tickNow();
    QCOMPARE(numberText(), QStringLiteral("00000"));
    QVERIFY(shown("Label1(2)"));
    timer("Timer3")->tickNow();

    QVERIFY(!timer("Timer3")->enabled());
    for (int i = 0; i < 5; ++i)
        QVERIFY(cell(i)->isHidden());
    QVERIFY(shown("lblStop"));
    QVERIFY(shown("imgStop"));
    QVERIFY(shown("cmdstart"));
    QVERIFY(!shown("cmdPause"));
    QCOMPARE(numberText(), QStringLiteral("00000"));
}

void MainWindowEngineTest::pauseAndZero() {
    cell(1)->setCaption(QStringLiteral("5"));
    click("cmdstart");
    timer("Timer3")->tickNow();
    click("cmdPause");
    QVERIFY(!timer("Timer3")->enabled());
    QCOMPARE(numberText(), QStringLiteral("04999"));

    click("cmdAuto");
    QVERIFY(timer("Timer1")->enabled());
    QVERIFY(shown("CmdPauseAuto"));
    click("cmdSpin");
    click("cmdClear");
    for (const char* name : {"tmr4", "Timer1", "Timer2", "Timer3"})
        QVERIFY2(!timer(name)->enabled(), name);
    QCOMPARE(cells(), QStringLiteral("00000"));
    QCOMPARE(numberText(), QStringLiteral("00000"));
    QVERIFY(shown("cmdAuto"));
    QVERIFY(!shown("CmdPauseAuto"));
}

void MainWindowEngineTest::numberTextClickZeroesOnlyTheCells() {
    cell(0)->setCaption(QStringLiteral("7"));
    auto* number = child<QLineEdit>(*window, "txtStart");
    number->setText(QStringLiteral("70000"));
    QTest::mouseClick(number, Qt::LeftButton);
    QCOMPARE(cells(), QStringLiteral("00000"));
    QCOMPARE(number->text(), QStringLiteral("70000"));

    // Typing after the click changes the number text and the product, never the cells.
    type("txtStart", QStringLiteral("12345"));
    QCOMPARE(number->text(), QStringLiteral("12345"));
    QCOMPARE(text("txtCopy"), QStringLiteral("456765"));
    QCOMPARE(cells(), QStringLiteral("00000"));
}

// A countdown at 1 ms rewrites the number text on every tick; the window paints it at the
// screen's pace, so the ticks cost no more than the changes themselves.
void MainWindowEngineTest::fastCountdownPaintsAtTheScreensPace() {
    type("txtInterval", QStringLiteral("1"));
    QCOMPARE(timer("Timer3")->interval(), 1);
    cell(0)->setCaption(QStringLiteral("9"));
    click("cmdstart");
    auto* number = child<QLineEdit>(*window, "txtStart");
    EventCount paints(QEvent::Paint);
    number->installEventFilter(&paints);

    const int ticks = 200;
    for (int tick = 0; tick < ticks; ++tick) {
        timer("Timer3")->tickNow();
        QCoreApplication::processEvents();
    }
    QCOMPARE(numberText(), QStringLiteral("89800"));
    // Far fewer than one a tick, unless the loop took more than a second and a half.
    QVERIFY2(paints.count < ticks / 2,
             qPrintable(QStringLiteral("the number text was painted %1 times in %2 ticks")
                            .arg(paints.count)
                            .arg(ticks)));
}

// The engine never asks for such a cell; if a fault ever made it, the window's cells stay as they
// are, in release builds too.
void MainWindowEngineTest::anIndexThatIsNotACellReachesNoCell() {
    whirlomat::testing::ManualClock hostClock;  // outlives the window's timers
    QMainWindow host;
    const whirlomat::MainWindowControls controls =
        whirlomat::buildMainWindowControls(host, hostClock);
    whirlomat::WindowControlsAdapter adapter(controls);
    for (int outside : {-1, 5}) {
        adapter.setCellCaption(outside, "7");
        adapter.setCellVisible(outside, false);
        QCOMPARE(adapter.cellCaption(outside), std::string());
    }
    for (const whirlomat::CaptionLabel* cell : controls.digitCells) {
        QCOMPARE(cell->caption(), QStringLiteral("0"));
        QVERIFY(!cell->isHidden());
    }
}

QTEST_MAIN(MainWindowEngineTest)
#include "main_window_engine_test.moc"

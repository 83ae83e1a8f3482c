// "Exit" and the close box end the program at once: no tick and no handler after them.

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "main_window/frm_spinner_main.h"
#include "toolkit/caption_label.h"
#include "toolkit/contract_timer.h"
#include "toolkit/program_end.h"
#include "widget_lookup.h"

using whirlomat::ContractTimer;

class MainWindowExitTest : public QObject {
    Q_OBJECT

private slots:
    void exitDuringACountdownAndASpinStopsEverythingAtOnce();
    void closingTheWindowEndsTheProgramTheSameWay();
};

void MainWindowExitTest::exitDuringACountdownAndASpinStopsEverythingAtOnce() {
    frmSpinnerMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    child<QLineEdit>(window, "txtloop")->setText(QStringLiteral("1"));
    child<QObject>(window, "Timer3")->setProperty("interval", 1);
    child<QObject>(window, "Timer1")->setProperty("interval", 1);
    child<QLineEdit>(window, "txtStart")->setText(QStringLiteral("99999"));

    bool exited = false;
    int ticksAfterExit = 0;
    int ticksBeforeExit = 0;
    for (auto* timer : window.findChildren<ContractTimer*>())
        connect(timer, &ContractTimer::timer, this,
                [&] { ++(exited ? ticksAfterExit : ticksBeforeExit); });

    QTest::mouseClick(child(window, "cmdSpin"), Qt::LeftButton);
    QTest::mouseClick(child(window, "cmdAuto"), Qt::LeftButton);
    QTest::mouseClick(child(window, "cmdstart"), Qt::LeftButton);
    QTimer::singleShot(50, this, [&] {
        exited = true;
        QTest::mouseClick(child(window, "cmdExit"), Qt::LeftButton);
    });
    const int code = QApplication::exec();

    QCOMPARE(code, 0);
    QVERIFY(ticksBeforeExit > 0);
    for (auto* timer : window.findChildren<ContractTimer*>())
        QVERIFY2(!timer->enabled(), qPrintable(timer->objectName()));
    QCoreApplication::processEvents();
    QCOMPARE(ticksAfterExit, 0);
}

void MainWindowExitTest::closingTheWindowEndsTheProgramTheSameWay() {
    whirlomat::endProgramWithLastWindow();
    frmSpinnerMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    child<QObject>(window, "Timer3")->setProperty("interval", 1);
    child<whirlomat::CaptionLabel>(window, "Label1(0)")->setCaption(QStringLiteral("9"));

    bool closed = false;
    int ticksAfterClose = 0;
    connect(child<ContractTimer>(window, "Timer3"), &ContractTimer::timer, this, [&] {
        if (closed)
            ++ticksAfterClose;
    });
    QTest::mouseClick(child(window, "cmdstart"), Qt::LeftButton);
    QTimer::singleShot(30, this, [&] {
        closed = true;
        window.close();
    });
    QCOMPARE(QApplication::exec(), 0);

    QVERIFY(!child<ContractTimer>(window, "Timer3")->enabled());
    QCoreApplication::processEvents();
    QCOMPARE(ticksAfterClose, 0);
}

QTEST_MAIN(MainWindowExitTest)
#include "main_window_exit_test.moc"

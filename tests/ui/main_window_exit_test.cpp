// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// "Exit" and the close box end the program at once: no tick and no handler after them, not even
// for input that was already queued, and a countdown cut short never shows the end display.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <array>
#include <cstdint>
#include <cstring>

#include "main_window/main_window.h"
#include "manual_clock.h"
#include "toolkit/controls/caption_label.h"
#include "toolkit/desktop/program_end.h"
#include "toolkit/timing/interval_timer.h"
#include "widget_lookup.h"

using whirlomat::CaptionLabel;
using whirlomat::IntervalTimer;

class MainWindowExitTest : public QObject {
    Q_OBJECT

private slots:
    // As the program does: closing its last window ends it.
    void initTestCase() { whirlomat::endProgramWithLastWindow(whirlomat::monotonicClock()); }
    void exitDuringACountdownAndASpinStopsEverythingAtOnce();
    void closingTheWindowEndsTheProgramTheSameWay();
    void nothingQueuedBehindTheEndRuns_data();
    void nothingQueuedBehindTheEndRuns();
    void inputIsRefusedOnlyUntilTheLoopHasReturned();
    void theXServersNoticeOfTheWindowDestroyedEndsTheProgram();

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
    // The ticks are made by hand while no event loop runs, so the count is exact: 99999 becomes
    // 99998, then 99997.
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
    // A failed check here returns from this helper alone, so callers ask currentTestFailed before
    // they go on.
    if (QTest::currentTestFailed())
        return;

    bool exited = false;
    int ticksAfterExit = 0;
    // The counter adds 0 while exited is false, so ticks before the click on Exit do not count
    // against the test.
    for (auto* timer : window.findChildren<IntervalTimer*>())
        connect(timer, &IntervalTimer::ticked, this, [&] { ticksAfterExit += exited ? 1 : 0; });

    QTest::mouseClick(child(window, "cmdSpin"), Qt::LeftButton);
    QTest::mouseClick(child(window, "cmdAuto"), Qt::LeftButton);
    bool countdownRunningAtExit = false;
    // A zero timer fires once exec is running, so Exit is clicked from inside the loop. The
    // captured locals stay alive because exec returns before they leave scope.
    QTimer::singleShot(0, this, [&] {
        // Read just before the click: had the countdown already ended, the later checks would pass
        // without proving anything.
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
    // Gives events left over from the loop a chance to run before the ticks are counted.
    QCoreApplication::processEvents();
    QCOMPARE(ticksAfterExit, 0);
    QVERIFY2(endDisplayHidden(window), "\"End Time\" and the end picture stay hidden");
}

void MainWindowExitTest::closingTheWindowEndsTheProgramTheSameWay() {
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
    // The flag is set before close, so a tick raised during the closing itself would count too.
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

namespace {

// A click as the window system queues it: a press and a release, delivered on a later pass of the
// event loop.
void queueClick(QWidget* button) {
    const QPointF centre = QRectF(button->rect()).center();
    // The button state is the one after the event: left is down for the press, nothing for the
    // release. postEvent takes ownership, so the events must come from new and are not deleted
    // here.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            button,
            new QMouseEvent(type, centre, button->mapToGlobal(centre), Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
}

}  // namespace

void MainWindowExitTest::nothingQueuedBehindTheEndRuns_data() {
    QTest::addColumn<bool>("byExit");
    QTest::newRow("Exit") << true;
    QTest::newRow("the window closed") << false;
}

// A countdown tick and a click on "Spin" that fall due while the end is decided come to nothing.
void MainWindowExitTest::nothingQueuedBehindTheEndRuns() {
    QFETCH(bool, byExit);
    whirlomat::testing::ManualClock clock;
    const auto ending = whirlomat::endProgramWithLastWindow(clock);
    // The connection would otherwise outlive this row and its clock. Locals die in reverse order:
    // the window, then this guard, then the clock it relied on.
    const auto undo = qScopeGuard([&ending] { QObject::disconnect(ending); });
    whirlomat::MainWindow window(clock);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(child(window, "cmdstart"), Qt::LeftButton);
    auto* countdownTimer = child<IntervalTimer>(window, "Timer3");
    QVERIFY(countdownTimer->enabled());
    int ticks = 0;
    connect(countdownTimer, &IntervalTimer::ticked, this, [&ticks] { ++ticks; });

    // The queue order is the point of the test: the ending first, then the due tick, then the
    // click on Spin. All three are posted before exec starts.
    if (byExit)
        queueClick(child(window, "cmdExit"));
    else
        QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        this,
        [&] {
            // Moving the clock by one full interval makes the tick due by the window's own time.
            clock.advance(std::chrono::milliseconds(countdownTimer->interval()));
            countdownTimer->tickNow();
        },
        Qt::QueuedConnection);
    queueClick(child(window, "cmdSpin"));
    QCOMPARE(QApplication::exec(), 0);

    QCOMPARE(ticks, 0);
    QVERIFY2(!child<IntervalTimer>(window, "tmr4")->enabled(), "the queued Spin started no spin");
    QVERIFY2(!child(window, "cmdPause")->isHidden(), "the countdown stood where it was");
    QVERIFY2(endDisplayHidden(window), "\"End Time\" and the end picture stay hidden");
}

// The windows' teardown after the loop, and a later loop (as the next test's), get their input.
void MainWindowExitTest::inputIsRefusedOnlyUntilTheLoopHasReturned() {
    whirlomat::testing::ManualClock clock;
    QPushButton button(QStringLiteral("Spin"));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    int clicks = 0;
    connect(&button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
    QTimer::singleShot(0, this, [&clock] { whirlomat::endProgramNow(clock); });
    QCOMPARE(QApplication::exec(), 0);

    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY2(clicks == 1, "a click after the end went unheard");
}

namespace {

// An X event as the xcb platform hands it to the native event filters: 32 bytes, the type in the
// first, the window in bytes 8 to 11.
void xServerNotice(std::uint8_t type, WId window) {
    std::array<std::uint8_t, 32> event{};
    event[0] = type;
    const auto id = static_cast<std::uint32_t>(window);
    std::memcpy(event.data() + 8, &id, sizeof id);
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent(
        QByteArrayLiteral("xcb_generic_event_t"), event.data(), &result);
}

constexpr std::uint8_t kDestroyNotify = 17;
constexpr std::uint8_t kUnmapNotify = 18;
constexpr std::uint8_t kSentByAClient = 0x80;

}  // namespace

// Read here from events made up as the X server sends them, which the offscreen platform never
// does; tests/desktop/keyboard_test.py destroys and minimises the real program's window.
void MainWindowExitTest::theXServersNoticeOfTheWindowDestroyedEndsTheProgram() {
    whirlomat::testing::ManualClock clock;
    IntervalTimer timer(QStringLiteral("probe"), 1000, nullptr, clock);
    timer.setEnabled(true);
    auto window = std::make_unique<QWidget>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    whirlomat::endProgramWhenDestroyedFromOutside(*window, clock);
    const WId id = window->winId();

    xServerNotice(kUnmapNotify, id);
    QVERIFY2(timer.enabled(), "minimising the window ended the program");
    xServerNotice(kDestroyNotify, id + 1);
    QVERIFY2(timer.enabled(), "another window's end ended the program");
    xServerNotice(kDestroyNotify | kSentByAClient, id);
    QVERIFY2(timer.enabled(), "a notice another client made up ended the program");
    window.reset();
    xServerNotice(kDestroyNotify, id);
    QVERIFY2(timer.enabled(), "the notice of a window the program itself let go ended the program");

    QWidget watched;
    watched.show();
    QVERIFY(QTest::qWaitForWindowExposed(&watched));
    whirlomat::endProgramWhenDestroyedFromOutside(watched, clock);
    xServerNotice(kDestroyNotify, watched.winId());
    QVERIFY2(!timer.enabled(), "the window destroyed from outside left the program running");
}

QTEST_MAIN(MainWindowExitTest)
#include "main_window_exit_test.moc"

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// Under a real window manager (openbox on Xvfb) the main window opens centred as a whole: the
// frame the manager draws around it, title bar included, has its centre on the screen's. The
// display window opens at its stored place, which is that of its client area, not its frame.

#include <QMainWindow>
#include <QScreen>
#include <QtTest>

#include "display_window/display_window.h"
#include "main_window/main_window.h"

class WindowCentringTest : public QObject {
    Q_OBJECT

private slots:
    void theFrameStandsCentredOnTheScreen();
    void theDisplayWindowsClientAreaStandsAtItsStoredPlace();
};

void WindowCentringTest::theFrameStandsCentredOnTheScreen() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    whirlomat::MainWindow window(whirlomat::monotonicClock());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The manager reports its frame only once the window is on screen.
    QTRY_VERIFY_WITH_TIMEOUT(!window.windowHandle()->frameMargins().isNull(), 10000);
    const QMargins frame = window.windowHandle()->frameMargins();
    QVERIFY2(frame.top() > frame.bottom(), "a title bar above the window");

    const QRectF screen = window.screen()->availableGeometry();
    const auto offCentre = [&] {
        const QRectF framed = QRectF(window.frameGeometry());
        return std::max(std::abs(framed.center().x() - screen.center().x()),
                        std::abs(framed.center().y() - screen.center().y()));
    };
    QTRY_VERIFY2_WITH_TIMEOUT(offCentre() <= 1.0,
                              qPrintable(QStringLiteral("frame %1,%2 %3x%4 on screen %5x%6")
                                             .arg(window.frameGeometry().x())
                                             .arg(window.frameGeometry().y())
                                             .arg(window.frameGeometry().width())
                                             .arg(window.frameGeometry().height())
                                             .arg(screen.width())
                                             .arg(screen.height())),
                              10000);
}

void WindowCentringTest::theDisplayWindowsClientAreaStandsAtItsStoredPlace() {
    whirlomat::DisplayWindow window([](const QString&) {}, whirlomat::monotonicClock());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(window.windowHandle()->frameMargins().top() > 0, 10000);
    // 2175 and 3585 twips from the screen's top-left, at 15 twips to the pixel.
    const QPoint stored(145, 239);
    QTRY_COMPARE_WITH_TIMEOUT(window.mapToGlobal(QPoint(0, 0)), stored, 10000);
    // Qt learns the frame's place a moment after the client's.
    QTRY_VERIFY2_WITH_TIMEOUT(window.windowHandle()->frameGeometry().top() < stored.y(),
                              "the title bar stands above the place", 10000);
}

QTEST_MAIN(WindowCentringTest)
#include "window_centring_test.moc"

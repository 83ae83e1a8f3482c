// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The arithmetic of centred placement: where the client area goes for a screen and the frame the
// window manager puts around it; and a window placed so takes the mouse and the keyboard, also
// where no frame is ever reported.

#include <QPushButton>
#include <QtTest>

#include "toolkit/desktop/window_placement.h"

using whirlomat::centredClientPosition;
using whirlomat::centreOnScreen;

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void clientPosition_data();
    void clientPosition();
    void takesInputWhetherOrNotAFrameIsReported();
    void aWindowMovedBeforeItsFrameIsKnownStaysThere();
};

void WindowPlacementTest::clientPosition_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("expected");

    const QRect screen(0, 0, 1280, 800);
    const QSize window(889, 580);
    // Without a frame the window itself is centred, as on the offscreen platform and Wayland.
    QTest::newRow("no frame") << screen << window << QMargins() << QPoint(195, 110);
    // openbox: 1 px sides, a 20 px title bar and a 5 px bottom edge. The frame, 891 x 605, goes
    // to 194, 97, which puts the client area at 195, 117.
    QTest::newRow("title bar") << screen << window << QMargins(1, 20, 1, 5) << QPoint(195, 117);
    QTest::newRow("uneven sides") << screen << window << QMargins(10, 30, 4, 4) << QPoint(198, 123);
    // A panel takes the top 32 px: centred in what is left.
    QTest::newRow("panel") << QRect(0, 32, 1280, 768) << window << QMargins(1, 20, 1, 5)
                           << QPoint(195, 133);
    QTest::newRow("second screen")
        << QRect(1920, 0, 1920, 1080) << window << QMargins(1, 20, 1, 5) << QPoint(2435, 257);
    // Too big for the screen: the title bar stays on it.
    QTest::newRow("larger than the screen")
        << QRect(0, 0, 1024, 600) << QSize(1778, 1160) << QMargins(2, 40, 2, 10) << QPoint(2, 40);
}

void WindowPlacementTest::clientPosition() {
    QFETCH(QRect, available);
    QFETCH(QSize, size);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, expected);
    const QPoint position = centredClientPosition(available, size, frame);
    QCOMPARE(position, expected);
    if (available.width() >= size.width() + frame.left() + frame.right()) {
        // The frame's centre is the screen's, to half a pixel.
        const QRect framed = QRect(position, size).marginsAdded(frame);
        QVERIFY(std::abs(framed.center().x() - available.center().x()) <= 1);
        QVERIFY(std::abs(framed.center().y() - available.center().y()) <= 1);
    }
}

// Input comes as the window system delivers it, through the native window, which the placement
// watches until the frame is known: here at the first exposure (the offscreen platform's 2 px
// frame), and never where no frame is reported (Wayland with the compositor's frame, X11 without a
// window manager; the offscreen platform in the run window_placement_test_without_frames).
void WindowPlacementTest::takesInputWhetherOrNotAFrameIsReported() {
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Spin"), &window);
    button->setGeometry(20, 20, 100, 30);
    window.resize(300, 200);
    centreOnScreen(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(
        window.geometry().topLeft(),
        centredClientPosition(window.screen()->availableGeometry(), window.size(), QMargins()));
    int clicks = 0;
    connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    QVERIFY2(clicks == 1, "a click on the button went unheard");
    button->setFocus();
    QTest::keyClick(window.windowHandle(), Qt::Key_Space);
    QVERIFY2(clicks == 2, "Space on the focused button went unheard");
}

// Moved before the frame is known (here by the program, as by a user or a window manager's own
// placement), the window is not centred again when the frame comes.
void WindowPlacementTest::aWindowMovedBeforeItsFrameIsKnownStaysThere() {
    QWidget window;
    window.resize(300, 200);
    centreOnScreen(window);
    window.show();
    const QPoint movedTo(40, 30);
    window.move(movedTo);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(!window.windowHandle()->frameMargins().isNull());
    QCoreApplication::processEvents();
    QCOMPARE(window.pos(), movedTo);
}

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"

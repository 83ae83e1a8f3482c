// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The window runs natively on Wayland: it appears with its full title and its layout, "Exit"
// ends the event loop, and the program tells the compositor its app id, the desktop entry's name.
// Runs under a headless Weston through run_under.py. Placing the window in the centre of the
// screen is left to the compositor there: Wayland lets no client place its own window.

#include <QProcess>
#include <QtTest>

#include "main_window/main_window_layout.h"
#include "window_fixture.h"

using namespace whirlomat;

class WaylandWindowTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void cleanup() { window.reset(); }

    void theWindowAppearsWithItsTitleAndLayout();
    void exitEndsTheProgram();
    void theProgramGivesTheCompositorItsAppIdAndTitle();
};

void WaylandWindowTest::theWindowAppearsWithItsTitleAndLayout() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    openWindow();
    QCOMPARE(window->windowTitle(), mainWindowTitle());
    QCOMPARE(window->windowHandle()->title(), mainWindowTitle());
    QVERIFY(window->windowTitle().endsWith(QStringLiteral("http://www.example.com/whirlomat")));

    const QSize client(twipsToPixels(layout::kClientWidthTwips),
                       twipsToPixels(layout::kClientHeightTwips));
    QCOMPARE(window->centralWidget()->size(), client);
    for (const ControlLayout& placement : layout::kPlacements)
        QCOMPARE(child(*window, placement.name)->geometry(), toPixels(placement.place));
    QVERIFY(child(*window, "cmdExit")->isVisible());
}

void WaylandWindowTest::exitEndsTheProgram() {
    openWindow();
    bool exitClicked = false;
    QTimer::singleShot(0, this, [&] {
        exitClicked = true;
        QTest::mouseClick(child(*window, "cmdExit"), Qt::LeftButton);
    });
    // Should Exit not end the loop, this ends it with a code the comparison below rejects.
    QTimer::singleShot(20000, this, [] { QCoreApplication::exit(3); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(exitClicked);
}

// The real program, with the client's Wayland requests logged: the compositor is given the app
// id that names the desktop entry, and the full title.
void WaylandWindowTest::theProgramGivesTheCompositorItsAppIdAndTitle() {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QStringLiteral(WHIRLOMAT_PROGRAM), {});
    QVERIFY(program.waitForStarted(10000));

    QByteArray log;
    const QByteArray appId = QByteArrayLiteral("set_app_id(\"" WHIRLOMAT_APP_ID "\")");
    const QByteArray title = "set_title(\"" + mainWindowTitle().toUtf8() + "\")";
    const auto announced = [&] {
        log += program.readAllStandardError();
        return log.contains(appId) && log.contains(title);
    };
    QTRY_VERIFY_WITH_TIMEOUT(announced(), 20000);
    QCOMPARE(program.state(), QProcess::Running);
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
}

QTEST_MAIN(WaylandWindowTest)
#include "wayland_window_test.moc"

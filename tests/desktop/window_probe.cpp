// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// Shows the main window on the current platform and prints its layout in device pixels, then
// the device pixel ratio on a line "ratio R". Given a folder, it also saves the digit and grid
// pictures there (digit.png, grid.png). The HiDPI test runs it at a scale factor of 1.

#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>

#include "main_window/main_window.h"
#include "window_probe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    whirlomat::MainWindow window(whirlomat::monotonicClock());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 20000)) {
        std::fputs("the window was not shown\n", stderr);
        return 1;
    }
    using namespace whirlomat::testing;
    const QString text = formatLayout(deviceLayout(window)) +
                         QStringLiteral("ratio %1\n").arg(window.devicePixelRatioF());
    std::fputs(text.toUtf8().constData(), stdout);

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) {
        const QDir folder(arguments.at(1));
        if (!digitPicture(window).save(folder.filePath(QStringLiteral("digit.png"))) ||
            !gridPicture(window).save(folder.filePath(QStringLiteral("grid.png")))) {
            std::fputs("the pictures could not be saved\n", stderr);
            return 1;
        }
    }
    return 0;
}

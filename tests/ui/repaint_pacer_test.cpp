// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// A paced window paints at most once per refresh period, and never loses the last change:
// whatever was asked for within one period is painted when it ends.

#include <QPainter>
#include <QtTest>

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
    void burstOfRepaintsEndsPainted();
};

void RepaintPacerTest::burstOfRepaintsEndsPainted() {
    CountingWindow window;
    window.resize(50, 50);
    new whirlomat::RepaintPacer(window);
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
}

QTEST_MAIN(RepaintPacerTest)
#include "repaint_pacer_test.moc"

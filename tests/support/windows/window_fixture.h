// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Helpers for tests that drive the real main window: find its controls and timers, click, and type
// as a user does (one edit replacing the box's text). The window runs on a manual clock, so its
// timers tick only when a test ticks them: timer("Timer3")->tickNow().

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "main_window/main_window.h"
#include "manual_clock.h"
#include "toolkit/controls/caption_label.h"
#include "toolkit/controls/text_box.h"
#include "toolkit/timing/interval_timer.h"
#include "widget_lookup.h"

class WindowFixture {
protected:
    void openWindow() {
        window = std::make_unique<whirlomat::MainWindow>(clock);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void click(const char* name) { QTest::mouseClick(child(*window, name), Qt::LeftButton); }
    void choose(const char* menuItem) { child<QAction>(*window, menuItem)->trigger(); }
    // Replaces the box's text in one edit, as selecting all and typing or pasting does.
    void type(const char* box, const QString& text) {
        auto* edit = child<QLineEdit>(*window, box);
        edit->selectAll();
        edit->insert(text);
    }
    QString text(const char* box) { return child<QLineEdit>(*window, box)->text(); }
    whirlomat::IntervalTimer* timer(const char* name) {
        return child<whirlomat::IntervalTimer>(*window, name);
    }
    // Found by its name in the layout table, which only window_fixture.cpp reads, so that an
    // edit of the table rebuilds one file of the fixture and not every window test.
    whirlomat::CaptionLabel* cell(int i);
    QString cells() {
        QString digits;
        for (int i = 0; i < 5; ++i)
            digits += cell(i)->caption();
        return digits;
    }
    // "+" for each shown cell, "-" for each hidden one, from cell 0 to cell 4.
    QString cellsShown() {
        QString shown;
        for (int i = 0; i < 5; ++i)
            shown += cell(i)->isHidden() ? QLatin1Char('-') : QLatin1Char('+');
        return shown;
    }
    bool shown(const char* name) { return !child(*window, name)->isHidden(); }
    bool checked(const char* item) { return child<QAction>(*window, item)->isChecked(); }

    whirlomat::testing::ManualClock clock;  // outlives the window's timers
    std::unique_ptr<whirlomat::MainWindow> window;
};

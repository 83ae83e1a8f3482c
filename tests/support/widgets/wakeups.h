// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Counts the timer events an object gets, as an event filter installed on it: each one woke the
// program. A pacer with nothing left to do should get none.

#include <QEvent>
#include <QObject>

class Wakeups : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer)
            ++count;
        return false;
    }
};

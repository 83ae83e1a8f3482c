// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Counts the events of one type that an object gets, as an event filter installed on it: each
// timer event woke the program (a pacer with nothing left to do should get none), each paint
// event drew it.

#include <QEvent>
#include <QObject>

class EventCount : public QObject {
public:
    explicit EventCount(QEvent::Type type) : type_(type) {}

    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == type_ ? 1 : 0;
        return false;
    }

private:
    QEvent::Type type_;
};

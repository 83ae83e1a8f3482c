// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Work-around, needed on Qt 6.4, 6.8 and 6.11 (checked): Qt blinks a caret for as long as its box
// has the focus (6.8 and later follow a desktop's "no blinking", but know no timeout); this file
// can go when Qt stops the blinking by itself (as GNOME's gtk-cursor-blink-timeout does).
//
// A text box's caret blinks while someone works in it and stops, shown, after a while without
// input, as GNOME's text boxes do (gtk-cursor-blink-timeout): a blinking caret wakes the
// program and repaints twice a second for as long as the box keeps the focus. A key press, a
// click or a change of focus starts the blinking again.
//
// Qt takes a line edit's blink period only from the application-wide
// QStyleHints::cursorFlashTime, and only the line edit with the focus blinks. So the box with the
// focus stops its caret by setting that to 0 (which leaves the caret drawn), and puts the old
// value back on the next input, when it loses the focus, is hidden or goes away.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <chrono>

class QLineEdit;

namespace whirlomat {

class CaretBlinkTimeout : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{10'000};

    // Watches `box` and lives as its child.
    explicit CaretBlinkTimeout(QLineEdit& box, std::chrono::milliseconds timeout = kDefaultTimeout);
    ~CaretBlinkTimeout() override;

    // A new timeout counts from now if the box is waiting for one.
    void setTimeout(std::chrono::milliseconds timeout);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followInput(QEvent::Type type);
    void stop();
    void resume();

    QLineEdit& box_;
    // A child, so that it counts among the timers the box owns, which can wake the program.
    QTimer timeout_{this};
};

}  // namespace whirlomat

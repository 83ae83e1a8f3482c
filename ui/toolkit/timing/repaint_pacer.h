// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Holds a window's repaints to the refresh rate of its screen. Controls may change a thousand
// times a second (a countdown at 1 ms rewrites the number text and the product on every tick);
// painting and flushing the window each time costs far more than the change, and no screen shows
// more than one picture per refresh. A repaint asked for within one refresh period of the last one
// is made when that period ends, with everything that changed meanwhile.
//
// Work-around, needed on Qt 6.4, 6.8 and 6.11 (checked): Qt repaints and flushes a raster window
// for every update request, and paces only windows with OpenGL or texture children; this file can
// go when Qt holds repaints to the refresh rate.

#include <QBasicTimer>
#include <QObject>
#include <chrono>

class QWidget;

namespace whirlomat {

// How long one refresh lasts at the rate a screen reports, in hertz: 60 Hz for a rate no screen
// has (below 10 or above 1000, or none).
std::chrono::nanoseconds refreshPeriodAt(double rate);
// The same for the widget's screen.
std::chrono::nanoseconds refreshPeriodOf(const QWidget& widget);

class RepaintPacer : public QObject {
    Q_OBJECT
public:
    // Paces the given top-level window; owned by it.
    explicit RepaintPacer(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QWidget& window_;
    std::chrono::steady_clock::time_point lastRepaint_{};
    QBasicTimer nextRepaint_;
};

}  // namespace whirlomat

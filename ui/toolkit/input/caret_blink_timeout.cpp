// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "caret_blink_timeout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>

namespace whirlomat {

namespace {

// The flash time is the application's, so at most one box holds it at 0: the one with the focus.
const CaretBlinkTimeout* holder = nullptr;
int flashTimeBefore = 0;

}  // namespace

CaretBlinkTimeout::CaretBlinkTimeout(QLineEdit& box, std::chrono::milliseconds timeout)
    : QObject(&box), box_(box) {
    timeout_.setSingleShot(true);
    timeout_.setInterval(timeout);
    connect(&timeout_, &QTimer::timeout, this, &CaretBlinkTimeout::stop);
    box.installEventFilter(this);
}

// Runs among the box's children, after its line control (made before any child of ours could
// be), so no caret hears of the flash time put back.
CaretBlinkTimeout::~CaretBlinkTimeout() {
    resume();
}

void CaretBlinkTimeout::setTimeout(std::chrono::milliseconds timeout) {
    timeout_.setInterval(timeout);  // restarts a running timeout
}

bool CaretBlinkTimeout::eventFilter(QObject* watched, QEvent* event) {
    // A box whose QLineEdit part is already destroyed still gets its Hide and FocusOut. A flash
    // time changed now reaches its caret, which Qt after 6.4 (6.8 and 6.11, checked) tells its
    // dying line edit about: the destructor below puts it back once that caret is gone.
    if (watched == &box_ && qobject_cast<QLineEdit*>(watched))
        followInput(event->type());
    return false;
}

void CaretBlinkTimeout::followInput(QEvent::Type type) {
    switch (type) {
        case QEvent::FocusIn:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::InputMethod:
            resume();
            if (box_.hasFocus())
                timeout_.start();
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            timeout_.stop();
            resume();
            break;
        default:
            break;
    }
}

void CaretBlinkTimeout::stop() {
    QStyleHints* hints = QGuiApplication::styleHints();
    if (holder || !box_.hasFocus() || hints->cursorFlashTime() <= 0)
        return;
    holder = this;
    flashTimeBefore = hints->cursorFlashTime();
    hints->setCursorFlashTime(0);
}

void CaretBlinkTimeout::resume() {
    if (holder != this)
        return;
    holder = nullptr;
    QStyleHints* hints = QGuiApplication::styleHints();
    // Someone else has set it meanwhile: theirs stands.
    if (hints->cursorFlashTime() != 0)
        return;
    // -1 follows the desktop's setting again, as before unless the program had set its own.
    hints->setCursorFlashTime(-1);
    if (hints->cursorFlashTime() != flashTimeBefore)
        hints->setCursorFlashTime(flashTimeBefore);
}

}  // namespace whirlomat

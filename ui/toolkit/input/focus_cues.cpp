// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "focus_cues.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace whirlomat {

namespace {

// The window a widget belongs to; a menu belongs to the window it was opened from.
QWidget* ownerWindow(QWidget* widget) {
    QWidget* window = widget->window();
    while (window->windowType() == Qt::Popup && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

// Shift, Control and the like only change what the next key does. Alt counts: alone it opens the
// menus.
bool usesTheKeyboard(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
            return false;
        default:
            return true;
    }
}

}  // namespace

FocusCues::FocusCues(QWidget& window) : QObject(&window), window_(window) {
    // On the application, so that keys the windows' own filters take (F10, Enter) count too.
    qApp->installEventFilter(this);
}

namespace {

// Ours, beside Qt's attribute, which Qt 6.11 clears on every focus move that Tab or a shortcut did
// not make: the menu bar's, a swap's, the program's own.
constexpr char kShownProperty[] = "whirlomatFocusCuesShown";

}  // namespace

bool FocusCues::shown(const QWidget& control) {
    return control.window()->property(kShownProperty).toBool();
}

void FocusCues::setShown(QWidget& window, bool shown) {
    window.setAttribute(Qt::WA_KeyboardFocusChange, shown);
    if (window.property(kShownProperty).toBool() == shown)
        return;
    window.setProperty(kShownProperty, shown);
    if (QWidget* focused = window.focusWidget())
        focused->update();
}

bool FocusCues::eventFilter(QObject* watched, QEvent* event) {
    bool keyboard = false;
    switch (event->type()) {
        case QEvent::FocusIn:
            // Qt has just set or cleared its attribute for this move; the styles read ours.
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &window_)
                window_.setAttribute(Qt::WA_KeyboardFocusChange, shown(window_));
            return false;
        case QEvent::KeyPress:
            keyboard = usesTheKeyboard(*static_cast<QKeyEvent*>(event));
            if (!keyboard)
                return false;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            break;
        default:
            return false;
    }
    if (watched->isWidgetType() && ownerWindow(static_cast<QWidget*>(watched)) == &window_)
        setShown(window_, keyboard);
    return false;
}

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Focus cues follow the keyboard, as a browser's :focus-visible does: a window shows where its
// focus is only once the user works the keyboard in it, and a mouse press hides that again until
// the next key, so at first sight the window looks as it always has (docs/deliberate-ways.md). The
// focus itself never changes for it, and assistive technology hears of every focus move whether
// the cues are shown or not.
//
// Qt's styles read the window's Qt::WA_KeyboardFocusChange for their own focus drawing, so it
// follows the same state and they and the focus ring agree. Work-around, needed on Qt 6.4, 6.8 and
// 6.11 (checked): Qt sets that attribute on Tab and never clears it but when a window is shown
// (6.4, 6.8), or clears it on every focus move that Tab or a shortcut did not make, the menu bar's
// and the program's own included (6.11, QApplicationPrivate::setFocusWidget). So the state is
// kept here, and put back on the attribute at every focus change.

#include <QObject>

class QWidget;

namespace whirlomat {

class FocusCues : public QObject {
    Q_OBJECT
public:
    // Watches every key and mouse press that reaches `window` or a menu opened from it.
    explicit FocusCues(QWidget& window);

    // Whether the window that `control` belongs to shows where its focus is.
    static bool shown(const QWidget& control);
    static void setShown(QWidget& window, bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
};

}  // namespace whirlomat

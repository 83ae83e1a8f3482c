// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Focus cues follow the keyboard, as a browser's :focus-visible does: a window shows where its
// focus is only once the user works the keyboard in it, and a mouse press hides that again until
// the next key. The focus itself never changes for it, and assistive technology hears of every
// focus move whether the cues are shown or not.
//
// The state is the window's Qt::WA_KeyboardFocusChange, which Qt itself sets when Tab moves the
// focus and which its styles read for their own focus drawing, so they and the focus ring agree.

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

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Work-around, needed on Qt 6.4, 6.8 and 6.11 (checked, the same code in all three): Qt keeps the
// focus on hidden controls, moves it down the tab order when a button hides itself, clicks buttons
// with Enter only in dialogs, gives F10 no meaning and opens the menu bar from the keyboard only
// under styles that ask; each class here can go when Qt does what it does.
//
// What a keyboard user expects of a window's controls beyond Qt's defaults: nothing hidden keeps
// the key focus, a button that hides itself hands the focus to the partner shown in its place,
// Enter presses the focused button, and the menu bar opens from the keyboard.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <vector>

class QAbstractButton;
class QMenuBar;
class QWidget;

namespace whirlomat {

// Keeps the key focus off hidden controls. While `panel` is hidden no control inside it has the
// focus; when it is shown again the focus goes back to the control that had it if that one is
// still visible, else to the first visible control of `tabOrder`.
class HiddenFocusGuard : public QObject {
    Q_OBJECT
public:
    HiddenFocusGuard(QWidget& panel, std::vector<QWidget*> tabOrder);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dropFocusFromHidden(QWidget* now);
    void panelShownOrHidden(QEvent::Type type);

    QWidget& panel_;
    std::vector<QWidget*> tabOrder_;
    QPointer<QWidget> lastInPanel_;
};

// Two buttons on one place of which one is shown at a time: when the focused one hides itself,
// the other one takes the focus as it appears.
class FocusFollowsSwap : public QObject {
    Q_OBJECT
public:
    FocusFollowsSwap(QAbstractButton& first, QAbstractButton& second);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void waitForPartner(QAbstractButton& button, QAbstractButton& partner);

    QAbstractButton& first_;
    QAbstractButton& second_;
    QPointer<QWidget> waiting_;  // the partner that takes the focus when it is shown
};

// Return and the keypad's Enter click the focused button, as Space does; no button becomes a
// default button for that.
class EnterClicks : public QObject {
    Q_OBJECT
public:
    explicit EnterClicks(QObject* parent);
    void watch(QAbstractButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// F10 and a lone Alt, pressed and released, put the menu bar in keyboard mode with its first
// menu highlighted; the arrow keys, Enter and Escape then work as usual. No caption needs an
// access key for that.
class MenuBarKeys : public QObject {
    Q_OBJECT
public:
    explicit MenuBarKeys(QMenuBar& bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenuBar& bar_;
};

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "keyboard_focus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "toolkit/painting/base_style.h"

namespace whirlomat {

namespace {

bool takesTabFocus(const QWidget& widget) {
    return widget.isVisible() && widget.isEnabled() && (widget.focusPolicy() & Qt::TabFocus);
}

// A deliberate hide or show by the program, not the desktop minimising or restoring the window.
bool programmed(const QEvent& event) {
    return !event.spontaneous();
}

}  // namespace

// --- Hidden controls ---------------------------------------------------------------------------

HiddenFocusGuard::HiddenFocusGuard(QWidget& panel, std::vector<QWidget*> tabOrder)
    : QObject(&panel), panel_(panel), tabOrder_(std::move(tabOrder)) {
    panel.installEventFilter(this);
    // Qt gives the focus to a hidden control in more than one way (the menu bar hands it back
    // on leaving its keyboard mode, for one); whichever way it came, it goes again at once.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { dropFocusFromHidden(now); });
}

void HiddenFocusGuard::dropFocusFromHidden(QWidget* now) {
    if (!now || !panel_.isAncestorOf(now))
        return;
    if (now->isVisible())
        lastInPanel_ = now;
    else
        now->clearFocus();
}

bool HiddenFocusGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &panel_ && programmed(*event))
        panelShownOrHidden(event->type());
    return false;
}

void HiddenFocusGuard::panelShownOrHidden(QEvent::Type type) {
    QWidget* focused = panel_.window()->focusWidget();
    const bool focusInPanel = focused && panel_.isAncestorOf(focused);
    if (type == QEvent::Hide && panel_.isHidden() && focusInPanel) {
        // Qt would only look for a visible control to move it to, find none and leave it here.
        lastInPanel_ = focused;
        focused->clearFocus();
    } else if (type == QEvent::Show && !(focusInPanel && focused->isVisible())) {
        QWidget* target = lastInPanel_ && lastInPanel_->isVisible() && lastInPanel_->isEnabled()
                              ? lastInPanel_.data()
                              : nullptr;
        for (auto it = tabOrder_.begin(); !target && it != tabOrder_.end(); ++it)
            if (takesTabFocus(**it))
                target = *it;
        if (target)
            target->setFocus(Qt::OtherFocusReason);
    }
}

// --- Swapped partners ----------------------------------------------------------------------------

FocusFollowsSwap::FocusFollowsSwap(QAbstractButton& first, QAbstractButton& second)
    : QObject(&first), first_(first), second_(second) {
    first.installEventFilter(this);
    second.installEventFilter(this);
}

bool FocusFollowsSwap::eventFilter(QObject* watched, QEvent* event) {
    if (!programmed(*event))
        return false;
    QAbstractButton& button = watched == &first_ ? first_ : second_;
    QAbstractButton& partner = watched == &first_ ? second_ : first_;
    if (event->type() == QEvent::Hide && button.isHidden() &&
        button.window()->focusWidget() == &button) {
        if (partner.isVisible())
            partner.setFocus(Qt::OtherFocusReason);
        else
            waitForPartner(button, partner);
    } else if (event->type() == QEvent::Show && waiting_ == &button) {
        waiting_ = nullptr;
        if (!button.window()->focusWidget())
            button.setFocus(Qt::OtherFocusReason);
    }
    return false;
}

void FocusFollowsSwap::waitForPartner(QAbstractButton& button, QAbstractButton& partner) {
    // The partner is shown next. Until then no one has the focus, so it never stops on the
    // control after this one in the tab order on the way.
    waiting_ = &partner;
    button.clearFocus();
    // Should the partner stay hidden, the focus goes on in the tab order after all.
    QMetaObject::invokeMethod(
        this,
        [this, from = QPointer<QWidget>(&button)] {
            if (!waiting_ || !from || from->window()->focusWidget())
                return;
            waiting_ = nullptr;
            for (QWidget* next = from->nextInFocusChain(); next != from;
                 next = next->nextInFocusChain())
                if (takesTabFocus(*next)) {
                    next->setFocus(Qt::TabFocusReason);
                    break;
                }
        },
        Qt::QueuedConnection);
}

// --- Enter ---------------------------------------------------------------------------------------

EnterClicks::EnterClicks(QObject* parent) : QObject(parent) {}

void EnterClicks::watch(QAbstractButton& button) {
    button.installEventFilter(this);
}

bool EnterClicks::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // One press, one click: holding the key down does not repeat it.
    auto* button = static_cast<QAbstractButton*>(watched);
    if (!key->isAutoRepeat() && button->isVisible() && button->isEnabled())
        button->click();
    return true;
}

// --- Menu bar ------------------------------------------------------------------------------------

namespace {

// Qt's menu bar knows the keyboard mode but enters it only under styles that ask for it.
class MenuKeyNavigationStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    // The menu highlighted in keyboard mode is drawn as if pressed: some styles (Fusion) show
    // a menu bar selection only then, which would leave the keyboard user nothing to see.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() &&
            (item->state & State_Selected)) {
            QStyleOptionMenuItem pressed(*item);
            pressed.state |= State_Sunken;
            QProxyStyle::drawControl(element, &pressed, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

MenuBarKeys::MenuBarKeys(QMenuBar& bar) : QObject(&bar), bar_(bar) {
    auto* style = new MenuKeyNavigationStyle(newBaseStyle());
    style->setParent(&bar);
    bar.setStyle(style);
    qApp->installEventFilter(this);
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::NoModifier ||
        static_cast<QWidget*>(watched)->window() != bar_.window())
        return false;
    if (!key->isAutoRepeat()) {
        // F10 does what a lone Alt does: the menu bar watches its window for that. A key event
        // of a modifier key reports that modifier flipped, so this Alt reads as held down.
        QWidget* window = bar_.window();
        QKeyEvent altDown(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &altDown);
        QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &altUp);
    }
    return true;
}

}  // namespace whirlomat

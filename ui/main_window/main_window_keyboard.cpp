// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "main_window_keyboard.h"

#include <QMainWindow>
#include <QMenuBar>

#include "toolkit/input/focus_cues.h"
#include "toolkit/input/focus_ring.h"
#include "toolkit/input/keyboard_focus.h"

namespace whirlomat {

namespace {

// The controls that take the keyboard focus, in the order Tab visits them.
std::vector<QWidget*> tabOrderOf(const MainWindowControls& c) {
    return {c.countdownSlider,      c.countdownIntervalBox, c.spinButton, c.exitButton,
            c.spinIntervalBox,      c.autoSpinButton,       c.zeroButton, c.countdownButton,
            c.pauseCountdownButton, c.pauseAutoSpinButton,  c.numberBox,  c.productBox,
            c.multiplierBox};
}

}  // namespace

void setUpKeyboard(QMainWindow& window, const MainWindowControls& c) {
    const std::vector<QWidget*> tabOrder = tabOrderOf(c);
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    tabOrder.front()->setFocus();  // the first in the order has it when the window first shows
    new HiddenFocusGuard(*c.controlsPanel, tabOrder);
    new FocusFollowsSwap(*c.countdownButton, *c.pauseCountdownButton);
    new FocusFollowsSwap(*c.autoSpinButton, *c.pauseAutoSpinButton);
    new MenuBarKeys(*window.menuBar());
    new FocusCues(window);

    auto* enter = new EnterClicks(&window);
    auto* ring = new FocusRing(&window);
    ColourPanel* panel = c.controlsPanel;
    for (QWidget* control : tabOrder) {
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            enter->watch(*button);
        if (control == c.countdownSlider) {
            // The slider draws no ground of its own: its edge shows the panel behind it.
            ring->watch(*control, [panel] {
                return resolveColour(panel->backgroundColour(), panel->palette());
            });
        } else {
            ring->watch(*control);
        }
    }
}

}  // namespace whirlomat

#include "main_window_keyboard.h"

#include <QMainWindow>
#include <QMenuBar>

#include "../toolkit/keyboard_focus.h"

namespace whirlomat {

void setUpKeyboard(QMainWindow& window, const MainWindowControls& c) {
    const std::vector<QWidget*> tabOrder = mainWindowTabOrder(c);
    new HiddenFocusGuard(*c.frmControl, tabOrder);
    new FocusFollowsSwap(*c.cmdstart, *c.cmdPause);
    new FocusFollowsSwap(*c.cmdAuto, *c.CmdPauseAuto);
    new MenuBarKeys(*window.menuBar());

    auto* enter = new EnterClicks(&window);
    for (QWidget* control : tabOrder)
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            enter->watch(*button);
}

}  // namespace whirlomat

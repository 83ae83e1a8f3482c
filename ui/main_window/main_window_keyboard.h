// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The main window's keyboard behaviour: the tab order and the control that has the focus at
// start-up, focus kept off hidden controls, focus handed between the buttons that swap places,
// Enter on buttons, menus from F10 and Alt, the focus ring once the keyboard is used.

#include "main_window_controls.h"

namespace whirlomat {

void setUpKeyboard(QMainWindow& window, const MainWindowControls& c);

}  // namespace whirlomat

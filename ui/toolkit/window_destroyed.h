// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A window that another client destroys (XDestroyWindow, as `xdotool windowclose` does) takes no
// close event through Qt, which would go on running without any window. Watching for that ends
// the program as the window's close box does.

class QWidget;

namespace whirlomat {

// Ends the program (endProgramNow) when the X server reports `window`'s native window destroyed
// by someone else. Does nothing on other platforms.
void endProgramWhenDestroyedFromOutside(QWidget& window);

}  // namespace whirlomat

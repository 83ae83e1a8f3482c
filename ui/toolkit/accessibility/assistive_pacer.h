// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// What assistive technology is told of controls that change faster than anyone can follow. Qt
// tells it of every change of a label's caption or a text box's text at once, from inside the
// write: at 1 ms that is thousands of messages a second over the accessibility bus, which a screen
// reader falls minutes behind on while the whole desktop pays for them. For a paced control, Qt's
// own messages about its name and text are held back, and at the moments NotificationPace allows
// the pacer tells what changed since it last told, read from the control as it is then: its name,
// the text inserted and removed, the caret and the selection. A question from assistive
// technology is answered by Qt's interfaces, from the control as it is, as before; the control's
// change handlers run inside the write as before. Other messages (focus, showing, states) pass
// at once.
//
// Work-around: Qt sends an accessibility event for every change, at once; this file can go when
// Qt paces them itself. Qt has no setting for this: the pacer stands between Qt and its platform
// bridge as Qt's one accessibility update handler.

class QWidget;

namespace whirlomat {

// Paces what assistive technology is told of the widget's name and text, for as long as it lives.
void paceForAssistiveTechnology(QWidget& widget);

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// What assistive technology is told of controls that change faster than anyone can follow. Qt
// tells it of every change of a label's caption or a text box's text at once, from inside the
// write: at 1 ms that is thousands of messages a second over the accessibility bus, which a screen
// reader falls minutes behind on while the whole desktop pays for them, and the pieces of text
// that changed, which it reads out as fragments of a number. So a number is told at a person's pace
// (docs/deliberate-ways.md). For a paced control, Qt's own messages about its name and text are
// held back, and at the moments NotificationPace allows the pacer tells what changed since it last
// told, read from the control as it is then:
// - a text the program wrote (ProgramWrite) as the whole old text replaced by the whole new one,
//   with no caret move, once a second, and where the focus is no sooner than the last text told
//   can be said; a caption, twice a second;
// - the user's own edits, caret moves and selections as the text inserted and removed, the caret
//   and the selection, ten times a second.
// The focus comes first: when it moves, its message passes at once, the control that lost it
// drops its held caret and selection messages, and the one that gained it is told nothing for a
// period from then. A question from assistive technology is answered by Qt's interfaces, from the
// control as it is; the control's change handlers run inside the write as before. Other messages
// (showing, states) pass at once.
//
// Work-around, needed on Qt 6.4, 6.8 and 6.11 (checked): Qt sends an accessibility event for every
// change, at once (QAccessible::updateAccessibility), and its AT-SPI bridge paces nothing; this
// file can go when Qt paces them itself. Qt has no setting for this: the pacer stands between Qt
// and its platform bridge as Qt's one accessibility update handler. Qt 6.4 calls that handler only
// while assistive technology listens, 6.8 and later for every event; the pacer serves both.

#include <optional>

#include "whirlomat/tick_schedule.h"

class QWidget;

namespace whirlomat {

class TimerClock;

// Paces what assistive technology is told of the widget's name and text, for as long as it lives.
void paceForAssistiveTechnology(QWidget& widget);

// While it lives, changes to the paced widget's text are the program's writes, not the user's.
class ProgramWrite {
public:
    explicit ProgramWrite(QWidget& widget);
    ~ProgramWrite();
    ProgramWrite(const ProgramWrite&) = delete;
    ProgramWrite& operator=(const ProgramWrite&) = delete;

private:
    QWidget* previous_;
};

// For tests: the pacer reads `clock` instead of the program's monotonic clock. On a clock that
// arms no kernel timers it starts no timer of its own: the test moves its clock to the next
// notification's moment and tells what is due then.
void paceAssistiveTechnologyOn(TimerClock& clock);
std::optional<Nanoseconds> nextAssistiveNotification();
void tellAssistiveNotificationsDue();

}  // namespace whirlomat

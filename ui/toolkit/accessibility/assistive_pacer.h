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

#include <QAccessible>
#include <QBasicTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <optional>
#include <utility>

#include "toolkit/accessibility/notification_pace.h"
#include "whirlomat/tick_schedule.h"

class QWidget;

namespace whirlomat {

class TimerClock;

// Made once, by whoever makes the windows, before them: Qt's one accessibility update handler for
// as long as it lives. It reads the time from the clock it is made with: in the program the
// monotonic clock, since assistive technology lives in real time whatever clock the windows'
// timers run on, and the pacer waits on Qt's timers, which count on CLOCK_MONOTONIC. On a clock
// that arms no kernel timers it starts no timer of its own: the test that made it moves its clock
// to nextNotification() and calls tellDue(). Qt takes the handler as a plain function
// (QAccessible::installUpdateHandler), so the handler, paceForAssistiveTechnology() and
// ProgramWrite reach the live pacer through one static pointer (docs/deliberate-ways.md); a
// second pacer made while one lives is a fault of the program's own: it paces nothing, and debug
// builds say so.
class AssistivePacer final : public QObject, public QAccessible::ActivationObserver {
public:
    explicit AssistivePacer(TimerClock& clock);
    ~AssistivePacer() override;

    std::optional<Nanoseconds> nextNotification() const { return timerDue_; }
    // Tells every control's changes that are due by now, and waits for the next.
    void tellDue();

protected:
    void timerEvent(QTimerEvent* event) override;
    void accessibilityActiveChanged(bool active) override;

private:
    friend void paceForAssistiveTechnology(QWidget& widget);
    friend class ProgramWrite;

    struct Control {
        NotificationPace pace;
        unsigned held = 0;
        bool heldProgramWrite = false;  // the held text change includes a write by the program
        QString toldText;               // the text as assistive technology was last told it
    };

    void pace(QWidget& widget);
    // The widget whose text the program is writing, or none; returns the one before.
    QWidget* setProgramWriting(QWidget* widget) { return std::exchange(programWriting_, widget); }

    // Takes every message Qt sends to assistive technology.
    static void onUpdate(QAccessibleEvent* event);
    static QObject* objectOf(QAccessibleEvent& event);
    bool hold(QAccessibleEvent& event);
    void focusMoved(QObject* focused);
    void tell(QAccessibleEvent& event) const;
    void tellChanges(QWidget& widget, Control& control) const;
    void tellTextChange(QWidget& widget, const QString& before, const QString& after,
                        int cursor) const;
    void tellWholeText(QWidget& widget, const QString& before, const QString& after) const;
    void planTimer(Nanoseconds due, Nanoseconds now);

    static AssistivePacer* live_;
    TimerClock& clock_;
    QHash<QObject*, Control> controls_;
    QBasicTimer timer_;
    std::optional<Nanoseconds> timerDue_;
    QAccessible::UpdateHandler next_ = nullptr;
    QWidget* programWriting_ = nullptr;
    QPointer<QObject> focused_;
};

// Paces what assistive technology is told of the widget's name and text, for as long as it lives,
// by the pacer that lives as it is made; with none, it is not paced.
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

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "assistive_pacer.h"

#include <QAccessible>
#include <QBasicTimer>
#include <QHash>
#include <QPointer>
#include <QTimerEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "toolkit/accessibility/notification_pace.h"
#include "toolkit/timing/timer_clock.h"
#include "whirlomat/debug_report.h"
#include "whirlomat/tick_schedule.h"

namespace whirlomat {

namespace {

// What a held message was about, one bit each: what the pacer tells later.
enum Held : unsigned {
    kName = 1U << 0,
    kText = 1U << 1,
    kCaret = 1U << 2,
    kSelection = 1U << 3,
    kValue = 1U << 4,
    kVisibleData = 1U << 5,
};

unsigned heldKind(QAccessible::Event type) {
    switch (type) {
        case QAccessible::NameChanged:
            return kName;
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
            return kText;
        case QAccessible::TextCaretMoved:
            return kCaret;
        case QAccessible::TextSelectionChanged:
            return kSelection;
        case QAccessible::ValueChanged:
            return kValue;
        case QAccessible::VisibleDataChanged:
            return kVisibleData;
        default:
            return 0;
    }
}

using namespace std::chrono_literals;

// What the program keeps rewriting is told at a pace one can listen to. A text box, once a
// second: a screen reader only looks into it, asking back over the bus for each message, unless
// the user is in it. A caption, which it barely looks into, twice a second.
constexpr Nanoseconds kRewrittenTextPeriod = 1s;
constexpr Nanoseconds kCaptionPeriod = 500ms;
// Where the user is, the screen reader reads the whole number out, and speech queues each one
// behind the last: told sooner than it can be said, the listener falls ever further behind the
// count. espeak-ng at its usual rate takes up to 0.7 s a digit for a number said in words
// ("seventy-seven thousand seven hundred and seventy-seven" is 3.3 s).
constexpr Nanoseconds kSayingTimePerCharacter = 700ms;

Nanoseconds timeToSay(const QString& text) {
    return kSayingTimePerCharacter * text.size();
}

QString wholeText(QAccessibleTextInterface& text) {
    return text.text(0, text.characterCount());
}

}  // namespace

AssistivePacer* AssistivePacer::live_ = nullptr;

AssistivePacer::AssistivePacer(TimerClock& clock) : clock_(clock) {
    if (live_) {
        WHIRLOMAT_DEBUG_REPORT(
            "whirlomat: a second assistive pacer was made while one lives; it paces nothing\n");
        return;
    }
    live_ = this;
    next_ = QAccessible::installUpdateHandler(&AssistivePacer::onUpdate);
    QAccessible::installActivationObserver(this);
}

AssistivePacer::~AssistivePacer() {
    if (live_ != this)
        return;
    QAccessible::removeActivationObserver(this);
    QAccessible::installUpdateHandler(next_);
    live_ = nullptr;
}

void AssistivePacer::pace(QWidget& widget) {
    // A control is paced from its construction on, while its text is still empty.
    controls_.insert(&widget, Control{});
    connect(&widget, &QObject::destroyed, this, [this](QObject* gone) { controls_.remove(gone); });
}

void AssistivePacer::onUpdate(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus)
        live_->focusMoved(objectOf(*event));
    if (!live_->hold(*event))
        live_->tell(*event);
}

QObject* AssistivePacer::objectOf(QAccessibleEvent& event) {
    if (QObject* object = event.object())
        return object;
    QAccessibleInterface* iface = event.accessibleInterface();
    return iface ? iface->object() : nullptr;
}

// A screen reader takes a caret or text message of a control that comes before the control's
// focus message as the focus already being there, and announces nothing when the focus message
// follows. So the newly focused control is told nothing for a period, and what the control that
// lost the focus held about its caret and selection, which no one follows any more, is dropped;
// its text and name stay held, so that their final values are still told.
void AssistivePacer::focusMoved(QObject* focused) {
    const Nanoseconds now = clock_.now();
    if (focused_ && focused_ != focused)
        if (const auto left = controls_.find(focused_.data()); left != controls_.end())
            left->held &= ~(kCaret | kSelection);
    focused_ = focused;
    const auto control = controls_.find(focused);
    if (control == controls_.end())
        return;
    control->held &= ~(kCaret | kSelection);
    control->pace.restartAt(now);
    if (const auto due = control->pace.due())
        planTimer(*due, now);
}

bool AssistivePacer::hold(QAccessibleEvent& event) {
    const unsigned kind = heldKind(event.type());
    if (!kind || event.child() >= 0)
        return false;
    QObject* object = objectOf(event);
    const auto control = controls_.find(object);
    if (control == controls_.end())
        return false;
    // A program write leaves the caret where the user left it, or at the start of a box no one is
    // in: nothing to tell.
    const bool byProgram = object == programWriting_;
    if (byProgram && (kind & (kCaret | kSelection)))
        return true;
    control->held |= kind;
    Nanoseconds period = NotificationPace::kPeriod;
    if (byProgram && kind == kText) {
        control->heldProgramWrite = true;
        period = kRewrittenTextPeriod;
        if (object == focused_)
            period = std::max(period, timeToSay(control->toldText));
    } else if (kind == kName) {
        period = kCaptionPeriod;
    }
    const Nanoseconds now = clock_.now();
    planTimer(control->pace.changed(now, period), now);
    return true;
}

void AssistivePacer::tell(QAccessibleEvent& event) const {
    if (next_) {
        next_(&event);
        return;
    }
    // Qt hands a message to its platform bridge only while no update handler is installed.
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(&event);
    QAccessible::installUpdateHandler(self);
}

void AssistivePacer::planTimer(Nanoseconds due, Nanoseconds now) {
    if (timerDue_ && *timerDue_ <= due)
        return;
    timerDue_ = due;
    // On a test's clock, the test says when the moment has come.
    if (!clock_.armsKernelTimers())
        return;
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(std::max(due - now, Nanoseconds{}));
    timer_.start(static_cast<int>(wait.count()), Qt::PreciseTimer, this);
}

void AssistivePacer::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    tellDue();
}

void AssistivePacer::tellDue() {
    timer_.stop();
    timerDue_.reset();
    const Nanoseconds now = clock_.now();
    std::optional<Nanoseconds> next;
    for (auto control = controls_.begin(); control != controls_.end(); ++control) {
        if (control->pace.notifyDue(now))
            tellChanges(*static_cast<QWidget*>(control.key()), *control);
        if (const auto due = control->pace.due(); due && (!next || *due < *next))
            next = due;
    }
    if (next)
        planTimer(*next, now);
}

// Told as it is now: what the control holds is what assistive technology reads when it asks.
void AssistivePacer::tellChanges(QWidget& widget, Control& control) const {
    const unsigned held = std::exchange(control.held, 0U);
    const bool programWrote = std::exchange(control.heldProgramWrite, false);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&widget);
    if (!iface || !QAccessible::isActive())
        return;
    QAccessibleTextInterface* text = iface->textInterface();
    if ((held & kText) && text) {
        const QString now = wholeText(*text);
        if (programWrote)
            tellWholeText(widget, control.toldText, now);
        else
            tellTextChange(widget, control.toldText, now, text->cursorPosition());
        control.toldText = now;
    }
    if ((held & kCaret) && text) {
        QAccessibleTextCursorEvent caret(&widget, text->cursorPosition());
        tell(caret);
    }
    if ((held & kSelection) && text) {
        int start = -1;
        int end = -1;
        if (text->selectionCount() > 0)
            text->selection(0, &start, &end);
        QAccessibleTextSelectionEvent selection(&widget, start, end);
        tell(selection);
    }
    if (held & kName) {
        QAccessibleEvent name(&widget, QAccessible::NameChanged);
        tell(name);
    }
    if ((held & kValue) && iface->valueInterface()) {
        QAccessibleValueChangeEvent value(&widget, iface->valueInterface()->currentValue());
        tell(value);
    }
    if (held & kVisibleData) {
        QAccessibleEvent visible(&widget, QAccessible::VisibleDataChanged);
        tell(visible);
    }
}

// Tells the change from `before` to `after` as the one stretch between what they share at the
// start and at the end: a digit counted down is one character replaced, a key typed one inserted.
void AssistivePacer::tellTextChange(QWidget& widget, const QString& before, const QString& after,
                                    int cursor) const {
    if (before == after)
        return;
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const int at = static_cast<int>(head);
    const QString removed = before.mid(head, before.size() - head - tail);
    const QString inserted = after.mid(head, after.size() - head - tail);
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent change(&widget, at, inserted);
        change.setCursorPosition(cursor);
        tell(change);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent change(&widget, at, removed);
        change.setCursorPosition(cursor);
        tell(change);
    } else {
        QAccessibleTextUpdateEvent change(&widget, at, removed, inserted);
        change.setCursorPosition(cursor);
        tell(change);
    }
}

// A number read out whole: the piece of it that changed means nothing to a listener.
void AssistivePacer::tellWholeText(QWidget& widget, const QString& before,
                                   const QString& after) const {
    if (before == after)
        return;
    QAccessibleTextUpdateEvent change(&widget, 0, before, after);
    tell(change);
}

// While nobody listens, Qt sends no messages and the controls change untold: what is told
// starts again from what they show when someone comes.
void AssistivePacer::accessibilityActiveChanged(bool active) {
    if (!active)
        return;
    for (auto control = controls_.begin(); control != controls_.end(); ++control) {
        control->held = 0;
        control->heldProgramWrite = false;
        QAccessibleInterface* iface =
            QAccessible::queryAccessibleInterface(static_cast<QWidget*>(control.key()));
        if (QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr)
            control->toldText = wholeText(*text);
    }
}

void paceForAssistiveTechnology(QWidget& widget) {
    if (AssistivePacer::live_)
        AssistivePacer::live_->pace(widget);
}

ProgramWrite::ProgramWrite(QWidget& widget)
    : previous_(AssistivePacer::live_ ? AssistivePacer::live_->setProgramWriting(&widget)
                                      : nullptr) {}

ProgramWrite::~ProgramWrite() {
    if (AssistivePacer::live_)
        AssistivePacer::live_->setProgramWriting(previous_);
}

}  // namespace whirlomat

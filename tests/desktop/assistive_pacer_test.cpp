// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// What assistive technology is told of text boxes and captions, and when, on the manual clock:
// each row acts on real controls at given moments, as the program and a user do, and compares
// every message that reaches the platform's bridge (a recording handler installed before the
// pacer, which hands on what it tells) with the messages expected, each with its moment. Qt hands
// on messages only while its AT-SPI bridge is on: the test runs under Xvfb with the AT-SPI bus
// (at_spi_session.sh, run_under.py), never offscreen.

#include <QAccessible>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "event_count.h"
#include "manual_clock.h"
#include "toolkit/accessibility/assistive_pacer.h"
#include "toolkit/controls/caption_label.h"
#include "toolkit/controls/text_box.h"
#include "widget_lookup.h"

using namespace std::chrono_literals;
using whirlomat::Nanoseconds;

namespace {

enum class Act {
    Write,             // the program writes the text into a text box
    Type,              // the user types the text
    Keys,              // the user presses the keys, a key sequence such as "Shift+Home"
    Focus,             // the focus moves to the control
    Caption,           // the program sets the caption of the label
    Describe,          // the program sets the control's accessible description
    SendNameOfWidget,  // Qt tells that the control's name changed, naming its interface
    SendVisibleData,   // Qt tells that what the control shows changed
    SendValue,         // Qt tells that the control's value changed
    Slide,             // the user moves the slider to the value
    Listen,            // assistive technology starts listening after none did
    Destroy,           // the control goes
};

struct Step {
    int ms;
    Act act;
    const char* control;  // "box" and "other" are text boxes, "caption" a caption label,
                          // "plain" a line edit of Qt's, not paced, and "slider" one of
                          // Qt's, paced
    std::string text = {};
};

using Script = std::vector<Step>;

// The messages of every row's controls; the window's own are left out.
const QStringList kRecordedControls = {QStringLiteral("box"), QStringLiteral("other"),
                                       QStringLiteral("caption"), QStringLiteral("plain"),
                                       QStringLiteral("slider")};

struct Recorder {
    whirlomat::testing::ManualClock clock;
    const whirlomat::TimerClock* reading = &clock;  // the pacer's clock
    Nanoseconds start{};
    QStringList heard;
};
Recorder* recorder = nullptr;

QObject* objectOf(QAccessibleEvent& event) {
    if (event.object())
        return event.object();
    QAccessibleInterface* iface = event.accessibleInterface();
    return iface ? iface->object() : nullptr;
}

QString describe(QAccessibleEvent& event) {
    switch (event.type()) {
        case QAccessible::Focus:
            return QStringLiteral("focus");
        case QAccessible::TextInserted: {
            auto& inserted = static_cast<QAccessibleTextInsertEvent&>(event);
            return QStringLiteral("insert @%1 \"%2\" caret %3")
                .arg(inserted.changePosition())
                .arg(inserted.textInserted())
                .arg(inserted.cursorPosition());
        }
        case QAccessible::TextRemoved: {
            auto& removed = static_cast<QAccessibleTextRemoveEvent&>(event);
            return QStringLiteral("remove @%1 \"%2\" caret %3")
                .arg(removed.changePosition())
                .arg(removed.textRemoved())
                .arg(removed.cursorPosition());
        }
        case QAccessible::TextUpdated: {
            auto& updated = static_cast<QAccessibleTextUpdateEvent&>(event);
            return QStringLiteral("update @%1 \"%2\" to \"%3\" caret %4")
                .arg(updated.changePosition())
                .arg(updated.textRemoved(), updated.textInserted())
                .arg(updated.cursorPosition());
        }
        case QAccessible::TextCaretMoved:
            return QStringLiteral("caret %1")
                .arg(static_cast<QAccessibleTextCursorEvent&>(event).cursorPosition());
        case QAccessible::TextSelectionChanged: {
            auto& selection = static_cast<QAccessibleTextSelectionEvent&>(event);
            return QStringLiteral("selection %1-%2")
                .arg(selection.selectionStart())
                .arg(selection.selectionEnd());
        }
        case QAccessible::NameChanged: {
            // A screen reader asks for the name when told it changed: what it hears is the name
            // at that moment.
            return QStringLiteral("name \"%1\"")
                .arg(event.accessibleInterface()->text(QAccessible::Name));
        }
        case QAccessible::DescriptionChanged:
            return QStringLiteral("description");
        case QAccessible::ValueChanged:
            return QStringLiteral("value %1")
                .arg(static_cast<QAccessibleValueChangeEvent&>(event).value().toString());
        case QAccessible::VisibleDataChanged:
            return QStringLiteral("visible data");
        default:
            return {};
    }
}

void record(QAccessibleEvent* event) {
    QObject* object = objectOf(*event);
    if (!recorder || !object || !kRecordedControls.contains(object->objectName()))
        return;
    const QString what = describe(*event);
    if (what.isEmpty())
        return;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(recorder->reading->now() -
                                                                          recorder->start);
    recorder->heard << QStringLiteral("%1 %2 %3").arg(ms.count()).arg(object->objectName(), what);
}

}  // namespace

Q_DECLARE_METATYPE(Script)

class AssistivePacerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toldAtAPersonsPace_data();
    void toldAtAPersonsPace();
    void onTheProgramsClockToldWhenDue();
    void goesLeavingQtAsItFoundIt();
    void aSecondPacerPacesNothing();

private:
    void openWindow();
    void run(const Script& script);
    void tellWhatIsDueBy(Nanoseconds moment);
    void perform(const Step& step);
    QWidget& control(const char* name) const;

    Recorder recorder_;
    std::optional<whirlomat::AssistivePacer> pacer_;
    std::unique_ptr<QWidget> window_;
};

void AssistivePacerTest::initTestCase() {
    // Installed before the pacer, this handler is the one the pacer hands its messages on to,
    // as it hands them to the platform's bridge in the program.
    QAccessible::installUpdateHandler(&record);
    recorder = &recorder_;
    // Qt's bridge comes on once it has reached the AT-SPI bus.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
}

// Each test has a pacer of its own on the manual clock, and a window made after it, whose controls
// it paces.
void AssistivePacerTest::init() {
    pacer_.emplace(recorder_.clock);
    recorder_.reading = &recorder_.clock;
    openWindow();
    // Every row starts long after the last: whatever came before is told and forgotten.
    recorder_.clock.advance(1h);
    tellWhatIsDueBy(recorder_.clock.now());
    QVERIFY(!pacer_->nextNotification());
    recorder_.start = recorder_.clock.now();
    recorder_.heard.clear();
}

// The window goes before its pacer, as in the program.
void AssistivePacerTest::cleanup() {
    window_.reset();
    pacer_.reset();
}

void AssistivePacerTest::openWindow() {
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    // Takes the focus when the window is activated, so that the rows move it where they say.
    auto* start = new QPushButton(QStringLiteral("Start"), window_.get());
    layout->addWidget(start);
    for (const char* name : {"box", "other"}) {
        auto* box = new whirlomat::TextBox(window_.get());
        box->setObjectName(QLatin1String(name));
        layout->addWidget(box);
    }
    auto* caption = new whirlomat::CaptionLabel(window_.get());
    caption->setObjectName(QStringLiteral("caption"));
    layout->addWidget(caption);
    auto* plain = new QLineEdit(window_.get());
    plain->setObjectName(QStringLiteral("plain"));
    layout->addWidget(plain);
    auto* slider = new QSlider(Qt::Horizontal, window_.get());
    slider->setObjectName(QStringLiteral("slider"));
    whirlomat::paceForAssistiveTechnology(*slider);
    layout->addWidget(slider);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    start->setFocus();
}

QWidget& AssistivePacerTest::control(const char* name) const {
    return *child(*window_, name);
}

// As the pacer's timer fires in the program: at each moment it falls due, one after another.
void AssistivePacerTest::tellWhatIsDueBy(Nanoseconds moment) {
    for (int told = 0; told < 10000; ++told) {
        const auto due = pacer_->nextNotification();
        if (!due || *due > moment)
            break;
        recorder_.clock.set(std::max(*due, recorder_.clock.now()));
        pacer_->tellDue();
    }
    recorder_.clock.set(std::max(moment, recorder_.clock.now()));
}

// What falls due at a step's moment is told before the step acts.
void AssistivePacerTest::run(const Script& script) {
    for (const Step& step : script) {
        tellWhatIsDueBy(recorder_.start + std::chrono::milliseconds(step.ms));
        perform(step);
    }
    tellWhatIsDueBy(recorder_.clock.now() + 1min);
    QVERIFY2(!pacer_->nextNotification(), "nothing waits once everything is told");
}

void AssistivePacerTest::perform(const Step& step) {
    QWidget& widget = control(step.control);
    const QString text = QString::fromStdString(step.text);
    switch (step.act) {
        case Act::Write:
            static_cast<whirlomat::TextBox&>(widget).write(text);
            break;
        case Act::Type:
            QTest::keyClicks(&widget, text);
            break;
        case Act::Keys:
            QTest::keySequence(&widget, QKeySequence(text));
            break;
        case Act::Focus:
            widget.setFocus(Qt::TabFocusReason);
            break;
        case Act::Caption:
            static_cast<whirlomat::CaptionLabel&>(widget).setCaption(text);
            break;
        case Act::Describe:
            widget.setAccessibleDescription(text);
            break;
        case Act::SendNameOfWidget: {
            QAccessibleEvent name(QAccessible::queryAccessibleInterface(&widget),
                                  QAccessible::NameChanged);
            QAccessible::updateAccessibility(&name);
            break;
        }
        case Act::SendVisibleData: {
            QAccessibleEvent visible(&widget, QAccessible::VisibleDataChanged);
            QAccessible::updateAccessibility(&visible);
            break;
        }
        case Act::Slide:
            static_cast<QSlider&>(widget).setValue(text.toInt());
            break;
        case Act::SendValue: {
            QAccessibleValueChangeEvent value(&widget, text.toInt());
            QAccessible::updateAccessibility(&value);
            break;
        }
        case Act::Listen:
            // As the bridge says it when a screen reader comes: Qt 6.11 tells only a change.
            QAccessible::setActive(false);
            QAccessible::setActive(true);
            break;
        case Act::Destroy:
            delete &widget;
            break;
    }
}

void AssistivePacerTest::toldAtAPersonsPace_data() {
    QTest::addColumn<Script>("script");
    QTest::addColumn<QStringList>("heard");

    // The program counts down once every 300 ms in a box no one is in.
    Script countdown;
    for (int step = 0; step <= 8; ++step)
        countdown.push_back({step * 300, Act::Write, "box", "000" + std::to_string(20 - step)});
    // Written away and back within a second: nothing new to tell.
    countdown.push_back({3100, Act::Write, "box", "00099"});
    countdown.push_back({3200, Act::Write, "box", "00012"});
    QTest::newRow("the program's writes: whole texts, once a second, the last one told")
        << countdown
        << strings({"0 box update @0 \"\" to \"00020\" caret 5",
                    "1000 box update @0 \"00020\" to \"00017\" caret 5",
                    "2000 box update @0 \"00017\" to \"00014\" caret 5",
                    "3000 box update @0 \"00014\" to \"00012\" caret 5"});

    // The text told last is what a screen reader is still saying, at 0.7 s a character; a
    // second is the least.
    QTest::newRow("where the focus is, a write waits until the last text told can be said")
        << Script{{0, Act::Write, "box", "12345"},
                  {0, Act::Write, "other", "12345"},
                  {10, Act::Focus, "box"},
                  {20, Act::Write, "box", "12344"},
                  {20, Act::Write, "other", "12344"},
                  {30, Act::Write, "box", "12343"},
                  {30, Act::Write, "other", "12343"},
                  {4000, Act::Write, "box", "1"},
                  {7100, Act::Write, "box", "2"}}
        << strings({"0 box update @0 \"\" to \"12345\" caret 5",
                    "0 other update @0 \"\" to \"12345\" caret 5", "10 box focus",
                    "1000 other update @0 \"12345\" to \"12343\" caret 5",
                    "3510 box update @0 \"12345\" to \"12343\" caret 5",
                    "7010 box update @0 \"12343\" to \"1\" caret 1",
                    "8010 box update @0 \"1\" to \"2\" caret 1"});

    Script captions;
    for (int step = 0; step <= 12; ++step)
        captions.push_back({step * 70, Act::Caption, "caption", std::to_string(step % 10)});
    QTest::newRow("a caption, twice a second, the last one told")
        << captions
        << strings({"0 caption name \"0\"", "500 caption name \"7\"", "1000 caption name \"2\""});
    QTest::newRow("a name Qt tells by the control's interface is paced as the control's")
        << Script{{0, Act::Caption, "caption", "1"}, {100, Act::SendNameOfWidget, "caption"}}
        << strings({"0 caption name \"1\"", "500 caption name \"1\""});

    // Tab selects all of the box before Qt tells of the focus: that selection goes untold, and
    // End's is the first. A selection's message tells its caret too.
    QTest::newRow("the user's typing: what changed, with the caret, ten times a second")
        << Script{{0, Act::Write, "box", "12"},           {1000, Act::Focus, "box"},
                  {1200, Act::Keys, "box", "End"},        {1210, Act::Type, "box", "3"},
                  {1250, Act::Type, "box", "4"},          {1400, Act::Keys, "box", "Backspace"},
                  {1600, Act::Keys, "box", "Shift+Home"}, {1800, Act::Type, "box", "9"},
                  {2000, Act::Keys, "box", "Home"},       {2010, Act::Type, "box", "8"}}
        << strings({"0 box update @0 \"\" to \"12\" caret 2", "1000 box focus",
                    "1200 box selection -1--1", "1300 box insert @2 \"34\" caret 4",
                    "1300 box caret 4", "1400 box remove @3 \"4\" caret 3", "1400 box caret 3",
                    "1600 box selection 0-3", "1800 box update @0 \"123\" to \"9\" caret 1",
                    "1800 box caret 1", "1800 box selection -1--1", "2000 box caret 0",
                    "2100 box insert @0 \"8\" caret 1", "2100 box caret 1"});

    // A key typed and taken back within a period leaves the text as it was told: only the caret
    // moved. A digit typed beside the same digit is told where the two texts part; the caret is
    // told where it is when the change is told.
    QTest::newRow("an edit inside the text: the one stretch that changed")
        << Script{{0, Act::Write, "box", "1234"},
                  {100, Act::Focus, "box"},
                  {300, Act::Keys, "box", "Home, Right, Right"},
                  {500, Act::Keys, "box", "Backspace"},
                  {700, Act::Type, "box", "55"},
                  {750, Act::Type, "box", "7"},
                  {760, Act::Keys, "box", "Backspace"},
                  {900, Act::Type, "box", "3"},
                  {1100, Act::Keys, "box", "Backspace"},
                  {1300, Act::Keys, "box", "Shift+Left"},
                  {1310, Act::Type, "box", "8"},
                  {1320, Act::Keys, "box", "Home"}}
        << strings({"0 box update @0 \"\" to \"1234\" caret 4", "100 box focus", "300 box caret 2",
                    "300 box selection -1--1", "500 box remove @1 \"2\" caret 1", "500 box caret 1",
                    "700 box insert @1 \"55\" caret 3", "700 box caret 3", "800 box caret 3",
                    "900 box insert @4 \"3\" caret 4", "900 box caret 4",
                    "1100 box remove @4 \"3\" caret 3", "1100 box caret 3",
                    "1300 box selection 2-3", "1400 box update @2 \"5\" to \"8\" caret 0",
                    "1400 box caret 0", "1400 box selection -1--1"});

    // The control that gains the focus is told nothing for a period; the one that lost it drops
    // its caret, which nobody follows any more, and still tells its text.
    QTest::newRow("the focus comes first")
        << Script{{0, Act::Write, "box", "5"},     {100, Act::Focus, "box"},
                  {300, Act::Keys, "box", "End"},  {350, Act::Type, "box", "6"},
                  {360, Act::Keys, "box", "Left"}, {370, Act::Focus, "other"},
                  {380, Act::Type, "other", "7"}}
        << strings({"0 box update @0 \"\" to \"5\" caret 1", "100 box focus",
                    "300 box selection -1--1", "370 other focus", "400 box insert @1 \"6\" caret 1",
                    "470 other insert @0 \"7\" caret 1", "470 other caret 1"});

    QTest::newRow("what is not paced passes at once")
        << Script{{0, Act::Write, "box", "1"},
                  {0, Act::Type, "plain", "1"},
                  {10, Act::Type, "plain", "2"},
                  {20, Act::Write, "box", "2"},
                  {30, Act::Describe, "box", "the number"}}
        << strings({"0 box update @0 \"\" to \"1\" caret 1", "0 plain insert @0 \"1\" caret 1",
                    "0 plain caret 1", "10 plain insert @1 \"2\" caret 2", "10 plain caret 2",
                    "30 box description", "1000 box update @0 \"1\" to \"2\" caret 1"});

    // A text box has no value: a value message about it has nothing to tell, even alone.
    QTest::newRow("what a control shows, at the pace of the user's changes")
        << Script{{0, Act::SendVisibleData, "box"},
                  {50, Act::SendVisibleData, "box"},
                  {300, Act::SendValue, "box", "5"}}
        << strings({"0 box visible data", "100 box visible data"});

    QTest::newRow("a value, at the pace of the user's changes")
        << Script{{0, Act::Slide, "slider", "1"},
                  {30, Act::Slide, "slider", "2"},
                  {60, Act::Slide, "slider", "3"}}
        << strings({"0 slider value 1", "100 slider value 3"});

    QTest::newRow("someone starts listening: told from what the controls show then")
        << Script{{0, Act::Write, "box", "111"},
                  {10, Act::Write, "box", "222"},
                  {20, Act::Listen, "box"},
                  {2000, Act::Write, "box", "333"}}
        << strings({"0 box update @0 \"\" to \"111\" caret 3",
                    "2000 box update @0 \"222\" to \"333\" caret 3"});
    // What the user typed and the program wrote before are forgotten with what was held: typing
    // after is told as typing, even before the moment the write had planned.
    for (const int typedMs : {2000, 500}) {
        const int toldMs = std::max(typedMs, 1000);
        QTest::addRow("someone starts listening: nothing held from before is told, typing at %d",
                      typedMs)
            << Script{{0, Act::Type, "box", "1"},
                      {10, Act::Type, "box", "2"},
                      {15, Act::Write, "box", "7"},
                      {20, Act::Listen, "box"},
                      {typedMs, Act::Type, "box", "3"}}
            << QStringList{QStringLiteral("0 box insert @0 \"1\" caret 1"),
                           QStringLiteral("0 box caret 1"),
                           QStringLiteral("%1 box insert @0 \"3\" caret 1").arg(toldMs),
                           QStringLiteral("%1 box caret 1").arg(toldMs)};
    }

    // Not the focused one: where the focus goes from a control that goes is Qt's to choose, and
    // its choice has changed between releases.
    QTest::newRow("a control that goes with a change held is forgotten")
        << Script{{0, Act::Write, "other", "1"},
                  {10, Act::Write, "other", "2"},
                  {30, Act::Destroy, "other"}}
        << strings({"0 other update @0 \"\" to \"1\" caret 1"});
}

void AssistivePacerTest::toldAtAPersonsPace() {
    QFETCH(Script, script);
    QFETCH(QStringList, heard);
    run(script);
    if (recorder_.heard != heard)
        qInfo().noquote() << "heard:" << recorder_.heard.join(QStringLiteral("; "));
    QCOMPARE(recorder_.heard, heard);
}

// On the program's clock the pacer waits on a timer of its own: what it holds is told once its
// moment has come, and not before.
void AssistivePacerTest::onTheProgramsClockToldWhenDue() {
    // A control is paced by the pacer that lives when it is made: the window is made again.
    cleanup();
    whirlomat::TimerClock& clock = whirlomat::monotonicClock();
    pacer_.emplace(clock);
    recorder_.reading = &clock;
    openWindow();
    // Whatever showing the window held is told before the first change.
    QTRY_VERIFY(!pacer_->nextNotification());
    recorder_.start = clock.now();
    recorder_.heard.clear();
    QWidget& box = control("box");
    EventCount wakeups(QEvent::Timer);
    pacer_->installEventFilter(&wakeups);
    // The first change after a quiet while is told as soon as the program is back in its event
    // loop; the next one, a period after the first.
    QTest::keyClicks(&box, QStringLiteral("1"));
    QTRY_COMPARE(recorder_.heard.size(), 2);
    QTest::keyClicks(&box, QStringLiteral("2"));
    QTRY_COMPARE(recorder_.heard.size(), 4);
    // With everything told, the pacer leaves the program asleep.
    const int wakeupsBefore = wakeups.count;
    QTest::qWait(300);
    QCOMPARE(wakeups.count, wakeupsBefore);
    const auto msOf = [this](int line) {
        return recorder_.heard.at(line).section(u' ', 0, 0).toInt();
    };
    QCOMPARE(recorder_.heard.at(2).section(u' ', 1), QStringLiteral("box insert @1 \"2\" caret 2"));
    QVERIFY2(msOf(2) >= msOf(0) + 100, qPrintable(recorder_.heard.join(QStringLiteral("; "))));
}

// The pacer goes after the windows: Qt's messages go to the bridge again (here, the recording
// handler), a listener coming later finds no pacer to call, and a pacer made after it paces
// afresh.
void AssistivePacerTest::goesLeavingQtAsItFoundIt() {
    cleanup();
    const QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler(&record);
    QVERIFY2(handler == &record, "Qt's messages still go to the pacer that went");
    QAccessible::setActive(true);

    init();
    run({{0, Act::Write, "box", "1"}, {10, Act::Write, "box", "2"}});
    QCOMPARE(recorder_.heard, strings({"0 box update @0 \"\" to \"1\" caret 1",
                                       "1000 box update @0 \"1\" to \"2\" caret 1"}));
}

// A second pacer made while one lives is a fault of the program's own (debug builds say so on
// standard error): the first paces every control, those made while the second lives too, and is
// still Qt's handler once the second has gone.
void AssistivePacerTest::aSecondPacerPacesNothing() {
    whirlomat::testing::ManualClock secondsClock;
    std::optional<whirlomat::AssistivePacer> second;
    second.emplace(secondsClock);
    window_.reset();
    openWindow();
    tellWhatIsDueBy(recorder_.clock.now() + 1h);
    recorder_.start = recorder_.clock.now();
    recorder_.heard.clear();
    run({{0, Act::Write, "box", "1"}, {10, Act::Write, "box", "2"}});
    QVERIFY(!second->nextNotification());
    second.reset();
    run({{120000, Act::Write, "box", "3"}, {120010, Act::Write, "box", "4"}});
    QCOMPARE(recorder_.heard, strings({"0 box update @0 \"\" to \"1\" caret 1",
                                       "1000 box update @0 \"1\" to \"2\" caret 1",
                                       "120000 box update @0 \"2\" to \"3\" caret 1",
                                       "121000 box update @0 \"3\" to \"4\" caret 1"}));
}

QTEST_MAIN(AssistivePacerTest)
#include "assistive_pacer_test.moc"

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The main window from the keyboard: where the focus goes after each key and each change of
// what is shown, what Enter and Space press, how the menus open without access keys, and that
// the focus ring shows only once the keyboard is used and then stands out in every colour scheme.

#include <QMenuBar>
#include <QSignalSpy>

#include "expected_main_window.h"
#include "focus_ring_probe.h"
#include "main_window/main_window_layout.h"
#include "toolkit/input/focus_cues.h"
#include "toolkit/input/focus_ring.h"
#include "window_fixture.h"

namespace {

// Focus "" is no control at all: keys then reach only the window.
const QString kNoFocus;

const char* const kButtons[] = {"cmdstart",     "cmdPause", "cmdSpin", "cmdAuto",
                                "CmdPauseAuto", "cmdClear", "cmdExit"};

// The controls that take the focus, in the order Tab visits them.
const char* const kTabOrder[] = {"sldSpeed", "txtInterval", "cmdSpin",  "cmdExit",  "txtloop",
                                 "cmdAuto",  "cmdClear",    "cmdstart", "cmdPause", "CmdPauseAuto",
                                 "txtStart", "txtCopy",     "txtMulti"};

}  // namespace

class KeyboardFocusTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { window.reset(); }

    void focusRules_data();
    void focusRules();
    void hiddenPanelTakesNoKeys();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void menusFromTheKeyboard_data();
    void menusFromTheKeyboard();
    void panelHiddenAndShownFromTheKeyboard();
    void focusCuesFollowTheKeyboard_data();
    void focusCuesFollowTheKeyboard();
    void firstSightHasNoFocusCue();
    void focusRingStandsOut_data();
    void focusRingStandsOut();
    void textBoxCaretClearOfTheRing();
    void sliderTickMarksWholeUnderTheRing();

private:
    QWidget* keyTarget() {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused : window.get();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(keyTarget(), key, modifiers);
    }
    // A lone Alt as the X server reports it: the press carries the Alt modifier, the release not.
    void lonelyAlt() {
        QTest::sendKeyEvent(QTest::Press, keyTarget(), Qt::Key_Alt, QString(), Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, keyTarget(), Qt::Key_Alt, QString(), Qt::NoModifier);
    }
    void endCountdown() {
        for (int tick = 0; tick < 10 && timer("Timer3")->enabled(); ++tick)
            timer("Timer3")->tickNow();
        QVERIFY(!timer("Timer3")->enabled());
    }
    void step(const QString& what);
    QString focusName() {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused->objectName() : kNoFocus;
    }
    QMenuBar* menuBar() { return window->menuBar(); }
    QString activeMenu() {
        QAction* active = menuBar()->activeAction();
        return active ? active->text() : QString();
    }
    QString openMenu() {
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup->objectName() : QString();
    }
};

void KeyboardFocusTest::init() {
    openWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void KeyboardFocusTest::step(const QString& what) {
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"Space", [this] { press(Qt::Key_Space); }},
        {"Enter", [this] { press(Qt::Key_Return); }},
        {"KeypadEnter", [this] { press(Qt::Key_Enter, Qt::KeypadModifier); }},
        {"Tab", [this] { press(Qt::Key_Tab); }},
        {"ShiftTab", [this] { press(Qt::Key_Tab, Qt::ShiftModifier); }},
        {"Escape", [this] { press(Qt::Key_Escape); }},
        {"Right", [this] { press(Qt::Key_Right); }},
        {"Down", [this] { press(Qt::Key_Down); }},
        {"F10", [this] { press(Qt::Key_F10); }},
        {"Alt", [this] { lonelyAlt(); }},
        {"Type5", [this] { QTest::keyClicks(keyTarget(), QStringLiteral("5")); }},
        {"HidePanel", [this] { choose("mnuControlHide"); }},
        {"ShowPanel", [this] { choose("mnuControlShow"); }},
        {"CountdownEnds", [this] { endCountdown(); }},
    };
    if (what.startsWith(QLatin1String("Click "))) {
        click(qPrintable(what.mid(6)));
        return;
    }
    for (const auto& [name, action] : steps)
        if (what == QLatin1String(name)) {
            action();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no step named ") + what));
}

// --- Where the focus goes ------------------------------------------------------------------------

void KeyboardFocusTest::focusRules_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("then");
    const auto row = [](const char* name, const char* focused,
                        std::initializer_list<const char*> steps, const char* then) {
        QTest::newRow(name) << QString::fromLatin1(focused) << strings(steps)
                            << QString::fromLatin1(then);
    };
    const char* const none = "";
    // The partner that takes a button's place takes its focus too.
    row("Auto- Spinner, Space", "cmdAuto", {"Space"}, "CmdPauseAuto");
    row("Auto- Spinner, Space, Space", "cmdAuto", {"Space", "Space"}, "cmdAuto");
    row("Auto- Spinner, Enter, keypad Enter", "cmdAuto", {"Enter", "KeypadEnter"}, "cmdAuto");
    row("Countdown, Space", "cmdstart", {"Space"}, "cmdPause");
    row("Countdown, Space, Space", "cmdstart", {"Space", "Space"}, "cmdstart");
    row("Countdown, Space x3", "cmdstart", {"Space", "Space", "Space"}, "cmdPause");
    row("Pause when the countdown ends", "cmdstart", {"Space", "CountdownEnds"}, "cmdstart");
    row("Zero keeps it", "cmdClear", {"Space"}, "cmdClear");
    row("Spin keeps it", "cmdSpin", {"Enter"}, "cmdSpin");
    // Tab visits only what is shown.
    row("Tab past the hidden Pause", "cmdstart", {"Tab"}, "txtStart");
    row("Shift+Tab past the hidden Pause", "txtStart", {"ShiftTab"}, "cmdstart");
    row("Tab past the hidden Pause Spin", "cmdPause", {"Tab"}, "txtStart");
    // A hidden panel keeps no focus, and gets it back when shown.
    row("Exit, panel hidden", "cmdExit", {"HidePanel"}, none);
    row("Exit, panel hidden, Tab", "cmdExit", {"HidePanel", "Tab"}, none);
    row("Exit, panel hidden, Shift+Tab", "cmdExit", {"HidePanel", "ShiftTab"}, none);
    row("Exit, panel hidden, Space", "cmdExit", {"HidePanel", "Space", "Enter"}, none);
    row("Exit, panel hidden and shown", "cmdExit", {"HidePanel", "ShowPanel"}, "cmdExit");
    row("Number, panel hidden and shown", "txtStart", {"HidePanel", "Type5", "ShowPanel"},
        "txtStart");
    row("Pause, panel hidden, countdown ends, shown", "cmdstart",
        {"Space", "HidePanel", "CountdownEnds", "ShowPanel"}, "sldSpeed");
    row("Exit, panel hidden, menus, shown", "cmdExit", {"HidePanel", "F10", "Escape", "ShowPanel"},
        "cmdExit");
    // The menu bar borrows the focus and gives it back.
    row("F10", "cmdExit", {"F10"}, "menuBar");
    row("F10, Escape", "cmdExit", {"F10", "Escape"}, "cmdExit");
    row("F10, F10", "txtloop", {"F10", "F10"}, "txtloop");
    row("Alt, Alt", "sldSpeed", {"Alt", "Alt"}, "sldSpeed");
}

void KeyboardFocusTest::focusRules() {
    QFETCH(QString, focused);
    QFETCH(QStringList, steps);
    QFETCH(QString, then);
    if (focused == QLatin1String("cmdPause")) {
        child(*window, "cmdstart")->setFocus();
        step(QStringLiteral("Space"));
    }
    child(*window, qPrintable(focused))->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusName(), focused);
    for (const QString& s : steps)
        step(s);
    QCOMPARE(focusName(), then);
    QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget()->isVisible());
}

void KeyboardFocusTest::hiddenPanelTakesNoKeys() {
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (const char* name : kButtons)
        clicks.push_back(
            std::make_unique<QSignalSpy>(child<QPushButton>(*window, name), &QPushButton::clicked));
    const QStringList texts{text("txtStart"), text("txtCopy"), text("txtMulti"),
                            text("txtInterval"), text("txtloop")};
    const int speed = child<QSlider>(*window, "sldSpeed")->value();

    for (const char* focused : {"cmdExit", "txtStart", "sldSpeed", "cmdstart"}) {
        child(*window, focused)->setFocus(Qt::TabFocusReason);
        choose("mnuControlHide");
        for (const char* s : {"Tab", "Space", "Enter", "Type5", "ShiftTab", "Space", "Right",
                              "KeypadEnter", "Type5"})
            step(QString::fromLatin1(s));
        QCOMPARE(focusName(), kNoFocus);
        choose("mnuControlShow");
        QCOMPARE(focusName(), QString::fromLatin1(focused));
    }
    for (const auto& spy : clicks)
        QCOMPARE(spy->count(), 0);
    QCOMPARE((QStringList{text("txtStart"), text("txtCopy"), text("txtMulti"), text("txtInterval"),
                          text("txtloop")}),
             texts);
    QCOMPARE(child<QSlider>(*window, "sldSpeed")->value(), speed);
}

// --- Enter and Space -----------------------------------------------------------------------------

void KeyboardFocusTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("pressed");
    // "Exit" ends the test's process; the desktop test presses it with Enter.
    for (const char* button : {"cmdSpin", "cmdAuto", "cmdClear", "cmdstart"}) {
        const QString name = QString::fromLatin1(button);
        QTest::addRow("%s Space", button) << name << int(Qt::Key_Space) << 0 << name;
        QTest::addRow("%s Return", button) << name << int(Qt::Key_Return) << 0 << name;
        QTest::addRow("%s keypad Enter", button)
            << name << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << name;
    }
    // With no default button, Enter anywhere else presses nothing.
    for (const char* other : {"txtStart", "txtInterval", "sldSpeed"})
        QTest::addRow("%s Return", other)
            << QString::fromLatin1(other) << int(Qt::Key_Return) << 0 << QString();
    QTest::newRow("Shift+Return on a button")
        << QStringLiteral("cmdSpin") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << QString();
}

void KeyboardFocusTest::enterPressesTheFocusedButton() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, pressed);
    QStringList heard;
    for (const char* name : kButtons) {
        auto* button = child<QPushButton>(*window, name);
        connect(button, &QPushButton::clicked, this,
                [&heard, button] { heard << button->objectName(); });
    }
    child(*window, qPrintable(focused))->setFocus(Qt::TabFocusReason);
    press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(heard, pressed.isEmpty() ? QStringList() : QStringList{pressed});
}

// --- Menus ---------------------------------------------------------------------------------------

void KeyboardFocusTest::menusFromTheKeyboard_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("highlighted");
    QTest::addColumn<QString>("open");
    const auto row = [](const char* name, std::initializer_list<const char*> steps,
                        const char* highlighted, const char* open) {
        QTest::newRow(name) << strings(steps) << QString::fromLatin1(highlighted)
                            << QString::fromLatin1(open);
    };
    row("F10", {"F10"}, "Output", "");
    row("Alt", {"Alt"}, "Output", "");
    row("F10, Right", {"F10", "Right"}, "Visual", "");
    row("F10, Right, Down", {"F10", "Right", "Down"}, "Visual", "mnuvisual");
    row("Alt, Down", {"Alt", "Down"}, "Output", "mnuOut");
    row("F10, Escape", {"F10", "Escape"}, "", "");
    row("F10, F10", {"F10", "F10"}, "", "");
    row("Alt, Alt", {"Alt", "Alt"}, "", "");
    row("panel hidden, F10", {"HidePanel", "F10"}, "Output", "");
    row("panel hidden, Alt, Down", {"HidePanel", "Alt", "Down"}, "Output", "mnuOut");
}

void KeyboardFocusTest::menusFromTheKeyboard() {
    QFETCH(QStringList, steps);
    QFETCH(QString, highlighted);
    QFETCH(QString, open);
    const QImage before = menuBar()->grab().toImage();
    for (const QString& s : steps)
        step(s);
    QCOMPARE(activeMenu(), highlighted);
    QCOMPARE(openMenu(), open);
    if (QAction* active = menuBar()->activeAction()) {
        // The highlight is seen: most of the menu's caption area is drawn anew.
        const QImage after = menuBar()->grab().toImage();
        const QRect place = menuBar()->actionGeometry(active);
        int changed = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                changed += before.pixel(x, y) != after.pixel(x, y);
        QVERIFY2(changed * 2 > place.width() * place.height(), qPrintable(highlighted));
    }
    // Without access keys there is no letter to underline.
    for (QAction* menu : menuBar()->actions())
        QVERIFY(!menu->text().contains(QLatin1Char('&')));
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// The first Down opens "Visual" on its first item, and each further one moves one item on, over
// the lines between the groups; the items are counted in the tests' copy of the menus.
void KeyboardFocusTest::panelHiddenAndShownFromTheKeyboard() {
    const auto downsTo = [](const char* item) {
        QStringList visual;
        for (const expected::Group& group : expected::menu(QStringLiteral("mnuvisual")).groups)
            visual << group.names();
        const qsizetype above = visual.indexOf(QLatin1String(item));
        if (above < 0)
            qFatal("no item %s in Visual", item);
        return QStringList(above + 1, QStringLiteral("Down"));
    };
    child(*window, "cmdExit")->setFocus(Qt::TabFocusReason);
    for (const QString& s : QStringList{QStringLiteral("F10"), QStringLiteral("Right")} +
                                downsTo("mnuControlHide") + QStringList{QStringLiteral("Enter")})
        step(s);
    QVERIFY(child(*window, "frmControl")->isHidden());
    QVERIFY(checked("mnuControlHide"));
    QCOMPARE(focusName(), kNoFocus);

    for (const QString& s : QStringList{QStringLiteral("Alt"), QStringLiteral("Right")} +
                                downsTo("mnuControlShow") + QStringList{QStringLiteral("Enter")})
        step(s);
    QVERIFY(!child(*window, "frmControl")->isHidden());
    QVERIFY(checked("mnuControlShow"));
    QCOMPARE(focusName(), QStringLiteral("cmdExit"));
}

// --- The focus ring ------------------------------------------------------------------------------

void KeyboardFocusTest::focusCuesFollowTheKeyboard_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("ringOn");
    const auto row = [](const char* name, std::initializer_list<const char*> steps,
                        const char* ringOn) {
        QTest::newRow(name) << strings(steps) << QString::fromLatin1(ringOn);
    };
    const char* const none = "";
    row("start-up", {}, none);
    row("Tab", {"Tab"}, "txtInterval");
    row("Shift+Tab", {"ShiftTab"}, "txtMulti");
    row("an arrow on the slider", {"Right"}, "sldSpeed");
    row("Tab, a click on Spin", {"Tab", "Click cmdSpin"}, none);
    row("Tab, a click on Spin, Tab", {"Tab", "Click cmdSpin", "Tab"}, "cmdExit");
    row("a click on Zero, Space", {"Click cmdClear", "Space"}, "cmdClear");
    row("a click on Spin, Enter", {"Click cmdSpin", "Enter"}, "cmdSpin");
    row("a click in a box", {"Tab", "Click txtMulti"}, none);
    row("a click in a box, typing", {"Click txtMulti", "Type5"}, "txtMulti");
    row("Tab, a click on a cell", {"Tab", "Click Label1(2)"}, none);
    row("a click on a cell, Tab", {"Click Label1(2)", "Tab"}, "txtInterval");
    row("F10, Escape", {"F10", "Escape"}, "sldSpeed");
    row("Alt, Alt", {"Alt", "Alt"}, "sldSpeed");
    // The ring follows the focus across swaps and the end of a countdown.
    row("Auto- Spinner by keys", {"Tab", "Tab", "Tab", "Tab", "Tab", "Space"}, "CmdPauseAuto");
    row("Auto- Spinner by keys and back", {"Tab", "Tab", "Tab", "Tab", "Tab", "Space", "Space"},
        "cmdAuto");
    row("Countdown by keys, it ends",
        {"ShiftTab", "ShiftTab", "ShiftTab", "ShiftTab", "Space", "CountdownEnds"}, "cmdstart");
    row("Countdown by a click, it ends", {"Click cmdstart", "CountdownEnds"}, none);
    row("Zero by keys", {"ShiftTab", "ShiftTab", "ShiftTab", "ShiftTab", "ShiftTab", "Space"},
        "cmdClear");
}

// The ring stands around the focused control once a key is used, around no control after a
// mouse press, and never around a control without the focus.
void KeyboardFocusTest::focusCuesFollowTheKeyboard() {
    QFETCH(QStringList, steps);
    QFETCH(QString, ringOn);
    for (const QString& s : steps)
        step(s);
    if (!ringOn.isEmpty())
        QCOMPARE(focusName(), ringOn);
    QStringList ringed;
    for (const char* name : kTabOrder) {
        QWidget* control = child(*window, name);
        if (control->isVisible() && ringAround(*control))
            ringed << control->objectName();
    }
    QCOMPARE(ringed, ringOn.isEmpty() ? QStringList() : QStringList{ringOn});
}

// At start-up the slider has the focus and the window looks as if nothing had it.
void KeyboardFocusTest::firstSightHasNoFocusCue() {
    QCOMPARE(focusName(), QStringLiteral("sldSpeed"));
    const QImage firstSight = window->grab().toImage();
    child(*window, "sldSpeed")->clearFocus();
    QCOMPARE(focusName(), kNoFocus);
    QVERIFY2(window->grab().toImage() == firstSight, "the focused slider is drawn as unfocused");
}

void KeyboardFocusTest::focusRingStandsOut_data() {
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("control");
    // Every scheme the Visual menu offers, a new one included.
    for (const whirlomat::layout::SchemeChoice& choice : whirlomat::layout::kSchemeChoices)
        for (const char* control : kTabOrder)
            QTest::addRow("%s %s", choice.item.name, control)
                << QString::fromLatin1(choice.item.name) << QString::fromLatin1(control);
}

// WCAG 2.2, 2.4.13 Focus Appearance: the pixels that change between the unfocused and the
// focused control by a contrast ratio of at least 3:1 cover at least the area of a 2 px thick
// perimeter of the control.
void KeyboardFocusTest::focusRingStandsOut() {
    QFETCH(QString, scheme);
    QFETCH(QString, control);
    choose(qPrintable(scheme));
    QWidget* widget = child(*window, qPrintable(control));
    // The two pause buttons are shown in their partners' place, as the engine shows them.
    for (const auto& [hidden, shown] :
         {std::pair{"cmdstart", "cmdPause"}, std::pair{"cmdAuto", "CmdPauseAuto"}})
        if (control == QLatin1String(shown)) {
            child(*window, hidden)->hide();
            widget->show();
        }
    // What is on screen there: the control over whatever lies behind it.
    const QRect place(widget->mapTo(window.get(), QPoint()), widget->size());
    // Not by Tab, which selects a text box's text: the ring alone must stand out.
    whirlomat::FocusCues::setShown(*window, true);
    widget->setFocus(Qt::OtherFocusReason);
    QVERIFY(widget->hasFocus());
    const QImage focused = window->grab(place).toImage();
    widget->clearFocus();
    QVERIFY(!widget->hasFocus());
    const QImage unfocused = window->grab(place).toImage();
    QCOMPARE(focused.size(), unfocused.size());

    qint64 changed = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (whirlomat::contrastRatio(QColor(focused.pixel(x, y)),
                                         QColor(unfocused.pixel(x, y))) >= 3.0)
                ++changed;
    const qint64 w = focused.width();
    const qint64 h = focused.height();
    const qint64 t = qRound(2 * focused.devicePixelRatio());
    const qint64 perimeter = w * h - (w - 2 * t) * (h - 2 * t);
    QVERIFY2(
        changed >= perimeter,
        qPrintable(
            QStringLiteral("%1 pixels changed by 3:1, %2 needed").arg(changed).arg(perimeter)));
}

// The caret, at the start and at the end of the text, is drawn inside the ring: what differs
// between the two places, within the ring, lies both at the start and further on.
void KeyboardFocusTest::textBoxCaretClearOfTheRing() {
    whirlomat::FocusCues::setShown(*window, true);
    for (const char* name : {"txtStart", "txtCopy", "txtMulti", "txtInterval", "txtloop"}) {
        auto* box = child<QLineEdit>(*window, name);
        box->setFocus(Qt::TabFocusReason);
        box->setCursorPosition(0);
        const QImage atStart = box->grab().toImage();
        box->setCursorPosition(int(box->text().size()));
        const QImage atEnd = box->grab().toImage();
        const int ring = qCeil(whirlomat::kFocusRingWidth * atStart.devicePixelRatio());
        const int nearStart = ring + qCeil(4 * atStart.devicePixelRatio());
        bool startShown = false;
        bool endShown = false;
        for (int y = ring; y < atStart.height() - ring; ++y)
            for (int x = ring; x < atStart.width() - ring; ++x)
                if (atStart.pixel(x, y) != atEnd.pixel(x, y))
                    (x < nearStart ? startShown : endShown) = true;
        QVERIFY2(startShown && endShown, name);
    }
}

// Every pixel of the marks above the slider's channel looks the same with the ring as without.
void KeyboardFocusTest::sliderTickMarksWholeUnderTheRing() {
    auto* slider = child<QSlider>(*window, "sldSpeed");
    slider->clearFocus();
    const QImage unfocused = slider->grab().toImage();
    whirlomat::FocusCues::setShown(*window, true);
    slider->setFocus(Qt::OtherFocusReason);
    QVERIFY(slider->hasFocus());
    const QImage focused = slider->grab().toImage();

    const QRgb ground = unfocused.pixel(0, 0);
    int markPixels = 0;
    int covered = 0;
    for (int y = 0; y < unfocused.height() / 3; ++y)
        for (int x = 0; x < unfocused.width(); ++x)
            if (unfocused.pixel(x, y) != ground) {
                ++markPixels;
                covered += focused.pixel(x, y) != unfocused.pixel(x, y) ? 1 : 0;
            }
    QVERIFY2(markPixels >= 51 * 3, "the marks above the channel are drawn");
    QVERIFY2(covered == 0, qPrintable(QStringLiteral("the focus ring covers %1 of %2 mark pixels")
                                          .arg(covered)
                                          .arg(markPixels)));
}

QTEST_MAIN(KeyboardFocusTest)
#include "keyboard_focus_test.moc"

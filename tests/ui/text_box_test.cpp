// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// A text box's caret blinks while it is in use, stops shown after a while without input, and
// blinks again on the next key press, click or change of focus; the application's flash time is
// what it was whenever no box holds its caret still. The timeout is made 0 so that "a while"
// passes in one turn of the event loop.

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QFontDatabase>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleHints>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>

#include "toolkit/controls/text_box.h"
#include "toolkit/input/caret_blink_timeout.h"
#include "toolkit/painting/number_shaping.h"

using namespace std::chrono_literals;

class TextBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void blinksWhileInUseThenStopsShown();
    void inputBlinksAgain_data();
    void inputBlinksAgain();
    void flashTimePutBack_data();
    void flashTimePutBack();
    void leftWhileBlinkingLeavesNoTimeout_data();
    void leftWhileBlinkingLeavesNoTimeout();
    void aDyingBoxHearsNoFlashTime();
    void aFlashTimeOfZeroItDidNotSetStands_data();
    void aFlashTimeOfZeroItDidNotSetStands();

    void aWriteShowsTheTextFromItsStart_data();
    void aWriteShowsTheTextFromItsStart();
    void retypingTheSameTextIsNoChange();
    void aNumberFollowsTheFontsShaping();
    void oneStyleForEveryBox();
    void onlyALeftClickInsideIsAClick_data();
    void onlyALeftClickInsideIsAClick();
    void theSelectionIsTheDesktopsToo();

private:
    QStyleHints* hints() { return QGuiApplication::styleHints(); }
    // The Qt timers of the box and of everything it owns: what can still wake the program for it.
    QList<int> timerIntervals() const;
    bool blinking() const { return timerIntervals().contains(flashTime_ / 2); }
    bool caretShown();
    // Whether the program leaves the flash time to the desktop, as at start-up, so that a change
    // of the desktop's setting shows: asking for the desktop's then changes nothing.
    bool followsTheDesktop();
    void stopCaret();
    void act(const QString& action);

    int flashTime_ = 0;
    std::unique_ptr<QWidget> window_;
    whirlomat::TextBox* box_ = nullptr;
    QLineEdit* other_ = nullptr;
    // The box without the focus: the same text and caret position, no caret drawn.
    QImage noCaret_;
};

void TextBoxTest::initTestCase() {
    flashTime_ = hints()->cursorFlashTime();
    QVERIFY2(flashTime_ >= 2, "the platform blinks the caret");
    QVERIFY(followsTheDesktop());
}

void TextBoxTest::init() {
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    box_ = new whirlomat::TextBox;
    other_ = new QLineEdit;
    layout->addWidget(box_);
    layout->addWidget(other_);
    box_->setText(QStringLiteral("12"));
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    other_->setFocus();
    noCaret_ = box_->grab().toImage();
    box_->setFocus(Qt::OtherFocusReason);
    QVERIFY(box_->hasFocus());
}

void TextBoxTest::cleanup() {
    window_.reset();
    QCOMPARE(hints()->cursorFlashTime(), flashTime_);
}

QList<int> TextBoxTest::timerIntervals() const {
    QList<int> intervals;
    QObjectList owned = box_->findChildren<QObject*>();
    owned << box_;
    for (QObject* object : owned)
        for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(object))
            intervals << timer.interval;
    return intervals;
}

bool TextBoxTest::caretShown() {
    const QImage shown = box_->grab().toImage();
    const QRect caret = box_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const qreal ratio = shown.devicePixelRatio();
    const QRect pixels(caret.topLeft() * ratio, caret.size() * ratio);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (shown.pixel(x, y) != noCaret_.pixel(x, y))
                return true;
    return false;
}

bool TextBoxTest::followsTheDesktop() {
    QSignalSpy changes(hints(), &QStyleHints::cursorFlashTimeChanged);
    hints()->setCursorFlashTime(-1);
    return changes.isEmpty();
}

void TextBoxTest::stopCaret() {
    box_->findChild<whirlomat::CaretBlinkTimeout*>()->setTimeout(0ms);
    QCoreApplication::processEvents();
}

void TextBoxTest::act(const QString& action) {
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"key press", [this] { QTest::keyClick(box_, Qt::Key_End); }},
        {"click",
         [this] {
             const QPoint caret = box_->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
             QTest::mouseClick(box_, Qt::LeftButton, {}, caret);
         }},
        {"focus away and back",
         [this] {
             other_->setFocus();
             box_->setFocus();
         }},
        {"focus away", [this] { other_->setFocus(); }},
        {"window closed", [this] { window_->hide(); }},
        {"box gone", [this] { delete box_; }},
    };
    for (const auto& [name, run] : actions)
        if (action == QLatin1String(name)) {
            run();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no action named ") + action));
}

void TextBoxTest::blinksWhileInUseThenStopsShown() {
    // Typing that leaves the text as it was, so that only the caret tells the pictures apart.
    QTest::keyClicks(box_, QStringLiteral("3"));
    QTest::keyClick(box_, Qt::Key_Backspace);
    QCoreApplication::processEvents();
    QVERIFY(blinking());

    stopCaret();
    QVERIFY(!blinking());
    QCOMPARE(timerIntervals(), QList<int>{});
    QVERIFY(caretShown());
}

void TextBoxTest::inputBlinksAgain_data() {
    QTest::addColumn<QString>("action");
    for (const char* action : {"key press", "click", "focus away and back"})
        QTest::newRow(action) << QString::fromLatin1(action);
}

void TextBoxTest::inputBlinksAgain() {
    QFETCH(QString, action);
    stopCaret();
    QVERIFY(!blinking());
    act(action);
    QVERIFY(box_->hasFocus());
    QCOMPARE(hints()->cursorFlashTime(), flashTime_);
    QVERIFY2(followsTheDesktop(), "the desktop's setting no longer reaches the program");
    QVERIFY(blinking());
    QVERIFY(caretShown());
}

void TextBoxTest::flashTimePutBack_data() {
    QTest::addColumn<QString>("action");
    for (const char* action : {"focus away", "window closed", "box gone"})
        QTest::newRow(action) << QString::fromLatin1(action);
}

void TextBoxTest::flashTimePutBack() {
    QFETCH(QString, action);
    stopCaret();
    QCOMPARE(hints()->cursorFlashTime(), 0);
    act(action);
    QCOMPARE(hints()->cursorFlashTime(), flashTime_);
    QVERIFY2(followsTheDesktop(), "the desktop's setting no longer reaches the program");
}

void TextBoxTest::leftWhileBlinkingLeavesNoTimeout_data() {
    QTest::addColumn<QString>("action");
    for (const char* action : {"focus away", "window closed"})
        QTest::newRow(action) << QString::fromLatin1(action);
}

// A timeout still running for a box that has lost the focus would wake the program once more
// for nothing.
void TextBoxTest::leftWhileBlinkingLeavesNoTimeout() {
    QFETCH(QString, action);
    QVERIFY(blinking());
    const int timeout = int(whirlomat::CaretBlinkTimeout::kDefaultTimeout.count());
    QVERIFY(timerIntervals().contains(timeout));
    act(action);
    QVERIFY2(!timerIntervals().contains(timeout),
             "the caret's timeout still runs for a box left or hidden");
}

// The flash time is put back only once the box's caret is gone: Qt after 6.4 tells the caret
// of a change, and one told while its box is destroyed down to its QWidget part crashes the
// program.
void TextBoxTest::aDyingBoxHearsNoFlashTime() {
    QObject* caret = nullptr;
    for (QObject* child : box_->children())
        if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0)
            caret = child;
    QVERIFY2(caret, "the box has a line control");
    bool caretGone = false;
    connect(caret, &QObject::destroyed, this, [&caretGone] { caretGone = true; });
    int heardByTheCaret = 0;
    const QMetaObject::Connection watch =
        connect(hints(), &QStyleHints::cursorFlashTimeChanged, this,
                [&caretGone, &heardByTheCaret] { heardByTheCaret += caretGone ? 0 : 1; });
    stopCaret();
    heardByTheCaret = 0;
    delete box_;
    disconnect(watch);
    QCOMPARE(hints()->cursorFlashTime(), flashTime_);
    QVERIFY2(heardByTheCaret == 0,
             "the flash time changed while the box's caret could still hear it, half destroyed");
}

void TextBoxTest::aFlashTimeOfZeroItDidNotSetStands_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("timeoutFirst");  // whether the box's timeout passes before it
    for (const char* action : {"key press", "click", "focus away and back", "focus away"}) {
        QTest::addRow("%s", action) << QString::fromLatin1(action) << false;
        QTest::addRow("timeout, %s", action) << QString::fromLatin1(action) << true;
    }
}

// A desktop set to "no blinking" gives a flash time of 0 (here set the way the program would set
// its own): no input makes the caret blink then.
void TextBoxTest::aFlashTimeOfZeroItDidNotSetStands() {
    QFETCH(QString, action);
    QFETCH(bool, timeoutFirst);
    // A box has held the caret still and given the flash time back before.
    stopCaret();
    QTest::keyClick(box_, Qt::Key_End);
    QCOMPARE(hints()->cursorFlashTime(), flashTime_);

    hints()->setCursorFlashTime(0);
    if (timeoutFirst)
        stopCaret();
    act(action);
    const int flashTime = hints()->cursorFlashTime();
    hints()->setCursorFlashTime(-1);
    QVERIFY2(flashTime == 0, "the caret blinks although the flash time was 0");
}

void TextBoxTest::aWriteShowsTheTextFromItsStart_data() {
    QTest::addColumn<bool>("typedIn");
    QTest::addColumn<int>("caret");
    QTest::newRow("a box no one is in: from its first character") << false << 0;
    QTest::newRow("the box being typed in: the caret after the text") << true << 30;
}

// Wider than the box: a box scrolled to its end would show only the last digits.
void TextBoxTest::aWriteShowsTheTextFromItsStart() {
    QFETCH(bool, typedIn);
    QFETCH(int, caret);
    if (!typedIn)
        other_->setFocus();
    box_->write(QStringLiteral("123456789012345678901234567890"));
    QCOMPARE(box_->hasFocus(), typedIn);
    QCOMPARE(box_->cursorPosition(), caret);
}

// Typing a digit over the same digit selected is an edit to Qt, no change to the box: a handler
// that re-times a timer at each change would put the user's timer back for nothing.
void TextBoxTest::retypingTheSameTextIsNoChange() {
    box_->setText(QStringLiteral("5"));
    QSignalSpy edits(box_, &QLineEdit::textChanged);
    QSignalSpy changes(box_, &whirlomat::TextBox::changed);
    box_->selectAll();
    QTest::keyClicks(box_, QStringLiteral("5"));
    QVERIFY2(!edits.isEmpty(), "Qt reports the edit");
    QCOMPARE(changes.count(), 0);
    box_->selectAll();
    QTest::keyClicks(box_, QStringLiteral("6"));
    QCOMPARE(changes.count(), 1);
}

// A number is laid out without shaping only in a face whose shaping changes no number, and a
// change of font asks the new face: one that kerns a pair of digits keeps its shaping.
void TextBoxTest::aNumberFollowsTheFontsShaping() {
    QString plainFace;
    QString kerningFace;
    for (const QString& family : QFontDatabase::families()) {
        QString& face = whirlomat::shapingChangesNumbers(QFont(family)) ? kerningFace : plainFace;
        if (face.isEmpty())
            face = family;
    }
    if (plainFace.isEmpty() || kerningFace.isEmpty())
        QSKIP("needs a face whose shaping changes numbers and one whose shaping does not");
    const auto unshaped = [this] {
        return (box_->font().styleStrategy() & QFont::PreferNoShaping) != 0;
    };
    box_->setFont(QFont(plainFace));
    box_->write(QStringLiteral("11111"));
    QVERIFY2(unshaped(), qPrintable(plainFace));
    for (const QString& face : {kerningFace, plainFace, kerningFace}) {
        box_->setFont(QFont(face));
        QCOMPARE(unshaped(), face == plainFace);
        box_->write(QStringLiteral("11117"));
        QCOMPARE(unshaped(), face == plainFace);
        box_->write(QStringLiteral("11111"));
    }
}

// Its base style costs more to make than the rest of the window: the boxes share one, which goes
// with the application.
void TextBoxTest::oneStyleForEveryBox() {
    whirlomat::TextBox another;
    QCOMPARE(another.style(), box_->style());
    QCOMPARE(box_->style()->parent(), QCoreApplication::instance());
}

void TextBoxTest::onlyALeftClickInsideIsAClick_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("releasedInside");
    QTest::addColumn<bool>("click");
    QTest::newRow("left button") << Qt::LeftButton << true << true;
    QTest::newRow("left button, released outside") << Qt::LeftButton << false << false;
    QTest::newRow("middle button") << Qt::MiddleButton << true << false;
}

void TextBoxTest::onlyALeftClickInsideIsAClick() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, releasedInside);
    QFETCH(bool, click);
    QSignalSpy clicks(box_, &whirlomat::TextBox::clicked);
    const QPoint inside = box_->rect().center();
    QTest::mousePress(box_, button, {}, inside);
    QTest::mouseRelease(box_, button, {},
                        releasedInside ? inside : QPoint(box_->width() + 5, inside.y()));
    QCOMPARE(clicks.count(), click ? 1 : 0);
}

// Where the desktop has a selection of its own (X11, run again there): the text selected with the
// mouse is what a middle click pastes elsewhere, and a middle click pastes it here.
void TextBoxTest::theSelectionIsTheDesktopsToo() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        QSKIP("the platform has no selection of its own");
    box_->setText(QStringLiteral("12345"));
    const QRect caret = box_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    box_->setCursorPosition(0);
    const QRect first = box_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QTest::mousePress(box_, Qt::LeftButton, {}, first.center());
    QTest::mouseMove(box_, caret.center());
    QTest::mouseRelease(box_, Qt::LeftButton, {}, caret.center());
    QCOMPARE(box_->selectedText(), QStringLiteral("12345"));
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("12345"));

    clipboard->setText(QStringLiteral("9"), QClipboard::Selection);
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("9"));
    box_->setCursorPosition(5);
    QTest::mouseClick(box_, Qt::MiddleButton, {}, caret.center());
    QCOMPARE(box_->text(), QStringLiteral("123459"));
}

QTEST_MAIN(TextBoxTest)
#include "text_box_test.moc"

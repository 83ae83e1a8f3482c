// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// What assistive technology reads of a text box: its text as one run of attributes, so that a
// screen reader reading the line run by run says all of it, and otherwise what Qt's own line edit
// interface answers. Each case sets up a text box and a plain line edit alike and asks both.

#include <QAccessible>
#include <QIntValidator>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "toolkit/controls/text_box.h"

// Runs a text box and a plain line edit side by side and questions both through Qt's accessibility
// interfaces. Qt Test calls init before and cleanup after each data row, so a row starts with a
// new window and leaves no text, validator or selection to the next. A slot ending in _data
// supplies the rows for the slot of the same name. Two cases give both edits the same state: one
// compares their answers with each other, the other compares each edit's result with an outcome
// written in the row. The cases for the single run and for hidden text ask the box alone.
class TextBoxInterfaceTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theTextIsOneRun_data();
    void theTextIsOneRun();
    void answersAsQtsLineEdit_data();
    void answersAsQtsLineEdit();
    void editsAsQtsLineEdit_data();
    void editsAsQtsLineEdit();
    void aHiddenTextIsNotRead();

private:
    // With a selection, caret must be where that selection leaves it, because setSelection moves
    // the caret itself.
    void setUpBoth(const QString& text, int selectionStart, int selectionLength, int caret);
    static QAccessibleTextInterface& textOf(QWidget& widget);

    // Owns the box and the line edit as its children: the two pointers below are valid from init
    // to cleanup only.
    std::unique_ptr<QWidget> window_;
    whirlomat::TextBox* box_ = nullptr;
    QLineEdit* plain_ = nullptr;
};

void TextBoxInterfaceTest::init() {
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    box_ = new whirlomat::TextBox(window_.get());
    plain_ = new QLineEdit(window_.get());
    layout->addWidget(box_);
    layout->addWidget(plain_);
    window_->show();
    // The layout must have placed both edits before a case compares character rectangles on the
    // screen. A failure here keeps the test function from running.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TextBoxInterfaceTest::cleanup() {
    window_.reset();
}

void TextBoxInterfaceTest::setUpBoth(const QString& text, int selectionStart, int selectionLength,
                                     int caret) {
    // The cast gives both list elements one type, without which the loop's list does not compile.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(box_), plain_}) {
        edit->setText(text);
        // The caret goes first, since moving it drops any selection.
        edit->setCursorPosition(caret);
        // A selection of length 0 would still move the caret to selectionStart: in the row "two
        // words" to 0, where 2 is wanted.
        if (selectionLength != 0)
            edit->setSelection(selectionStart, selectionLength);
    }
}

// The widget must offer a text interface. Qt keeps the interface and ends it with the widget, so
// the caller neither deletes the result nor uses it after the widget is gone.
QAccessibleTextInterface& TextBoxInterfaceTest::textOf(QWidget& widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&widget);
    Q_ASSERT(iface && iface->textInterface());
    return *iface->textInterface();
}

void TextBoxInterfaceTest::theTextIsOneRun_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("the multiplier") << QStringLiteral("037");
    QTest::newRow("one digit") << QStringLiteral("1");
    QTest::newRow("a number") << QStringLiteral("00000");
    // No offset lies inside an empty text, so only the question at its end is asked, and the
    // answer must be (0, 0).
    QTest::newRow("empty") << QString();
}

// Qt's own interface answers (offset, offset) at every offset: a reader that joins the runs
// ends one character short.
void TextBoxInterfaceTest::theTextIsOneRun() {
    QFETCH(QString, text);
    box_->setText(text);
    QAccessibleTextInterface& iface = textOf(*box_);
    const int length = static_cast<int>(text.size());
    // For "037" the offsets 0, 1 and 2 must each answer (0, 3). Offset 3, after the last
    // character, belongs to no run and is asked below, where the answer is the empty stretch (3,
    // 3).
    for (int offset = 0; offset < length; ++offset) {
        int start = -1;
        int end = -1;
        QCOMPARE(iface.attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, length);
    }
    int start = -1;
    int end = -1;
    iface.attributes(length, &start, &end);
    QCOMPARE(start, length);
    QCOMPARE(end, length);
}

void TextBoxInterfaceTest::answersAsQtsLineEdit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>(
        "tip");  // a screen reader reads a control's tool tip as its description
    QTest::newRow("caret at the end") << QStringLiteral("00000") << 0 << 0 << 5 << QString();
    QTest::newRow("all selected, as Tab leaves it")
        << QStringLiteral("037") << 0 << 3 << 3 << QString();
    // Four back by three selects characters 1 to 4, "234", and leaves the caret at the front of
    // them, at 1.
    QTest::newRow("part selected backwards")
        << QStringLiteral("12345") << 4 << -3 << 1 << QString();
    // The space gives the word search a boundary inside the text, and the caret stands just before
    // it.
    QTest::newRow("two words") << QStringLiteral("12 345") << 0 << 0 << 2 << QString();
    QTest::newRow("empty") << QString() << 0 << 0 << 0 << QString();
    QTest::newRow("with a tool tip, as the spin interval has")
        << QStringLiteral("100") << 0 << 0 << 3 << QStringLiteral("Speed of Auto-Spinner");
}

void TextBoxInterfaceTest::answersAsQtsLineEdit() {
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(int, caret);
    QFETCH(QString, tip);
    setUpBoth(text, selectionStart, selectionLength, caret);
    box_->setToolTip(tip);
    plain_->setToolTip(tip);
    QAccessibleInterface* ours = QAccessible::queryAccessibleInterface(box_);
    QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(plain_);
    QCOMPARE(ours->role(), qts->role());
    for (auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                      QAccessible::Help, QAccessible::Accelerator})
        QCOMPARE(ours->text(kind), qts->text(kind));
    // The flags are compared one by one, not the whole state, because some differ rightly: at most
    // one of the two edits can have the focus.
    QCOMPARE(ours->state().editable, qts->state().editable);
    QCOMPARE(ours->state().selectableText, qts->state().selectableText);
    QCOMPARE(ours->state().readOnly, qts->state().readOnly);
    // The interfaces a screen reader may ask for: one offered that is not there is a crash.
    for (auto kind : {QAccessible::TextInterface, QAccessible::EditableTextInterface,
                      QAccessible::ValueInterface, QAccessible::ActionInterface,
                      QAccessible::ImageInterface, QAccessible::TableInterface,
                      QAccessible::TableCellInterface, QAccessible::HyperlinkInterface})
        QVERIFY2((ours->interface_cast(kind) == nullptr) == (qts->interface_cast(kind) == nullptr),
                 qPrintable(QStringLiteral("interface %1").arg(kind)));
    // The comparison above would also hold if both lacked this interface, so its presence is asked
    // for by itself.
    QVERIFY(ours->editableTextInterface());

    QAccessibleTextInterface& a = *ours->textInterface();
    QAccessibleTextInterface& b = *qts->textInterface();
    QCOMPARE(a.characterCount(), b.characterCount());
    QCOMPARE(a.cursorPosition(), b.cursorPosition());
    QCOMPARE(a.selectionCount(), b.selectionCount());
    int aStart = -1, aEnd = -1, bStart = -1, bEnd = -1;
    // A line edit has one selection at most: asked for a second, it answers an empty one.
    for (int selection : {0, 1}) {
        // No offset is -7, and setting it again for each selection keeps the answer for selection
        // 0 from passing as the answer for selection 1.
        aStart = aEnd = bStart = bEnd = -7;
        a.selection(selection, &aStart, &aEnd);
        b.selection(selection, &bStart, &bEnd);
        QCOMPARE(std::pair(aStart, aEnd), std::pair(bStart, bEnd));
    }
    // Both ends run up to and including the length, so empty stretches are asked for too. For
    // "037" and start 2 the ends are 1, 2 and 3, of which 1 is the backwards one; start 0 has
    // none, as its end would be negative.
    const int length = static_cast<int>(text.size());
    // Every stretch, and one asked for backwards.
    for (int start = 0; start <= length; ++start)
        for (int end = start == 0 ? 0 : start - 1; end <= length; ++end)
            QCOMPARE(a.text(start, end), b.text(start, end));
    // -2 asks at the caret. Qt's own boundary search does not end for -1.
    for (int offset = -2; offset <= length; offset = offset == -2 ? 0 : offset + 1) {
        // For "037" the offsets are -2, 0, 1, 2 and 3. With the caret at 3, words are asked for at
        // 0, 1 and 2 only, since -2 then means the end as well. This relies on the row's caret
        // being the real one.
        for (auto boundary :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::LineBoundary}) {
            // Qt's own word search does not end at the end of the text.
            if (boundary == QAccessible::WordBoundary && (offset == -2 ? caret : offset) == length)
                continue;
            // A failure names only the data row, so the message adds the offset and the boundary's
            // enum number.
            const QByteArray where =
                QByteArray::number(offset) + " " + QByteArray::number(boundary);
            aStart = aEnd = bStart = bEnd = -1;
            QCOMPARE(a.textAtOffset(offset, boundary, &aStart, &aEnd),
                     b.textAtOffset(offset, boundary, &bStart, &bEnd));
            QVERIFY2(aStart == bStart && aEnd == bEnd, where);
            QCOMPARE(a.textBeforeOffset(offset, boundary, &aStart, &aEnd),
                     b.textBeforeOffset(offset, boundary, &bStart, &bEnd));
            QCOMPARE(a.textAfterOffset(offset, boundary, &aStart, &aEnd),
                     b.textAfterOffset(offset, boundary, &bStart, &bEnd));
        }
    }
    // Character rectangles are in screen coordinates and the edits lie at different places. The
    // distance between their top left corners turns a place in the box into the same place in the
    // line edit.
    const QPoint boxToPlain = plain_->mapToGlobal(QPoint()) - box_->mapToGlobal(QPoint());
    for (int offset = 0; offset < length; ++offset)
        QCOMPARE(a.characterRect(offset).translated(boxToPlain), b.characterRect(offset));
    // No character stands at the length, so the box is held to an empty rectangle.
    QCOMPARE(a.characterRect(length), QRect());
    // The character under a point, as a screen reader asks for where the mouse is.
    for (int offset = 0; offset < length; ++offset) {
        // The centre lies well inside the character, clear of the edge it shares with its
        // neighbour.
        const QPoint point = a.characterRect(offset).center();
        QCOMPARE(a.offsetAtPoint(point), b.offsetAtPoint(point + boxToPlain));
    }
}

// Each row starts from "12589" with the caret at 5 and nothing selected.
void TextBoxInterfaceTest::editsAsQtsLineEdit_data() {
    QTest::addColumn<QString>("edits");
    // The text, its selection in brackets and "^" with the caret's place.
    QTest::addColumn<QString>("expected");
    QTest::newRow("replace all") << QStringLiteral("replace 0 5 93") << QStringLiteral("93 ^2");
    // Characters 1 and 2, "25", give way to "7". The caret ends after the whole text, at 4, and
    // not after the new digit, at 2.
    QTest::newRow("replace inside") << QStringLiteral("replace 1 3 7") << QStringLiteral("1789 ^4");
    QTest::newRow("insert") << QStringLiteral("insert 2 7") << QStringLiteral("127589 ^6");
    QTest::newRow("delete") << QStringLiteral("delete 1 3") << QStringLiteral("189 ^3");
    QTest::newRow("value") << QStringLiteral("value 600") << QStringLiteral("600 ^3");
    // 1000 is above the validator's 999, so the old text and caret stay. The rows that insert or
    // replace do leave numbers above 999: only setting the value asks the validator.
    QTest::newRow("value refused by the validator")
        << QStringLiteral("value 1000") << QStringLiteral("12589 ^5");
    QTest::newRow("add a selection") << QStringLiteral("add 1 3") << QStringLiteral("1[25]89 ^3");
    // Selection 0 runs from 4 back to 1: it covers "258", and the caret goes to the second offset
    // given.
    QTest::newRow("select backwards")
        << QStringLiteral("select 0 4 1") << QStringLiteral("1[258]9 ^1");
    // A line edit has selection 0 only, so a request for selection 1 changes neither the text nor
    // the caret.
    QTest::newRow("no second selection")
        << QStringLiteral("select 1 0 2") << QStringLiteral("12589 ^5");
    QTest::newRow("remove the selection")
        << QStringLiteral("add 0 5; remove 0") << QStringLiteral("12589 ^5");
    QTest::newRow("no second selection to remove")
        << QStringLiteral("add 0 5; remove 1") << QStringLiteral("[12589] ^5");
    QTest::newRow("caret") << QStringLiteral("caret 2") << QStringLiteral("12589 ^2");
    // Scrolling to characters 1 to 3 moves the caret to the start of the stretch, from 5 to 1.
    QTest::newRow("scroll to a stretch")
        << QStringLiteral("caret 5; scroll 1 3") << QStringLiteral("12589 ^1");
}

// Each edit is what a screen reader asks of the box through its interfaces, as words: "replace 0 5
// 93" replaces characters 0 to 5 with "93"; several are parted by "; ".
void TextBoxInterfaceTest::editsAsQtsLineEdit() {
    QFETCH(QString, edits);
    QFETCH(QString, expected);
    // Both edits must reach the same written result, so each row also pins down what Qt's own line
    // edit does.
    for (QLineEdit* line : {static_cast<QLineEdit*>(box_), plain_}) {
        line->setValidator(new QIntValidator(0, 999, line));
        // setText does not ask the validator, so a number above 999 can be the starting text. It
        // also puts the caret at the end and clears the selection.
        line->setText(QStringLiteral("12589"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(line);
        QAccessibleTextInterface& text = *iface->textInterface();
        QAccessibleEditableTextInterface& editable = *iface->editableTextInterface();
        // The edits of a row run in order on one line edit, each on what the last one left: "add 0
        // 5; remove 0" first selects all, then clears it.
        for (const QString& edit : edits.split(QStringLiteral("; "))) {
            const QStringList words = edit.split(u' ');
            const auto number = [&words](int index) { return words[index].toInt(); };
            // Word 0 names the edit and the rest are its arguments. A name that matches no branch
            // fails the row, so a misspelt edit cannot pass as one that changes nothing.
            if (words[0] == QLatin1String("value"))
                iface->setText(QAccessible::Value, words[1]);
            else if (words[0] == QLatin1String("replace"))
                editable.replaceText(number(1), number(2), words[3]);
            else if (words[0] == QLatin1String("insert"))
                editable.insertText(number(1), words[2]);
            else if (words[0] == QLatin1String("delete"))
                editable.deleteText(number(1), number(2));
            else if (words[0] == QLatin1String("add"))
                text.addSelection(number(1), number(2));
            else if (words[0] == QLatin1String("select"))
                text.setSelection(number(1), number(2), number(3));
            else if (words[0] == QLatin1String("remove"))
                text.removeSelection(number(1));
            else if (words[0] == QLatin1String("caret"))
                text.setCursorPosition(number(1));
            else if (words[0] == QLatin1String("scroll"))
                text.scrollToSubstring(number(1), number(2));
            else
                QFAIL(qPrintable(QStringLiteral("no edit named ") + words[0]));
        }
        QString shown = line->text();
        if (line->hasSelectedText()) {
            const auto start = line->selectionStart();
            // The closing bracket goes in first, while start still counts in the unmarked text:
            // "12589" with "258" selected becomes "1258]9", then "1[258]9".
            shown.insert(start + static_cast<int>(line->selectedText().size()), u']');
            shown.insert(start, u'[');
        }
        // The caret's place is counted without the brackets.
        QCOMPARE(shown + QStringLiteral(" ^") + QString::number(line->cursorPosition()), expected);
    }
}

// A box that hides what is typed (a password's echo mode) gives assistive technology none of it:
// no value, and no stretch at any offset, each said to lie nowhere.
void TextBoxInterfaceTest::aHiddenTextIsNotRead() {
    box_->setEchoMode(QLineEdit::Password);
    box_->setText(QStringLiteral("12345"));
    // Inside the text, so that offset -2, which asks at the caret, has characters on both sides of
    // it.
    box_->setCursorPosition(2);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box_);
    QVERIFY(iface->state().passwordEdit);
    QCOMPARE(iface->text(QAccessible::Value), QString());
    QAccessibleTextInterface& text = textOf(*box_);
    for (int offset : {-2, 0, 2, 4}) {
        for (auto boundary : {QAccessible::CharBoundary, QAccessible::LineBoundary}) {
            const QByteArray where =
                QByteArray::number(offset) + " " + QByteArray::number(boundary);
            // 7 is neither an offset in the five characters nor the expected -1, so the check
            // passes only if the call writes both ends.
            int start = 7;
            int end = 7;
            QVERIFY2(text.textAtOffset(offset, boundary, &start, &end).isEmpty(), where);
            QVERIFY2(start == -1 && end == -1, where);
            // Set again because the call before left -1 in both, which would hide a call that
            // writes nothing.
            start = end = 7;
            QVERIFY2(text.textBeforeOffset(offset, boundary, &start, &end).isEmpty(), where);
            QVERIFY2(start == -1 && end == -1, where);
            start = end = 7;
            QVERIFY2(text.textAfterOffset(offset, boundary, &start, &end).isEmpty(), where);
            QVERIFY2(start == -1 && end == -1, where);
        }
    }
}

// Supplies a main that creates the application object, which widgets need, and runs the private
// slots. The moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TextBoxInterfaceTest)
#include "text_box_interface_test.moc"

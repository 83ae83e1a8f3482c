// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "text_box_interface.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QValidator>

#include "toolkit/controls/text_box.h"

namespace whirlomat {

namespace {

// What Qt's own line edit interface answers, from the box's public API, with the text as one run.
class TextBoxInterface final : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
public:
    // The box is a controller, in accessibility terms, of whatever is connected to these two
    // signals.
    explicit TextBoxInterface(QLineEdit& box) : QAccessibleWidget(&box, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // The cast must come before the conversion to void*: with several base classes, each interface
    // part sits at its own address inside the object, and the caller converts the pointer straight
    // back to the interface it asked for.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        // A masked box gives no Value here, so its text never leaves through this call. The
        // placeholder serves as Description only when the widget has none of its own.
        QString text = kind == QAccessible::Value ? shownText() : QString();
        if (text.isEmpty())
            text = QAccessibleWidget::text(kind);
        if (text.isEmpty() && kind == QAccessible::Description)
            text = box().placeholderText();
        return text;
    }

    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        // The validator works on a copy because validate() may alter its argument; the altered
        // text is what gets written. Intermediate input is refused just like invalid input, and
        // the box then keeps its text.
        QString newText = text;
        int position = 0;
        if (box().validator() &&
            box().validator()->validate(newText, position) != QValidator::Acceptable)
            return;
        box().setText(newText);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (box().isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        // Every echo mode but Normal counts as a password, the same test by which shownText()
        // withholds the text.
        state.passwordEdit = box().echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // The text is one run, without attributes of its own.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        // The offset just past the last character is already outside: in "abc", offsets 0 to 2
        // give the run 0 to 3, while 3 gives the empty run 3 to 3.
        if (offset < 0 || offset >= characterCount()) {
            *startOffset = *endOffset = offset;
            return {};
        }
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, so 0 is the only valid index; any other leaves
        // the empty range set above.
        if (selectionIndex != 0)
            return;
        *startOffset = box().selectionStart();
        *endOffset = box().selectionEnd();
    }
    int selectionCount() const override { return box().hasSelectedText() ? 1 : 0; }
    // With room for one selection only, adding one replaces the present one.
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            box().deselect();
    }
    // The interface speaks of start and end, QLineEdit of start and length: 2 to 5 becomes
    // setSelection(2, 3).
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            box().setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return box().cursorPosition(); }
    void setCursorPosition(int position) override { box().setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override {
        // Without this check a reversed range such as 5 to 4 would give mid() a length of -1,
        // which means everything up to the end.
        if (startOffset > endOffset)
            return {};
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        if (!hasVisibleText(startOffset, endOffset))
            return {};
        // The caret offset is resolved first, so the base class gets a real position: with the
        // caret at 3, -2 becomes 3.
        return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundary, startOffset,
                                                          endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        if (!hasVisibleText(startOffset, endOffset))
            return {};
        return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundary, startOffset,
                                                         endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        if (!hasVisibleText(startOffset, endOffset))
            return {};
        return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundary, startOffset,
                                                      endOffset);
    }
    // Counts the real text even in a masked box, where text() returns nothing; callers cannot
    // infer one from the other.
    int characterCount() const override { return static_cast<int>(box().text().size()); }

    // As Qt's own interface places it: from the box's top left corner, at the text's advance.
    QRect characterRect(int offset) const override {
        // Empty at or past the end of the text and in a masked box, so neither has a rectangle.
        const QString character = text(offset, offset + 1);
        if (character.isEmpty())
            return {};
        const QFontMetrics metrics(box().font());
        // The advance is summed in fractions and cut to a whole pixel only once: 20.8 gives 20.
        const auto x = static_cast<int>(
            QFontMetricsF(box().font()).horizontalAdvance(box().text().left(offset)));
        const QRect rect(x, box().textMargins().top(), metrics.horizontalAdvance(character),
                         metrics.height());
        return {box().mapToGlobal(rect.topLeft()), rect.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box().cursorPositionAt(box().mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // Moving the caret is what scrolls a line edit. The end comes first so that the start is
        // visible last, even if the range is wider than the box; the caret stays at startIndex.
        box().setCursorPosition(endIndex);
        box().setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override {
        // text() returns a copy, so the edit shows only once it is written back. Removing 1 to 3
        // from "Whirl" leaves "Wrl".
        box().setText(box().text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        box().setText(box().text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        // Equal offsets replace nothing and simply insert: "x" at 1 to 1 turns "abc" into "axbc".
        box().setText(box().text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The cast holds because the constructor accepts nothing but a QLineEdit.
    QLineEdit& box() const { return *static_cast<QLineEdit*>(object()); }
    QString shownText() const {
        return box().echoMode() == QLineEdit::Normal ? box().text() : QString();
    }
    bool hasVisibleText(int* startOffset, int* endOffset) const {
        if (box().echoMode() == QLineEdit::Normal)
            return true;
        *startOffset = *endOffset = -1;
        return false;
    }
    // Offset -2 asks at the caret.
    int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

QAccessibleInterface* textBoxInterface(const QString& className, QObject* object) {
    // Qt asks with the class name of the object and then of its base classes, so a subclass of
    // TextBox is served too. Null leaves other widgets to the remaining factories.
    if (className != QLatin1String(TextBox::staticMetaObject.className()))
        return nullptr;
    return new TextBoxInterface(*static_cast<QLineEdit*>(object));
}

}  // namespace

void installTextBoxInterface() {
    // Each TextBox constructor calls this, but a static local is initialised once, so the factory
    // is installed only the first time.
    static const bool installed = [] {
        QAccessible::installFactory(&textBoxInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "text_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

#include "toolkit/accessibility/assistive_pacer.h"
#include "toolkit/controls/text_box_interface.h"
#include "toolkit/input/caret_blink_timeout.h"
#include "toolkit/painting/base_style.h"
#include "toolkit/painting/number_shaping.h"
#include "toolkit/painting/text_box_border_style.h"

namespace whirlomat {

namespace {

// One style for every text box of the application: creating its base style costs more than
// building the rest of the window.
QStyle* borderStyle() {
    static QPointer<TextBoxBorderStyle> style;
    if (!style) {
        style = new TextBoxBorderStyle(newBaseStyle());
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    // The border stays alike on every side at fractional scales.
    setStyle(borderStyle());
    new CaretBlinkTimeout(*this);
    installTextBoxInterface();
    paceForAssistiveTechnology(*this);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        followShaping();
        if (text == reportedText_)
            return;
        reportedText_ = text;
        emit changed();
    });
}

void TextBox::write(const QString& text) {
    const ProgramWrite byProgram(*this);
    setText(text);
    // Someone typing here keeps the caret after what they typed.
    if (!hasFocus())
        setCursorPosition(0);
}

void TextBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    numbersShaped_.reset();
    followShaping();
}

// The font's strategy says PreferNoShaping while the box shows a number its face lays out alike
// both ways (docs/deliberate-ways.md). Only a change between a number and other text, or of the
// font, changes it; a countdown's writes leave it as it is. A box not on screen keeps its shaping:
// the face is checked at the first write that shows, not during the program's start-up.
void TextBox::followShaping() {
    bool unshaped = false;
    if (isVisible() && isNumberText(text())) {
        if (!numbersShaped_)
            numbersShaped_ = shapingChangesNumbers(font());
        unshaped = !*numbersShaped_;
    }
    if (unshaped == ((font().styleStrategy() & QFont::PreferNoShaping) != 0))
        return;
    QFont changed = font();
    changed.setStyleStrategy(
        unshaped ? QFont::StyleStrategy(changed.styleStrategy() | QFont::PreferNoShaping)
                 : QFont::StyleStrategy(changed.styleStrategy() & ~QFont::PreferNoShaping));
    setFont(changed);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace whirlomat

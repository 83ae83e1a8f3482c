// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "text_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleFactory>

#include "caret_blink_timeout.h"
#include "text_box_frame.h"

namespace whirlomat {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    // The frame stays alike on every side at fractional scales.
    auto* frameStyle = new TextBoxFrameStyle(QStyleFactory::create(QApplication::style()->name()));
    frameStyle->setParent(this);
    setStyle(frameStyle);
    new CaretBlinkTimeout(*this);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text == reportedText_)
            return;
        reportedText_ = text;
        emit changed();
    });
}

void TextBox::write(const QString& text) {
    setText(text);
    // Someone typing here keeps the caret after what they typed.
    if (!hasFocus())
        setCursorPosition(0);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace whirlomat

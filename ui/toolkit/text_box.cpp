#include "text_box.h"

#include <QMouseEvent>

namespace whirlomat {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::write(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace whirlomat

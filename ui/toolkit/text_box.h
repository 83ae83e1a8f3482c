#pragma once
// A single-line text box that also reports a mouse click on it. Its character limit (maxLength)
// stops typing and cuts longer program writes; textChanged reports every real change.

#include <QLineEdit>

namespace whirlomat {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    // A write by the program: like setText, but shows the text from its first character, as a
    // classic text box does, rather than scrolled to a caret at its end.
    void write(const QString& text);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A single-line text box that reports a change of its text (by typing or by a program write)
// only when the text really differs from before, and a mouse click on it. Its character limit
// (maxLength) stops typing and cuts longer program writes. Its caret stops blinking, shown, a while
// after the last input (CaretBlinkTimeout). Assistive technology hears of its changes at a
// person's pace (AssistivePacer), of a program write as the whole text replaced. A number is laid
// out without shaping where that comes out the same (number_shaping.h).

#include <QLineEdit>
#include <optional>

namespace whirlomat {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    // A write by the program: like setText, but a box that is not being typed in shows the text
    // from its first character rather than scrolled to a caret at its end.
    void write(const QString& text);

signals:
    void changed();
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void followShaping();

    // QLineEdit reports an edit that puts back the same text (typing "0" over a selected "0").
    QString reportedText_;
    // Whether the font's shaping changes a number (number_shaping.h); unknown until needed after a
    // change of font.
    std::optional<bool> numbersShaped_;
};

}  // namespace whirlomat

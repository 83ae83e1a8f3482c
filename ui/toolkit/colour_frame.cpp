// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "colour_frame.h"

#include <QPaintEvent>
#include <QPainter>

namespace whirlomat {

ColourFrame::ColourFrame(QWidget* parent) : QFrame(parent) {
    // Box with a sunken shadow is Qt's etched border.
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColourFrame::setBackgroundColour(ColourValue background) {
    background_ = background;
    update();
}

void ColourFrame::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), resolveColour(background_, palette()));
    // A repaint inside the border, such as behind a text box's blinking caret, leaves the border
    // alone: drawing it costs more than the rest of such a repaint.
    if (!contentsRect().contains(event->rect()))
        drawFrame(&painter);
}

}  // namespace whirlomat

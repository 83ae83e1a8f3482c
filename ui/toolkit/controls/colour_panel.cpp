// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "colour_panel.h"

#include <QPaintEvent>
#include <QPainter>

namespace whirlomat {

ColourPanel::ColourPanel(QWidget* parent) : QFrame(parent) {
    // Box with a sunken shadow is Qt's etched border.
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColourPanel::setBackgroundColour(ColourValue background) {
    background_ = background;
    update();
}

void ColourPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), resolveColour(background_, palette()));
    // A repaint inside the border, such as behind a text box's blinking caret, leaves the border
    // alone: drawing it costs more than the rest of such a repaint.
    if (!contentsRect().contains(event->rect()))
        drawFrame(&painter);
}

}  // namespace whirlomat

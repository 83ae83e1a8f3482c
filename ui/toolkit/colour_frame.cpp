#include "colour_frame.h"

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
    {
        QPainter painter(this);
        painter.fillRect(rect(), resolveColour(background_, palette()));
    }
    QFrame::paintEvent(event);
}

}  // namespace whirlomat

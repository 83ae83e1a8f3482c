#include "hatch_shape.h"

#include <QPainter>

namespace whirlomat {

HatchShape::HatchShape(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HatchShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Lines every 8 pixels, the spacing of the classic cross-hatch brush.
    painter.fillRect(rect(), QBrush(colour_, Qt::CrossPattern));
    painter.setPen(colour_);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace whirlomat

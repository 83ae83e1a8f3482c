/*
 * Paints a slider with a highlighted range on its groove. The setters only store the range and ask
 * for a repaint; paintEvent clamps it to the slider's limits and draws in two style passes with
 * the band between them.
 */
#include "selection_slider.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace whirlomat {

SelectionSlider::SelectionSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent) {}

void SelectionSlider::setSelectionStart(int start) {
    selectionStart_ = start;
    update();
}

void SelectionSlider::setSelectionLength(int length) {
    selectionLength_ = length;
    update();
}

void SelectionSlider::paintEvent(QPaintEvent*) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    QPainter painter(this);

    // The channel first, then the selection band on it, then tick marks and handle on top.
    option.subControls = QStyle::SC_SliderGroove;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);

    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // The handle's centre travels the groove's width less one handle. With a groove of 100, a
    // handle of 10 and values 0 to 10, value 5 lands at 5 + 45 = 50 from the left.
    const int span = groove.width() - handle.width();
    const auto xOf = [&](int value) {
        return groove.left() + handle.width() / 2 +
               QStyle::sliderPositionFromValue(minimum(), maximum(), value, span);
    };
    const int from = xOf(qBound(minimum(), selectionStart_, maximum()));
    const int to = xOf(qBound(minimum(), selectionStart_ + selectionLength_, maximum()));
    // A QRect made from two points includes both, so the band is five pixels high.
    painter.fillRect(
        QRect(QPoint(from, groove.center().y() - 2), QPoint(to, groove.center().y() + 2)),
        palette().color(QPalette::Highlight));

    option.subControls = QStyle::SC_SliderTickmarks | QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "selection_slider.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include "toolkit/painting/device_pixels.h"

namespace whirlomat {

// Paints a highlighted band on the channel of a tick slider. The setters store their values as
// given and ask for a repaint; paintOnChannel limits both ends to the slider's range, so start,
// length and range may be set in any order.
SelectionSlider::SelectionSlider(Qt::Orientation orientation, QWidget* parent)
    : TickSlider(orientation, parent) {}

void SelectionSlider::setSelectionStart(int start) {
    selectionStart_ = start;
    update();
}

void SelectionSlider::setSelectionLength(int length) {
    selectionLength_ = length;
    update();
}

void SelectionSlider::paintOnChannel(QPainter& painter, const QStyleOptionSlider& option) {
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    // In a range of 0 to 100, start 90 and length 20 paint from 90 to 100.
    const int from = xOfValue(qBound(minimum(), selectionStart_, maximum()), option);
    const int to =
        xOfValue(qBound(minimum(), selectionStart_ + selectionLength_, maximum()), option);
    DevicePixels device(painter);
    device.fill(
        QRectF(QPointF(from, groove.center().y() - 2), QPointF(to + 1, groove.center().y() + 3)),
        palette().color(QPalette::Highlight));
}

}  // namespace whirlomat

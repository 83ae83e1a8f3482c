// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "selection_slider.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace whirlomat {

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
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const int span = groove.width() - handle.width();
    const auto xOf = [&](int value) {
        return groove.left() + handle.width() / 2 +
               QStyle::sliderPositionFromValue(minimum(), maximum(), value, span);
    };
    const int from = xOf(qBound(minimum(), selectionStart_, maximum()));
    const int to = xOf(qBound(minimum(), selectionStart_ + selectionLength_, maximum()));
    painter.fillRect(
        QRect(QPoint(from, groove.center().y() - 2), QPoint(to, groove.center().y() + 2)),
        palette().color(QPalette::Highlight));
}

}  // namespace whirlomat

// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "tick_slider.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include "toolkit/input/focus_ring.h"
#include "toolkit/painting/device_pixels.h"
#include "toolkit/painting/outline_colour.h"

namespace whirlomat {

TickSlider::TickSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent) {}

void TickSlider::paintEvent(QPaintEvent*) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    QPainter painter(this);
    const bool ownTicks = orientation() == Qt::Horizontal;

    option.subControls = QStyle::SC_SliderGroove;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    paintOnChannel(painter, option);
    if (ownTicks)
        paintTickMarks(painter, option);
    option.subControls = QStyle::SC_SliderHandle;
    if (!ownTicks)
        option.subControls |= QStyle::SC_SliderTickmarks;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void TickSlider::paintOnChannel(QPainter&, const QStyleOptionSlider&) {}

int TickSlider::xOfValue(int value, const QStyleOptionSlider& option) const {
    const int handle = style()->pixelMetric(QStyle::PM_SliderLength, &option, this);
    return QStyle::sliderPositionFromValue(minimum(), maximum(), value, width() - handle,
                                           invertedAppearance()) +
           handle / 2;
}

// The marks are as long as the Fusion style makes them: one at the handle's centre for every tick
// interval, the two end marks a pixel longer, in the style's outline colour. They stand clear of
// the band along the edge that the focus ring covers, so they stay whole while it is shown.
void TickSlider::paintTickMarks(QPainter& painter, const QStyleOptionSlider& option) {
    if (tickPosition() == NoTicks)
        return;
    const int interval = tickInterval() > 0 ? tickInterval() : std::max(1, pageStep());
    const int reach = style()->pixelMetric(QStyle::PM_SliderTickmarkOffset, &option, this);
    const QColor colour = outlineColour(palette());

    DevicePixels device(painter);
    for (qint64 value = minimum(); value <= maximum(); value += interval) {
        const int v = static_cast<int>(value);
        const int x = xOfValue(v, option);
        const int gap = v == minimum() || v == maximum() ? 1 : 2;
        if (tickPosition() & TicksAbove)
            device.verticalLine(x, kFocusRingWidth + gap, kFocusRingWidth + reach + 1, colour);
        if (tickPosition() & TicksBelow)
            device.verticalLine(x, height() - 1 - reach - kFocusRingWidth,
                                height() - gap - kFocusRingWidth, colour);
    }
}

}  // namespace whirlomat
